#pragma once

#include "TableText.h"

#include <QAbstractTableModel>

#include <vector>

// An odds table's cells as quillmere-odds prints them (TableTextRows),
// for a table view: the column titles as its header, a row per category,
// best first, the figures to the right. A new table changes every cell at
// once, and the row a reader stands on stays.
class OddsTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit OddsTableModel(QObject *owner);

    // The column titles, then one row per category.
    void SetRows(const std::vector<TableRow> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TableRow> rows;
};
