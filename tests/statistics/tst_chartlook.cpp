// The arithmetic of the statistics charts' value axes: round steps, and ranges with round
// ends that hold every value in as many ticks as the axis' length allows.
#include "statistics/ChartLook.h"

#include <QTest>

using namespace cumulet;
using chartlook::ValueAxisFit;

// Lets ValueAxisFit serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ValueAxisFit)

namespace QTest {
// The text QTest prints for a fit when a comparison of whole fits fails. QTest frees the returned
// buffer, hence the copy made with qstrdup.
template <> char* toString(const ValueAxisFit& fit) {
    return qstrdup(QByteArray("first ") + QByteArray::number(fit.first) + " last " +
                   QByteArray::number(fit.last) + " ticks " + QByteArray::number(fit.tickCount) +
                   " decimals " + QByteArray::number(fit.decimals));
}
} // namespace QTest

class ChartLookTest : public QObject {
    Q_OBJECT
private slots:
    void niceStep_data();
    void niceStep();
    void fitValueRange_data();
    void fitValueRange();
};

// The expected step is the smallest of 1, 2 or 5 times a power of ten that is not below the rough
// step. For example, 2.3 gives 5, 1234 gives 2000 and 0.0101 gives 0.02.
void ChartLookTest::niceStep_data() {
    QTest::addColumn<double>("rough");
    QTest::addColumn<double>("step");
    QTest::newRow("exactly one") << 1.0 << 1.0;
    QTest::newRow("just over one") << 1.01 << 2.0;
    QTest::newRow("between two and five") << 2.3 << 5.0;
    QTest::newRow("just over five") << 5.5 << 10.0;
    QTest::newRow("exactly five tenths") << 0.5 << 0.5;
    QTest::newRow("a hundredth and a bit") << 0.0101 << 0.02;
    QTest::newRow("thousands") << 1234.0 << 2000.0;
    // A rough step a hair above 2, as floating-point noise leaves it, must still give 2 and not 5.
    QTest::newRow("rounding noise below a step") << 2.0000000001 << 2.0;
    // Zero, negative and not-a-number inputs all fall back to a step of 1.
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << -3.0 << 1.0;
    QTest::newRow("not a number") << std::nan("") << 1.0;
}

void ChartLookTest::niceStep() {
    QFETCH(double, rough);
    QFETCH(double, step);
    QCOMPARE(chartlook::niceStep(rough), step);
}

void ChartLookTest::fitValueRange_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("wholeNumbers");
    QTest::addColumn<double>("length");
    QTest::addColumn<ValueAxisFit>("fit");
    // 160 px: five ticks' room.
    QTest::newRow("frost to thaw") << -7.3 << 12.1 << false << 160.0 << ValueAxisFit{-10, 15, 6, 0};
    QTest::newRow("a narrow band needs decimals")
        << 0.12 << 0.31 << false << 160.0 << ValueAxisFit{0.1, 0.35, 6, 2};
    // Widened to 3..5, whose 5 ticks give a step of 0.5 and so 1 decimal.
    QTest::newRow("one value is widened by one each way")
        << 4.0 << 4.0 << false << 160.0 << ValueAxisFit{3, 5, 5, 1};
    // low above high means there are no values; the fallback range is 0 to 10 in 6 ticks.
    QTest::newRow("no values") << 1.0 << 0.0 << false << 160.0 << ValueAxisFit{0, 10, 6, 0};
    // With whole numbers the step stays 1 even where 320 px would fit finer ticks: 0 to 3 in 4
    // ticks.
    QTest::newRow("days never step below one")
        << 0.0 << 3.0 << true << 320.0 << ValueAxisFit{0, 3, 4, 0};
    QTest::newRow("no days") << 1.0 << 0.0 << true << 320.0 << ValueAxisFit{0, 1, 2, 0};
    // The axis length sets the tick count. For the same days, 40 px fits 3 ticks (a step of 200)
    // and 2000 px fits 9 (a step of 50).
    QTest::newRow("many days on a short axis")
        << 0.0 << 365.0 << true << 40.0 << ValueAxisFit{0, 400, 3, 0};
    QTest::newRow("many days on a tall axis")
        << 0.0 << 365.0 << true << 2000.0 << ValueAxisFit{0, 400, 9, 0};
    QTest::newRow("all below zero") << -31.0 << -2.5 << false << 96.0 << ValueAxisFit{-40, 0, 5, 0};
}

void ChartLookTest::fitValueRange() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, wholeNumbers);
    QFETCH(double, length);
    QFETCH(ValueAxisFit, fit);
    const ValueAxisFit actual = chartlook::fitValueRange(low, high, wholeNumbers, length);
    QCOMPARE(actual.tickCount, fit.tickCount);
    QCOMPARE(actual.decimals, fit.decimals);
    // qFuzzyCompare cannot compare against zero, and several expected ends are 0, so both sides
    // are shifted by 1 first.
    QVERIFY(qFuzzyCompare(1 + actual.first, 1 + fit.first));
    QVERIFY(qFuzzyCompare(1 + actual.last, 1 + fit.last));
    // Whatever the numbers, the range holds every value.
    if (low <= high) {
        QVERIFY(actual.first <= low);
        QVERIFY(actual.last >= high);
    }
}

QTEST_GUILESS_MAIN(ChartLookTest)
#include "tst_chartlook.moc"
