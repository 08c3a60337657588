#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace cumulet {

// Every message box, confirmation box and open-file dialog of the program goes through
// here, so that tests can answer them: a queued answer is taken instead of showing a box,
// and the texts asked are kept for the test to read.
class Dialogs {
public:
    // Modal box with one OK button, titled with the application title.
    static void message(QWidget* parent, const QString& text);
    // The error box: titled "Cumulet", error icon, text with the full-stop rule applied.
    static void error(QWidget* parent, const QString& text);
    // Yes/No box with a question icon; Yes is the default, Escape answers No.
    // Returns true for Yes only.
    static bool confirm(QWidget* parent, const QString& title, const QString& text);
    // A question with the given buttons, titled with the application title, a question icon
    // and escape as the Escape key's answer. Returns the button chosen (escape when the box
    // is closed). A button named in `words` shows those words instead of its own.
    static QMessageBox::StandardButton
    ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escape,
        const QMap<QMessageBox::StandardButton, QString>& words = {});
    // The open-file dialog, in startFolder or, when that is empty, where the last file was
    // chosen (FileFolders); returns the chosen file's full path or an empty text.
    static QString openFileName(QWidget* parent, const QString& startFolder);

    // The error box's text rule: a full stop is appended when the last character's code is
    // above the full stop's (letters and digits); ". , - space )" and lower get none.
    static QString withFullStop(const QString& text);

    // ---- seam for tests ----
    // The next confirmation answers Yes (true) or No (false) without showing a box.
    static void setNextAnswer(bool yes);
    // The next question (confirmation or ask) answers with this button without showing a box;
    // a confirmation takes anything but Yes as No.
    static void setNextAnswer(QMessageBox::StandardButton button);
    // The next open-file dialog returns this name (empty: cancelled) without showing.
    static void setNextFileName(const QString& fileName);
    // While set, message and error boxes are recorded and not shown.
    static void setRecordOnly(bool recordOnly);
    // Texts of the boxes shown or recorded since the last take, oldest first.
    static QStringList takeShownTexts();
    // Number of queued answers not yet used.
    static int pendingAnswers();
};

} // namespace cumulet
