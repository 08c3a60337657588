/*
 * Keeps one database table in memory as a navigable, editable dataset and writes each post
 * straight back through the connection. All rows live in m_rows under a stable id. m_asRead keeps
 * the reading order, m_order the live rows after sorting, and m_view the subset the filter
 * accepts; m_viewPos maps an id back to its view position, the unit m_current counts in. Edits go
 * to m_buffer with per-column change flags until Post writes them through prepared statements
 * cached by key, and each state change is announced to the registered data sources. A day index
 * (m_days, m_rowDays) finds records by the date in the day field, and it decides whether a new
 * record's day must first be looked up in the database.
 */
#include "core/Table.h"

#include "core/Connection.h"
#include "core/DataSource.h"
#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/SortOrder.h"
#include "core/SqlValues.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace cumulet {

using sqlvalues::quoted;

Table::Table(Connection& connection, QString tableName, std::vector<FieldDef> declaredFields)
    : m_connection(connection)
    , m_tableName(std::move(tableName))
    , m_declared(std::move(declaredFields)) {
    if (!m_declared.empty()) {
        // Declared fields exist before opening, so callers can bind to them at once.
        for (const FieldDef& def : m_declared) {
            // A field's index is its position in m_fields; the exact-name and upper-cased-name
            // maps both store that index.
            const int index = static_cast<int>(m_fields.size());
            m_fields.push_back(std::unique_ptr<Field>(new Field(*this, def, index)));
            m_fieldIndex.insert(def.name.toUpper(), index);
            m_fieldIndexExact.insert(def.name, index);
        }
    }
}

// Each registered source's table pointer is cleared, so none keeps pointing at this table once it
// is destroyed.
Table::~Table() {
    for (DataSource* source : m_sources)
        source->m_table = nullptr;
}

void Table::addDataSource(DataSource* source) {
    m_sources.push_back(source);
}

void Table::removeDataSource(DataSource* source) {
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

void Table::notify(DataEvent event, const Field* field) {
    // Sources are iterated over a copy, because a handler may add or remove sources and so change
    // m_sources during the loop.
    const std::vector<DataSource*> sources = m_sources;
    for (DataSource* source : sources)
        source->notify(event, field);
}

void Table::updateLinks() {
    // Post and CheckBrowseMode call this before they judge the buffer, so each source gets its
    // updateData call first.
    const std::vector<DataSource*> sources = m_sources;
    for (DataSource* source : sources)
        source->updateData();
}

void Table::requireActive() const {
    if (m_state == DataSetState::Inactive)
        throw CumuletError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---- opening and reading ----

void Table::calculate(std::vector<QVariant>& values) {
    // Without an OnCalcFields handler, calculated fields keep whatever values they already hold.
    if (!OnCalcFields)
        return;
    // Calculated columns are nulled first, so a value the handler does not set this time cannot
    // linger from an earlier calculation.
    for (const auto& field : m_fields) {
        if (field->Calculated())
            values[column(field->index())] = QVariant();
    }
    // While the handler runs, activeValues reads and writableValues writes go to this row; both
    // rollbacks restore the previous state even if the handler throws.
    const QScopedValueRollback callbackRow(m_callbackRow, &values);
    const QScopedValueRollback inCalc(m_inCalc, true);
    OnCalcFields(*this);
}

void Table::Open() {
    if (Active())
        return;
    // The order is required: the connection opens before the fields are checked against it, and
    // rows load only after the fields they fill are built.
    m_connection.open();
    validateAndBuildFields();
    loadRows();
    m_state = DataSetState::Browse;
    // An empty table opens with no current record and both BOF and EOF set.
    m_current = m_view.empty() ? -1 : 0;
    m_eof = m_view.empty();
    m_bof = true;
    m_modified = false;
    notify(DataEvent::DataSetChanged, nullptr);
}

void Table::Close() {
    if (!Active())
        return;
    m_state = DataSetState::Inactive;
    // Cached prepared statements are dropped along with the rows, so reopening prepares them
    // again.
    m_statements.clear();
    m_rows.clear();
    m_asRead.clear();
    m_posted.clear();
    m_order.clear();
    m_view.clear();
    m_viewPos.clear();
    m_days.clear();
    m_rowDays.clear();
    m_buffer.clear();
    m_changed.clear();
    m_modified = false;
    m_current = -1;
    m_eof = m_bof = true;
    notify(DataEvent::ActiveChanged, nullptr);
}

void Table::setActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

// ---- order, filter and the day index ----

void Table::indexDay(int id) {
    const QDate day = dayOfRow(id);
    m_days.add(day, id);
    // When an id beyond its end is indexed, as after appending a row, m_rowDays grows to cover
    // every row and pads the new slots with NoDay.
    if (static_cast<std::size_t>(id) >= m_rowDays.size())
        m_rowDays.resize(m_rows.size(), NoDay);
    m_rowDays[static_cast<std::size_t>(id)] = day.isValid() ? day.toJulianDay() : NoDay;
}

QDate Table::recordDay() const {
    // Inside a filter callback m_callbackId names the row, and its cached Julian day is used
    // instead of reading the field value.
    if (m_callbackId >= 0) {
        const qint64 day = m_rowDays[static_cast<std::size_t>(m_callbackId)];
        return day == NoDay ? QDate() : QDate::fromJulianDay(day);
    }
    return m_dayField >= 0 ? Field::dayOf(activeValues()[column(m_dayField)]) : QDate();
}

QDate Table::dayOfRow(int id) const {
    return m_dayField < 0 ? QDate() : Field::dayOf(row(id).values[column(m_dayField)]);
}

void Table::rebuildOrder() {
    m_order.clear();
    m_order.reserve(m_rows.size());
    // Rows marked dead by Delete are skipped; ids keep their meaning because m_rows is not shrunk
    // here.
    for (int id : m_asRead) {
        if (row(id).alive)
            m_order.push_back(id);
    }
    // m_order is in the order as read (appended rows come last), and only a sort has to move
    // anything.
    if (m_sortKeys.empty()) {
        rebuildView();
        return;
    }
    std::vector<FieldType> types;
    types.reserve(m_fields.size());
    for (const auto& field : m_fields)
        types.push_back(field->DataType());
    // values is indexed by row id, matching the ids in m_order that sortRows reorders.
    std::vector<const std::vector<QVariant>*> values;
    values.reserve(m_rows.size());
    for (const Row& each : m_rows)
        values.push_back(&each.values);
    sortRows(m_order, m_sortKeys, types, values);
    rebuildView();
}

void Table::rebuildView() {
    m_view.clear();
    // Every id starts with no view position, so rows the filter rejects stay at -1.
    m_viewPos.assign(m_rows.size(), -1);
    if (m_filtered && OnFilterRecord) {
        // Each row in turn becomes the callback row, so the filter handler reads its fields
        // through activeValues; a handler that throws simply rejects that row.
        std::vector<QVariant>* previous = m_callbackRow;
        const QScopedValueRollback callbackId(m_callbackId);
        for (int id : m_order) {
            m_callbackRow = &row(id).values;
            m_callbackId = id;
            bool accepted = false;
            try {
                accepted = OnFilterRecord(*this);
            } catch (...) {
                accepted = false;
            }
            if (accepted)
                m_view.push_back(id);
        }
        // m_callbackRow is restored by hand here, while the rollback restores m_callbackId.
        m_callbackRow = previous;
    } else {
        m_view = m_order;
    }
    for (int pos = 0; pos < static_cast<int>(m_view.size()); ++pos)
        setViewPosition(idAt(pos), pos);
}

int Table::currentId() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_view.size()))
        return -1;
    return idAt(m_current);
}

// Keeps the same record when it is still visible; otherwise fallbackPosition is clamped into
// range, so with five visible rows a fallback of 7 lands on position 4.
void Table::setCurrentId(int id, int fallbackPosition) {
    if (m_view.empty()) {
        m_current = -1;
        m_eof = m_bof = true;
        return;
    }
    if (id >= 0 && id < static_cast<int>(m_viewPos.size()) && viewPosition(id) >= 0) {
        m_current = viewPosition(id);
    } else {
        m_current = std::clamp(fallbackPosition, 0, static_cast<int>(m_view.size()) - 1);
    }
    m_eof = m_bof = false;
}

void Table::setSort(const QString& sort) {
    requireActive();
    // The text is parsed before any state changes, so an invalid order throws and leaves the
    // current sort and any edit untouched.
    std::optional<std::vector<SortKey>> keys = parseSortOrder(sort, [this](const QString& name) {
        const Field* field = FindField(name);
        return field ? field->index() : -1;
    });
    if (!keys)
        throw CumuletError(QStringLiteral("Invalid sort order '%1'").arg(sort));
    // A pending edit is posted or cancelled before rows move. The current record is then followed
    // by id to its new place, or the cursor goes to the first row if that record is no longer
    // visible.
    CheckBrowseMode();
    const int id = currentId();
    m_sort = sort;
    m_sortKeys = std::move(*keys);
    rebuildOrder();
    setCurrentId(id, 0);
    notify(DataEvent::DataSetChanged, nullptr);
}

void Table::setFiltered(bool filtered) {
    // While the table is closed, only the flag is recorded.
    if (!Active()) {
        m_filtered = filtered;
        return;
    }
    CheckBrowseMode();
    m_filtered = filtered;
    // Filtering changes only which rows are visible, not their order, so the view is rebuilt
    // without re-sorting and the cursor goes to the first row.
    rebuildView();
    setCurrentId(-1, 0);
    notify(DataEvent::DataSetChanged, nullptr);
}

// ---- the commit rule and editing ----

void Table::CheckBrowseMode() {
    if (!editing())
        return;
    updateLinks();
    // An insert whose content fields are all empty is cancelled even when modified, so a blank new
    // row never becomes a stored record.
    if (m_modified && !(m_state == DataSetState::Insert && holdsNoContent()))
        Post();
    else
        Cancel();
}

bool Table::changedElsewhere() {
    // The connection's data version moves when another connection writes; m_seenVersion is the
    // version recorded at the last read.
    return Active() && m_connection.dataVersion() != m_seenVersion;
}

bool Table::changedOnlyByPosts() {
    // changesMade must also match the count recorded after this table's own last write, so any
    // other write on this connection forces a full reload in Refresh.
    return !changedElsewhere() && m_connection.changesMade() == m_seenChanges;
}

bool Table::holdsNoContent() const {
    // Returns true only when content fields exist and each is null or blank; with no content
    // fields at all, a record is never treated as empty.
    bool hasContentFields = false;
    for (const auto& field : m_fields) {
        if (!field->isContent())
            continue;
        hasContentFields = true;
        const QVariant& value = m_buffer[column(field->index())];
        if (value.isNull())
            continue;
        // A note of blanks says nothing either.
        if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
            continue;
        return false;
    }
    return hasContentFields;
}

void Table::Insert() {
    requireActive();
    CheckBrowseMode();
    // The new record starts as the null record with no column marked changed. m_modified stays
    // false after the calculation, so CheckBrowseMode cancels an insert the user never touched.
    m_buffer = m_nullRecord;
    m_changed.assign(m_fields.size(), false);
    calculate(m_buffer);
    m_modified = false;
    m_state = DataSetState::Insert;
    m_eof = m_bof = false;
    notify(DataEvent::RecordChanged, nullptr);
}

void Table::Edit() {
    requireActive();
    if (editing())
        return;
    // Editing an empty view starts an insert instead.
    if (m_view.empty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    m_buffer = row(currentId()).values;
    m_changed.assign(m_fields.size(), false);
    m_modified = false;
    m_state = DataSetState::Edit;
    notify(DataEvent::RecordChanged, nullptr);
}

void Table::Post() {
    // The sources' updateData runs before the state check, even when the table is not editing.
    updateLinks();
    if (!editing())
        throw CumuletError(QStringLiteral("Dataset not in edit or insert mode"));

    if (m_state == DataSetState::Insert) {
        // A day already in the in-memory index, or no valid day at all, is inserted directly. Only
        // a valid day unknown in memory goes through postNewDay's check against the database.
        const QDate day = m_dayField >= 0 ? Field::dayOf(m_buffer[column(m_dayField)]) : QDate();
        bool known = false;
        m_days.forEachOn(day, [&known](int) { known = true; });
        if (day.isValid() && !known)
            postNewDay(day);
        else
            appendPosted(insertRow());
        return;
    }

    const int id = currentId();
    Row& posted = row(id);
    // Only the changed columns are written, so a value this program cannot read
    // (or another program's change to another column) is never overwritten.
    std::vector<int> written;
    // The key names the set of changed columns, e.g. "U0,2," when fields 0 and 2 changed, so each
    // combination gets its own cached UPDATE with matching placeholders.
    QByteArray key("U");
    for (int index : m_storedFields) {
        if (m_changed[column(index)]) {
            written.push_back(index);
            key.append(QByteArray::number(index)).append(',');
        }
    }
    if (!written.empty()) {
        QSqlQuery& query = statement(key, [&] {
            QStringList assignments;
            for (int index : written)
                assignments << quoted(fieldAt(index).FieldName()) + QStringLiteral(" = ?");
            return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                .arg(quoted(m_tableName), assignments.join(QStringLiteral(", ")));
        });
        int position = 0;
        for (int index : written)
            query.bindValue(position++, sqlvalues::toDatabase(fieldAt(index).DataType(),
                                                              m_buffer[column(index)]));
        // The rowid is bound last, matching the WHERE placeholder that follows the SET list.
        query.bindValue(position, posted.rowid);
        if (!query.exec())
            m_connection.fail(query.lastError());
        if (query.numRowsAffected() == 0) {
            // Another program removed the record meanwhile: what the user changed is kept as
            // a record of its own rather than lost.
            m_days.remove(dayOfRow(id), id);
            posted.alive = false;
            const qint64 rowid = insertRow();
            posted.rowid = rowid;
            posted.alive = true;
            indexDay(id);
        }
    }
    // The buffer replaces the row and the row's day index entry is renewed with it. The row keeps
    // its place in the order and the view and is not re-sorted until the order is rebuilt.
    m_days.remove(dayOfRow(id), id);
    posted.values = m_buffer;
    indexDay(id);
    // m_posted and m_seenChanges mark this write as the table's own, so a later Refresh can take
    // the cheaper path.
    m_posted.push_back(id);
    m_seenChanges = m_connection.changesMade();
    m_state = DataSetState::Browse;
    m_modified = false;
    notify(DataEvent::RecordChanged, nullptr);
}

qint64 Table::insertRow() {
    // Every stored field is written, changed or not, in m_storedFields order; the statement is
    // prepared once under the key I.
    QSqlQuery& query = statement(QByteArrayLiteral("I"), [this] {
        QStringList columns;
        QStringList marks;
        for (int index : m_storedFields) {
            columns << quoted(fieldAt(index).FieldName());
            marks << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(m_tableName), columns.join(QStringLiteral(", ")),
                 marks.join(QStringLiteral(", ")));
    });
    int position = 0;
    for (int index : m_storedFields)
        query.bindValue(position++,
                        sqlvalues::toDatabase(fieldAt(index).DataType(), m_buffer[column(index)]));
    if (!query.exec())
        m_connection.fail(query.lastError());
    // lastInsertId gives the new record's rowid, which Row keeps for later updates and deletes.
    return query.lastInsertId().toLongLong();
}

// A new record goes to the end of the order and the view whatever the sort or filter, and becomes
// current.
void Table::appendPosted(qint64 rowid) {
    Row row;
    row.rowid = rowid;
    row.values = m_buffer;
    m_rows.push_back(std::move(row));
    const int id = static_cast<int>(m_rows.size()) - 1;
    m_asRead.push_back(id);
    m_posted.push_back(id);
    m_seenChanges = m_connection.changesMade();
    indexDay(id);
    m_order.push_back(id);
    m_view.push_back(id);
    m_viewPos.push_back(static_cast<int>(m_view.size()) - 1);
    m_current = static_cast<int>(m_view.size()) - 1;
    m_state = DataSetState::Browse;
    m_modified = false;
    m_eof = m_bof = false;
    notify(DataEvent::DataSetChanged, nullptr);
}

void Table::postNewDay(QDate day) {
    // The lookup and the write are one transaction, so that no other program can store the
    // day between them.
    const bool own = !m_connection.inTransaction();
    if (own)
        m_connection.beginTransaction();
    auto undo = qScopeGuard([this, own] {
        if (!own)
            return;
        try {
            m_connection.rollbackTransaction();
        } catch (const CumuletError&) {
            // The engine ends a failed transaction itself.
        }
    });
    const QString dayField = quoted(fieldAt(m_dayField).FieldName());
    // Stored dates are text, so the range from the day up to the next day catches both the bare
    // day and any time on it. The day's text followed by a time sorts after the day alone and
    // before the next day's text. The earliest such record is taken.
    QSqlQuery& find = statement(QByteArrayLiteral("D"), [&] {
        return QStringLiteral("SELECT rowid FROM %1 WHERE %2 >= ? AND %2 < ? ORDER BY %2, rowid "
                              "LIMIT 1")
            .arg(quoted(m_tableName), dayField);
    });
    find.bindValue(0, sqlvalues::toDatabase(FieldType::Date, day));
    find.bindValue(1, sqlvalues::toDatabase(FieldType::Date, day.addDays(1)));
    if (!find.exec())
        m_connection.fail(find.lastError());
    const qint64 stored = find.next() ? find.value(0).toLongLong() : -1;
    // finish ends the cached lookup's result set before the insert or update runs in the same
    // transaction.
    find.finish();
    // Nothing is stored for the day: insert, commit, then dismiss the guard so no rollback
    // follows.
    if (stored < 0) {
        const qint64 rowid = insertRow();
        if (own)
            m_connection.commitTransaction();
        undo.dismiss();
        appendPosted(rowid);
        return;
    }

    // Another program stored the day since it was looked up: that record takes what the user
    // gave this one, and the day keeps one record.
    std::vector<int> written;
    // The day field is left out, since the stored record already has that day.
    for (int index : m_storedFields) {
        if (m_changed[column(index)] && index != m_dayField)
            written.push_back(index);
    }
    if (!written.empty()) {
        QStringList assignments;
        for (int index : written)
            assignments << quoted(fieldAt(index).FieldName()) + QStringLiteral(" = ?");
        // This UPDATE is prepared fresh on each call rather than taken from the statement cache.
        QSqlQuery update(m_connection.database());
        if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(quoted(m_tableName), assignments.join(QStringLiteral(", ")))))
            m_connection.fail(update.lastError());
        int position = 0;
        for (int index : written)
            update.bindValue(position++, sqlvalues::toDatabase(fieldAt(index).DataType(),
                                                               m_buffer[column(index)]));
        update.bindValue(position, stored);
        if (!update.exec())
            m_connection.fail(update.lastError());
    }
    if (own)
        m_connection.commitTransaction();
    undo.dismiss();
    // All rows are reloaded so the merged record appears with its stored values. The cursor then
    // moves to it by rowid, or to the first row if it is not found.
    loadRows();
    int id = -1;
    for (int each = 0; each < static_cast<int>(m_rows.size()); ++each) {
        if (row(each).rowid == stored) {
            id = each;
            break;
        }
    }
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_changed.clear();
    m_modified = false;
    setCurrentId(id, 0);
    notify(DataEvent::DataSetChanged, nullptr);
}

QSqlQuery& Table::statement(const QByteArray& key, const std::function<QString()>& sql) {
    // The query lives on the heap, so the returned reference stays valid when later keys are
    // added; sql runs only the first time a key is seen.
    std::shared_ptr<QSqlQuery>& query = m_statements[key];
    if (!query) {
        auto prepared = std::make_shared<QSqlQuery>(m_connection.database());
        if (!prepared->prepare(sql()))
            m_connection.fail(prepared->lastError());
        query = std::move(prepared);
    }
    return *query;
}

void Table::Cancel() {
    if (!editing())
        return;
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_changed.clear();
    m_modified = false;
    // BOF and EOF are set only for an empty view, as in browsing with a current record.
    m_eof = m_view.empty();
    m_bof = m_view.empty();
    notify(DataEvent::RecordChanged, nullptr);
}

void Table::Delete() {
    requireActive();
    // Deleting during an insert discards the unposted record without touching the database.
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (m_view.empty())
        throw CumuletError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    const int id = currentId();
    QSqlQuery query(m_connection.database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_tableName)));
    query.addBindValue(row(id).rowid);
    if (!query.exec())
        m_connection.fail(query.lastError());

    // An Edit in progress is dropped along with the record. The row leaves the day index and is
    // marked dead, but its slot in m_rows stays so other ids keep their meaning.
    m_days.remove(dayOfRow(id), id);
    row(id).alive = false;
    m_seenChanges = m_connection.changesMade();
    m_order.erase(std::find(m_order.begin(), m_order.end(), id));
    const int position = m_current;
    m_view.erase(m_view.begin() + position);
    setViewPosition(id, -1);
    // Only positions from the removed one onward shift down by one. Deleting position 2 makes the
    // old position 3 current; deleting position 4 of five leaves four rows, and the fallback
    // clamps the cursor to 3.
    for (int pos = position; pos < static_cast<int>(m_view.size()); ++pos)
        setViewPosition(idAt(pos), pos);
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_changed.clear();
    m_modified = false;
    setCurrentId(-1, position);
    notify(DataEvent::DataSetChanged, nullptr);
}

void Table::Refresh() {
    requireActive();
    CheckBrowseMode();
    const int id = currentId();
    const qint64 rowid = id >= 0 ? row(id).rowid : -1;
    const int position = m_current;
    // When only this table's own posts changed the database, refreshPosted runs instead of a full
    // reload, and the current record is kept if it is still alive.
    if (changedOnlyByPosts()) {
        refreshPosted();
        setCurrentId(id >= 0 && row(id).alive ? id : -1, position);
        notify(DataEvent::DataSetChanged, nullptr);
        return;
    }
    loadRows();
    // After loadRows the current record is found again by rowid; if it is gone, its old position
    // is used, clamped into range.
    int newId = -1;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (row(i).rowid == rowid) {
            newId = i;
            break;
        }
    }
    setCurrentId(newId, position);
    notify(DataEvent::DataSetChanged, nullptr);
}

// ---- fields ----

Field& Table::FieldByName(const QString& name) {
    Field* field = FindField(name);
    if (!field)
        throw CumuletError(QStringLiteral("%1: Field '%2' not found").arg(m_tableName, name));
    return *field;
}

Field* Table::FindField(const QString& name) const {
    // Callers name fields as declared; only other spellings pay for the upper-casing.
    if (const auto exact = m_fieldIndexExact.constFind(name); exact != m_fieldIndexExact.constEnd())
        return &fieldAt(*exact);
    // Any other spelling matches without regard to case through the upper-cased map.
    const auto it = m_fieldIndex.constFind(name.toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : &fieldAt(*it);
}

// row is a view position here, so valueAt follows both the sort and the filter.
const QVariant& Table::valueAt(int row, int fieldIndex) const {
    return this->row(idAt(row)).values[column(fieldIndex)];
}

// position counts in m_order, which is sorted but not filtered.
const QVariant& Table::storedValueAt(int position, int fieldIndex) const {
    return row(m_order[static_cast<std::size_t>(position)]).values[column(fieldIndex)];
}

QString Table::textAt(int row, int fieldIndex) const {
    return Field::textOf(fieldAt(fieldIndex).DataType(), valueAt(row, fieldIndex),
                         RegionalSettings::current());
}

const std::vector<QVariant>& Table::activeValues() const {
    // Precedence: the row of a running callback, then the edit buffer, then the current record,
    // then the null record for an empty view.
    if (m_callbackRow)
        return *m_callbackRow;
    if (editing())
        return m_buffer;
    const int id = currentId();
    return id >= 0 ? row(id).values : m_nullRecord;
}

std::vector<QVariant>* Table::writableValues(const Field& field) {
    // A calculated field takes writes only from inside OnCalcFields, and they go into the row
    // being calculated.
    if (field.Calculated()) {
        if (m_inCalc && m_callbackRow)
            return m_callbackRow;
        throw CumuletError(QStringLiteral("Field '%1' cannot be modified").arg(field.FieldName()));
    }
    if (!editing())
        throw CumuletError(QStringLiteral("Dataset not in edit or insert mode"));
    return &m_buffer;
}

void Table::fieldChanged(Field& field) {
    // A write to a calculated field neither marks the record modified nor starts another
    // calculation.
    if (field.Calculated())
        return;
    m_changed[column(field.index())] = true;
    m_modified = true;
    // Every change to any other field recalculates, so calculated values keep following the
    // buffer.
    calculate(m_buffer);
    notify(DataEvent::RecordChanged, &field);
}

} // namespace cumulet
