#pragma once
// The editing logic of one map window, behind a surface the window can forward its events to
// unchanged: the mouse dispatch (rows tried in order, the first that applies wins), keys,
// commands, size and scroll events, picture loads, painting, undo and redo. Positions come in
// client coordinates; everything past the dispatch works in picture coordinates.
//
// The editor changes its map only through the map's document, under a named step of its
// history, and follows the document's notices to keep its selection and views in step with
// the list whoever made the change.

#include <memory>
#include <optional>
#include <string>

#include "editor/AreaViews.h"
#include "editor/CursorKind.h"
#include "editor/EditHistory.h"
#include "editor/EditorKey.h"
#include "editor/MapScroller.h"
#include "editor/MapWindowState.h"
#include "editor/OverlayPainter.h"
#include "editor/ScrollTypes.h"
#include "editor/ViewReadout.h"
#include "image/DisplayDevice.h"
#include "image/Picture.h"
#include "image/PictureStatus.h"
#include "model/MapObserver.h"
#include "platform/Geometry.h"
#include "platform/TextCatalog.h"

class DrawTarget;
class EditorHost;
class MapDocument;
struct ImageMap;

// Which way a picture came in decides the title it gives and how the frame is shown.
enum class PictureSource { OpenCommand, ReloadCommand, Drop };

// What became of the picture a map was created with. A missing picture still lets the window
// title itself and ask for its text window; one that fails to load stops the creation there.
enum class InitialPicture { Loaded, Missing, Failed };

class MapEditor : public MapObserver {
public:
    inline static const std::string kChangePictureQuestion =
        ZW_TEXT("CoreTexts", "Changing the image will remove your selection areas. Continue?");
    inline static const std::string kChangePictureCaption = ZW_TEXT("CoreTexts", "Zonewright Information");
    inline static const std::string kPictureFailedCaption = ZW_TEXT("CoreTexts", "Zonewright");
    inline static const std::string kClearStepName = ZW_TEXT("CoreTexts", "Clear Areas");
    inline static const std::string kAreaPropertiesStepName = ZW_TEXT("CoreTexts", "Area Properties");

    // Takes the window's tool from the program's current tool and the cursor to come back to.
    MapEditor(MapDocument& document, EditorHost& host, CursorKind currentCursor = CursorKind::Arrow);
    ~MapEditor() override;
    MapEditor(const MapEditor&) = delete;
    MapEditor& operator=(const MapEditor&) = delete;

    MapDocument& Document() { return document_; }
    const ImageMap& Map() const;
    EditorHost& Host() { return host_; }
    MapWindowState& State() { return state_; }
    const MapWindowState& State() const { return state_; }
    AreaViews& Views() { return views_; }
    const AreaViews& Views() const { return views_; }
    EditHistory& History() { return history_; }
    const EditHistory& History() const { return history_; }
    MapScroller& Scroller() { return scroller_; }
    Picture& GetPicture() { return *picture_; }
    const Picture& GetPicture() const { return *picture_; }
    bool HasPicture() const;

    // The hovered area (or the one being moved or resized), or null (also while a new area is
    // drawn).
    const MapArea* SelectedArea() const;
    // The chosen area (the area list's row), or null.
    const MapArea* ChosenArea() const;
    // What the keys, the list's buttons, the popup's items and Area Properties act on: the chosen
    // area, else the selected one; -1 or null for none (always while a new area is drawn).
    int32_t TargetIndex() const;
    const MapArea* TargetArea() const;

    // Mouse. leftDown/ctrl are the states carried by the event.
    void MouseMove(Point client, bool leftDown);
    void LeftButtonDown(Point client, bool ctrl);
    void LeftButtonUp(Point client);
    void LeftButtonDoubleClick(Point client);
    void RightButtonDown(Point client);
    // The pointer left the client area: the position pane empties.
    void MouseLeft();

    inline static const std::string kNudgeStepName = ZW_TEXT("CoreTexts", "Move Area");
    static constexpr int32_t kNudgeStep = 1;
    static constexpr int32_t kShiftNudgeStep = 10;

    // Keys: a typed character (Ctrl+C is 3, Ctrl+V 22) and the Delete key's release.
    void Character(int code);
    // Arrows move the selected area 1 picture pixel (shift: 10) inside the picture's limits as
    // a drag would, a run of them one step; Tab and Shift+Tab choose the next and previous
    // area in the list's order; Escape abandons a drag, a resize or an area being drawn (a
    // moved or resized area goes back). False when the key meant nothing here.
    bool KeyPress(EditorKey key, bool shift);
    void DeleteKeyUp();
    // Posted requests coming back.
    void CopyRequested();
    void PasteRequested();

    // A command with its detail (CMD_SELECT_TOOL carries the tool in it). False when the
    // command is not the editor's.
    bool Command(int id, int detail = 0);

    // Undo and redo wait while a drag is under way.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

    // Area Properties for the target area, or the one being drawn; what the user accepts
    // becomes one step. Coordinates typed for the area being drawn finish it as typed.
    void EditSelectedAreaProperties();
    // Area Properties for area index, chosen first (a double-click on its row). Ignored while a
    // drag or a drawing runs, and for an index beyond the list.
    void OpenAreaProperties(size_t index);

    // View. The window reports its client size before any mouse input and on every change:
    // presses outside the client rectangle are ignored.
    void Resize(int clientWidth, int clientHeight);
    void Scroll(ScrollAxis axis, ScrollAction action, int thumbPosition = 0);
    // The visible part of the picture with the overlay (white where there is no picture).
    void Paint(DrawTarget& target);

    // Zoom (ZoomScale). The picture point under anchor (client coordinates; the client's
    // centre when none) stays where it is, as far as the scroll ranges allow. percent is
    // kept within the zoom limits.
    int32_t ZoomPercent() const { return state_.zoomPercent; }
    void ZoomTo(int32_t percent, std::optional<Point> anchor = std::nullopt);
    // To the next level above (steps > 0) or below (steps < 0).
    void ZoomStep(int steps, std::optional<Point> anchor = std::nullopt);
    // The largest zoom that shows the whole picture in the client, from its origin.
    void FitInWindow();
    // The screen's device pixels per point: the window counts the client and the pointer in
    // device pixels, so 100 % shows one picture pixel per device pixel; handles grow with it.
    void SetDevicePixelRatio(double ratio);

    // The picture at creation, from imageFile (none named counts as missing). A picture that
    // fails to load keeps its name and leaves its reason in InitialFailure; no message is shown
    // (a page's maps report theirs together).
    InitialPicture LoadInitialPicture();
    const PictureStatus& InitialFailure() const { return initialFailure_; }
    // A picture chosen from the menu, dropped, or reloaded (path ignored: imageFile is used).
    // It is loaded first; one that fails changes nothing and a message names the file and the
    // reason. False when nothing changed.
    bool LoadPicture(const std::string& path, PictureSource source);

    // Ends a move or resize under way as it stands (its step closes), giving the mouse back.
    void EndDrag();
    // Makes area index the chosen one, its decoration shown wherever the pointer goes, and scrolls
    // the view (at its zoom) as little as it takes to show it; or drops the choice (none). Ignored
    // while a drag or a drawing runs, and for an index beyond the list.
    void ChooseArea(std::optional<size_t> index);
    int32_t ChosenIndex() const { return state_.chosen; }
    // On while the area list follows the window: a press on an area chooses it, a press beside
    // every area (which begins a new one) drops the choice, and a new area is chosen once it is
    // finished. Off, presses choose only once an area has been chosen some other way (the list,
    // Tab, the checker), so that the window alone behaves as hover selection always has.
    void SetPressChooses(bool on) { pressChooses_ = on; }

    void MapChanged(const MapChange& change) override;

private:
    // Scroll state reset, picture freed with its bounds: every load passes through here.
    void ReleasePicture();
    // Ends whatever drag is under way without finishing it: a new picture discards it.
    void AbandonDrag();
    // A picture of its own for path, or none with status saying why.
    std::unique_ptr<Picture> LoadPictureFile(const std::string& path, PictureStatus& status);
    // Replaces the map's picture by a loaded one.
    void TakePicture(std::unique_ptr<Picture> loaded);
    void ReportPictureFailure(const std::string& path, const PictureStatus& status);
    void ApplyStem(PictureSource source);
    bool Nudge(int32_t dx, int32_t dy);
    void ChooseNeighbour(int direction);
    bool AbandonGesture();
    // The choice, with the window told when it changes.
    void SetChosen(int32_t index);
    // A press (left or right) landed on area index, -1 for none.
    void ChooseOnPress(int32_t index);
    // A gesture that may have finished a new area: chosen when presses choose.
    void ChooseIfAdded(size_t countBefore);
    // The area being drawn takes what Area Properties answered: its links, or, when its
    // coordinates were typed, it is finished as typed.
    void TakeDrawnAreaProperties(const MapArea& shown, const MapArea& edited);
    // The work of a mouse move: the drag it continues, or the hover test.
    void TrackPointer(Point client, bool leftDown);
    // Tells the window what the view panes show, when anything of it changed.
    void ShowReadout();
    // Scrolls so that area index is in view; the default area, with no place of its own, stays.
    void ScrollToArea(size_t index);

    MapDocument& document_;
    EditorHost& host_;
    MapWindowState state_;
    AreaViews views_;
    EditHistory history_;
    MapScroller scroller_;
    // Never null: a load that succeeds replaces it whole.
    std::unique_ptr<Picture> picture_ = std::make_unique<Picture>();
    DisplayDevice device_;
    OverlayPainter painter_;
    // An open polygon holds the mouse, so the drag and release of a press it ignored (one on
    // the toolbar or the menu bar, one with Ctrl, one refused by a full polygon) still come
    // here; they must not carry the floating vertex to that press's position.
    bool leftPressTaken_ = false;
    PictureStatus initialFailure_;
    // The pointer is over the client area (since its last move there).
    bool pointerInside_ = false;
    std::optional<ViewReadout> shownReadout_;
    // The last change of the map was a nudge: the next one joins its step.
    bool nudgeRun_ = false;
    bool nudging_ = false;
    int32_t nudged_ = -1;  // the area the run moves
    bool pressChooses_ = false;
};
