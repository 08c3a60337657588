/*
 * Runs the main window's List mode: a read-only grid over the shared journal table, five check
 * boxes that act as exclusive sort selectors, and a pair of date pickers that bound a record
 * filter. List1Click turns the mode on, reads the journal again, checks the date box and installs
 * the filter, which reads the pickers each time it is asked; Details1Click turns the filter off
 * and returns to the day view on the row last current. Space released in the grid or a picker
 * moves the check to the next box, and each box being checked re-sorts the table. Every signal and
 * key handler runs its work inside guarded with the panel's window.
 */
#include "app/ListViewPanel.h"

#include "app/ViewModeServices.h"
#include "core/Clock.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Table.h"
#include "ui/CaptionBar.h"
#include "ui/DBGrid.h"
#include "ui/DatePicker.h"
#include "ui/FitText.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"
#include "ui/MainWindowServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace cumulet {

namespace {

// One sort choice: the box's object name, the sort text handed to Table::setSort, and whether the
// first record, rather than the last, becomes current after sorting.
struct SortSelector {
    const char* box;
    const char* sort;
    bool firstCurrent;
};

// Entry i belongs to SortBoxes[i] and selectorHandlers[i]; only the weather type sort starts on
// the first record.
constexpr std::array<SortSelector, 5> sortSelectors = {{
    {"cb1", "Datum ASC", false},
    {"cb2", "Typ ASC, Datum ASC", true},
    {"cb3", "Temp1 ASC, Datum ASC", false},
    {"cb4", "Temp2 ASC, Datum ASC", false},
    {"cb5", "Temp3 ASC, Datum ASC", false},
}};

using Handler = void (ListViewPanel::*)();
// Indexed like sortSelectors, so the constructor's loop can connect box i to its handler through a
// member pointer.
constexpr std::array<Handler, 5> selectorHandlers = {
    &ListViewPanel::cb1Click, &ListViewPanel::cb2Click, &ListViewPanel::cb3Click,
    &ListViewPanel::cb4Click, &ListViewPanel::cb5Click};

} // namespace

ListViewPanel::ListViewPanel(MainWindowServices& main, ViewModeServices& modes, QWidget* clientArea)
    : QFrame(clientArea)
    , m_main(main)
    , m_modes(modes) {
    setObjectName(QStringLiteral("DetaljPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(8, 13, 465, 230);
    hide();

    Panel6 = new CaptionBar(QCoreApplication::translate("ListViewPanel", " List"), this);
    Panel6->setObjectName(QStringLiteral("Panel6"));

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(16, 40, 433, 153);
    DBGrid1->setAccessibleName(QCoreApplication::translate("ListViewPanel", "Days"));
    DBGrid1->setDataSource(&m_main.store().DataSource1);
    DBGrid1->setColumns({
        {JournalField::Datum, QCoreApplication::translate("ListViewPanel", "Date"), 68},
        {JournalField::TypText, QCoreApplication::translate("ListViewPanel", "Weather type"), 145},
        {JournalField::Temp1, QCoreApplication::translate("ListViewPanel", "Morning"), 64},
        {JournalField::Temp2, QCoreApplication::translate("ListViewPanel", "Day"), 64},
        {JournalField::Temp3, QCoreApplication::translate("ListViewPanel", "Evening"), 64},
    });
    connect(DBGrid1, &DBGrid::entered, this,
            [this] { guarded(window(), [this] { DBGrid1Enter(); }); });

    // Each box sits at the right end of its column's title cell.
    const std::array<QString, 5> sortColumnNames = {
        QCoreApplication::translate("ListViewPanel", "date"),
        QCoreApplication::translate("ListViewPanel", "weather type"),
        QCoreApplication::translate("ListViewPanel", "morning temperature"),
        QCoreApplication::translate("ListViewPanel", "day temperature"),
        QCoreApplication::translate("ListViewPanel", "evening temperature")};
    // Design-size x positions of the five boxes, one per grid column, left to right.
    constexpr std::array<int, 5> boxX = {71, 217, 282, 346, 411};
    for (std::size_t i = 0; i < SortBoxes.size(); ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(sortSelectors[i].box));
        box->setGeometry(boxX[i], 43, 15, 15);
        box->raise();
        box->setAccessibleName(
            QCoreApplication::translate("ListViewPanel", "Sort by %1").arg(sortColumnNames[i]));
        // Checking a box from the code runs its selector too, as a click does.
        connect(box, &QCheckBox::toggled, this,
                [this, i] { guarded(window(), [&] { (this->*selectorHandlers[i])(); }); });
        SortBoxes[i] = box;
    }

    Label2 = new QLabel(QCoreApplication::translate("ListViewPanel", "Date range:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(20, 205);
    // The label may use the gap between its left edge (20) and the start picker (86), less 4
    // spare: 62 design pixels, scaled.
    fitTextWidth(Label2, FormScale::px(86 - 20 - 4));

    FDatum = new DatePicker(this);
    FDatum->setObjectName(QStringLiteral("FDatum"));
    FDatum->setGeometry(86, 201, 86, 21);
    FDatum->setAccessibleName(
        QCoreApplication::translate("ListViewPanel", "First day of the range"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(176, 211, 10, 2);

    TDatum = new DatePicker(this);
    TDatum->setObjectName(QStringLiteral("TDatum"));
    TDatum->setGeometry(190, 201, 86, 21);
    TDatum->setAccessibleName(
        QCoreApplication::translate("ListViewPanel", "Last day of the range"));

    BitBtn3 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                              QCoreApplication::translate("ListViewPanel", "Refresh"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(374, 198, 75, 25);
    // A longer caption in another language widens the button to the left, towards the range.
    const int captionWidth = BitBtn3->fontMetrics().horizontalAdvance(BitBtn3->text()) + 8 +
                             BitBtn3->iconSize().width() + 4;
    // The right edge stays put. For example, a caption needing 90 against the 75-wide button gives
    // a right edge of 374 + 75 - 1 = 448 and a new left of 448 + 1 - 90 = 359.
    if (captionWidth > BitBtn3->width())
        BitBtn3->setGeometry(BitBtn3->geometry().right() + 1 - captionWidth, 198, captionWidth, 25);
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { guarded(window(), [this] { BitBtn3Click(); }); });

    // The grid and both pickers are watched, so that Space cycles the sort from any of them.
    watchSpace(DBGrid1);
    watchSpace(FDatum);
    watchSpace(TDatum);

    setTabOrder(DBGrid1, FDatum);
    setTabOrder(FDatum, TDatum);
    setTabOrder(TDatum, BitBtn3);
}

void ListViewPanel::watchSpace(QWidget* widget) {
    widget->installEventFilter(this);
    // A picker's keys arrive at its text box first.
    for (QLineEdit* part : widget->findChildren<QLineEdit*>())
        part->installEventFilter(this);
}

// Only observes: the event always goes on to QFrame::eventFilter, so the watched widget still gets
// its key. Auto-repeated releases are skipped, so holding Space down moves the check by just one
// box.
bool ListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            guarded(window(), [&] { DBGrid1KeyUp(key); });
    }
    return QFrame::eventFilter(watched, event);
}

void ListViewPanel::List1Click() {
    Table& journal = m_main.store().ADOTable1;
    // The mode is switched on before the refresh. If the refresh throws, it is switched back and
    // the error rethrown for the caller's guard, and the panel is never shown.
    m_modes.setListMode(true);
    try {
        journal.Refresh();
    } catch (...) {
        // The day still pending could not be stored: the day view stays.
        m_modes.setListMode(false);
        throw;
    }
    show();
    raise();
    DBGrid1->setFocus(Qt::OtherFocusReason);
    showGuidance();
    // Its toggled signal runs cb1Click, sorting by date. If the box is already checked, no signal
    // comes and the table keeps its sort.
    SortBoxes[0]->setChecked(true);
    const QDate today = Clock::today();
    // Eight days inclusive: with today on the 10th, the range runs from the 3rd to the 10th.
    FDatum->setDateQuietly(today.addDays(-7));
    TDatum->setDateQuietly(today);
    // The predicate reads the pickers whenever it is called, so a changed range takes effect only
    // when the table reads again, as Refresh does.
    journal.OnFilterRecord = [this](Table& table) { return ADOTable1FilterRecord(table); };
    journal.setFiltered(true);
    // Under the date sort this makes the latest day in the range current.
    journal.Last();
}

void ListViewPanel::showGuidance() {
    m_main.setStatusText(QCoreApplication::translate(
        "ListViewPanel",
        "These are non changeable values.  Use SPACE-key to change sortorder quickly."));
}

void ListViewPanel::Details1Click() {
    Table& journal = m_main.store().ADOTable1;
    // Read while the list's row is still current, before the filter is lifted.
    const QDate kept = m_main.currentRecordDate();
    journal.setFiltered(false);
    m_modes.setListMode(false);
    hide();
    lower();
    m_modes.focusDatePicker();
    m_main.setSelectedDay(kept);
    m_main.previousDay();
    m_main.nextDay();
}

void ListViewPanel::sortSelectorClick(int box) {
    QCheckBox* clicked = SortBoxes[static_cast<std::size_t>(box)];
    // Unchecking returns here at once, so the setChecked(false) calls below, which run this method
    // again for the other boxes, do nothing further.
    if (!clicked->isChecked())
        return;
    // Leaves exactly one box checked, the clicked one.
    for (QCheckBox* other : SortBoxes) {
        if (other != clicked)
            other->setChecked(false);
    }
    const SortSelector& selector = sortSelectors[static_cast<std::size_t>(box)];
    Table& journal = m_main.store().ADOTable1;
    journal.setSort(QString::fromLatin1(selector.sort));
    if (selector.firstCurrent)
        journal.First();
    else
        journal.Last();
}

void ListViewPanel::cb1Click() {
    sortSelectorClick(0);
}

void ListViewPanel::cb2Click() {
    sortSelectorClick(1);
}

void ListViewPanel::cb3Click() {
    sortSelectorClick(2);
}

void ListViewPanel::cb4Click() {
    sortSelectorClick(3);
}

void ListViewPanel::cb5Click() {
    sortSelectorClick(4);
}

void ListViewPanel::DBGrid1KeyUp(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space)
        return;
    for (std::size_t i = 0; i < SortBoxes.size(); ++i) {
        if (SortBoxes[i]->isChecked()) {
            // Wraps around: with box 4 checked, (4 + 1) % 5 gives box 0. Checking it runs that
            // box's sort through its toggled signal. With no box checked, nothing happens.
            SortBoxes[(i + 1) % SortBoxes.size()]->setChecked(true);
            return;
        }
    }
}

bool ListViewPanel::ADOTable1FilterRecord(Table& table) {
    // The calendar day of Datum (the journal's one date field) is what its text form would
    // give back, without rendering and parsing every record of a long journal on every pass.
    // A record without a date belongs to no range.
    const QDate day = table.recordDay();
    // Both ends are inclusive; a start picker later than the end picker lets no record through.
    return day.isValid() && day >= FDatum->date() && day <= TDatum->date();
}

void ListViewPanel::DBGrid1Enter() {
    // The grid taking the focus turns the List menu on.
    m_modes.setListMenuEnabled(true);
}

void ListViewPanel::BitBtn3Click() {
    m_main.store().ADOTable1.Refresh();
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

// These four move the journal's current record, which the grid shares, within the current filter
// and sort.
void ListViewPanel::First1Click() {
    m_main.store().ADOTable1.First();
}

void ListViewPanel::Previous1Click() {
    m_main.store().ADOTable1.Prior();
}

void ListViewPanel::Next1Click() {
    m_main.store().ADOTable1.Next();
}

void ListViewPanel::Last1Click() {
    m_main.store().ADOTable1.Last();
}

} // namespace cumulet
