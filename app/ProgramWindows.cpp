/*
 * Binds the abstract child types of the frame to concrete windows: the lambdas make the map and
 * text windows, and page opening goes straight to a function of htmledit.
 */
#include "app/ProgramWindows.h"

#include "editor/qt/MapWindow.h"
#include "htmledit/HtmlMapOpener.h"
#include "htmledit/TextWindow.h"

WindowFactories ProgramWindowFactories()
{
    WindowFactories factories;
    factories.newMapWindow = [](Workspace& workspace, ImageMap* handedOver) -> MapChild* {
        return new MapWindow(workspace, handedOver);
    };
    factories.newTextWindow = [](Workspace& workspace, ImageMap* map) -> TextChild* {
        return new TextWindow(workspace, map);
    };
    factories.openPage = &OpenMapsOfHtmlFile;
    return factories;
}
