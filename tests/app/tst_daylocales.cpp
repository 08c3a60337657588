// The day view under regional settings whose short dates have blanks, suffixes or
// right-to-left marks: every day it stores carries its date, and the day is found again.
#include "tests/app/MainWindowFixture.h"

#include <QAbstractItemView>

using namespace cumulet;
using namespace cumulet::test;

namespace {

const QString changeable = QStringLiteral("These are changeable values.");

} // namespace

class TestDayLocales : public QObject {
    Q_OBJECT

private slots:
    void storedDaysCarryTheirDates_data();
    void storedDaysCarryTheirDates();
};

void TestDayLocales::storedDaysCarryTheirDates_data() {
    QTest::addColumn<QString>("locale");
    // "yyyy. MM. dd.", "d. M. yyyy", "d.MM.yy 'г'.", "d\u200f/M\u200f/yyyy", "yy. M. d.",
    // "dd/MM yyyy", and two that always worked.
    for (const char* locale : {"hu_HU", "sk_SK", "sl_SI", "hr_HR", "bs_BA", "bg_BG", "ar_SA",
                               "ko_KR", "kkj_CM", "en_US", "de_DE"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestDayLocales::storedDaysCarryTheirDates() {
    QFETCH(QString, locale);
    MainWindowFixture main(QDate(2024, 2, 28), locale);
    main.start();
    main.choose(7);
    main.press(Qt::Key_PageDown);
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.picked(), QDate(2024, 3, 1));
    // A value typed for a day without a record dates that record too.
    main.focus(QStringLiteral("DBEdit2"));
    main.type(QStringLiteral("-3"));
    main.press(Qt::Key_PageUp);
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
    QCOMPARE(main.folder.journalRows(),
             (QStringList{QStringLiteral("'2024-02-28'|7|NULL|NULL|NULL|NULL"),
                          QStringLiteral("'2024-03-01'|NULL|-3.0|NULL|NULL|NULL")}));
    // Both are days of the journal again.
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 2, 28));
    QCOMPARE(main.status(), changeable);
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 7);
    QCOMPARE(main.form->currentRecordDate(), QDate(2024, 2, 28));
    main.press(Qt::Key_PageDown);
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.status(), changeable);
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("-3"));
    QCOMPARE(main.folder.journalRows().size(), 2);
}

QTEST_MAIN(TestDayLocales)
#include "tst_daylocales.moc"
