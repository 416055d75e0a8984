#pragma once
// The area list of one map window as a Qt table: Shape, Coordinates, HREF, ALT, one row per
// area in the map's order. The rows are an AreaRowList over the window's document; this class
// only turns its row notices into the model's signals.

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <string>

#include "editor/AreaRowList.h"

class MapDocument;

class AreaListModel : public QAbstractTableModel, public AreaRowListener {
    Q_OBJECT

public:
    enum Column { ShapeColumn, CoordsColumn, HrefColumn, AltColumn, ColumnCount };

    // document must outlive the model.
    explicit AreaListModel(MapDocument& document, QObject* parent = nullptr);
    ~AreaListModel() override;

    const AreaRowList& Rows() const { return *rows_; }
    // Rows are being inserted, removed, moved or reset: a view's current row moving meanwhile
    // is Qt's doing, not the user's choice.
    bool ChangingRows() const { return changingRows_; }
    // Typed coordinates go here; false refuses them. Without it the coordinates cannot be edited.
    using CoordsEditor = std::function<bool(size_t row, const std::string& text)>;
    void SetCoordsEditor(CoordsEditor edit) { editCoords_ = std::move(edit); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void BeforeRows(Kind kind, size_t row, size_t to) override;
    void AfterRows(Kind kind) override;

signals:
    // A row was inserted, removed or moved, or the rows were read again, and every view has
    // settled on it.
    void RowsSettled();

private:
    std::unique_ptr<AreaRowList> rows_;
    size_t changedRow_ = 0;
    bool changingRows_ = false;
    CoordsEditor editCoords_;
};
