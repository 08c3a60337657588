#pragma once

#include "climate/ClimateJournal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace cumulet {

class DayReader;
class RegionalSettings;

// A temperature extreme and the first day it was reached.
struct ClimateExtreme {
    std::optional<double> value;
    QDate date;
};

// The longest run of consecutive calendar days of one weather type (the first on ties).
struct ClimateRun {
    int type = 0; // 0: no day of the period had a type
    int days = 0;
    QDate start;
};

// One row of the summary: a year, a month, or the total of a year's months. Every value
// that cannot be computed (no temperatures) is left empty.
struct SummaryRow {
    enum class Kind { Year, Month, Total };
    Kind kind = Kind::Year;
    int year = 0;
    int month = 0; // 1..12 for a month row
    int days = 0;  // days recorded
    std::optional<double> meanMorning;
    std::optional<double> meanDay;
    std::optional<double> meanEvening;
    ClimateExtreme highest; // of all three temperatures
    ClimateExtreme lowest;
    std::optional<int> frostDays;     // the day's lowest below freezing
    std::optional<int> iceDays;       // the day's highest below freezing
    std::optional<int> summerDays;    // the day's highest at or above 25 °C / 77 °F
    QDate lastFrost;                  // last frost day of January to June (year and total rows)
    QDate firstFrost;                 // first frost day of July to December (year and total rows)
    std::optional<double> departure;  // mean day temperature minus its normal
    std::array<int, 13> typeCounts{}; // by code 1..12
    ClimateRun longestRun;

    // "2025", "2025-03" or "total".
    QString period() const;
};

// The climatological summary of a journal: one row per year, or the months of one year
// with a total row. The normal of a month is the mean day temperature of that calendar month
// over the whole journal; the normal of a year is the mean day temperature of all days.
class ClimateSummary {
public:
    // Freezing point and the summer-day threshold in the journal's unit.
    static double freezing(bool fahrenheit) { return fahrenheit ? 32.0 : 0.0; }
    static double summerThreshold(bool fahrenheit) { return fahrenheit ? 77.0 : 25.0; }

    // One row per year from the first year to the last that has a record.
    static QList<SummaryRow> allYears(const ClimateJournal& journal);
    // Twelve month rows, then the total row of the year.
    static QList<SummaryRow> year(const ClimateJournal& journal, int year);
    // The same from the days a reader hands over in date order, one per calendar day (the
    // first record of each), in a journal of the given unit: one pass, holding no day.
    static QList<SummaryRow> allYears(DayReader& days, bool fahrenheit);
    static QList<SummaryRow> year(DayReader& days, bool fahrenheit, int year);

    // The columns: their CSV names, captions and tooltips, in order.
    struct Column {
        QString key;
        QString caption;
        QString tooltip;
        bool isDate = false;
    };
    static const QList<Column>& columns();

    // A row's cells as the window shows them: means to one decimal and numbers in the
    // settings' format, dates as DateText, the month's name for a month row; empty where no
    // value exists.
    static QStringList displayCells(const SummaryRow& row, const RegionalSettings& settings);
    // A row's cells for CSV: ISO dates, a point as separator, full precision.
    static QStringList csvCells(const SummaryRow& row);
    // The date a cell holds, or an invalid date for a column that is not a date.
    static QDate cellDate(const SummaryRow& row, int column);

    // The whole table as CSV (header line first) or as tab-separated display text.
    static QString toCsv(const QList<SummaryRow>& rows);
    static QString toTsv(const QList<SummaryRow>& rows, const RegionalSettings& settings);
};

} // namespace cumulet
