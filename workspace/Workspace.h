#pragma once
// What a window may ask of the frame that holds it. The frame implements it and hands it to every
// window it makes (see WindowFactories.h); the windows reach the frame and each other through it
// alone, with typed calls. What a window starts here that must wait for the event loop (a count
// after a window went, a text window opened for a new map window) is queued by the workspace; the
// rest happens before the call returns.

#include <QList>
#include <QString>
#include <string>

class ChildWindow;
class MapChild;
class QWidget;
class TextChild;
struct ImageMap;

class Workspace {
public:
    virtual ~Workspace() = default;

    // The frame's own window: the owner of prompts that belong to no child.
    virtual QWidget* FrameWidget() = 0;

    // The active child, or none.
    virtual ChildWindow* ActiveWindow() const = 0;
    // The open children in creation order (the order of the "&Window" list); windows being
    // destroyed are left out.
    virtual QList<ChildWindow*> Windows() const = 0;

    // A new map window for the map (none for a new empty map), which takes the map over. On
    // failure: "Unable to create MDI window" / "OneMap" owned by owner, and none; the map is then
    // still the caller's.
    virtual MapChild* OpenMapWindow(ImageMap* map, QWidget* owner) = 0;
    // A new HTML text window for the map (or none), minimised when asked. On failure: "Unable to
    // create MDI window" / "EditHtm", and none.
    virtual TextChild* OpenTextWindow(ImageMap* map, bool minimize) = 0;
    // Once the event loop is back: the text window of the map window's page is made for it, or,
    // when one is open, minimised as "Minimize Edit Window(s) on Open" asks. A map window gone by
    // then is passed over.
    virtual void OpenTextWindowLater(MapChild& mapWindow) = 0;
    // Between these two (see WindowBatch, which pairs them) new windows wait off screen and come
    // on screen together at the end, the last made active, and windows that go leave the frame's
    // area without it measuring the others each time. Batches nest; the outermost end shows.
    virtual void BeginWindowBatch() = 0;
    virtual void EndWindowBatch() = 0;
    // "Open Html File...": a map window per map of the page (see HtmlMapOpener).
    virtual void OpenPage(const QString& path, QWidget* owner) = 0;

    // The text window showing the page at path (the same page, see SamePagePath), or none.
    virtual TextChild* TextWindowOfPage(const std::string& path) const = 0;
    // The open map windows whose map's page is the page at path (see SamePagePath), in creation
    // order; none for an empty path.
    virtual QList<MapChild*> MapWindowsOfPage(const std::string& path) const = 0;

    // Makes the window the active one and raises it, restoring it first when asked and minimised.
    virtual void BringToFront(ChildWindow& window, bool restore) = 0;

    // Closes the window and those closing with it, asking first where work would be lost (the
    // close box and a window's own "&Close").
    virtual void CloseWindow(ChildWindow& window) = 0;
    // A page or picture the user opened: it heads the Recent Files from now on.
    virtual void FileOpened(const QString& path) = 0;

    // A child has gone: the window count and the toolbar catch up shortly after.
    virtual void WindowClosed() = 0;
    // Counts the windows again and enables the toolbar buttons that depend on them.
    virtual void RefreshToolbar() = 0;
    // Checks the tool button of the tool (1 rectangle, 2 circle, 3 polygon; 0 counts as 1); any
    // other number changes nothing.
    virtual void SetToolButtons(int tool) = 0;
    // The message part of the status line.
    virtual void SetStatusText(const QString& text) = 0;
    // The view panes of the status line (the active map window's zoom, pointer position and the
    // size being shaped); empty texts clear them.
    virtual void SetViewPanes(const QString& zoom, const QString& position, const QString& size) = 0;
};
