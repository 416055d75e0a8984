#include "app/MdiFrame.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusTipEvent>

#include "app/ChildWindow.h"
#include "app/Commands.h"
#include "app/FrameToolbar.h"
#include "app/Shell.h"
#include "app/StatusLine.h"
#include "model/AppSettings.h"

namespace {

MdiFrame* theFrame = nullptr;

constexpr int kRecountDelayMs = 200;
constexpr int kStoredToolDelayMs = 300;
// How long after start-up the window manager may take to report the frame margins.
constexpr int kFrameMarginGraceMs = 2000;

QKeySequence CloseChildKey() { return QKeySequence(Qt::CTRL | Qt::Key_F4); }

}  // namespace

MdiFrame* TheFrame() { return theFrame; }

MdiFrame::MdiFrame() {
    theFrame = this;
    setObjectName(QStringLiteral("zonfrm"));
    setWindowTitle(QStringLiteral("Zonewright"));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDICLIENT"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::ActiveSubWindowChanged);
    area_->viewport()->installEventFilter(this);

    menus_ = new FrameMenus(this, [this](int command) { Command(MakeWParam(unsigned(command), 0), 0); });
    ShowMenu(MenuKind::Frame);
    BindMdiKeys();

    toolbar_ = new FrameToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    // The toolbar is part of the frame: no right-button menu that could hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
    status_ = new StatusLine(this);
    setStatusBar(status_);

    recountTimer_.setObjectName(QStringLiteral("timer503"));
    recountTimer_.setSingleShot(true);
    connect(&recountTimer_, &QTimer::timeout, this, [] {
        CountChildWindows();
        RefreshToolbar();
    });
    storedToolTimer_.setObjectName(QStringLiteral("timer504"));
    storedToolTimer_.setSingleShot(true);
    connect(&storedToolTimer_, &QTimer::timeout, this, [] { SetToolButtons(appSettings.currentTool); });

    resize(800, 600);
}

MdiFrame::~MdiFrame() {
    // Children die before the frame's own parts (menus, toolbar) that their last calls may use.
    for (QMdiSubWindow* sub : area_->subWindowList()) delete sub;
    if (theFrame == this) theFrame = nullptr;
}

QTimer* MdiFrame::Timer(int id) {
    switch (id) {
    case 503: return &recountTimer_;
    case 504: return &storedToolTimer_;
    default: return nullptr;
    }
}

ChildWindow* MdiFrame::ActiveChild() const {
    QMdiSubWindow* sub = area_->currentSubWindow();
    if (sub == nullptr || !area_->subWindowList().contains(sub)) return nullptr;
    auto* child = qobject_cast<ChildWindow*>(sub->widget());
    return (child != nullptr && !child->IsBeingDestroyed()) ? child : nullptr;
}

int MdiFrame::NextPlacementSlot() {
    if (ChildWindows().isEmpty()) placedChildren_ = 0;
    return placedChildren_++;
}

bool MdiFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        status_->ShowMenuHelp(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser) {
        if (auto* message = dynamic_cast<WindowMessage*>(event)) {
            HandleMessage(*message);
            return true;
        }
    }
    return QMainWindow::event(event);
}

// The keys of any MDI frame: next and previous child, close the active one. Ctrl+Tab is the MDI
// area's own.
void MdiFrame::BindMdiKeys() {
    const auto bind = [this](QKeySequence keys, void (MdiFrame::*action)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_F6), &MdiFrame::ActivateNextChild);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), &MdiFrame::ActivatePreviousChild);
    bind(CloseChildKey(), &MdiFrame::CloseActiveChild);
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::ChildPolished)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            LeaveMdiKeysToTheFrame(*sub);
    return QMainWindow::eventFilter(watched, event);
}

// Every sub-window's own menu binds Ctrl+F4 to its Close item; with more than one window (and the
// frame's binding) the key is ambiguous and does nothing. The frame's one binding closes the
// active child by the same road; the item keeps showing the key.
void MdiFrame::LeaveMdiKeysToTheFrame(QMdiSubWindow& sub) {
    QMenu* menu = sub.systemMenu();
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (keys.isEmpty()) continue;
        action->setShortcuts({});
        if (keys.contains(CloseChildKey()))
            action->setText(action->text() + QLatin1Char('\t') + CloseChildKey().toString(QKeySequence::NativeText));
    }
}

void MdiFrame::ActivateNextChild() { area_->activateNextSubWindow(); }

void MdiFrame::ActivatePreviousChild() { area_->activatePreviousSubWindow(); }

// The same road as the close box, so the child still asks (a text window's save question) and
// runs its closing exchange.
void MdiFrame::CloseActiveChild() {
    ChildWindow* child = ActiveChild();
    if (child == nullptr) return;
    if (QMdiSubWindow* sub = child->SubWindow()) sub->close();
    else child->close();
}

void MdiFrame::HandleMessage(const WindowMessage& message) {
    switch (int(message.type())) {
    case WM_COMMAND_EVENT: Command(message.wParam(), message.lParam()); break;
    case UM_CHILDCLOSED: recountTimer_.start(kRecountDelayMs); break;
    case UM_CHILDCREATED:
        CountChildWindows();
        RefreshToolbar();
        break;
    case UM_OPENTEXTFORMAP: {
        // The map window may have gone between posting and now; its map went with it.
        auto* map = message.lParamAs<ImageMap>();
        if (IsLiveMap(map)) OpenTextWindowForMap(map);
        break;
    }
    default: break;
    }
}

bool MdiFrame::IsLiveMap(const ImageMap* map) const {
    if (map == nullptr) return false;
    for (ChildWindow* child : ChildWindows())
        if (child->OwnedMap() == map) return true;
    return false;
}

void MdiFrame::ActiveSubWindowChanged() {
    ChildWindow* now = ActiveChild();
    if (now == activeChild_) return;
    ChildWindow* before = activeChild_;
    activeChild_ = now;
    if (before != nullptr && !before->IsBeingDestroyed()) before->ActivationChanged(false);
    MenuKind kind = MenuKind::Frame;
    if (now != nullptr) {
        const QString className = now->ClassName();
        if (className == QLatin1String("OneMap")) kind = MenuKind::Map;
        else if (className == QLatin1String("EditHtm")) kind = MenuKind::Text;
    }
    ShowMenu(kind);
    if (now != nullptr) now->ActivationChanged(true);
}

// The bar takes the popups of the kind; the popups themselves belong to FrameMenus, so taking
// them off again destroys nothing.
void MdiFrame::ShowMenu(MenuKind kind) {
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* popup : menus_->Popups(kind)) bar->addMenu(popup);
    shownMenu_ = kind;
}

void MdiFrame::MoveToStoredRect(const Rect& rect) {
    const QMargins margins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(),
                           frameGeometry().bottom() - geometry().bottom());
    move(rect.left, rect.top);
    const QSize outer(rect.Width(), rect.Height());
    resize(outer.shrunkBy(margins).expandedTo(QSize(1, 1)));
    pendingOuterSize_ = outer;
    QTimer::singleShot(kFrameMarginGraceMs, this, [this] { pendingOuterSize_ = QSize(); });
}

void MdiFrame::StartStoredToolTimer() { storedToolTimer_.start(kStoredToolDelayMs); }

void MdiFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RecordFrameRect();
}

void MdiFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RecordFrameRect();
}

// Only a rectangle of the normal state is kept: the next start shows the frame as the user last
// had it, not minimised or stretched over the screen.
void MdiFrame::RecordFrameRect() {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect outer = frameGeometry();
    if (pendingOuterSize_.isValid() && isVisible() && outer.size() != geometry().size()) {
        const QSize margins = outer.size() - geometry().size();
        const QSize wanted = pendingOuterSize_;
        pendingOuterSize_ = QSize();
        if (outer.size() != wanted) {
            resize((wanted - margins).expandedTo(QSize(1, 1)));
            return;
        }
    }
    appSettings.frameRect = Rect{outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

// A close that waits for a map's save comes back here once it has closed every child.
void MdiFrame::closeEvent(QCloseEvent* event) {
    if (!ChildWindows().isEmpty()) {
        const QPointer<MdiFrame> self(this);
        const CloseOutcome outcome = CloseAllChildren([self](bool closed) {
            if (closed && self) self->close();
        });
        if (outcome != CloseOutcome::Closed || !ChildWindows().isEmpty()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    emit Closed();
}
