#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace cumulet {

// The two boxes of the import's report, with a seam for tests as Dialogs has: an answer
// queued beforehand is taken instead of showing the box, and every text asked is kept.
class ImportDialogs {
public:
    // Asks which of the choices (one button each, and Cancel) to take; the index chosen, or
    // nothing for Cancel.
    static std::optional<int> choose(QWidget* parent, const QString& text,
                                     const QStringList& choices);
    // A message box with the text and the detailed text behind "Show Details...".
    static void report(QWidget* parent, const QString& text, const QString& details);

    // ---- seam for tests ----
    // The next choose() answers this index (nothing: Cancel) without showing a box.
    static void setNextChoice(std::optional<int> choice);
    // While set, report() boxes are recorded and not shown.
    static void setRecordOnly(bool recordOnly);
    // The texts asked and reported since the last take (a report as its text, a blank line
    // and its details), oldest first.
    static QStringList takeShownTexts();
};

} // namespace cumulet
