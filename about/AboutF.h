#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace cumulet {

// The About box: name and version, the homepage and the contact address (each when there is
// one), each opening in the desktop's browser or mail program when clicked. "Close" has the focus;
// Escape does not close the box.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // Settings of the build that the user cannot change; empty when the build was given none,
    // and then the box leaves its line out.
    static QString HomepageAddress();
    static QString ContactAddress();

    // Open the homepage, or a new message to the contact address; failures are ignored.
    void Label8Click();
    void Label5Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* Button1;
};

} // namespace cumulet
