#pragma once

#include "search/JournalSearch.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace cumulet {

// The days found, one row each: date, weather (small picture and name), the three
// temperatures and the note's matching line. Sorted by date or by a temperature.
class FindResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, WeatherColumn, MorningColumn, DayColumn, EveningColumn, NoteColumn };
    // The note line as rich text, the matched words in bold (NoteColumn).
    static constexpr int NoteHtmlRole = Qt::UserRole + 1;
    // The row's day as a QDate (every column).
    static constexpr int DayRole = Qt::UserRole + 2;

    explicit FindResultsModel(QObject* parent = nullptr);

    // Replaces the rows, in the model's current order; terms are the folded search terms.
    void setHits(std::vector<SearchHit> hits, QStringList terms);
    const SearchHit& hit(int row) const { return m_hits[static_cast<std::size_t>(row)]; }
    // Row of the day, or -1.
    int rowOf(QDate day) const;

    static bool sortable(int column);
    // Date or temperature columns only; any other column leaves the order as it is.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void applyOrder(bool inDateOrder);

    std::vector<SearchHit> m_hits;
    QStringList m_terms;
    int m_sortColumn = DateColumn;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};

} // namespace cumulet
