#pragma once
// "Map Properties": the header of one map (name, picture file, HTML file, image location), the
// picture's size, and the way to the map's default area.

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <string>

#include "dialogs/CenterWindow.h"
#include "platform/TextCatalog.h"
#include "workspace/MapChild.h"

class MapDocument;
class QLabel;
class QLineEdit;
struct ImageMap;

class MapPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The name of the history step the dialog's changes make.
    inline static const std::string kStepName = ZW_TEXT("CoreTexts", "Map Properties");

    // document: the map window's document, which the dialog edits; mapWindow is told what to do
    // about it afterwards.
    MapPropertiesDialog(MapDocument& document, MapChild& mapWindow, QWidget* owner);

    // Stores the fields in their fixed order, asking first when the picture is to change (which
    // throws the areas away), and tells the map window to reload and retitle itself once the
    // dialog has gone. Afterwards only the header fields whose stored value changed stay marked.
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
    QPointer<MapChild> mapWindow_;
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

// Runs the dialog modally for the document of mapWindow, owned by that window (the text window's
// Map Properties asks the map window too), and answers the dialog's result.
int ShowMapProperties(MapChild& mapWindow, MapDocument& document);
