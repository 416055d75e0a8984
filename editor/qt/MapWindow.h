#pragma once
// The map editor window ("OneMap"): one map's picture at its natural size with two scroll
// bars, where the map's areas are drawn, selected, moved and resized. The window owns its
// ImageMap for its whole life. It is the thin Qt side of the editing logic (MapEditor): it
// turns Qt events into the editor's calls and carries out what the editor asks of a window
// (EditorHost).
//
// The sources are split by concern: MapWindow.cpp (life, calls from other windows, commands),
// MapWindow_Host.cpp (what the editor asks of the window), MapWindow_Mouse.cpp (mouse and
// keys), MapWindow_View.cpp (size, scroll bars, painting), MapWindow_Picture.cpp (picture
// files: the open dialog and drops), MapWindow_Check.cpp (the checker and the SVG map).

#include <QPoint>
#include <QString>
#include <memory>

#include "editor/EditorHost.h"
#include "model/MapObserver.h"
#include "workspace/MapChild.h"

class AreaListModel;
class MapClientView;
class MapDocument;
class MapEditor;
class QMouseEvent;
class QPainter;
class QScrollBar;
class QWheelEvent;
struct ImageMap;

class MapWindow : public MapChild, public EditorHost, public MapObserver {
    Q_OBJECT

public:
    // handedOver: the map prepared by the HTML map reader (taken over), or none for a new map.
    MapWindow(Workspace& workspace, ImageMap* handedOver);
    ~MapWindow() override;

    void HandleCommand(int id, int detail = 0) override;
    void ActivationChanged(bool active) override;
    void WindowDestroying() override;
    // "&Undo" and "&Redo" name the step they would take back or bring back, greyed without one.
    std::optional<CommandShown> ShownCommand(int command) const override;
    // A change of the map: the toolbar's undo and redo follow once the change's step is closed.
    void MapChanged(const MapChange& change) override;
    // An undo or redo came back to the map as last written, or left it: the title's "*" follows.
    void WrittenStateChanged() override;
    ImageMap* OwnedMap() const override;
    void MapNameChanged() override;
    void ReloadPicture() override;
    // "Save Map To > File", for a close that asked "Save changes to map?".
    void SaveMapBeforeClose(std::function<void(bool saved)> saved) override;

    // The map, its document and its editor; none once the window is being destroyed.
    ImageMap* Map() const;
    MapDocument* Document() const { return document_.get(); }
    MapEditor* Editor() const { return editor_.get(); }
    // The client area and the bars, for the widgets' own tests.
    MapClientView& ClientView() const { return *view_; }
    QScrollBar& HorizontalBar() const { return *hBar_; }
    QScrollBar& VerticalBar() const { return *vBar_; }

    // From the client area (MapClientView).
    void PaintClient(QPainter& painter);
    void ClientResized();
    void ClientMouseMove(const QMouseEvent& event);
    void ClientMousePress(const QMouseEvent& event);
    void ClientMouseRelease(const QMouseEvent& event);
    void ClientMouseDoubleClick(const QMouseEvent& event);
    // Ctrl+wheel zooms about the pointer; any other wheel is left to the window.
    void ClientWheel(QWheelEvent& event);
    void ClientLeft();

    // "Open &Image File...": asks for a picture and loads it.
    void OpenImageFile();
    // A picture file dropped on the window (the first of a drop).
    void LoadDroppedFile(const QString& path);
    bool LoadPictureFile(const QString& path) override;
    // The page's picture of this map is missing or did not load: into the page's report, or
    // a message of its own once the window is up.
    void ReportInitialPicture();

    // EditorHost
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void SetCursor(CursorKind kind) override;
    void Invalidate(bool erase) override;
    void UpdateNow() override;
    void SetStatusText(const std::string& text) override;
    void ShowReadout(const ViewReadout& readout) override;
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) override;
    void SetScrollBar(ScrollAxis axis, const ScrollBarSetting& setting) override;
    void ScrollContents(int dx, int dy) override;
    void SetTitle(const std::string& title) override;
    void BringFrameToFront() override;
    void ShowFrame() override;
    void SetToolButtons(int toolNumber) override;
    void PostToSelf(PostedRequest request) override;
    std::optional<MapArea> EditAreaProperties(const MapArea& area) override;
    void OpenMapProperties() override;
    void OpenPopupMenu(Point clientPosition) override;

    // "Check Map": the map checker's findings in a list; choosing a row selects its area.
    void CheckMap();
    // Chooses the n-th area of the map (1-based), as its row in the area list would.
    void SelectAreaNumber(size_t n);
    // "SVG..." under "Save Map To...": the map as an SVG file, and its inline SVG on the clipboard.
    void SaveMapToSvg();
    // The rows of the area list over this window's map, made when first asked for; none once
    // the window is being destroyed.
    AreaListModel* AreaList();

signals:
    // The editor's chosen area became area index of the list (-1: none).
    void AreaSelectionShown(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Create(ImageMap* handedOver);
    void BuildClientArea();
    void ConnectScrollBar(QScrollBar& bar, ScrollAxis axis);
    QScrollBar& BarOf(ScrollAxis axis) const;
    // A position on the client area (in points, as Qt gives it) as the editor counts it: in the
    // screen's device pixels, so that 100 % shows one picture pixel per device pixel.
    Point DevicePoint(const QPointF& position) const;
    int DeviceExtent(int points) const;
    QPoint PointsOf(Point device) const;
    void Retitle(const std::string& title);

    std::unique_ptr<MapDocument> document_;
    std::unique_ptr<MapEditor> editor_;
    MapClientView* view_ = nullptr;
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
    // Set while the window itself puts values into a bar, so the bar's own signals are not
    // taken for the user's.
    bool settingBar_ = false;
    bool toolbarRefreshPending_ = false;
    // The editor holds the mouse (an open polygon, a drag); otherwise every move brings the
    // window's own arrow back, as a window whose class cursor is the arrow shows it.
    bool captured_ = false;
    // The window is the active child: its view panes are the ones the status line shows.
    bool active_ = false;
    ViewReadout readout_;
    // Device pixels per point of the client area when its size was last given to the editor.
    qreal ratio_ = 1.0;
    // A child of the window, deleted before the document it follows.
    AreaListModel* areaList_ = nullptr;
    int shownSelection_ = -1;
};
