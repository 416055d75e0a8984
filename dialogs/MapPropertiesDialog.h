#pragma once
// "Map Properties": the header of one map (name, picture file, HTML file, image location), the
// picture's size, and the way to the map's default area.

#include <QDialog>
#include <cstdint>
#include <string>

#include "dialogs/CenterWindow.h"
#include "platform/TextCatalog.h"

class MapDocument;
class QLabel;
class QLineEdit;
struct ImageMap;

class MapPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The name of the history step the dialog's changes make.
    inline static const std::string kStepName = ZW_TEXT("CoreTexts", "Map Properties");

    MapPropertiesDialog(MapDocument& document, QWidget* owner);

    // Stores the fields in their fixed order, asking first when the picture is to change (which
    // throws the areas away), and tells the map window to reload and retitle itself. Afterwards
    // only the header fields whose stored value changed stay marked.
    void accept() override;

protected:
    // Any notification of the name, picture or HTML field (focus in or out included) marks that
    // part of the header as changed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseImageFile();
    void SetDefaultMapArea();
    void MarkChanged(QObject* field);
    // The header bits whose field now holds another value than when the dialog opened.
    int16_t StoredHeaderChanges() const;

    MapDocument& document_;
    ImageMap& map_;  // the document's record: its header is read here, its page flags kept
    bool accepted_ = false;
    std::string openedName_;
    std::string openedImageFile_;
    std::string openedHtmlFile_;
    QLineEdit* name_;
    QLineEdit* imageFile_;
    QLineEdit* htmlFile_;
    QLineEdit* imageLocation_;
    QLabel* imageSize_;
    QLabel* missingFile_;
};

// Runs the dialog modally for `map`, owned by `owner` (the map window, or the text window
// linked to the map), and answers the dialog's result. Reload and retitle requests go to the
// map's own window whoever owns the dialog.
int ShowMapProperties(QWidget* owner, MapDocument& document);
