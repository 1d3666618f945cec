#pragma once
// The rows of the list as a table: a column for each of core::ListCells, the header's names on top,
// each cell's text also what a screen reader reads.

#include <QAbstractTableModel>

namespace partlist {

class ListStore;

class ListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ListModel(ListStore* store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ListStore* store_;
};

} // namespace partlist
