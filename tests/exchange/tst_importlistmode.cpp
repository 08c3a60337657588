// The Import/Export panel over the real main window in List mode: switching views closes
// it, closing it keeps the List view's status text, and it says that an export from the
// List view writes only the listed days.
#include "exchange/ExchangeFile.h"
#include "exchange/ImportPanel.h"
#include "exchange/LinePreview.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Named.h"

#include <QFile>

using namespace cumulet;
using namespace cumulet::test;

namespace {

const QString listStatus =
    QStringLiteral("These are non changeable values.  Use SPACE-key to change sortorder quickly.");
const QString dayStatus = QStringLiteral("These are changeable values.");
const QString exportGuidance =
    QStringLiteral("Use export data to create a textfile of your weather data.");

// Today is 12 March 2024; the List view's range, 5 to 12 March, holds 7 of the 9 days.
class ImportListWindow : public MainWindowFixture {
public:
    ImportListWindow() {
        for (int day : {4, 5, 6, 8, 9, 10, 11, 12, 13})
            addDay(folder, QDate(2024, 3, day), QStringLiteral("1"), QString::number(day));
    }
    ImportPanel* panel() const { return find<ImportPanel>(QStringLiteral("importPanel")); }
    // Whether the panel's control is what the user sees at its centre (nothing covers it).
    bool seen(const QString& name) const {
        QWidget* control = find(name);
        if (!control || !control->isVisible())
            return false;
        QWidget* top = form->childAt(control->mapTo(form.get(), control->rect().center()));
        return top && (top == control || control->isAncestorOf(top));
    }
    void keys(Qt::Key key) const { QTest::keyClick(form.get(), key, Qt::ControlModifier); }
};

} // namespace

class ImportListModeTest : public QObject {
    Q_OBJECT

private slots:
    void switchingViewClosesThePanel_data();
    void switchingViewClosesThePanel();
    void panelOverTheListSaysWhatExportWrites();
    void closingInListModeKeepsTheListStatus();
    void dayViewExportHasNoNotice();
};

void ImportListModeTest::switchingViewClosesThePanel_data() {
    QTest::addColumn<bool>("fromList");
    QTest::newRow("Ctrl+L from the day view") << false;
    QTest::newRow("Ctrl+D from the List view") << true;
}

void ImportListModeTest::switchingViewClosesThePanel() {
    QFETCH(bool, fromList);
    ImportListWindow main;
    TMainForm& form = main.start();
    if (fromList)
        main.keys(Qt::Key_L);
    test::named<QAction>(form, "Importdata1")->trigger();
    QVERIFY(main.seen(QStringLiteral("Edit2")));
    QVERIFY(main.seen(QStringLiteral("Button3")));
    main.keys(fromList ? Qt::Key_D : Qt::Key_L);
    // Nothing of the panel is left showing, below the list or over the day view.
    QVERIFY(!main.panel()->isVisible());
    for (const QString& name : {u"Edit2"_qs, u"Button3"_qs, u"SpeedButton1"_qs, u"RichEdit1"_qs})
        QVERIFY2(!main.seen(name), qPrintable(name));
    QCOMPARE(main.status(), fromList ? dayStatus : listStatus);
    QCOMPARE(test::named<QAction>(form, "List1")->isChecked(), !fromList);
}

void ImportListModeTest::panelOverTheListSaysWhatExportWrites() {
    ImportListWindow main;
    TMainForm& form = main.start();
    main.keys(Qt::Key_L);
    test::named<QAction>(form, "Importdata1")->trigger();
    for (const QString& name :
         {u"Edit2"_qs, u"Button3"_qs, u"BitBtn4"_qs, u"RichEdit1"_qs, u"ListNotice"_qs})
        QVERIFY2(main.seen(name), qPrintable(name));
    auto* notice = main.find<QLabel>(QStringLiteral("ListNotice"));
    QCOMPARE(notice->text(),
             u"Export writes the 7 days listed from 3/5/2024 to 3/12/2024, not the whole "
             "journal."_qs);
    // The notice and the preview do not overlap, and the preview holds exactly those days.
    QVERIFY(!notice->geometry().intersects(main.find(QStringLiteral("RichEdit1"))->geometry()));
    auto* preview = main.find<LinePreview>(QStringLiteral("RichEdit1"));
    QCOMPARE(preview->lineCount(), 8);

    const QString target = main.folder.filePath(QStringLiteral("listed.txt"));
    auto* name = main.find<QLineEdit>(QStringLiteral("Edit2"));
    name->selectAll();
    QTest::keyClicks(name, target);
    QTest::mouseClick(main.find(QStringLiteral("BitBtn4")), Qt::LeftButton);
    const std::optional<QStringList> written = ExchangeFile::loadLines(target);
    QVERIFY(written);
    QCOMPARE(written->size(), 8);
    QCOMPARE(ExchangeFile::windowText(written->at(1), ExchangeFile::DateWindow), u"3/5/2024"_qs);
    QCOMPARE(ExchangeFile::windowText(written->at(7), ExchangeFile::DateWindow), u"3/12/2024"_qs);
}

void ImportListModeTest::closingInListModeKeepsTheListStatus() {
    ImportListWindow main;
    TMainForm& form = main.start();
    main.keys(Qt::Key_L);
    test::named<QAction>(form, "Importdata1")->trigger();
    QCOMPARE(main.status(), exportGuidance);
    const int rows = main.journal().RecordCount();
    QTest::mouseClick(main.find(QStringLiteral("Button3")), Qt::LeftButton);
    QVERIFY(!main.panel()->isVisible());
    QCOMPARE(main.status(), listStatus);
    QVERIFY(test::named<QAction>(form, "List1")->isChecked());
    QVERIFY(main.seen(QStringLiteral("DBGrid1")));
    // No day was selected into the read-only list: no new record, the same rows.
    QCOMPARE(main.journal().RecordCount(), rows);
    QCOMPARE(main.journal().State(), DataSetState::Browse);
}

void ImportListModeTest::dayViewExportHasNoNotice() {
    ImportListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "Importdata1")->trigger();
    QVERIFY(!main.find(QStringLiteral("ListNotice"))->isVisible());
    QCOMPARE(main.find(QStringLiteral("RichEdit1"))->geometry(), QRect(8, 32, 369, 193));
    QCOMPARE(main.find<LinePreview>(QStringLiteral("RichEdit1"))->lineCount(), 10);
    QTest::mouseClick(main.find(QStringLiteral("Button3")), Qt::LeftButton);
    QCOMPARE(main.status(), dayStatus);
}

QTEST_MAIN(ImportListModeTest)
#include "tst_importlistmode.moc"
