/*
 * Presents search hits as a six-column table for a view. setHits swaps in new hits and their
 * folded terms and puts them in the current sort order before the view reads them. data() formats
 * each cell from the stored hit, shortening the note with shownLine so the first match stays
 * visible; NoteHtmlRole gives that same line with the matches in bold. Sorting goes through
 * JournalSearch::sort, except for fresh date-ordered hits, which at most are reversed.
 */
#include "search/FindResultsModel.h"

#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

namespace cumulet {

namespace {

// The type pictures at the size of a row, drawn once: a long result list shows many.
const QPixmap& smallPicture(int code) {
    // Built on the first call only, through a static local; it is indexed by the type code itself,
    // so it needs Count entries covering First to Last. Each type's picture is rendered to fill a
    // transparent 30 by 16 pixmap.
    static const std::array<QPixmap, WeatherTypes::Count> pictures = [] {
        std::array<QPixmap, WeatherTypes::Count> made;
        for (int type = WeatherTypes::First; type <= WeatherTypes::Last; ++type) {
            QPixmap pixmap(30, 16);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            QSvgRenderer(WeatherTypes::find(type)->resource).render(&painter);
            made[static_cast<std::size_t>(type)] = pixmap;
        }
        return made;
    }();
    static const QPixmap none;
    // A code that is not known gets the null pixmap, which data() turns into no decoration at all.
    return WeatherTypes::isKnown(code) ? pictures[static_cast<std::size_t>(code)] : none;
}

// Every column that is not a temperature maps to date order; sort() lets only the date column
// reach that case.
HitOrder orderOf(int column) {
    switch (column) {
    case FindResultsModel::MorningColumn:
        return HitOrder::Temp1;
    case FindResultsModel::DayColumn:
        return HitOrder::Temp2;
    case FindResultsModel::EveningColumn:
        return HitOrder::Temp3;
    default:
        return HitOrder::Date;
    }
}

// The line as shown: when the first word found lies far into a long line, the line starts a
// few words before it, so that the bold words are in sight in a narrow column.
NoteLine shownLine(const QString& note, const QStringList& terms) {
    NoteLine line = JournalSearch::matchingLine(note, terms);
    constexpr qsizetype farInto = 32;
    constexpr qsizetype before = 16;
    if (line.matches.isEmpty() || line.matches.first().first <= farInto)
        return line;
    // Looks back from 16 characters before the first match for a blank to cut at. For example,
    // with the first match at 50 and a blank at 30, 31 characters are dropped and the ellipsis
    // takes one place, so the match moves to 50 - 30 = 20.
    const qsizetype blank =
        line.text.lastIndexOf(QLatin1Char(' '), line.matches.first().first - before);
    // With no blank, or only one at the very start, the line stays whole rather than being cut
    // mid-word.
    if (blank <= 0)
        return line;
    const qsizetype dropped = blank + 1;
    line.text = QChar(0x2026) + line.text.mid(dropped);
    for (auto& match : line.matches)
        match.first -= dropped - 1;
    return line;
}

} // namespace

FindResultsModel::FindResultsModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void FindResultsModel::setHits(std::vector<SearchHit> hits, QStringList terms) {
    // Rows out and in rather than a reset, which would give the columns their default widths
    // on every keystroke.
    if (!m_hits.empty()) {
        // The old rows go out even when the new list is empty, so a search that finds nothing
        // leaves an empty table.
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_hits.size()) - 1);
        m_hits.clear();
        endRemoveRows();
    }
    m_terms = std::move(terms);
    if (hits.empty())
        return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(hits.size()) - 1);
    m_hits = std::move(hits);
    // The order is applied before endInsertRows, so the inserted rows already follow the sort
    // column and direction when the view reads them.
    applyOrder(true);
    endInsertRows();
}

int FindResultsModel::rowOf(QDate day) const {
    for (std::size_t row = 0; row < m_hits.size(); ++row) {
        if (m_hits[row].day == day)
            return static_cast<int>(row);
    }
    return -1;
}

bool FindResultsModel::sortable(int column) {
    return column == DateColumn || column == MorningColumn || column == DayColumn ||
           column == EveningColumn;
}

// Other columns return before any layout signal, so the view's order is left exactly as it was.
void FindResultsModel::sort(int column, Qt::SortOrder order) {
    if (!sortable(column))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_sortColumn = column;
    m_sortOrder = order;
    applyOrder(false);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FindResultsModel::applyOrder(bool inDateOrder) {
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // Fresh hits arrive in ascending date order, so the default descending date order needs only a
    // reversal: days 1, 2, 3 are shown as 3, 2, 1.
    if (m_sortColumn == DateColumn && inDateOrder) {
        // Fresh from the search, the days are in date order already.
        if (descending)
            std::reverse(m_hits.begin(), m_hits.end());
        return;
    }
    // After a header click even the date column goes through the stable sort, because the rows may
    // be ordered by a temperature.
    JournalSearch::sort(m_hits, orderOf(m_sortColumn), descending);
}

int FindResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_hits.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 6;
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const SearchHit& found = hit(index.row());
    const RegionalSettings& settings = RegionalSettings::current();
    // DayRole answers for every column, so any cell of a row identifies its day.
    if (role == DayRole)
        return found.day;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case DateColumn:
            return settings.DateText(found.day);
        case WeatherColumn:
            return WeatherTypes::displayName(found.type);
        case MorningColumn:
        case DayColumn:
        case EveningColumn: {
            // The three temperature columns are consecutive, so DayColumn (3) minus MorningColumn
            // (2) gives temperature index 1.
            const auto i = static_cast<std::size_t>(index.column() - MorningColumn);
            return found.hasTemp[i] ? settings.floatText(found.temps[i]) : QString();
        }
        case NoteColumn:
            // The tooltip shows the whole note, while the cell shows only the shortened line that
            // holds the match.
            return role == Qt::ToolTipRole ? found.note : shownLine(found.note, m_terms).text;
        default:
            return QVariant();
        }
    }
    if (role == NoteHtmlRole && index.column() == NoteColumn) {
        const NoteLine line = shownLine(found.note, m_terms);
        QString html;
        qsizetype at = 0;
        // The matches are in order and do not overlap, so each piece is copied once and escaped on
        // its own, and text in the note cannot turn into markup. A line "cold snow" with match (5,
        // 4) gives "cold <b>snow</b>".
        for (const auto& [start, length] : line.matches) {
            html += line.text.mid(at, start - at).toHtmlEscaped();
            html += QStringLiteral("<b>") + line.text.mid(start, length).toHtmlEscaped() +
                    QStringLiteral("</b>");
            at = start + length;
        }
        html += line.text.mid(at).toHtmlEscaped();
        return html;
    }
    if (role == Qt::DecorationRole && index.column() == WeatherColumn) {
        const QPixmap& picture = smallPicture(found.type);
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    if (role == Qt::TextAlignmentRole && index.column() >= MorningColumn &&
        index.column() <= EveningColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn:
        // The titles use the "TFindForm" translation context, so they are translated along with
        // the Find window's texts.
        return QCoreApplication::translate("TFindForm", "Date");
    case WeatherColumn:
        return QCoreApplication::translate("TFindForm", "Weather");
    case MorningColumn:
        return QCoreApplication::translate("TFindForm", "Morning");
    case DayColumn:
        return QCoreApplication::translate("TFindForm", "Day");
    case EveningColumn:
        return QCoreApplication::translate("TFindForm", "Evening");
    case NoteColumn:
        return QCoreApplication::translate("TFindForm", "Note");
    default:
        return QVariant();
    }
}

} // namespace cumulet
