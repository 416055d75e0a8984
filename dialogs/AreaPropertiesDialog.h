#pragma once
// "Area Properties": the URL, ALT, target, title and further attributes of one area.

#include <QDialog>

class QLineEdit;
struct ImageMap;
struct MapArea;

class AreaPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // Fills the five fields from `area`; the caption names the map default for a default area.
    AreaPropertiesDialog(MapArea& area, QWidget* owner);

    // Stores every field that is not empty into the area and closes. An emptied field keeps the
    // area's old text: no attribute can be removed here.
    void accept() override;

private:
    MapArea& area_;
    QLineEdit* url_;
    QLineEdit* alt_;
    QLineEdit* target_;
    QLineEdit* title_;
    QLineEdit* other_;
};

// Runs the dialog modally on the map's current area (its window's selected area), owned by
// `owner`, and answers the dialog's result. A map without a current area shows nothing (0).
int ShowAreaProperties(QWidget* owner, ImageMap& map);
