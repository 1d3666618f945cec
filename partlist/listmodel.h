#pragma once
// The rows of the list as a table: a column for each of core::ListCells, the header's names on top,
// each cell's text also what a screen reader reads.

#include "core/partlist.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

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
    void takeRows();

    ListStore* store_;
    // Each row's texts, made once for every change of the rows: the window sizes its columns to
    // their widest texts, which asks for every cell, and a thousand rows' cells made afresh for each
    // would take longer than the window's opening (bench/README.md).
    std::vector<std::array<QString, core::ListColumnCount>> cells_;
};

} // namespace partlist
