#include "exchange/ExchangeFit.h"

#include "core/RegionalSettings.h"

#include <QCoreApplication>
#include <QLocale>

namespace cumulet {

namespace {

using Format = ExchangeLineFormat;

// Counts in the messages are grouped as the messages' language writes them: "1,834".
QString count(qsizetype n) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(static_cast<qint64>(n));
}

// The first `columns` characters, a pair of surrogates being one.
QString firstColumns(const QString& text, qsizetype columns) {
    qsizetype units = 0;
    for (qsizetype taken = 0; taken < columns && units < text.size(); ++taken)
        units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

// The number with as many significant digits as the window holds, in the general form or
// the exponent form, whichever keeps more: 0.000099999 fits as 9.9999E-5, whole, and
// 123456789012 as 1.23457E11, which reads back as nearly the same value where its first ten
// characters would read back a hundred times smaller.
QString fittedNumber(const QString& text, int width) {
    const RegionalSettings& regional = RegionalSettings::current();
    if (const std::optional<double> value = regional.parseFloat(text)) {
        for (int digits = 15; digits >= 1; --digits) {
            for (QString shorter :
                 {regional.floatText(*value, digits), regional.exponentText(*value, digits)}) {
                if (Format::columnsOf(shorter) <= width)
                    return shorter;
            }
        }
    }
    return firstColumns(text, width);
}

// The longest start of the note whose text in the file fits its window. The text in the file
// grows with each character of the note, so the start is found by halving.
QString fittedNote(const QString& note) {
    const qsizetype width = Format::NoteWindow.width;
    qsizetype fits = 0;
    qsizetype tooLong = note.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (Format::columnsOf(Format::noteForFile(note.left(middle))) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    // Never half of a pair of surrogates.
    if (fits > 0 && note[fits - 1].isHighSurrogate())
        --fits;
    return note.left(fits);
}

} // namespace

void ExchangeFit::fitLonger(Format::RecordTexts& texts, qsizetype line) {
    // The date as the file has it until it is told: a date cut below still names its day.
    const QString dayText = texts.date;
    if (const qsizetype columns = Format::columnsOf(texts.date);
        columns > Format::DateWindow.width) {
        tell(line, dayText,
             QCoreApplication::translate(
                 "ExchangeFit", "the date %1 is %2 characters; the file keeps the first %3.")
                 .arg(texts.date, count(columns), count(Format::DateWindow.width)));
        texts.date = firstColumns(texts.date, Format::DateWindow.width);
    }
    if (const qsizetype columns = Format::columnsOf(texts.type);
        columns > Format::TypeWindow.width) {
        // Its first digits would read back as another weather type.
        tell(line, dayText,
             QCoreApplication::translate(
                 "ExchangeFit", "the weather type %1 is %2 characters; the file leaves it empty.")
                 .arg(texts.type, count(columns)));
        texts.type.clear();
    }
    const struct {
        QString* text;
        const char* name;
        int width;
    } temperatures[] = {
        {&texts.temp1, QT_TRANSLATE_NOOP("ExchangeFit", "morning"), Format::Temp1Window.width},
        {&texts.temp2, QT_TRANSLATE_NOOP("ExchangeFit", "day"), Format::Temp2Window.width},
        {&texts.temp3, QT_TRANSLATE_NOOP("ExchangeFit", "evening"), Format::Temp3Window.width},
    };
    for (const auto& temperature : temperatures) {
        const qsizetype columns = Format::columnsOf(*temperature.text);
        if (columns <= temperature.width)
            continue;
        QString fitted = fittedNumber(*temperature.text, temperature.width);
        const RegionalSettings& regional = RegionalSettings::current();
        const std::optional<double> before = regional.parseFloat(*temperature.text);
        if (before && regional.parseFloat(fitted) == before) {
            // Written in fewer characters, the value itself is whole: nothing to tell.
            *temperature.text = std::move(fitted);
            continue;
        }
        tell(line, dayText,
             QCoreApplication::translate(
                 "ExchangeFit", "the %1 temperature %2 is %3 characters; the file keeps %4.")
                 .arg(QCoreApplication::translate("ExchangeFit", temperature.name),
                      *temperature.text, count(columns), fitted));
        *temperature.text = std::move(fitted);
    }
    if (texts.note.size() > noteSurelyFits &&
        Format::columnsOf(Format::noteForFile(texts.note)) > Format::NoteWindow.width) {
        QString kept = fittedNote(texts.note);
        tell(line, dayText,
             QCoreApplication::translate("ExchangeFit",
                                         "the note is %1 characters; the file keeps the first %2.")
                 .arg(count(Format::columnsOf(texts.note)), count(Format::columnsOf(kept))));
        texts.note = std::move(kept);
    }
}

void ExchangeFit::tell(qsizetype line, const QString& dateText, const QString& what) {
    if (m_count++ >= shownLosses)
        return;
    // Told as YYYY-MM-DD whatever the regional settings, so that any reader can find the day.
    const std::optional<QDate> day = RegionalSettings::current().parseDate(dateText);
    m_shown << QCoreApplication::translate("ExchangeFit", "line %1 (%2): %3")
                   .arg(line)
                   .arg(day ? day->toString(Qt::ISODate) : dateText, what);
}

QStringList ExchangeFit::lossTexts() const {
    QStringList texts = m_shown;
    if (m_count > m_shown.size())
        texts << QCoreApplication::translate("ExchangeFit", "\u2026 and %1 more")
                     .arg(count(m_count - m_shown.size()));
    return texts;
}

void ExchangeFit::clear() {
    m_shown.clear();
    m_count = 0;
}

} // namespace cumulet
