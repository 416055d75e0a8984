/*
 * Serves the rows of an AreaRowList to Qt's views and announces their changes. A change is a pair
 * of calls, BeforeRows and then AfterRows with the same kind, because Qt must hear of an insert,
 * remove, move or reset both before and after it happens. Typed coordinates leave through
 * editCoords_ and are not stored here.
 */
#include "editor/qt/AreaListModel.h"

AreaListModel::AreaListModel(MapDocument& document, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::make_unique<AreaRowList>(document, this))
{
}

AreaListModel::~AreaListModel() = default;

int AreaListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for a cell's children, and a table has none.
    return parent.isValid() ? 0 : int(rows_->Rows().size());
}

int AreaListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AreaListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= rows_->Rows().size())
        return {};
    // The edit role gets the same text, so a cell editor opens on the current coordinates.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::EditRole)
        return {};
    const AreaRow& row = rows_->Rows()[size_t(index.row())];
    switch (index.column()) {
    case ShapeColumn: return QString::fromStdString(row.shape);
    case CoordsColumn: return QString::fromStdString(row.coords);
    case HrefColumn: return QString::fromStdString(row.href);
    case AltColumn: return QString::fromStdString(row.alt);
    default: return {};
    }
}

Qt::ItemFlags AreaListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == CoordsColumn && editCoords_ &&
        !rows_->Rows()[size_t(index.row())].coords.empty())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool AreaListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != CoordsColumn || !editCoords_)
        return false;
    // The row itself follows the document's notice of the change.
    return editCoords_(size_t(index.row()), value.toString().toStdString());
}

QVariant AreaListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;  // the area's number, as Check Map counts them
    switch (section) {
    case ShapeColumn: return tr("Shape");
    case CoordsColumn: return tr("Coordinates");
    case HrefColumn: return tr("HREF");
    case AltColumn: return tr("ALT");
    default: return {};
    }
}

void AreaListModel::BeforeRows(Kind kind, size_t row, size_t to)
{
    const int r = int(row);
    // Set before the begin calls, whose signals may already make a view move its current row; a
    // Change shifts no row.
    changingRows_ = kind != Kind::Change;
    switch (kind) {
    case Kind::Insert: beginInsertRows(QModelIndex(), r, r); return;
    case Kind::Remove: beginRemoveRows(QModelIndex(), r, r); return;
    // AfterRows is not told the row, so it is kept for dataChanged.
    case Kind::Change: changedRow_ = row; return;
    // Qt names the row the moved one goes before, counted in the list as it stands.
    case Kind::Move:
        // Moving row 0 to 2 passes 3, the row it ends up before; moving 2 to 0 passes 0.
        beginMoveRows(QModelIndex(), r, r, QModelIndex(), to > row ? int(to) + 1 : int(to));
        return;
    case Kind::Reset: beginResetModel(); return;
    }
}

void AreaListModel::AfterRows(Kind kind)
{
    switch (kind) {
    case Kind::Insert: endInsertRows(); break;
    case Kind::Remove: endRemoveRows(); break;
    case Kind::Change: {
        const int r = int(changedRow_);
        emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
        break;
    }
    case Kind::Move: endMoveRows(); break;
    case Kind::Reset: endResetModel(); break;
    }
    // Cleared only after the end calls, during which views still adjust, and before RowsSettled,
    // so that its listeners find ChangingRows() false.
    changingRows_ = false;
    if (kind != Kind::Change)
        emit RowsSettled();
}
