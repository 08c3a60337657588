/*
 * Builds the Details view and keeps it in step with the journal table's current record. The data
 * controls are bound to DataSource1. DatePChange locates the picker's day and puts the table into
 * Edit, or into Insert for a new record. DayCBChange writes the chosen type and posts it.
 * Notifications from both data sources go through DataSource1DataChange, which dates a pending new
 * record, re-selects the type list from the hidden DBEdit5 and shows the matching picture.
 * RedrawHold counts nested holds, so the list repaints only when the outermost hold ends.
 */
#include "app/DayView.h"

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"
#include "core/WeatherTypes.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DatePicker.h"
#include "ui/Dialogs.h"
#include "ui/FitText.h"
#include "ui/FocusRules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <limits>

namespace cumulet {

namespace {

QString changeableText() {
    return QCoreApplication::translate("DayView", "These are changeable values.");
}

QString addDataText() {
    return QCoreApplication::translate("DayView", "Add data by selecting weather type.");
}

// The parse is bounded to the qint32 range, so a parsed code always fits the int casts made by its
// callers.
std::optional<qint64> integerOf(const QString& text) {
    return RegionalSettings::parseInteger(text, std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max());
}

QLabel* label(const QString& text, QWidget* parent, const char* name, int x, int y) {
    auto* made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->move(x, y);
    made->adjustSize();
    return made;
}

// All three strips share y 88, width 154 and height 17; only x differs (9, 163, 317), which sets
// them side by side.
QLabel* captionStrip(const QString& text, QWidget* parent, const char* name, int x) {
    auto* strip = new QLabel(text, parent);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    strip->setAlignment(Qt::AlignCenter);
    strip->setGeometry(x, 88, 154, 17);
    return strip;
}

DBEdit* temperatureBox(QWidget* parent, const char* name, const QString& field, int x,
                       DataSource* source) {
    auto* box = new DBEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDataField(field);
    box->setDataSource(source);
    box->setGeometry(x, 128, 37, 21);
    // 37 pixels hold five digits: a longer value must not lose its sign to the scroll.
    keepTextReadable(box);
    return box;
}

QGroupBox* frame(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, width, height);
    return box;
}

} // namespace

// Holds the type list from redrawing; nested holds balance through the counter.
class DayView::RedrawHold {
public:
    // The destructor releases the hold even when an exception leaves the scope, so the list is
    // never left frozen.
    explicit RedrawHold(DayView& view)
        : m_view(view) {
        m_view.holdRedraw();
    }
    ~RedrawHold() { m_view.releaseRedraw(); }
    RedrawHold(const RedrawHold&) = delete;
    RedrawHold& operator=(const RedrawHold&) = delete;

private:
    DayView& m_view;
};

// m_currentRecordDate reads today until the first data-change notification replaces it.
DayView::DayView(JournalStore& store, QWidget* clientArea)
    : QWidget(clientArea)
    , m_store(store)
    , m_journal(store.ADOTable1)
    , m_currentRecordDate(Clock::today()) {
    setObjectName(QStringLiteral("DayView"));
    setGeometry(0, 0, clientArea->width(), clientArea->height());
    buildControls();
    connect(DateP, &QDateEdit::dateChanged, this, &DayView::datePicked);
    connect(DayCB, &QComboBox::activated, this, &DayView::typeChosen);
    connect(BitBtn1, &QPushButton::clicked, this, &DayView::previousDayAsked);
    connect(BitBtn2, &QPushButton::clicked, this, &DayView::nextDayAsked);

    // Both sources feed the same handler. The destructor clears both callbacks, so the store never
    // calls into a destroyed view.
    m_store.DataSource1.OnDataChange = [this](const Field* field) { DataSource1DataChange(field); };
    m_store.DataSource2.OnDataChange = [this](const Field* field) { DataSource1DataChange(field); };
}

DayView::~DayView() {
    m_store.DataSource1.OnDataChange = nullptr;
    m_store.DataSource2.OnDataChange = nullptr;
}

QDate DayView::pickedDay() const {
    return DateP->date();
}

void DayView::pickDayQuietly(QDate day) {
    DateP->setDateQuietly(day);
}

void DayView::finishTypingDate() {
    DateP->finishTyping();
}

void DayView::focusDatePicker() {
    DateP->setFocus(Qt::OtherFocusReason);
}

void DayView::setDayButtonsVisible(bool visible) {
    BitBtn1->setVisible(visible);
    BitBtn2->setVisible(visible);
}

void DayView::buildControls() {
    GroupBox1 = frame(this, "GroupBox1", 8, 8, 464, 81);
    GroupBox2 = frame(this, "GroupBox2", 8, 82, 464, 161);

    Label5 = label(QCoreApplication::translate("DayView", "Date"), this, "Label5", 42, 32);
    DateP = new DatePicker(this);
    DateP->setObjectName(QStringLiteral("DateP"));
    DateP->setGeometry(42, 47, 86, 21);
    DateP->setAccessibleName(QCoreApplication::translate("DayView", "Date"));

    Label4 = label(QCoreApplication::translate("DayView", "Weather"), this, "Label4", 160, 32);
    DayCB = new QComboBox(this);
    DayCB->setObjectName(QStringLiteral("DayCB"));
    DayCB->setEditable(false);
    // The list index equals the weather type code: index 0 is the blank item and code n sits at
    // index n. DayCBChange and DataSource1DataChange both rely on this.
    DayCB->addItems(WeatherTypes::dropDownItems());
    // The blank item shows a blank; a screen reader says what it means.
    DayCB->setItemData(0, QCoreApplication::translate("DayView", "No weather type"),
                       Qt::AccessibleTextRole);
    DayCB->setMaxVisibleItems(WeatherTypes::Count);
    DayCB->setGeometry(160, 47, 161, 21);
    DayCB->setAccessibleName(QCoreApplication::translate("DayView", "Weather type"));
    // Where a list's name is its current item, its label names it.
    Label4->setBuddy(DayCB);
    Label5->setBuddy(DateP);
    // A choice stores the day at once: a wheel turned on the way through the window must not.
    wheelOnlyWithFocus(DayCB);

    // Every picture gets the same geometry and starts hidden; PicUpdate shows at most one. Code n
    // is stored at index n − 1 of the 12 slots.
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
        const WeatherTypeInfo* type = WeatherTypes::find(code);
        auto* picture = new QSvgWidget(type->resource, this);
        picture->setObjectName(type->picture);
        picture->setGeometry(359, 24, 100, 54);
        picture->hide();
        picture->setAccessibleName(WeatherTypes::displayName(type->code));
        picture->setAccessibleDescription(
            QCoreApplication::translate("DayView", "Picture of the weather: %1")
                .arg(WeatherTypes::displayName(type->code)));
        Pictures[static_cast<std::size_t>(code - 1)] = picture;
    }

    Panel1 = captionStrip(QCoreApplication::translate("DayView", "Morning"), this, "Panel1", 9);
    Panel2 = captionStrip(QCoreApplication::translate("DayView", "Day"), this, "Panel2", 163);
    Panel3 = captionStrip(QCoreApplication::translate("DayView", "Evening"), this, "Panel3", 317);

    // Every bound control here uses DataSource1, so they all follow the journal table's current
    // record.
    DataSource* source = &m_store.DataSource1;
    const QString celsius = QStringLiteral("\u00b0C");
    DBEdit2 = temperatureBox(this, "DBEdit2", JournalField::Temp1, 69, source);
    lbMorning = label(celsius, this, "lbMorning", 107, 131);
    DBEdit3 = temperatureBox(this, "DBEdit3", JournalField::Temp2, 223, source);
    lbDay = label(celsius, this, "lbDay", 261, 131);
    DBEdit4 = temperatureBox(this, "DBEdit4", JournalField::Temp3, 378, source);
    DBEdit2->setAccessibleName(QCoreApplication::translate("DayView", "Morning temperature"));
    DBEdit3->setAccessibleName(QCoreApplication::translate("DayView", "Day temperature"));
    DBEdit4->setAccessibleName(QCoreApplication::translate("DayView", "Evening temperature"));
    lbEvening = label(celsius, this, "lbEvening", 416, 131);

    DBMemo1 = new DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataField(JournalField::Notering);
    DBMemo1->setDataSource(source);
    DBMemo1->setGeometry(69, 156, 346, 76);
    DBMemo1->setAccessibleName(QCoreApplication::translate("DayView", "Note"));

    // Never shown: the day view reads the record's type from its text.
    DBEdit5 = new DBEdit(GroupBox2);
    DBEdit5->setObjectName(QStringLiteral("DBEdit5"));
    DBEdit5->setDataField(JournalField::Typ);
    DBEdit5->setDataSource(source);
    DBEdit5->setGeometry(8, 8, 37, 21);
    DBEdit5->hide();

    auto arrowButton = [this](const char* name, const QString& icon, int x) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(16, 16));
        button->setGeometry(x, 248, 35, 25);
        // With NoFocus the day buttons stay out of the tab chain, and clicking them leaves the
        // focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    BitBtn1 = arrowButton("BitBtn1", QStringLiteral(":/arrows/left.svg"), 206);
    BitBtn2 = arrowButton("BitBtn2", QStringLiteral(":/arrows/right.svg"), 246);
    BitBtn1->setAccessibleName(QCoreApplication::translate("DayView", "Previous day"));
    BitBtn2->setAccessibleName(QCoreApplication::translate("DayView", "Next day"));

    // The chain runs date, type, the three temperatures, then the note.
    setTabOrder(DateP, DayCB);
    setTabOrder(DayCB, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBEdit4);
    setTabOrder(DBEdit4, DBMemo1);
}

// adjustSize runs on each label because the two unit texts may differ in width.
void DayView::setUnitText(const QString& text) {
    for (QLabel* unit : {lbMorning, lbDay, lbEvening}) {
        unit->setText(text);
        unit->adjustSize();
    }
}

// All three unit labels are always set together, so reading one is enough.
QString DayView::unitText() const {
    return lbDay->text();
}

// Only the 0→1 step disables updates and only the 1→0 step re-enables them. For example,
// DayCBChange holds (1), the DatePChange it calls holds again (2) and releases (1), and the list
// stays frozen until the outer hold ends (0).
int DayView::holdRedraw() {
    if (m_redrawHolds++ == 0)
        DayCB->setUpdatesEnabled(false);
    return m_redrawHolds;
}

void DayView::releaseRedraw() {
    if (--m_redrawHolds == 0)
        DayCB->setUpdatesEnabled(true);
}

// The result is invalid when the table is inactive or not editing. Otherwise it is the record's
// Datum if that parses. An Insert not yet dated falls back to m_newRecordDay, and an Edit with an
// unparsable date gives an invalid date.
QDate DayView::pendingDay() const {
    if (!m_journal.Active() || !m_journal.editing())
        return QDate();
    const QDate recorded = Field::dayOf(m_journal.FieldByName(JournalField::Datum).AsVariant());
    if (recorded.isValid())
        return recorded;
    return m_journal.State() == DataSetState::Insert ? m_newRecordDay : QDate();
}

void DayView::DatePChange() {
    const QDate day = DateP->date();
    // The pending day is captured before locateDay, because the catch below needs the day shown
    // before, not the one being moved to.
    const QDate pending = pendingDay();
    bool found = false;
    try {
        found = Lookups::locateDay(m_journal, day);
    } catch (...) {
        // The day shown before is still pending: the picker shows its day again, so that a
        // type chosen next cannot date that record with another day.
        if (pending.isValid())
            DateP->setDateQuietly(pending);
        throw;
    }
    // A found day goes into Edit and Delete becomes available. A missing day shows the blank type,
    // disables Delete and starts an Insert; m_newRecordDay is set only after Insert returns.
    if (found) {
        m_journal.Edit();
        emit statusTextChanged(changeableText());
        emit deleteAvailable(true);
    } else {
        emit statusTextChanged(addDataText());
        {
            const RedrawHold hold(*this);
            DayCB->setCurrentIndex(0);
        }
        emit deleteAvailable(false);
        m_journal.Insert();
        m_newRecordDay = day;
    }
}

// The picker is set quietly and the selection is run here, so it runs once and not also through
// the picker's signal.
void DayView::PreviousDay1Click() {
    DateP->setDateQuietly(DateP->date().addDays(-1));
    DatePChange();
}

void DayView::NextDay1Click() {
    DateP->setDateQuietly(DateP->date().addDays(1));
    DatePChange();
}

void DayView::DayCBChange() {
    const RedrawHold hold(*this);
    // Taken first: every field write below re-selects the list from the record.
    const int code = DayCB->currentIndex();
    // The type belongs to the picker's day: should the journal's current record be another
    // one, the day is selected first, so that no other day is changed.
    if (!m_journal.editing() && m_journal.Active() &&
        Field::dayOf(m_journal.FieldByName(JournalField::Datum).AsVariant()) != DateP->date())
        DatePChange();
    // In the Insert branch the record gets its date, type, Post and Refresh. The following
    // DatePChange then finds the day and re-enters Edit, turning Delete on. An existing record is
    // put into Edit only if it is not already there.
    const QString codeText = RegionalSettings::integerText(code);
    Field& typ = m_journal.FieldByName(JournalField::Typ);
    if (m_journal.State() == DataSetState::Insert) {
        // The day itself, not its text: a record must never be stored without its date.
        m_journal.FieldByName(JournalField::Datum).setAsVariant(DateP->date());
        typ.setEditText(codeText);
        m_journal.Post();
        m_journal.Refresh();
        // The day is now in the journal: selected again, it is shown as a kept day (its
        // status text, Delete) at once rather than when the user comes back to it.
        DatePChange();
    } else {
        if (m_journal.State() != DataSetState::Edit)
            m_journal.Edit();
        typ.setEditText(codeText);
        m_journal.Post();
    }
    // The picture follows the type code that DBEdit5 now holds.
    PicUpdate();
}

// Outside Insert the stored day is cleared, so a stale day can never date a later new record. A
// change only counts when FindField resolves its name to that very field, meaning it belongs to
// the journal table. Datum is filled only while still null, so a date already written is kept.
void DayView::dateNewRecord(const Field* changed) {
    if (m_journal.State() != DataSetState::Insert) {
        m_newRecordDay = QDate();
        return;
    }
    if (!changed || !m_newRecordDay.isValid() ||
        m_journal.FindField(changed->FieldName()) != changed)
        return;
    Field& datum = m_journal.FieldByName(JournalField::Datum);
    if (datum.IsNull())
        datum.setAsVariant(m_newRecordDay);
}

// A code that parses is selected when WeatherTypes::isKnown accepts it, or given index −1 (no
// selection) when not. An empty or non-numeric text selects the blank item 0. For example, "3"
// selects index 3.
void DayView::DataSource1DataChange(const Field* field) {
    dateNewRecord(field);
    const RedrawHold hold(*this);
    if (const std::optional<qint64> code = integerOf(DBEdit5->text()))
        DayCB->setCurrentIndex(
            WeatherTypes::isKnown(static_cast<int>(*code)) ? static_cast<int>(*code) : -1);
    else
        DayCB->setCurrentIndex(0);

    QDate day;
    if (m_journal.Active())
        day = Field::dayOf(m_journal.FieldByName(JournalField::Datum).value());
    // An inactive table or an unparsable Datum makes CurrentRecordDate today.
    m_currentRecordDate = day.isValid() ? day : Clock::today();
    PicUpdate();
}

// An unparsable code counts as 0, and since index + 1 runs 1..12 no picture shows. A code of 5
// shows only Pictures[4].
void DayView::PicUpdate() {
    const std::optional<qint64> parsed = integerOf(DBEdit5->text());
    const qint64 code = parsed ? *parsed : 0;
    for (int index = 0; index < static_cast<int>(Pictures.size()); ++index)
        Pictures[static_cast<std::size_t>(index)]->setVisible(index + 1 == code);
}

// Nothing pending returns true at once. The day for the question is taken before the commit
// attempt. A CumuletError shows its own message and any other std::exception its what() text. Yes
// and Cancel both return false with the edit kept; only Discard cancels the edit and returns true.
bool DayView::commitBeforeClosing() {
    if (!m_journal.Active() || !m_journal.editing())
        return true;
    const QDate pending = pendingDay();
    const QDate day = pending.isValid() ? pending : DateP->date();
    try {
        m_journal.CheckBrowseMode();
        return true;
    } catch (const CumuletError& error) {
        Dialogs::error(window(), error.message());
    } catch (const std::exception& error) {
        Dialogs::error(window(), QString::fromLocal8Bit(error.what()));
    }
    const QMessageBox::StandardButton answer =
        Dialogs::ask(window(),
                     QCoreApplication::translate("DayView", "Save changes to %1?")
                         .arg(RegionalSettings::current().DateText(day)),
                     QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel,
                     QMessageBox::Yes, QMessageBox::Cancel);
    if (answer != QMessageBox::Discard)
        return false;
    m_journal.Cancel();
    return true;
}

// After Delete, the picker steps back one day and forward again, so it ends on the same day. The
// second DatePChange finds no record there, which leaves a new blank Insert and Delete
// unavailable.
void DayView::Delete1Click() {
    if (!Dialogs::confirm(
            window(), QCoreApplication::translate("DayView", "Confirm"),
            QCoreApplication::translate("DayView", "Do you really want to delete this day?")))
        return;
    try {
        m_journal.Delete();
        PreviousDay1Click();
        NextDay1Click();
    } catch (const std::exception& error) {
        // The picker's day is shown again as the journal now has it, whatever the failure
        // left current, and the user learns that the day is still there; and, when even that
        // read fails, why the window may not show the file as it is.
        const auto reason = [](const std::exception& failure) {
            const CumuletError* ours = dynamic_cast<const CumuletError*>(&failure);
            return ours ? ours->message() : QString::fromLocal8Bit(failure.what());
        };
        QString message =
            QCoreApplication::translate("DayView", "The day %1 could not be deleted. %2")
                .arg(RegionalSettings::current().DateText(DateP->date()), reason(error));
        // A failing refresh or reselect adds its own reason to the message. Either way a single
        // CumuletError carrying the whole message is thrown.
        try {
            m_journal.Refresh();
            DatePChange();
        } catch (const std::exception& reread) {
            message += QLatin1Char(' ') + reason(reread);
        }
        throw CumuletError(message);
    }
}

} // namespace cumulet
