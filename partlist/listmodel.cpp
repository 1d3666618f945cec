/*
 * Shows a ListStore's rows to Qt's views as a read-only table. The store keeps the rows; each
 * rowsChanged from it becomes a whole model reset, so a view loses its selection and current cell
 * at every change, and code that wants them kept must set them again. The row count is the one
 * taken at the last reset.
 */
#include "partlist/listmodel.h"

#include "partlist/liststore.h"

namespace partlist {

ListModel::ListModel(ListStore* store, QObject* parent) : QAbstractTableModel(parent), store_(store) {
    setObjectName(QStringLiteral("ListModel"));
    takeRows();
    // The store's rows have already changed when this runs, but rowCount answers from cells_, so a
    // view meets the new count only between the begin and the end of the reset.
    connect(store, &ListStore::rowsChanged, this, [this] {
        beginResetModel();
        takeRows();
        endResetModel();
    });
}

void ListModel::takeRows() {
    cells_.clear();
    cells_.reserve(store_->rows().size());
    for (const core::ListRow& row : store_->rows()) {
        const std::array<std::string, core::ListColumnCount> cells = core::ListCells(row);
        std::array<QString, core::ListColumnCount>& texts = cells_.emplace_back();
        for (std::size_t c = 0; c < cells.size(); ++c)
            texts[c] = QString::fromStdString(cells[c]);
    }
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(cells_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : core::ListColumnCount;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || std::size_t(index.row()) >= store_->rows().size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(
            core::ListCells(store_->rows()[std::size_t(index.row())])[index.column()]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < core::ListColumnCount)
        return QString::fromStdString(core::ListHeader()[std::size_t(section)]);
    // Rows are numbered from 1: section 0 is headed 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return {};
}

} // namespace partlist
