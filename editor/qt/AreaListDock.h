#pragma once
// The area list beside the map windows: a dock of the frame showing the areas of the active map
// window (AreaListModel), empty while no map window is active. The chosen row is the window's
// chosen area (MapEditor::ChooseArea), a selection apart from the hovered one: choosing a row
// chooses its area, and a press on an area in the window chooses its row; a double-click opens
// Area Properties; "Move Up", "Move Down" and "Delete" act on the chosen area, each one step of the
// window's history. Shown or hidden from the map window's "&View"; the choice is a setting.

#include <QDockWidget>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

class MapWindow;
class QMainWindow;
class QPushButton;
class QTableView;

class AreaListDock : public QDockWidget {
    Q_OBJECT

public:
    // The frame's list, made and docked on the right the first time it is asked for.
    static AreaListDock& Of(QMainWindow& frame);
    // The frame's list when one was made, or none.
    static AreaListDock* Find(QMainWindow& frame);

    // The rows shown become window's (none: an empty list).
    void Follow(MapWindow* window);
    MapWindow* Followed() const { return window_; }
    // Shows or hides the list and keeps the choice in the settings.
    void SetShown(bool shown);

    QTableView& View() const { return *view_; }
    QPushButton& MoveUpButton() const { return *up_; }
    QPushButton& MoveDownButton() const { return *down_; }
    QPushButton& DeleteButton() const { return *delete_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AreaListDock(QWidget* parent);
    void RowChosen(int row);
    void ShowSelection(int index);
    void Act(void (*action)(MapWindow&));
    // The buttons follow the window's chosen area and the number of rows.
    void RefreshButtons();
    // The window's chosen area, -1 for none.
    int Chosen() const;
    // Fits the shape and coordinates columns to the rows; false, leaving them, when there are none.
    bool FitColumns();

    QTableView* view_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* delete_;
    QPointer<MapWindow> window_;
    QMetaObject::Connection selectionLink_;
    QMetaObject::Connection rowsLink_;
    // Set while the list follows the window's selection, so that it is not taken for a choice.
    bool following_ = false;
    // The columns were fitted to the window's rows. A window followed without areas is fitted at
    // its first; once fitted, a width the user sets is kept.
    bool fitted_ = false;
    // A click on the chosen row edits the cell once no second click has made it a double click.
    bool pressedOnChosen_ = false;
    QPersistentModelIndex pendingEdit_;
    QTimer secondClick_;
};

// The frame's list follows window while it is the active map window (active) and lets it go
// when it is not; a hidden list follows nothing, so that windows opened in a row build no rows.
void FollowInAreaList(MapWindow& window, bool active);
// "Area &List" in window's "&View": the list is shown following window, or hidden.
void ToggleAreaList(MapWindow& window);
// The list beside window's frame is shown (or is to be, once made): the item's check mark.
bool IsAreaListShown(const MapWindow& window);
