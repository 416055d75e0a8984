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

#include "app/FrameToolbar.h"
#include "app/StatusLine.h"
#include "model/AppSettings.h"
#include "workspace/Commands.h"
#include "workspace/MapChild.h"
#include "workspace/TextChild.h"

namespace {

MdiFrame* theFrame = nullptr;

constexpr int kRecountDelayMs = 200;
constexpr int kStoredToolDelayMs = 300;
// How long after start-up the window manager may take to report the frame margins.
constexpr int kFrameMarginGraceMs = 2000;

QKeySequence CloseChildKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_F4);
}

}  // namespace

MdiFrame* TheFrame()
{
    return theFrame;
}

MdiFrame::MdiFrame(WindowFactories factories) : factories_(std::move(factories))
{
    theFrame = this;
    setObjectName(QStringLiteral("zonfrm"));
    setWindowTitle(QStringLiteral("Zonewright"));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("windowArea"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::ActiveSubWindowChanged);
    area_->viewport()->installEventFilter(this);

    menus_ = new FrameMenus(this, *this, [this](int command) { Command(command); });
    ShowMenu(MenuKind::Frame);
    BindMdiKeys();

    toolbar_ = new FrameToolbar(
        *this, [this](int command, int detail) { Command(command, detail); }, this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    // The toolbar is part of the frame: no right-button menu that could hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
    status_ = new StatusLine(this);
    setStatusBar(status_);

    recountTimer_.setObjectName(QStringLiteral("recountTimer"));
    recountTimer_.setSingleShot(true);
    connect(&recountTimer_, &QTimer::timeout, this, &MdiFrame::RecountAndRefresh);
    storedToolTimer_.setObjectName(QStringLiteral("storedToolTimer"));
    storedToolTimer_.setSingleShot(true);
    connect(&storedToolTimer_, &QTimer::timeout, this, [this] { SetToolButtons(appSettings.currentTool); });

    resize(800, 600);
}

MdiFrame::~MdiFrame()
{
    // Children die before the frame's own parts (menus, toolbar) that their last calls may use.
    for (QMdiSubWindow* sub : area_->subWindowList())
        delete sub;
    if (theFrame == this)
        theFrame = nullptr;
}

ChildWindow* MdiFrame::ActiveChild() const
{
    QMdiSubWindow* sub = area_->currentSubWindow();
    if (sub == nullptr || !area_->subWindowList().contains(sub))
        return nullptr;
    auto* child = qobject_cast<ChildWindow*>(sub->widget());
    return (child != nullptr && !child->IsBeingDestroyed()) ? child : nullptr;
}

int MdiFrame::NextPlacementSlot()
{
    if (Windows().isEmpty())
        placedChildren_ = 0;
    return placedChildren_++;
}

bool MdiFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        status_->ShowMenuHelp(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// The keys of any MDI frame: next and previous child, close the active one. Ctrl+Tab is the MDI
// area's own.
void MdiFrame::BindMdiKeys()
{
    const auto bind = [this](QKeySequence keys, void (MdiFrame::*action)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_F6), &MdiFrame::ActivateNextChild);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), &MdiFrame::ActivatePreviousChild);
    bind(CloseChildKey(), &MdiFrame::CloseActiveChild);
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::ChildPolished)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
            LeaveMdiKeysToTheFrame(*sub);
    return QMainWindow::eventFilter(watched, event);
}

// Every sub-window's own menu binds Ctrl+F4 to its Close item; with more than one window (and the
// frame's binding) the key is ambiguous and does nothing. The frame's one binding closes the
// active child by the same road; the item keeps showing the key.
void MdiFrame::LeaveMdiKeysToTheFrame(QMdiSubWindow& sub)
{
    QMenu* menu = sub.systemMenu();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (keys.isEmpty())
            continue;
        action->setShortcuts({});
        if (keys.contains(CloseChildKey()))
            action->setText(action->text() + QLatin1Char('\t') +
                            CloseChildKey().toString(QKeySequence::NativeText));
    }
}

void MdiFrame::ActivateNextChild()
{
    area_->activateNextSubWindow();
}

void MdiFrame::ActivatePreviousChild()
{
    area_->activatePreviousSubWindow();
}

// The same road as the close box, so the child still asks (a text window's save question) and
// runs its closing exchange.
void MdiFrame::CloseActiveChild()
{
    ChildWindow* child = ActiveChild();
    if (child == nullptr)
        return;
    if (QMdiSubWindow* sub = child->SubWindow())
        sub->close();
    else
        child->close();
}

void MdiFrame::ActiveSubWindowChanged()
{
    ChildWindow* now = ActiveChild();
    if (now == activeChild_)
        return;
    ChildWindow* before = activeChild_;
    activeChild_ = now;
    if (before != nullptr && !before->IsBeingDestroyed())
        before->ActivationChanged(false);
    MenuKind kind = MenuKind::Frame;
    if (qobject_cast<MapChild*>(now) != nullptr)
        kind = MenuKind::Map;
    else if (qobject_cast<TextChild*>(now) != nullptr)
        kind = MenuKind::Text;
    ShowMenu(kind);
    // The view panes speak of the active map window only: one that follows fills them in, and
    // they are emptied when none does (the window before may be gone without a word).
    if (kind != MenuKind::Map)
        status_->SetViewPanes(QString(), QString(), QString());
    if (now != nullptr)
        now->ActivationChanged(true);
}

// The bar takes the popups of the kind; the popups themselves belong to FrameMenus, so taking
// them off again destroys nothing.
void MdiFrame::ShowMenu(MenuKind kind)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* popup : menus_->Popups(kind))
        bar->addMenu(popup);
    shownMenu_ = kind;
}

void MdiFrame::MoveToStoredRect(const Rect& rect)
{
    const QMargins margins(
        geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
        frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    move(rect.left, rect.top);
    const QSize outer(rect.Width(), rect.Height());
    resize(outer.shrunkBy(margins).expandedTo(QSize(1, 1)));
    pendingOuterSize_ = outer;
    QTimer::singleShot(kFrameMarginGraceMs, this, [this] { pendingOuterSize_ = QSize(); });
}

void MdiFrame::StartStoredToolTimer()
{
    storedToolTimer_.start(kStoredToolDelayMs);
}

void MdiFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    RecordFrameRect();
}

void MdiFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    RecordFrameRect();
}

// Only a rectangle of the normal state is kept: the next start shows the frame as the user last
// had it, not minimised or stretched over the screen.
void MdiFrame::RecordFrameRect()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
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
    appSettings.frameRect =
        Rect{outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
}

// A close that waits for a map's save comes back here once it has closed every child.
void MdiFrame::closeEvent(QCloseEvent* event)
{
    if (!Windows().isEmpty()) {
        const QPointer<MdiFrame> self(this);
        const CloseOutcome outcome = CloseAllChildren([self](bool closed) {
            if (closed && self)
                self->close();
        });
        if (outcome != CloseOutcome::Closed || !Windows().isEmpty()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    emit Closed();
}
