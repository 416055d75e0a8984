#include "editor/qt/MapWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <span>

#include "editor/CoordinateText.h"
#include "editor/MapEditor.h"
#include "editor/PictureView.h"
#include "editor/ZoomScale.h"
#include "editor/qt/AreaListDock.h"
#include "editor/qt/AreaListModel.h"
#include "editor/qt/CoreTexts.h"
#include "editor/qt/MapClientView.h"
#include "htmledit/MapExchange.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "workspace/Commands.h"
#include "workspace/Workspace.h"

MapWindow::MapWindow(Workspace& workspace, ImageMap* handedOver) : MapChild(workspace)
{
    Create(handedOver);
}

MapWindow::~MapWindow()
{
    // DestroyWindow normally released the map already; a window deleted without it (a test,
    // or a failed insertion into the MDI area) must not leave the map behind. The area list
    // watches the document, so it goes first (as a child it would otherwise outlive it).
    delete areaList_;
    areaList_ = nullptr;
    editor_.reset();
    document_.reset();
}

ImageMap* MapWindow::Map() const
{
    return document_ ? &document_->Record() : nullptr;
}

ImageMap* MapWindow::OwnedMap() const
{
    return Map();
}

void MapWindow::SaveMapBeforeClose(std::function<void(bool)> saved)
{
    if (document_)
        SaveMapToFile(*this, *Map(), std::move(saved));
    else
        saved(false);
}

void MapWindow::Create(ImageMap* handedOver)
{
    // The window takes the prepared map over whatever happens below.
    std::unique_ptr<ImageMap> prepared(handedOver);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    ChildWindow::SetTitle(QCoreApplication::translate("MapWindow", "Untitled"));
    BuildClientArea();

    document_ = std::make_unique<MapDocument>();
    document_->AddObserver(*this);
    const bool fromPage = prepared != nullptr;
    if (fromPage)
        document_->Adopt(std::move(*prepared));
    editor_ = std::make_unique<MapEditor>(*document_, *this, CursorKind::Arrow);
    ClientResized();  // the editor knows the client rectangle before any mouse input

    // A named picture that does not exist or fails to load leaves the map without one but
    // still titled and linked to its page, with its areas; the reason is reported.
    const InitialPicture picture = editor_->LoadInitialPicture();
    if (picture == InitialPicture::Loaded) {
        // The picture sets the scroll ranges: the window goes over its size again at once.
        QResizeEvent resize(size(), size());
        QCoreApplication::sendEvent(this, &resize);
        update();
    } else if (fromPage && !Map()->imageFile.empty())
        ReportInitialPicture();
    if (fromPage) {
        Retitle(PageTitle(*Map()));
        Desk().OpenTextWindowLater(*this);
    }
}

void MapWindow::BuildClientArea()
{
    view_ = new MapClientView(*this);
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 0, 0);
    layout->addWidget(vBar_, 0, 1);
    layout->addWidget(hBar_, 1, 0);
    ConnectScrollBar(*hBar_, ScrollAxis::Horizontal);
    ConnectScrollBar(*vBar_, ScrollAxis::Vertical);
}

void MapWindow::WindowDestroying()
{
    Desk().WindowClosed();
    if (document_ && editor_) {
        SetCursor(editor_->State().savedCursor);
        // An open polygon keeps the mouse; the window going must give it back.
        ReleaseMouse();
        FollowInAreaList(*this, false);
        delete areaList_;
        areaList_ = nullptr;
        editor_.reset();  // the picture, the history and an area still being drawn
        document_.reset();
    }
    MapChild::WindowDestroying();
}

void MapWindow::Retitle(const std::string& title)
{
    ChildWindow::SetTitle(QString::fromStdString(title));
}

void MapWindow::MapNameChanged()
{
    if (document_)
        Retitle(PageTitle(*Map()));
}

void MapWindow::ReloadPicture()
{
    HandleCommand(CMD_RELOAD_IMAGE);
}

void MapWindow::HandleCommand(int id, int detail)
{
    if (!document_ || !editor_)
        return;
    switch (id) {
    case CMD_OPEN_IMAGE_FILE: OpenImageFile(); return;
    case CMD_MAP_PROPERTIES: OpenMapProperties(); return;
    case CMD_SAVE_MAP_TO_CLIPBOARD: SaveMapToClipboard(*this, *Map()); return;
    case CMD_SAVE_MAP_TO_FILE: SaveMapToFile(*this, *Map()); return;
    case CMD_SAVE_MAP_TO_SVG: SaveMapToSvg(); return;
    case CMD_CHECK_MAP: CheckMap(); return;
    case CMD_VIEW_AREA_LIST: ToggleAreaList(*this); return;
    case CMD_UNDO:
        editor_->Undo();
        Desk().RefreshToolbar();
        return;
    case CMD_REDO:
        editor_->Redo();
        Desk().RefreshToolbar();
        return;
    default: break;
    }
    if (!editor_->Command(id, detail))
        MapChild::HandleCommand(id, detail);
}

namespace {

// The View menu at the window's zoom: the level it stands at checked, Zoom In and Zoom Out
// greyed at the ends of the levels.
std::optional<CommandShown> ShownZoomCommand(int command, int32_t percent)
{
    if (command == CMD_ZOOM_IN)
        return CommandShown{ZoomLevelAbove(percent) != percent};
    if (command == CMD_ZOOM_OUT)
        return CommandShown{ZoomLevelBelow(percent) != percent};
    if (command < CMD_ZOOM_LEVEL_FIRST || command > CMD_ZOOM_LEVEL_LAST)
        return std::nullopt;
    const std::span<const int32_t> levels = ZoomLevels();
    const size_t level = size_t(command - CMD_ZOOM_LEVEL_FIRST);
    return CommandShown{true, QString(), level < levels.size() && levels[level] == percent};
}

}  // namespace

std::optional<CommandShown> MapWindow::ShownCommand(int command) const
{
    if (command == CMD_VIEW_AREA_LIST)
        return CommandShown{true, QString(), IsAreaListShown(*this)};
    if (!editor_)
        return std::nullopt;
    if (std::optional<CommandShown> zoom = ShownZoomCommand(command, editor_->ZoomPercent()))
        return zoom;
    if (command != CMD_UNDO && command != CMD_REDO)
        return std::nullopt;
    const bool undo = command == CMD_UNDO;
    const EditHistory& history = editor_->History();
    const std::string step = undo ? history.UndoName() : history.RedoName();
    QString text = undo ? tr("&Undo") : tr("&Redo");
    if (!step.empty())
        text = (undo ? tr("&Undo %1") : tr("&Redo %1")).arg(CoreText(step));
    return CommandShown{undo ? editor_->CanUndo() : editor_->CanRedo(), text};
}

void MapWindow::WrittenStateChanged()
{
    RefreshChangedMark();
}

void MapWindow::MapChanged(const MapChange&)
{
    RefreshChangedMark();
    // The notice comes while the step is still open: the history is asked once it has closed.
    if (toolbarRefreshPending_)
        return;
    toolbarRefreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        toolbarRefreshPending_ = false;
        Desk().RefreshToolbar();
    });
}

void MapWindow::ActivationChanged(bool active)
{
    // Painted with the next paint, not at once: a page opening many windows activates each.
    if (active)
        view_->update();
    MapChild::ActivationChanged(active);
    // The view panes belong to the active map window; the frame empties them when no map window
    // follows.
    active_ = active;
    if (active)
        ShowReadout(readout_);
    // The buttons of the last window that changed its tool would stay pressed; a drag here draws
    // this window's tool, so that is the one shown.
    if (active && editor_)
        SetToolButtons(static_cast<int>(editor_->State().tool));
    FollowInAreaList(*this, active);
}

AreaListModel* MapWindow::AreaList()
{
    if (areaList_ == nullptr && document_) {
        areaList_ = new AreaListModel(*document_, this);
        areaList_->SetCoordsEditor([this](size_t row, const std::string& text) {
            return editor_ && SetTypedCoordinates(*editor_, row, text);
        });
    }
    return areaList_;
}
