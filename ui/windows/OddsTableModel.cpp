/*
 * Holds an odds table as text rows for a table view, where stored row 0 is the column titles and
 * each later stored row is one category. rowCount gives only the categories, so data reads stored
 * row index+1 while headerData reads the first stored row. SetRows replaces everything at once and
 * signals a header change only when the titles differ.
 */
#include "windows/OddsTableModel.h"

#include "CategoryText.h"

namespace {

constexpr int Columns = 4;
// One row per category from 0 to BestCategory.
constexpr int Categories = BestCategory + 1;

}  // namespace

// Starts with empty cells of the right shape, so the view can ask for any cell before the first
// table arrives.
OddsTableModel::OddsTableModel(QObject *owner) : QAbstractTableModel(owner), rows(Categories + 1, TableRow(Columns))
{
}

void OddsTableModel::SetRows(const std::vector<TableRow> &written)
{
    // The incoming rows need the title row first and Categories+1 rows of Columns cells each,
    // since every cell is read by index.
    const bool titlesChanged = written.front() != rows.front();
    rows = written;
    if (titlesChanged)
        emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
    // One signal for every cell rather than a reset, so the view keeps its current row.
    emit dataChanged(index(0, 0), index(Categories - 1, Columns - 1), {Qt::DisplayRole});
}

int OddsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Categories;
}

int OddsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant OddsTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole)
        return QString::fromStdString(rows[std::size_t(index.row() + 1)][std::size_t(index.column())]);
    // Figures to the right, as the program prints them.
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant OddsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QString::fromStdString(rows.front()[std::size_t(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}
