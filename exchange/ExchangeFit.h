#pragma once

#include "exchange/ExchangeLineFormat.h"

#include <QString>
#include <QStringList>

namespace cumulet {

// What an export cannot write whole. A value longer than the window it is read back from
// would be cut on reading or push every later field of its line to the right, so it is
// written as that window allows (a number with fewer digits, a text cut, a type that would
// read as another left empty) and the loss is told, one text per value:
// "line 7 (2004-03-01): the note is 1,834 characters; the file keeps the first 1,500."
class ExchangeFit {
public:
    // The losses told one by one; the rest are counted.
    static constexpr qsizetype shownLosses = 20;

    // Makes the texts of the record on line `line` of the file (the setup line is line 1) fit
    // their windows. A few comparisons when they already fit, as nearly every record does.
    void fit(ExchangeLineFormat::RecordTexts& texts, qsizetype line) {
        if (texts.date.size() <= ExchangeLineFormat::DateWindow.width &&
            texts.type.size() <= ExchangeLineFormat::TypeWindow.width &&
            texts.temp1.size() <= ExchangeLineFormat::Temp1Window.width &&
            texts.temp2.size() <= ExchangeLineFormat::Temp2Window.width &&
            texts.temp3.size() <= ExchangeLineFormat::Temp3Window.width &&
            texts.note.size() <= noteSurelyFits)
            return;
        fitLonger(texts, line);
    }

    qsizetype lossCount() const { return m_count; }
    // The texts of the first shownLosses losses, then "… and N more" when there are others.
    QStringList lossTexts() const;
    void clear();

private:
    // A note is written in at most twice its UTF-16 units (a pilcrow takes two), and a text
    // never has more characters than units.
    static constexpr qsizetype noteSurelyFits = ExchangeLineFormat::NoteWindow.width / 2;

    void fitLonger(ExchangeLineFormat::RecordTexts& texts, qsizetype line);
    void tell(qsizetype line, const QString& dateText, const QString& what);

    QStringList m_shown;
    qsizetype m_count = 0;
};

} // namespace cumulet
