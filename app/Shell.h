#pragma once
// The frame's operations that the other windows and dialogs call. There is one frame per process
// (MdiFrame); while none exists these do nothing and answer none, 0 or empty.

#include <QList>
#include <QMdiArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/CloseSequence.h"

class ChildWindow;
class QDialog;
struct ImageMap;

// The frame window and its MDI area ("frameWindow", "mdiClient"); none while no frame exists.
QWidget* FrameWindow();
QMdiArea* MdiClient();

// The active MDI child, or none.
ChildWindow* ActiveChild();
// The open children in creation order (the order of the "&Window" list).
QList<ChildWindow*> ChildWindows();
// The first open child of the class (compared whole, case-sensitively) whose title equals the
// given text exactly, or none.
ChildWindow* FindChildWindow(const QString& className, const QString& title);
// The child that shows a file: class className, titled with the path, or failing that with the
// path followed by "*" (a text with unsaved changes); windows being destroyed do not count.
ChildWindow* FindChildByTitle(const char* className, const std::string& path);

// A new map window for the map (none for a new empty map), which takes the map over. On failure:
// "Unable to create MDI window" / "OneMap" owned by the owner, and none; the map is then still
// the caller's. On success UM_CHILDCREATED is posted to the owner.
ChildWindow* CreateMapWindow(QWidget* owner, ImageMap* map);
// A new HTML text window for the map (or none), minimised when asked. On failure: "Unable to
// create MDI window" / "EditHtm", and none. On success UM_CHILDCREATED is posted to the frame.
ChildWindow* CreateTextWindow(ImageMap* map, bool minimize);
// Finds the "EditHtm" child titled exactly with the map's HTML file path (minimising it when
// minimizeEditWindows is set) or creates one.
void OpenTextWindowForMap(ImageMap* map);

// Delivers the window's current size to it as a resize and repaints it whole.
void SendNewSizeToChild(QWidget* window);

// Number of windows inside the MDI area (a text window counts twice: itself and its editor);
// also stored as the window count the toolbar goes by.
int CountChildWindows();
int WindowCount();
// "Close &All": closes every child, asking first where work would be lost (CloseWindows). ended
// is called when the close had to wait for a map's save, once it ends.
CloseOutcome CloseAllChildren(std::function<void(bool closed)> ended = {});

// The Open dialog for HTML files ("Open HtmlFile"); the path, or none when cancelled.
std::optional<QString> ChooseHtmlFile(QWidget* owner);
// Hands an address or a file path to the desktop; the result is not looked at.
void OpenInBrowser(const QString& text);

// The program's version texts, "1.0.01" and "5.17.200".
QString GetProductVersionText();
QString GetFileVersionText();

// Status line pane 101.
void SetStatusText(const QString& text);
QString StatusText();
// The view panes 102 to 104 (a map window's zoom, pointer position and the size being shaped);
// empty texts clear them.
void SetViewPanes(const QString& zoom, const QString& position, const QString& size);
// Enables the toolbar buttons that depend on the open windows.
void RefreshToolbar();
// Checks the tool button of the tool (1 rectangle, 2 circle, 3 polygon; 0 counts as 1); any other
// number changes nothing.
void SetToolButtons(int tool);

// Runs a dialog modally (owned by whatever parent it was given) and answers its result; 0 for
// none; "Unable to display view" / "System Error" and 0 when it cannot be shown.
int ShowDialogView(QDialog* view);
