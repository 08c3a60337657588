#pragma once

#include <QStyledItemDelegate>

namespace cumulet {

// Draws each cell's whole text in its fixed-width column: a text wider than the cell is drawn
// in a smaller size (down to the minimum fitted size), then narrower, until it fits, so that
// no cell of a grid ever shows a cut-off date or number. sizeHint reports what the cell needs
// in the font it is drawn in, for a cell of option.rect's width.
class FitTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace cumulet
