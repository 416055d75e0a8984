#pragma once
// One map window shown on its own (no frame around it), with scripted prompts, a private
// folder for its picture files and synthetic mouse input on its client area.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "MouseScript.h"
#include "PictureFiles.h"
#include "editor/MapEditor.h"
#include "editor/qt/MapWindow.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "tests/support/LoneWorkspace.h"
#include "tests/support/ScriptedPrompts.h"

class MapWindowFixture : public ::testing::Test {
protected:
    MapWindowFixture();
    ~MapWindowFixture() override;

    // A new map's window ("&New Map"), shown with a client area of the given size.
    void OpenNewWindow(int clientWidth = 300, int clientHeight = 200);
    // A window made from a prepared map, as the HTML map reader hands one over.
    void OpenPreparedWindow(std::unique_ptr<ImageMap> prepared, int clientWidth = 300,
                            int clientHeight = 200);

    // Resizes the window until its client area (the part between the bars) has this size.
    void SetClientSize(int width, int height);

    // A 24-bit BMP in the test's folder (relative names are made inside it).
    QString WritePicture(const QString& name, int width, int height,
                         const ColourRecipe& recipe = GradientPixel);
    // "Open &Image File..." answered with path.
    void OpenPictureFromMenu(const QString& path);
    void Command(int id, int detail = 0);

    // What the client area shows now, painted as the screen would be.
    QImage Screen() const;
    MapClientView& View() const { return window->ClientView(); }
    ImageMap& Map() const { return *window->Map(); }
    MapDocument& Document() const { return *window->Document(); }
    MapEditor& Editor() const { return *window->Editor(); }
    MapWindowState& State() const { return window->Editor()->State(); }
    const std::vector<MapArea>& Areas() const { return Map().Areas(); }
    // The selected area of the list, or null.
    const MapArea* Selected() const { return window->Editor()->SelectedArea(); }
    // Changes area index through the document (geometry and links), as a dialog or a drag would.
    template <typename Edit>
    void EditArea(size_t index, Edit edit)
    {
        MapArea area = Areas().at(index);
        edit(area);
        Document().SetGeometry(index, area);
        Document().SetLinks(index, area);
    }
    // Hovers to the rectangle's first corner and drags to its second.
    void DrawRect(QPoint from, QPoint to);

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    LoneWorkspace workspace;  // outlives the window
    std::unique_ptr<MapWindow> window;
    std::unique_ptr<MouseScript> mouse;

private:
    void ShowWindow(int clientWidth, int clientHeight);
};
