#include "htmledit/TextWindow.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "htmledit/EditControl.h"
#include "htmledit/EditFilter.h"
#include "htmledit/MapExchange.h"
#include "htmledit/PageWriteBack.h"
#include "htmledit/SystemClipboard.h"
#include "htmledit/TextEditMenu.h"
#include "htmledit/TextFileIo.h"
#include "htmledit/TitleRule.h"
#include "model/AppSettings.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "workspace/Prompts.h"
#include "workspace/Workspace.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

TextWindow::TextWindow(Workspace& workspace, ImageMap* map)
    : TextChild(workspace), record_(std::make_unique<TextWindowRecord>())
{
    record_->settings = &appSettings;

    // Every paste, by key, menu, middle button or drop, passes the edit filter first.
    edit_ = new EditControl(this, [this] {
        if (filter_ != nullptr)
            filter_->BeforeEdit(EditKind::Paste);
    });
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    SetTitle(QCoreApplication::translate("TextWindow", "HTML Edit"));

    if (map != nullptr)
        FillFromMap(*map);

    // A freshly loaded page is not an edit the user could want undone.
    edit_->document()->clearUndoRedoStacks();
    filter_ = new EditFilter(*this);
    edit_->installEventFilter(filter_);
    edit_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit_, &QWidget::customContextMenuRequested, this, &TextWindow::RunEditMenu);
}

TextWindow::~TextWindow() = default;

void TextWindow::FillFromMap(ImageMap& map)
{
    // The map's window, when one shows it, and this window are linked both ways.
    MapChild* mapWindow = MapWindowOfMap(Desk(), map);
    LinkMapWindow(mapWindow);
    if (mapWindow != nullptr)
        mapWindow->LinkTextWindow(this);
    if (!map.htmlFile.empty())
        record_->path = map.htmlFile;
    const auto loadPath = [this] {
        SetTitle(Text(record_->path));
        if (auto loaded = LoadTextFile(*edit_, record_->path)) {
            record_->encoding = loaded->encoding;
            record_->lineEnd = loaded->lineEnd;
        }
    };
    if (map.newTextMode == NewTextMode::LoadHtmlFile)
        loadPath();
    SetModified(false);
    // Loaded after the flag was cleared: a new page, or a page waiting for its map, starts modified.
    if (map.newTextMode == NewTextMode::BuildNewPage) {
        EditPageLoader loader(*edit_);
        BuildNewPage(map, loader, HtmlStyleFromNumber(appSettings.htmlStyle));
        if (mapWindow != nullptr)
            mapWindow->RefreshChangedMark();
        // The new page's element is the map's own: the next write-back edits it.
        AdoptPastedMap(*this, map, 0);
    } else if (map.newTextMode == NewTextMode::LoadAndAskToPaste) {
        loadPath();
        // Asked once the window is in the MDI area, so the user sees the window named.
        QMetaObject::invokeMethod(
            this, [this] { AskForPaste(); }, Qt::QueuedConnection);
    }
}

void TextWindow::AskForPaste()
{
    if (!record_)
        return;
    CurrentPrompts().MessageBox(
        this,
        QCoreApplication::translate("MapExchange",
                                    "Please paste (control-v) the map data into the window <%1>")
            .arg(Text(FileNameOf(record_->path, true))),
        QCoreApplication::translate("MapExchange", "New Map Save"));
}

std::string TextWindow::Path() const
{
    return record_ ? record_->path : std::string();
}

// The map dies with its window; a link that outlived it is not followed.
MapChild* TextWindow::LinkedMapWindow() const
{
    if (!record_ || !record_->mapWindow || record_->mapWindow->IsBeingDestroyed() ||
        record_->mapWindow->OwnedMap() == nullptr)
        return nullptr;
    return record_->mapWindow.data();
}

ImageMap* TextWindow::LinkedMap() const
{
    MapChild* mapWindow = LinkedMapWindow();
    return mapWindow != nullptr ? mapWindow->OwnedMap() : nullptr;
}

void TextWindow::LinkMapWindow(MapChild* mapWindow)
{
    if (record_)
        record_->mapWindow = mapWindow;
}

bool TextWindow::IsModified() const
{
    return edit_->document()->isModified();
}

void TextWindow::SetModified(bool modified)
{
    edit_->document()->setModified(modified);
}

void TextWindow::RefreshTitle()
{
    if (!record_)
        return;
    if (auto title = RefreshedTitle(Title().toStdString(), record_->path, IsModified())) {
        SetTitle(Text(*title));
    }
}

bool TextWindow::SaveAndReport(const std::string& path)
{
    const FileWriteResult result = SaveTextFile(path, *this);
    if (result.ok)
        return true;
    SetModified(true);
    ReportSaveFailure(this, path, result.error);
    return false;
}

// The position comes in the coordinates of the control's viewport, as for every scroll area.
void TextWindow::RunEditMenu(const QPoint& position)
{
    const std::optional<int> command = RunTextEditMenu(*edit_, edit_->viewport()->mapToGlobal(position));
    if (command && record_)
        HandleCommand(*command);
}

// The control announces the paste to the filter itself (EditControl).
void TextWindow::Paste()
{
    edit_->paste();
}

// Where no block was found the map goes in at the caret; glued onto the text before the caret
// its first tag would sit in the middle of a line of the page. The line end and the map are one
// step to undo.
void TextWindow::PasteMapText()
{
    QTextCursor cursor = edit_->textCursor();
    cursor.beginEditBlock();
    if (!cursor.hasSelection() && !cursor.atBlockStart() && ClipboardHoldsMapText()) {
        cursor.insertBlock();
        edit_->setTextCursor(cursor);
    }
    Paste();
    cursor.endEditBlock();
}

void TextWindow::Cut()
{
    filter_->BeforeEdit(EditKind::Cut);
    edit_->cut();
}

void TextWindow::Clear()
{
    filter_->BeforeEdit(EditKind::Clear);
    edit_->textCursor().removeSelectedText();
}

void TextWindow::Undo()
{
    filter_->BeforeEdit(EditKind::Undo);
    edit_->undo();
}

void TextWindow::ActivationChanged(bool active)
{
    if (active)
        RefreshTitle();
    TextChild::ActivationChanged(active);
}

void TextWindow::resizeEvent(QResizeEvent* event)
{
    TextChild::resizeEvent(event);
    if (QMdiSubWindow* sub = SubWindow(); sub != nullptr && sub->isMaximized())
        RefreshTitle();
}

bool TextWindow::CloseRequested()
{
    return PrepareToClose();
}

QList<ChildWindow*> TextWindow::WindowsClosingWithIt() const
{
    QList<ChildWindow*> closing;
    for (MapChild* window : Desk().MapWindowsOfPage(Path()))
        if (!keptOpen_.contains(window))
            closing << window;
    return closing;
}

bool TextWindow::WritesItsMapsAsItCloses() const
{
    return record_ && record_->settings->autoSaveHtml;
}

bool TextWindow::PrepareToClose()
{
    if (!record_)
        return true;
    keptOpen_.clear();
    for (ChildWindow* kept : WriteMapsInOnClose(*this))
        keptOpen_ << kept;
    closingPrepared_ = !IsModified() || AskToSaveChanges();
    return closingPrepared_;
}

bool TextWindow::AskToSaveChanges()
{
    const QString file = record_->path.empty() ? Title() : Text(record_->path);
    const PromptAnswer answer = CurrentPrompts().MessageBox(
        this, QCoreApplication::translate("TextWindow", "Save changes to %1?").arg(file),
        QCoreApplication::translate("TextWindow", "HTML Edit"), PromptButtons::YesNoCancel,
        PromptIcon::Question);
    if (answer == PromptAnswer::No)
        return true;
    if (answer != PromptAnswer::Yes)
        return false;
    std::string path = record_->path;
    if (path.empty())
        path = ChooseSavePath(std::string());
    return !path.empty() && SaveAndReport(path);
}

void TextWindow::WindowDestroying()
{
    if (!record_)
        return;
    // Destroyed without being asked (the frame closing every child): the maps still go in first.
    if (!closingPrepared_ && record_->settings->autoSaveHtml) {
        closingPrepared_ = true;
        ClosingExchange(*this);
    }
    edit_->removeEventFilter(filter_);
    // The map windows linked to this one read their link as none from here on (LinkedTextWindow).
    record_.reset();
    Desk().WindowClosed();
}
