#include "editor/qt/AreaListDock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/AreaCommands.h"
#include "editor/AreaOrder.h"
#include "editor/MapEditor.h"
#include "editor/qt/AreaListModel.h"
#include "editor/qt/MapWindow.h"
#include "model/AppSettings.h"
#include "workspace/Workspace.h"

namespace {

const QString kDockName = QStringLiteral("areaList");

}  // namespace

AreaListDock* AreaListDock::Find(QMainWindow& frame)
{
    return frame.findChild<AreaListDock*>(kDockName, Qt::FindDirectChildrenOnly);
}

AreaListDock& AreaListDock::Of(QMainWindow& frame)
{
    if (AreaListDock* dock = Find(frame))
        return *dock;
    auto* dock = new AreaListDock(&frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setVisible(appSettings.showAreaList != 0);
    if (appSettings.areaListWidth > 0)
        frame.resizeDocks({dock}, {appSettings.areaListWidth}, Qt::Horizontal);
    return *dock;
}

void AreaListDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // The width the user leaves the list at is where the next run starts it (written with the
    // other settings at the end).
    if (isVisible() && !isFloating())
        appSettings.areaListWidth = width();
}

AreaListDock::AreaListDock(QWidget* parent) : QDockWidget(tr("Area List"), parent)
{
    setObjectName(kDockName);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(2, 2, 2, 2);
    view_ = new QTableView(body);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click opens Area Properties; the coordinates are typed after F2 or a second click on
    // the chosen row, timed here (eventFilter).
    view_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    view_->viewport()->installEventFilter(this);
    secondClick_.setSingleShot(true);
    secondClick_.setInterval(QApplication::doubleClickInterval());
    connect(&secondClick_, &QTimer::timeout, this, [this] {
        if (pendingEdit_.isValid() && pendingEdit_.row() == Chosen())
            view_->edit(pendingEdit_);
    });
    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!pressedOnChosen_)
            return;
        pendingEdit_ = index;
        secondClick_.start();
    });
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    column->addWidget(view_);
    auto* buttons = new QHBoxLayout;
    up_ = new QPushButton(tr("Move &Up"), body);
    down_ = new QPushButton(tr("Move Do&wn"), body);
    delete_ = new QPushButton(tr("&Delete"), body);
    for (QPushButton* button : {up_, down_, delete_}) {
        button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the list or the map window
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    setWidget(body);

    connect(up_, &QPushButton::clicked, this,
            [this] { Act([](MapWindow& w) { MoveSelectedArea(*w.Editor(), -1); }); });
    connect(down_, &QPushButton::clicked, this,
            [this] { Act([](MapWindow& w) { MoveSelectedArea(*w.Editor(), +1); }); });
    connect(delete_, &QPushButton::clicked, this,
            [this] { Act([](MapWindow& w) { DeleteSelectedArea(*w.Editor(), DeleteOrigin::DeleteKey); }); });
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        secondClick_.stop();
        if (window_ && window_->Editor() != nullptr && index.isValid())
            window_->Editor()->OpenAreaProperties(size_t(index.row()));
    });
    RefreshButtons();
}

// Qt's own "second click" edit waits for a double click that may follow, but once a double click
// has opened Area Properties the waiting edit still opens under the dialog, and the keys typed
// after the dialog land in it. The list waits itself and drops the edit when a double click comes.
bool AreaListDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QModelIndex index = view_->indexAt(press->position().toPoint());
            pressedOnChosen_ =
                press->button() == Qt::LeftButton && index.isValid() && index.row() == Chosen();
            secondClick_.stop();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            pressedOnChosen_ = false;
            secondClick_.stop();
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void AreaListDock::Follow(MapWindow* window)
{
    if (window == window_ && (window == nullptr || view_->model() == window->AreaList()))
        return;
    disconnect(selectionLink_);
    disconnect(rowsLink_);
    // Presses in a window choose rows only while its list is shown.
    if (window_ && window_->Editor() != nullptr)
        window_->Editor()->SetPressChooses(false);
    window_ = window;
    AreaListModel* rows = window != nullptr ? window->AreaList() : nullptr;
    view_->setModel(rows);
    fitted_ = FitColumns();
    if (view_->selectionModel() != nullptr)
        connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) { RowChosen(current.isValid() ? current.row() : -1); });
    if (window != nullptr) {
        selectionLink_ = connect(window, &MapWindow::AreaSelectionShown, this, &AreaListDock::ShowSelection);
        if (rows != nullptr)
            rowsLink_ = connect(rows, &AreaListModel::RowsSettled, this, [this] {
                if (!fitted_)
                    fitted_ = FitColumns();
                ShowSelection(Chosen());
            });
        if (window->Editor() != nullptr)
            window->Editor()->SetPressChooses(true);
    }
    ShowSelection(Chosen());
}

// The shape and the coordinates are what the rows are told apart by: they show whole, a long
// polygon's coordinates up to the width of a rectangle's with four-digit numbers, so that the
// links keep room beside them.
bool AreaListDock::FitColumns()
{
    if (view_->model() == nullptr || view_->model()->rowCount() == 0)
        return false;
    view_->resizeColumnToContents(AreaListModel::ShapeColumn);
    const QFontMetrics font = view_->fontMetrics();
    const int most =
        font.horizontalAdvance(QStringLiteral("0000,0000,0000,0000")) + 2 * font.averageCharWidth();
    view_->resizeColumnToContents(AreaListModel::CoordsColumn);
    const int wanted = view_->columnWidth(AreaListModel::CoordsColumn);
    view_->setColumnWidth(AreaListModel::CoordsColumn,
                          std::max(view_->horizontalHeader()->defaultSectionSize(), std::min(wanted, most)));
    return true;
}

int AreaListDock::Chosen() const
{
    return window_ && window_->Editor() != nullptr ? window_->Editor()->ChosenIndex() : -1;
}

void AreaListDock::SetShown(bool shown)
{
    setVisible(shown);
    appSettings.showAreaList = shown ? 1 : 0;  // written with the other settings at the end
}

void AreaListDock::closeEvent(QCloseEvent* event)
{
    // Closed by its own button: the choice is remembered as if made from the menu.
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        appSettings.showAreaList = 0;
}

void AreaListDock::RowChosen(int row)
{
    // A row that moves because rows around it come or go is not the user's choice; the list
    // shows the window's choice again once the rows have settled.
    const auto* rows = qobject_cast<const AreaListModel*>(view_->model());
    if (following_ || !window_ || window_->Editor() == nullptr || row < 0 ||
        (rows != nullptr && rows->ChangingRows()))
        return;
    window_->Editor()->ChooseArea(size_t(row));
    // A choice the window refused (a drag under way) leaves the list on the window's.
    if (Chosen() != row)
        ShowSelection(Chosen());
    RefreshButtons();
}

void AreaListDock::ShowSelection(int index)
{
    following_ = true;
    QItemSelectionModel* selection = view_->selectionModel();
    if (selection != nullptr && view_->model() != nullptr) {
        const QModelIndex row = view_->model()->index(index, 0);
        if (row.isValid()) {
            selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            view_->scrollTo(row);
        } else {
            selection->clear();
        }
    }
    following_ = false;
    RefreshButtons();
}

void AreaListDock::Act(void (*action)(MapWindow&))
{
    if (!window_ || window_->Editor() == nullptr)
        return;
    action(*window_);
    ShowSelection(Chosen());
}

void AreaListDock::RefreshButtons()
{
    const int count = view_->model() != nullptr ? view_->model()->rowCount() : 0;
    const int row = Chosen() < count ? Chosen() : -1;
    up_->setEnabled(row > 0);
    down_->setEnabled(row >= 0 && row + 1 < count);
    delete_->setEnabled(row >= 0);
}

namespace {

// The frame the window's workspace shows it in, when it is a main window (not in every test).
QMainWindow* FrameOf(const MapWindow& window)
{
    return qobject_cast<QMainWindow*>(window.Desk().FrameWidget());
}

}  // namespace

void FollowInAreaList(MapWindow& window, bool active)
{
    QMainWindow* frame = FrameOf(window);
    if (frame == nullptr)
        return;
    if (active) {
        AreaListDock& dock = AreaListDock::Of(*frame);
        if (dock.isVisible() || appSettings.showAreaList != 0)
            dock.Follow(&window);
    } else if (AreaListDock* dock = AreaListDock::Find(*frame);
               dock != nullptr && dock->Followed() == &window) {
        dock->Follow(nullptr);
    }
}

void ToggleAreaList(MapWindow& window)
{
    QMainWindow* frame = FrameOf(window);
    if (frame == nullptr)
        return;
    AreaListDock& dock = AreaListDock::Of(*frame);
    // Hidden, not invisible: a list in a minimised frame is still shown.
    const bool show = dock.isHidden();
    dock.SetShown(show);
    dock.Follow(show ? &window : nullptr);
}

bool IsAreaListShown(const MapWindow& window)
{
    QMainWindow* frame = FrameOf(window);
    if (frame == nullptr)
        return false;
    const AreaListDock* dock = AreaListDock::Find(*frame);
    return dock != nullptr ? !dock->isHidden() : appSettings.showAreaList != 0;
}
