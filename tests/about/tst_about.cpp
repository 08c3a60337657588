// The About box driven with keys and the mouse, and opening the manual beside the program or
// in the data folder, with the desktop's open operation replaced so that no viewer starts.
#include "about/AboutF.h"
#include "about/DesktopShell.h"
#include "about/Help.h"
#include "tests/support/FontSize.h"
#include "tests/support/Named.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace cumulet;

namespace {

// The text that every failed opening of the manual must show, whether the file is missing or the
// viewer refuses it.
const QString HelpMessage = QStringLiteral(
    "Error while opening helpfile. Please make sure that a PDF viewer is installed.");

// Records what would have been opened, and answers as told.
struct OpenedRecorder {
    QList<QUrl> opened;
    bool answer = true;
    // The replacement opener records each URL and returns answer, so a test decides whether the
    // desktop succeeds without starting anything.
    void install() {
        DesktopShell::setOpener([this](const QUrl& url) {
            opened << url;
            return answer;
        });
    }
};

QString manualBesideTheProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CU.PDF"));
}

// Where a package puts the manual: share/cumulet, found from the programs' folder in lib/.
QString manualInDataFolder() {
    // cleanPath collapses the relative steps the macro adds, so the path has one spelling when
    // compared with what was opened.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(CUMULET_MANUAL_FROM_PROGRAM "/CU.PDF")));
}

// A failed QVERIFY here only returns from this helper: the calling test is marked failed but goes
// on running. The bytes are just the markers of a PDF; the tests only check where the file is
// opened.
void putManual(const QString& path = manualBesideTheProgram()) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private:
    OpenedRecorder m_recorder;

private slots:
    void init() {
        // A fixed desktop font size, so sizes compared in content do not follow the machine's own
        // setting.
        test::setDesktopPointSize(8);
        // The recorder is reset and installed again because cleanup removed the opener; the lambda
        // captures the member's address, which does not change.
        m_recorder = OpenedRecorder();
        m_recorder.install();
        // With record-only on, message boxes are stored as texts instead of shown; taking them
        // empties whatever a previous test left.
        Dialogs::setRecordOnly(true);
        Dialogs::takeShownTexts();
        // No manual is in either place at the start, so each test puts only the ones it needs.
        QFile::remove(manualBesideTheProgram());
        QFile::remove(manualInDataFolder());
    }

    void cleanup() {
        // An empty opener removes the replacement before the next test or the end of the run.
        DesktopShell::setOpener({});
        Dialogs::setRecordOnly(false);
        QFile::remove(manualBesideTheProgram());
        QFile::remove(manualInDataFolder());
    }

    void content() {
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), QStringLiteral("About Cumulet..."));
        QCOMPARE(box.size(), QSize(385, 225));
        QCOMPARE(test::named<QLabel>(box, "Label1")->text(),
                 QStringLiteral("Cumulet v" CUMULET_VERSION));
        QCOMPARE(test::named<QLabel>(box, "Label7")->text(), QStringLiteral("Homepage:"));
        QCOMPARE(test::named<QLabel>(box, "Label8")->text(),
                 QStringLiteral(CUMULET_HOMEPAGE_ADDRESS));
        QCOMPARE(test::named<QLabel>(box, "Label4")->text(), QStringLiteral("Email:"));
        QCOMPARE(test::named<QLabel>(box, "Label5")->text(),
                 QStringLiteral(CUMULET_CONTACT_ADDRESS));
        // An address the build was not given is left out with its caption, not shown empty.
        const bool homepage = !QStringLiteral(CUMULET_HOMEPAGE_ADDRESS).isEmpty();
        const bool contact = !QStringLiteral(CUMULET_CONTACT_ADDRESS).isEmpty();
        QCOMPARE(test::named<QLabel>(box, "Label7")->isVisible(), homepage);
        QCOMPARE(test::named<QLabel>(box, "Label8")->isVisible(), homepage);
        QCOMPARE(test::named<QLabel>(box, "Label4")->isVisible(), contact);
        QCOMPARE(test::named<QLabel>(box, "Label5")->isVisible(), contact);
        for (QLabel* link :
             {test::named<QLabel>(box, "Label8"), test::named<QLabel>(box, "Label5")}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(test::named<QPushButton>(box, "Button1")->text(), QStringLiteral("Close"));

        // The picture is drawn, not left blank.
        QVERIFY(!test::named<QLabel>(box, "Image1")->pixmap().isNull());
        const QImage image = test::named<QLabel>(box, "Image1")->pixmap().toImage();
        // Dividing by the device pixel ratio gives the size in logical pixels, so the check also
        // holds on high-density screens.
        QCOMPARE(image.size() / image.devicePixelRatio(), QSize(50, 50));
        // A centre pixel that is not fully transparent shows that the picture was drawn.
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);

        // QTRY_VERIFY keeps the event loop running while it waits, since focus may arrive only
        // after the window is exposed.
        QTRY_VERIFY(test::named<QPushButton>(box, "Button1")->hasFocus());
    }

    void escapeLeavesItOpen() {
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(test::named<QPushButton>(box, "Button1")->hasFocus());
        // Escape goes to whatever has focus, here the Close button; the box must stay open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(box.isVisible());
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Space") << "space";
        QTest::newRow("Close clicked") << "click";
        QTest::newRow("close box") << "close";
    }

    void closing() {
        QFETCH(QString, how);
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(test::named<QPushButton>(box, "Button1")->hasFocus());
        // Each data row closes the box in another way; the else branch uses the window's own
        // close, as its close box does.
        if (how == QStringLiteral("enter"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == QStringLiteral("space"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else if (how == QStringLiteral("click"))
            QTest::mouseClick(test::named<QPushButton>(box, "Button1"), Qt::LeftButton);
        else
            box.close();
        QVERIFY(!box.isVisible());
        // Closing must not open any address.
        QVERIFY(m_recorder.opened.isEmpty());
    }

    void links_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QUrl>("expected");
        QTest::addColumn<bool>("opens");
        const QUrl homepage(QStringLiteral(CUMULET_HOMEPAGE_ADDRESS));
        const QUrl mail(QStringLiteral("mailto:" CUMULET_CONTACT_ADDRESS));
        QTest::newRow("homepage") << "Label8" << homepage << true;
        QTest::newRow("homepage fails") << "Label8" << homepage << false;
        QTest::newRow("contact") << "Label5" << mail << true;
        QTest::newRow("contact fails") << "Label5" << mail << false;
    }

    // A click opens the address through the desktop and leaves the box open; a failure is
    // silent.
    void links() {
        QFETCH(QString, label);
        QFETCH(QUrl, expected);
        QFETCH(bool, opens);
        // RemoveScheme leaves nothing for an address the build was not given, such as "mailto:"
        // alone.
        if (expected.toString(QUrl::RemoveScheme).isEmpty())
            QSKIP("This build has no such address; test_about_addressed clicks it.");
        // The recorder's answer makes the desktop succeed or fail; either way the box stays open
        // and no message is recorded.
        m_recorder.answer = opens;
        TAboutForm box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* link = box.findChild<QLabel*>(label);
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(m_recorder.opened, QList<QUrl>{expected});
        QVERIFY(box.isVisible());
        QVERIFY(Dialogs::takeShownTexts().isEmpty());
        // Labels beside them open nothing.
        QTest::mouseClick(test::named<QLabel>(box, "Label7"), Qt::LeftButton);
        QTest::mouseClick(test::named<QLabel>(box, "Label1"), Qt::LeftButton);
        // Still one URL after the two further clicks.
        QCOMPARE(m_recorder.opened.size(), 1);
    }

    // Missing: the message once and no viewer; put back: the viewer, no message.
    void manualRemovedAndPutBack() {
        // With no manual anywhere, the opener must not be called, and the message appears once for
        // this one attempt.
        OpenManual(nullptr);
        QCOMPARE(Dialogs::takeShownTexts(), QStringList{HelpMessage});
        QVERIFY(m_recorder.opened.isEmpty());

        putManual();
        OpenManual(nullptr);
        QVERIFY(Dialogs::takeShownTexts().isEmpty());
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(manualBesideTheProgram())});

        // Removing the file again brings the message back, and the recorder still holds only the
        // one earlier URL.
        QVERIFY(QFile::remove(manualBesideTheProgram()));
        OpenManual(nullptr);
        QCOMPARE(Dialogs::takeShownTexts(), QStringList{HelpMessage});
        QCOMPARE(m_recorder.opened.size(), 1);
    }

    // The manual is looked up beside the program, not in the working folder.
    void fromAnotherWorkingFolder() {
        putManual();
        const QString previous = QDir::currentPath();
        const QTemporaryDir elsewhere;
        // An empty decoy manual in a temporary folder that is made current; opening must still use
        // the one beside the program.
        QFile decoy(elsewhere.filePath(QStringLiteral("CU.PDF")));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.close();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        OpenManual(nullptr);
        // The working folder is put back before the comparisons, because a failed QCOMPARE returns
        // from the test at once.
        QDir::setCurrent(previous);
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(manualBesideTheProgram())});
        QVERIFY(Dialogs::takeShownTexts().isEmpty());
    }

    // Installed, the manual is data in share/cumulet; one beside the program comes first.
    void installedManual_data() {
        QTest::addColumn<bool>("beside");
        QTest::newRow("installed only") << false;
        QTest::newRow("beside the program too") << true;
    }

    void installedManual() {
        QFETCH(bool, beside);
        // The data-folder copy is always present; when beside is true, a second copy beside the
        // program must win.
        putManual(manualInDataFolder());
        if (beside)
            putManual();
        OpenManual(nullptr);
        QVERIFY(Dialogs::takeShownTexts().isEmpty());
        const QString opened = beside ? manualBesideTheProgram() : manualInDataFolder();
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(opened)});
    }

    void viewerFails() {
        putManual();
        // The viewer refuses: one attempt is recorded and the message is shown, with no second
        // try.
        m_recorder.answer = false;
        OpenManual(nullptr);
        QCOMPARE(m_recorder.opened.size(), 1);
        QCOMPARE(Dialogs::takeShownTexts(), QStringList{HelpMessage});
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
