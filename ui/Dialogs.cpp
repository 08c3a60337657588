/*
 * Routes every box through one static Seam so that tests can stand in for the user. Queued answers
 * are taken first-in, first-out by confirm and ask. Queued file names are taken by openFileName.
 * Every text asked or shown is appended to a list that takeShownTexts drains. recordOnly
 * suppresses only message and error boxes, so a confirmation or question with no queued answer
 * still shows a box. A test queues answers before running the code under test, then reads the
 * texts.
 */
#include "ui/Dialogs.h"
#include "ui/FileFolders.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <deque>
#include <optional>

namespace cumulet {

namespace {

struct Seam {
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> fileNames;
    QStringList shown;
    bool recordOnly = false;
};

Seam& seam() {
    // A function-local static is created on first use and shared by every Dialogs call in the
    // program.
    static Seam instance;
    return instance;
}

// Answers come off the front of the queue: two setNextAnswer calls answer the next two questions
// in that order.
std::optional<QMessageBox::StandardButton> takeAnswer() {
    if (seam().answers.empty())
        return std::nullopt;
    const QMessageBox::StandardButton answer = seam().answers.front();
    seam().answers.pop_front();
    return answer;
}

QString applicationTitle() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Cumulet") : name;
}

} // namespace

QString Dialogs::withFullStop(const QString& text) {
    // Example: "Cannot open file" ends in 'e' (0x65 above 0x2E) and gets a full stop. "(see log)"
    // ends in ')' (0x29) and is left as is.
    if (!text.isEmpty() && text.back().unicode() > QLatin1Char('.').unicode())
        return text + QLatin1Char('.');
    return text;
}

void Dialogs::message(QWidget* parent, const QString& text) {
    // The text is recorded before the recordOnly check, so it is kept whether or not the box is
    // shown.
    seam().shown << text;
    if (seam().recordOnly)
        return;
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void Dialogs::error(QWidget* parent, const QString& text) {
    // The recorded text is the one with the full stop, as the box would show it.
    const QString shownText = withFullStop(text);
    seam().shown << shownText;
    if (seam().recordOnly)
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Cumulet"), shownText, QMessageBox::Ok,
                    parent);
    box.exec();
}

bool Dialogs::confirm(QWidget* parent, const QString& title, const QString& text) {
    seam().shown << text;
    if (const std::optional<QMessageBox::StandardButton> answer = takeAnswer())
        return *answer == QMessageBox::Yes;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QMessageBox::StandardButton Dialogs::ask(QWidget* parent, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         QMessageBox::StandardButton escape,
                                         const QMap<QMessageBox::StandardButton, QString>& words) {
    seam().shown << text;
    if (const std::optional<QMessageBox::StandardButton> answer = takeAnswer())
        return *answer;
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escape);
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        // A word given for a button the box lacks finds no button and is skipped.
        if (QAbstractButton* button = box.button(it.key()))
            button->setText(it.value());
    }
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    // A result not among the buttons offered, as when the box is closed, is reported as escape.
    return buttons.testFlag(chosen) ? chosen : escape;
}

QString Dialogs::openFileName(QWidget* parent, const QString& startFolder) {
    // A queued name is returned as it stands, an empty one meaning cancelled, and is not
    // remembered in FileFolders.
    if (!seam().fileNames.empty()) {
        const QString name = seam().fileNames.front();
        seam().fileNames.pop_front();
        return name;
    }
    QFileDialog dialog(parent, QString(),
                       startFolder.isEmpty() ? FileFolders::startFolder() : startFolder);
    // AnyFile also accepts the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Remembering the choice makes the next call with an empty startFolder open where this file
    // was.
    FileFolders::remember(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

void Dialogs::setNextAnswer(bool yes) {
    // Yes and No go into the same queue as button answers, so both overloads can be mixed in
    // order.
    seam().answers.push_back(yes ? QMessageBox::Yes : QMessageBox::No);
}

void Dialogs::setNextAnswer(QMessageBox::StandardButton button) {
    seam().answers.push_back(button);
}

void Dialogs::setNextFileName(const QString& fileName) {
    seam().fileNames.push_back(fileName);
}

void Dialogs::setRecordOnly(bool recordOnly) {
    seam().recordOnly = recordOnly;
}

QStringList Dialogs::takeShownTexts() {
    // The list is copied and then cleared, so each text is returned by one take only.
    QStringList texts = seam().shown;
    seam().shown.clear();
    return texts;
}

int Dialogs::pendingAnswers() {
    return static_cast<int>(seam().answers.size());
}

} // namespace cumulet
