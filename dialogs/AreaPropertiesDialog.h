#pragma once
// "Area Properties": the URL, ALT, target, title and further attributes of one area, and the
// coordinates of an area that has them.

#include <QDialog>
#include <optional>

#include "model/MapArea.h"
#include "platform/Geometry.h"

class QLineEdit;

class AreaPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // Fills the five fields from `area`, and the coordinates of a rectangle, circle or polygon;
    // the caption names the map default for a default area. limit: the picture's bounds the
    // coordinates must stay inside, empty without a picture.
    AreaPropertiesDialog(const MapArea& area, QWidget* owner, const Rect& limit = Rect{});

    // Stores every field that is not empty into the edited copy and closes. An emptied field
    // keeps the area's old text: no attribute can be removed here. Coordinates that do not fit
    // the shape or the picture are refused with a message and the dialog stays open.
    void accept() override;

    // The area with what the user accepted.
    const MapArea& Edited() const { return area_; }

private:
    MapArea area_;
    QLineEdit* url_;
    QLineEdit* alt_;
    QLineEdit* target_;
    QLineEdit* title_;
    QLineEdit* other_;
    QLineEdit* coords_ = nullptr;
    Rect limit_;
};

// Runs the dialog modally on a copy of area, owned by `owner`; the area as accepted, or none when
// cancelled. The caller stores it through the map's document.
std::optional<MapArea> EditAreaProperties(QWidget* owner, const MapArea& area, const Rect& limit = Rect{});
