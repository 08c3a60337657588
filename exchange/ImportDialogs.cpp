/*
 * Shows the import's question and report boxes through QMessageBox, behind a process-wide seam
 * held in a function-local static. Queued answers are taken in order instead of asking, a switch
 * keeps report boxes from showing, and every text passed in is recorded.
 */
#include "exchange/ImportDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <deque>

namespace cumulet {

namespace {

struct Seam {
    std::deque<std::optional<int>> choices;
    bool recordOnly = false;
    QStringList shown;
};

Seam& seam() {
    static Seam instance;
    return instance;
}

QString title() {
    return QApplication::applicationName().isEmpty() ? QStringLiteral("Cumulet")
                                                     : QApplication::applicationName();
}

} // namespace

std::optional<int> ImportDialogs::choose(QWidget* parent, const QString& text,
                                         const QStringList& choices) {
    seam().shown << text;
    // A queued answer, oldest first, is returned instead of showing the box; the text has already
    // been recorded above.
    if (!seam().choices.empty()) {
        const std::optional<int> answer = seam().choices.front();
        seam().choices.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    box.exec();
    // Cancel is not in buttons, so pressing it, or closing the box any other way, falls through to
    // nothing.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void ImportDialogs::report(QWidget* parent, const QString& text, const QString& details) {
    seam().shown << text + QStringLiteral("\n\n") + details;
    if (seam().recordOnly)
        return;
    QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

void ImportDialogs::setNextChoice(std::optional<int> choice) {
    seam().choices.push_back(choice);
}

void ImportDialogs::setRecordOnly(bool recordOnly) {
    seam().recordOnly = recordOnly;
}

QStringList ImportDialogs::takeShownTexts() {
    // Hands back the recorded texts and leaves an empty list, so each take sees only what came
    // after the one before.
    return std::exchange(seam().shown, QStringList());
}

} // namespace cumulet
