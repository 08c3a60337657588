/*
 * Builds the About dialog: a raised panel holding the program picture, the version line and two
 * address lines that behave as links, with a Close button below it. Each label is placed at a
 * fixed position by the label helper. The two address labels get link styling, and the dialog is
 * installed as their event filter, so a left-button release on one of them runs Label8Click or
 * Label5Click. Those hand the address to DesktopShell and swallow any exception. An address line
 * whose build-time value is empty is hidden. Escape is swallowed in keyPressEvent.
 */
#include "about/AboutF.h"

#include "about/DesktopShell.h"
#include "ui/Contrast.h"
#include "ui/FormScale.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

namespace cumulet {

namespace {

// Places a child label at (left, top) and sizes it to its text once; a later text change needs
// another adjustSize.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->move(left, top);
    result->adjustSize();
    return result;
}

// Works on a copy of the label's palette and font, so only this label changes. The final
// adjustSize keeps the clickable area matching the styled text.
void makeLink(QLabel* link) {
    QPalette palette = link->palette();
    // Link blue where it reads on the window; a dark theme's own link colour where not.
    const QColor window = palette.color(QPalette::Window);
    const QColor blue(0x00, 0x00, 0xFF);
    palette.setColor(QPalette::WindowText,
                     Contrast::ratio(window, blue) >= Contrast::Readable
                         ? blue
                         : Contrast::readableOn(window, palette.color(QPalette::Link)));
    link->setPalette(palette);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    // The label does not act on clicks itself; the dialog's eventFilter turns a release over it
    // into the click.
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
}

// The pixmap is allocated at size × ratio device pixels and drawn into a size × size logical
// rectangle. For example, size 50 and ratio 2 give a 100×100 pixmap that shows 50 pixels wide and
// stays sharp. The transparent fill keeps unpainted parts of the SVG see-through.
QPixmap picture(const QString& resource, int size, qreal ratio) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

// Both a thrown exception and a false result from open are dropped; the caller learns nothing.
void openIgnoringFailure(const QUrl& target) {
    try {
        DesktopShell::open(target);
    } catch (...) {
        // An address that cannot be opened is not the About box's concern.
    }
}

} // namespace

QString TAboutForm::HomepageAddress() {
    return QStringLiteral(CUMULET_HOMEPAGE_ADDRESS);
}

QString TAboutForm::ContactAddress() {
    return QStringLiteral(CUMULET_CONTACT_ADDRESS);
}

// CustomizeWindowHint turns off the default title-bar buttons, so only the title and the close
// button listed here appear.
TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QCoreApplication::translate("TAboutForm", "About Cumulet..."));
    // The size is given in design pixels; it is set again after FormScale::apply, in scaled
    // pixels.
    setFixedSize(385, 225);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 16, 361, 169);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 57, 57);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture is rendered once, for the dialog's device pixel ratio at construction. At 50
    // pixels it fits inside the 57×57 label, anchored top-left.
    Image1->setPixmap(picture(QStringLiteral(":/icons/cumulet.svg"), 50, devicePixelRatio()));
    Image1->setAccessibleName(QStringLiteral("Cumulet"));
    Image1->setAccessibleDescription(
        QCoreApplication::translate("TAboutForm", "A yellow sun with rays on a blue square"));

    Label1 = label(Panel1, "Label1", QStringLiteral("Cumulet v" CUMULET_VERSION), 88, 24);
    Label7 =
        label(Panel1, "Label7", QCoreApplication::translate("TAboutForm", "Homepage:"), 8, 104);
    Label8 = label(Panel1, "Label8", HomepageAddress(), 88, 104);
    Label4 = label(Panel1, "Label4", QCoreApplication::translate("TAboutForm", "Email:"), 8, 120);
    Label5 = label(Panel1, "Label5", ContactAddress(), 88, 120);
    makeLink(Label8);
    makeLink(Label5);
    // Without these filters the dialog would never see the labels' mouse events, and the links
    // would do nothing.
    Label8->installEventFilter(this);
    Label5->installEventFilter(this);
    // An address the build was not given does not exist: its line is left out rather than
    // shown empty or pointing nowhere.
    Label7->setVisible(!HomepageAddress().isEmpty());
    Label8->setVisible(!HomepageAddress().isEmpty());
    Label4->setVisible(!ContactAddress().isEmpty());
    Label5->setVisible(!ContactAddress().isEmpty());

    Button1 = new QPushButton(QCoreApplication::translate("TAboutForm", "Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(302, 192, 75, 25);
    // Enter and Space press the focused button; it is not the box's default button.
    Button1->setDefault(false);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    // With the focus on Button1 and autoDefault set, Enter closes the box at once.
    Button1->setFocus(Qt::OtherFocusReason);

    // This runs after every child exists, so the scaling reaches all of them; the fixed size is
    // then replaced with the scaled one.
    FormScale::apply(this);
    setFixedSize(FormScale::px(385), FormScale::px(225));
}

// The emptiness check repeats the one that hid the line, so a direct call with no address opens
// nothing.
void TAboutForm::Label8Click() {
    if (!HomepageAddress().isEmpty())
        openIgnoringFailure(QUrl(HomepageAddress()));
}

void TAboutForm::Label5Click() {
    // The "mailto:" prefix makes the desktop start a new message in its mail program rather than a
    // browser.
    if (!ContactAddress().isEmpty())
        openIgnoringFailure(QUrl(QStringLiteral("mailto:") + ContactAddress()));
}

void TAboutForm::Button1Click() {
    accept();
}

// Only a left-button release over one of the two address labels is consumed (true). Presses, other
// buttons and every other widget's events go on to QDialog.
bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label8) {
            Label8Click();
            return true;
        }
        if (watched == Label5) {
            Label5Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only a bare Escape is accepted and dropped, so QDialog never rejects the box; Escape with a
// modifier reaches QDialog unchanged.
void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button, so Escape closes nothing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace cumulet
