#pragma once
// The HTML text window ("EditHtm"): one HTML file as plain editable text, titled with the file's
// path and a "*" while the text has unsaved changes. Map windows put their map text into it; the
// file on disk is written only from here.

#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "htmledit/TextWindowRecord.h"
#include "workspace/TextChild.h"

class EditFilter;
class QPlainTextEdit;
class QPoint;
struct ImageMap;

// The steps of a map window's "File" as they reach the text window.
enum class ExchangeStep { Link, Select, Paste };

class TextWindow : public TextChild {
    Q_OBJECT

public:
    // map: the map that asked for the window, or none. Its newTextMode says how the text is filled:
    // load htmlFile; build a new page holding the map; load htmlFile and ask for the map to be pasted.
    TextWindow(Workspace& workspace, ImageMap* map);
    ~TextWindow() override;

    void HandleCommand(int id, int detail = 0) override;
    void ActivationChanged(bool active) override;
    // A close that takes this window runs its closing exchange's writing and asks its question.
    bool CloseRequested() override;
    // The map windows of its page, but those the exchange found the user would keep open.
    QList<ChildWindow*> WindowsClosingWithIt() const override;
    bool WritesItsMapsAsItCloses() const override;
    void WindowDestroying() override;

    // The record, or none once the window is being destroyed.
    TextWindowRecord* Record() { return record_.get(); }
    QPlainTextEdit* Edit() const { return edit_; }
    std::string Path() const override;

    // The linked map and its window while that window is still open; none once it is going.
    ImageMap* LinkedMap() const;
    MapChild* LinkedMapWindow() const;
    // Links the map of mapWindow; none unlinks. The map window's own link is left as it is.
    void LinkMapWindow(MapChild* mapWindow);

    // The steps of a map window's "File" (see SaveMapToFile), each called by the map exchange:
    // the window's map is linked, the caret goes to the start and a minimised window is
    // restored; ...
    void LinkForExchange(MapChild& mapWindow);
    // ... the linked map's old block is selected, when its text is on the clipboard; ...
    void SelectLinkedMapBlock();
    // ... and the clipboard's text goes over it (or in at the caret).
    void PasteLinkedMap();
    // Each of the three announces itself first (ExchangeStepReached), for whoever follows the
    // exchange.

    // Links to the first map window of the page still open, if any.
    void MapWindowClosed() override;

    bool IsModified() const;
    void SetModified(bool modified);

    // The title is path, with "*" while the text is modified; a title already showing both is left
    // alone while the text stays modified.
    void RefreshTitle();

    // Writes the text to path (which becomes the window's path). A failure is shown to the user,
    // naming the file and the reason, and leaves the text marked modified. True when saved.
    bool SaveAndReport(const std::string& path);

    // Gives the edit control the focus, drops the selection (the caret stays) and shows the first
    // line: where a map's block is looked for from.
    void ScrollToStartWithoutSelection();

    // The edit commands, through the same filter as the edit control's own keys.
    void Paste();
    // The paste of the map exchange: map text put in at a caret inside a line starts on a line of
    // its own. Arbitrary clipboard text goes in as Paste puts it.
    void PasteMapText();
    void Cut();
    void Clear();
    void Undo();

    // "Check Page": the map checker's findings over the text as it stands (saved or not), in a
    // list; choosing a row selects that line of the page.
    void CheckPage();
    // Selects the 1-based line and scrolls it into view.
    void SelectLine(size_t line);

    // Gets the window ready to go, closing nothing yet: with autoSaveHtml set the maps of its page
    // go into the text and the text is saved (WriteMapsInOnClose); then, while the text is still
    // modified (no auto-save, or its save failed), "Save changes to <file>?". False when the user
    // cancels: this window and the page's map windows stay open. May run again when a map was
    // written into the text since.
    bool PrepareToClose();

signals:
    void ExchangeStepReached(ExchangeStep step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillFromMap(ImageMap& map);
    void AskForPaste();
    void OpenTextFile();
    void SaveTextFileCommand();
    void SaveTextAsCommand();
    void CloseCommand();
    void OpenLinkedMapProperties();
    // The edit control's right-button menu, whose choices run as this window's commands.
    void RunEditMenu(const QPoint& position);
    bool AskToSaveChanges();
    // The path chosen with the save dialog; empty when cancelled.
    std::string ChooseSavePath(const std::string& initialName);

    std::unique_ptr<TextWindowRecord> record_;
    QPlainTextEdit* edit_ = nullptr;
    EditFilter* filter_ = nullptr;
    bool closingPrepared_ = false;
    // The map windows the last closing exchange left open (see WriteMapsInOnClose).
    QList<QPointer<ChildWindow>> keptOpen_;
};
