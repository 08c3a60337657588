/*
 * Presents DBGridModel as a read-only table view and keeps the selection in step with the table's
 * current record in both directions. followTable moves the selection when the model reports a new
 * current row. It sets m_following so that the resulting currentChanged does not move the record
 * back. currentChanged moves the record when the user picks a row, and follows the table again
 * when the move does not take.
 */
#include "ui/DBGrid.h"

#include "core/Table.h"
#include "ui/FitTextDelegate.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"

#include <QHeaderView>

namespace cumulet {

DBGrid::DBGrid(QWidget* parent)
    : FocusTable(parent) {
    setModel(&m_model);
    // The columns have fixed widths; a text wider than its cell is drawn smaller instead.
    setItemDelegate(new FitTextDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same fixed height: the font's height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(1);

    // The selected row shows as clearly without the focus as with it.
    QPalette shades = palette();
    // Copying the active highlight colours into the inactive group keeps the selected row looking
    // the same when the grid loses the focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        shades.setColor(QPalette::Inactive, role, shades.color(QPalette::Active, role));
    setPalette(shades);

    connect(&m_model, &DBGridModel::currentRowChanged, this, &DBGrid::followTable);
}

void DBGrid::setDataSource(DataSource* source) {
    m_model.attach(source);
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    m_model.setColumns(std::move(columns));
    const auto& set = m_model.columns();
    for (int i = 0; i < static_cast<int>(set.size()); ++i)
        horizontalHeader()->resizeSection(i, FormScale::px(set[static_cast<std::size_t>(i)].width));
    followTable(m_model.currentRow());
}

int DBGrid::columnRightEdge(int column) const {
    // Adding the viewport's x turns a viewport position into the grid's own coordinates.
    return viewport()->x() + columnViewportPosition(column) + columnWidth(column);
}

void DBGrid::keyboardSearch(const QString& search) {
    // Text that is empty after trimming never reaches the base search.
    if (!search.trimmed().isEmpty())
        FocusTable::keyboardSearch(search);
}

void DBGrid::focusInEvent(QFocusEvent* event) {
    // Coming in must not move the record: Qt would make the first row current when none is.
    followTable(m_model.currentRow());
    FocusTable::focusInEvent(event);
    emit entered();
}

void DBGrid::followTable(int row) {
    if (!selectionModel())
        return;
    // m_following marks the selection changes below as the grid's own, so currentChanged ignores
    // them.
    m_following = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        // Keeping the current column means that following a record does not send the cursor back
        // to the first column.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex target = m_model.index(row, column);
        // The selection is set only when the current index or the row's selection differs, which
        // avoids a redundant change.
        if (target != currentIndex() || !selectionModel()->isRowSelected(row, QModelIndex()))
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        scrollTo(target);
    }
    m_following = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    FocusTable::currentChanged(current, previous);
    // Moving between columns of the same row, or to no index, never moves the record.
    if (m_following || !current.isValid() || current.row() == previous.row())
        return;
    Table* source = m_model.table();
    // If RecNo already equals the row, the table moved first and there is nothing to do.
    if (!source || !source->Active() || source->RecNo() == current.row())
        return;
    guarded(window(), [&] { source->MoveTo(current.row()); });
    // A refused commit leaves the record where it was; so goes the selection.
    if (source->RecNo() != current.row())
        followTable(m_model.currentRow());
}

} // namespace cumulet
