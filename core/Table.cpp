#include "Table.h"

#include "Connection.h"
#include "DataSource.h"
#include "Errors.h"
#include "RegionalSettings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The family of a declared SQLite column type, as the dataset sees it.
std::optional<FieldType> typeOfDeclaration(const QString& declared) {
    const QString type = declared.toUpper();
    if (type.contains(QStringLiteral("DATE")) || type.contains(QStringLiteral("TIME")))
        return FieldType::Date;
    if (type.contains(QStringLiteral("SMALLINT")))
        return FieldType::SmallInt;
    if (type.contains(QStringLiteral("INT")))
        return FieldType::Integer;
    if (type.contains(QStringLiteral("DOUBLE")) || type.contains(QStringLiteral("REAL")) ||
        type.contains(QStringLiteral("FLOA")))
        return FieldType::Float;
    if (type.contains(QStringLiteral("TEXT")) || type.contains(QStringLiteral("CHAR")) ||
        type.contains(QStringLiteral("CLOB")))
        return FieldType::Memo;
    return std::nullopt;
}

bool isIntegerType(FieldType type) {
    return type == FieldType::SmallInt || type == FieldType::Integer;
}

bool sameFamily(FieldType a, FieldType b) {
    return a == b || (isIntegerType(a) && isIntegerType(b));
}

QString typeName(FieldType type) {
    switch (type) {
    case FieldType::Date:
        return QStringLiteral("DATETIME");
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
        return QStringLiteral("DOUBLE");
    case FieldType::Memo:
    case FieldType::String:
        return QStringLiteral("TEXT");
    }
    return QString();
}

// "YYYY-MM-DD" with an optional " HH:MM:SS" (or "T"), as the journal stores dates.
QVariant parseStoredDate(const QString& text) {
    auto digit = [&](qsizetype i) { return text[i].unicode() - '0'; };
    auto isDigitAt = [&](qsizetype i) {
        return text[i].unicode() >= '0' && text[i].unicode() <= '9';
    };
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return QVariant();
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isDigitAt(i))
            return QVariant();
    }
    const QDate date(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3),
                     digit(5) * 10 + digit(6), digit(8) * 10 + digit(9));
    if (!date.isValid())
        return QVariant();
    if (text.size() == 10)
        return date;
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!time.isValid() || time == QTime(0, 0))
        return date;
    return QDateTime(date, time, Qt::UTC);
}

double numberOf(const QVariant& value) {
    return value.toDouble();
}

qint64 momentOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        return dt.date().toJulianDay() * 86400 + dt.time().msecsSinceStartOfDay() / 1000;
    }
    return value.toDate().toJulianDay() * 86400;
}

} // namespace

Table::Table(Connection& connection, QString tableName, std::vector<FieldDef> declaredFields)
    : m_connection(connection)
    , m_tableName(std::move(tableName))
    , m_declared(std::move(declaredFields)) {
    if (!m_declared.empty()) {
        // Declared fields exist before opening, so callers can bind to them at once.
        for (const FieldDef& def : m_declared) {
            const int index = static_cast<int>(m_fields.size());
            m_fields.push_back(std::unique_ptr<Field>(new Field(*this, def, index)));
            m_fieldIndex.insert(def.name.toUpper(), index);
            m_fieldIndexExact.insert(def.name, index);
        }
    }
}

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
    const std::vector<DataSource*> sources = m_sources;
    for (DataSource* source : sources)
        source->notify(event, field);
}

void Table::updateLinks() {
    const std::vector<DataSource*> sources = m_sources;
    for (DataSource* source : sources)
        source->updateData();
}

void Table::requireActive() const {
    if (m_state == DataSetState::Inactive)
        throw CumuletError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---- opening and reading ----

void Table::validateAndBuildFields() {
    QSqlQuery info(m_connection.database());
    info.setForwardOnly(true);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_tableName))))
        m_connection.fail(info.lastError());
    std::vector<std::pair<QString, QString>> columns; // name, declared type
    while (info.next())
        columns.emplace_back(info.value(1).toString(), info.value(2).toString());
    if (info.lastError().isValid())
        m_connection.fail(info.lastError());
    if (columns.empty())
        throw DatabaseError(QStringLiteral("The database '%1' has no table '%2'.")
                                .arg(m_connection.filePath(), m_tableName));

    if (m_declared.empty()) {
        m_fields.clear();
        m_fieldIndex.clear();
        m_fieldIndexExact.clear();
        for (const auto& [name, declared] : columns) {
            const FieldDef def{name, typeOfDeclaration(declared).value_or(FieldType::Memo), false};
            const int index = static_cast<int>(m_fields.size());
            m_fields.push_back(std::unique_ptr<Field>(new Field(*this, def, index)));
            m_fieldIndex.insert(name.toUpper(), index);
            m_fieldIndexExact.insert(name, index);
        }
    } else {
        for (const FieldDef& def : m_declared) {
            if (def.calculated)
                continue;
            const auto column = std::find_if(columns.begin(), columns.end(), [&](const auto& c) {
                return c.first.compare(def.name, Qt::CaseInsensitive) == 0;
            });
            if (column == columns.end())
                throw DatabaseError(QStringLiteral("The table '%1' in '%2' has no field '%3'.")
                                        .arg(m_tableName, m_connection.filePath(), def.name));
            const std::optional<FieldType> type = typeOfDeclaration(column->second);
            if (!type || !sameFamily(*type, def.type))
                throw DatabaseError(
                    QStringLiteral("The field '%1' of table '%2' in '%3' is of type '%4', "
                                   "not %5.")
                        .arg(def.name, m_tableName, m_connection.filePath(),
                             column->second.isEmpty() ? QStringLiteral("none") : column->second,
                             typeName(def.type)));
        }
    }
    m_storedFields.clear();
    m_dayField = -1;
    for (const auto& field : m_fields) {
        if (field->Calculated())
            continue;
        m_storedFields.push_back(field->index());
        if (m_dayField < 0 && field->DataType() == FieldType::Date)
            m_dayField = field->index();
    }
    m_nullRecord.assign(m_fields.size(), QVariant());
}

QVariant Table::fromDatabase(FieldType type, const QVariant& value) const {
    if (value.isNull())
        return QVariant();
    switch (type) {
    case FieldType::Date:
        if (value.typeId() == QMetaType::QString)
            return parseStoredDate(value.toString());
        if (value.typeId() == QMetaType::QDate)
            return value;
        if (value.typeId() == QMetaType::QDateTime)
            return parseStoredDate(value.toDateTime().toString(Qt::ISODate));
        return QVariant();
    case FieldType::SmallInt:
    case FieldType::Integer: {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok)
            return static_cast<int>(number);
        const double real = value.toDouble(&ok);
        return ok && std::isfinite(real) ? QVariant(static_cast<int>(real)) : QVariant();
    }
    case FieldType::Float: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case FieldType::Memo:
    case FieldType::String:
        return value.toString();
    }
    return QVariant();
}

QVariant Table::toDatabase(FieldType type, const QVariant& value) {
    if (value.isNull()) {
        switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
            return QVariant(QMetaType::fromType<int>());
        case FieldType::Float:
            return QVariant(QMetaType::fromType<double>());
        default:
            return QVariant(QMetaType::fromType<QString>());
        }
    }
    if (type == FieldType::Date) {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    }
    if (value.typeId() == QMetaType::QString) {
        // The engine takes U+FEFF or U+FFFE at the start of a bound text as a byte-order
        // mark: it drops the first and reads a text beginning with the second byte-swapped.
        // A mark of its own in front, which the engine drops, keeps the text as it is.
        const QString text = value.toString();
        if (text.startsWith(QChar(0xFEFF)) || text.startsWith(QChar(0xFFFE)))
            return QString(QChar(0xFEFF) + text);
    }
    return value;
}

void Table::calculate(std::vector<QVariant>& values) {
    if (!OnCalcFields)
        return;
    for (const auto& field : m_fields) {
        if (field->Calculated())
            values[static_cast<std::size_t>(field->index())] = QVariant();
    }
    std::vector<QVariant>* previous = m_callbackRow;
    const bool wasInCalc = m_inCalc;
    m_callbackRow = &values;
    m_inCalc = true;
    try {
        OnCalcFields(*this);
    } catch (...) {
        m_callbackRow = previous;
        m_inCalc = wasInCalc;
        throw;
    }
    m_callbackRow = previous;
    m_inCalc = wasInCalc;
}

void Table::loadRows() {
    QStringList columns;
    for (int index : m_storedFields)
        columns << quoted(m_fields[static_cast<std::size_t>(index)]->FieldName());
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2")
                      .arg(columns.join(QStringLiteral(", ")), quoted(m_tableName));
    // Without a sort the records come in ascending date order.
    if (m_dayField >= 0)
        sql += QStringLiteral(" ORDER BY %1, rowid").arg(quoted(fieldAt(m_dayField).FieldName()));
    else
        sql += QStringLiteral(" ORDER BY rowid");

    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    if (!query.exec(sql))
        m_connection.fail(query.lastError());

    std::deque<Row> rows;
    while (query.next()) {
        Row row;
        row.rowid = query.value(0).toLongLong();
        row.values.assign(m_fields.size(), QVariant());
        for (std::size_t i = 0; i < m_storedFields.size(); ++i) {
            const int index = m_storedFields[i];
            row.values[static_cast<std::size_t>(index)] =
                fromDatabase(m_fields[static_cast<std::size_t>(index)]->DataType(),
                             query.value(static_cast<int>(i) + 1));
        }
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid())
        m_connection.fail(query.lastError());
    for (Row& row : rows)
        calculate(row.values);

    m_rows = std::move(rows);
    clearDayIndex();
    for (int id = 0; id < static_cast<int>(m_rows.size()); ++id)
        indexDay(id);
    rebuildOrder();
}

void Table::Open() {
    if (Active())
        return;
    m_connection.open();
    validateAndBuildFields();
    loadRows();
    m_state = DataSetState::Browse;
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
    m_statements.clear();
    m_rows.clear();
    m_order.clear();
    m_view.clear();
    m_viewPos.clear();
    clearDayIndex();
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

void Table::clearDayIndex() {
    m_dayBase = 0;
    m_dayFirst.clear();
    m_moreDays.clear();
}

void Table::indexDay(int id) {
    if (m_dayField < 0)
        return;
    const QDate day = Field::dayOf(
        m_rows[static_cast<std::size_t>(id)].values[static_cast<std::size_t>(m_dayField)]);
    if (!day.isValid())
        return;
    const qint64 julian = day.toJulianDay();
    if (m_dayFirst.empty())
        m_dayBase = julian;
    if (julian < m_dayBase) {
        m_dayFirst.insert(m_dayFirst.begin(), static_cast<std::size_t>(m_dayBase - julian), -1);
        m_dayBase = julian;
    }
    const auto slot = static_cast<std::size_t>(julian - m_dayBase);
    if (slot >= m_dayFirst.size())
        m_dayFirst.resize(slot + 1, -1);
    if (m_dayFirst[slot] < 0)
        m_dayFirst[slot] = id;
    else
        m_moreDays[julian].append(id);
}

void Table::unindexDay(int id) {
    if (m_dayField < 0)
        return;
    const QDate day = Field::dayOf(
        m_rows[static_cast<std::size_t>(id)].values[static_cast<std::size_t>(m_dayField)]);
    if (!day.isValid())
        return;
    const qint64 julian = day.toJulianDay();
    if (julian < m_dayBase || julian - m_dayBase >= static_cast<qint64>(m_dayFirst.size()))
        return;
    int& first = m_dayFirst[static_cast<std::size_t>(julian - m_dayBase)];
    auto more = m_moreDays.find(julian);
    if (first == id) {
        first = -1;
        if (more != m_moreDays.end()) {
            first = more->front();
            more->remove(0);
        }
    } else if (more != m_moreDays.end()) {
        for (qsizetype i = 0; i < more->size(); ++i) {
            if (more->at(i) == id) {
                more->remove(i);
                break;
            }
        }
    }
    if (more != m_moreDays.end() && more->isEmpty())
        m_moreDays.erase(more);
}

void Table::rebuildOrder() {
    m_order.clear();
    m_order.reserve(m_rows.size());
    for (int id = 0; id < static_cast<int>(m_rows.size()); ++id) {
        if (m_rows[static_cast<std::size_t>(id)].alive)
            m_order.push_back(id);
    }
    // Ids grow with the order as read (appended rows come last), so m_order is in that
    // order already and only a sort has to move anything.
    auto row = [this](int id) -> const Row& { return m_rows[static_cast<std::size_t>(id)]; };
    const bool textKey = std::any_of(m_sortKeys.begin(), m_sortKeys.end(), [this](const auto& key) {
        const FieldType type = m_fields[static_cast<std::size_t>(key.first)]->DataType();
        return type == FieldType::Memo || type == FieldType::String;
    });
    if (!m_sortKeys.empty() && !textKey) {
        // Numbers and dates are read out of their variants once: comparing variants over and
        // over costs most of a sort of a long journal.
        const std::size_t width = m_sortKeys.size();
        std::vector<double> keys(m_rows.size() * width);
        std::vector<char> nulls(m_rows.size() * width);
        for (int id : m_order) {
            for (std::size_t k = 0; k < width; ++k) {
                const auto& [field, descending] = m_sortKeys[k];
                const QVariant& value = row(id).values[static_cast<std::size_t>(field)];
                const std::size_t at = static_cast<std::size_t>(id) * width + k;
                nulls[at] = value.isNull();
                if (nulls[at])
                    continue;
                const double key =
                    m_fields[static_cast<std::size_t>(field)]->DataType() == FieldType::Date
                        ? static_cast<double>(momentOf(value))
                        : numberOf(value);
                // Nulls stay first whatever the direction.
                keys[at] = descending ? -key : key;
            }
        }
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const std::size_t at = static_cast<std::size_t>(a) * width;
            const std::size_t bt = static_cast<std::size_t>(b) * width;
            for (std::size_t k = 0; k < width; ++k) {
                if (nulls[at + k] || nulls[bt + k]) {
                    if (nulls[at + k] != nulls[bt + k])
                        return nulls[at + k] != 0;
                    continue;
                }
                if (keys[at + k] != keys[bt + k])
                    return keys[at + k] < keys[bt + k];
            }
            return false;
        });
    } else if (!m_sortKeys.empty()) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            for (const auto& [field, descending] : m_sortKeys) {
                const QVariant& x = row(a).values[static_cast<std::size_t>(field)];
                const QVariant& y = row(b).values[static_cast<std::size_t>(field)];
                const bool xNull = x.isNull();
                const bool yNull = y.isNull();
                int cmp = 0;
                if (xNull || yNull) {
                    cmp = xNull == yNull ? 0 : (xNull ? -1 : 1);
                } else {
                    switch (m_fields[static_cast<std::size_t>(field)]->DataType()) {
                    case FieldType::Date: {
                        const qint64 mx = momentOf(x);
                        const qint64 my = momentOf(y);
                        cmp = mx < my ? -1 : (mx > my ? 1 : 0);
                        break;
                    }
                    case FieldType::SmallInt:
                    case FieldType::Integer:
                    case FieldType::Float: {
                        const double nx = numberOf(x);
                        const double ny = numberOf(y);
                        cmp = nx < ny ? -1 : (nx > ny ? 1 : 0);
                        break;
                    }
                    case FieldType::Memo:
                    case FieldType::String:
                        cmp = QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive);
                        break;
                    }
                    // Nulls stay first whatever the direction.
                    if (descending)
                        cmp = -cmp;
                }
                if (cmp != 0)
                    return cmp < 0;
            }
            return false;
        });
    }
    rebuildView();
}

void Table::rebuildView() {
    m_view.clear();
    m_viewPos.assign(m_rows.size(), -1);
    if (m_filtered && OnFilterRecord) {
        std::vector<QVariant>* previous = m_callbackRow;
        for (int id : m_order) {
            m_callbackRow = &m_rows[static_cast<std::size_t>(id)].values;
            bool accepted = false;
            try {
                accepted = OnFilterRecord(*this);
            } catch (...) {
                accepted = false;
            }
            if (accepted)
                m_view.push_back(id);
        }
        m_callbackRow = previous;
    } else {
        m_view = m_order;
    }
    for (int pos = 0; pos < static_cast<int>(m_view.size()); ++pos)
        m_viewPos[static_cast<std::size_t>(m_view[static_cast<std::size_t>(pos)])] = pos;
}

int Table::currentId() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_view.size()))
        return -1;
    return m_view[static_cast<std::size_t>(m_current)];
}

void Table::setCurrentId(int id, int fallbackPosition) {
    if (m_view.empty()) {
        m_current = -1;
        m_eof = m_bof = true;
        return;
    }
    if (id >= 0 && id < static_cast<int>(m_viewPos.size()) &&
        m_viewPos[static_cast<std::size_t>(id)] >= 0) {
        m_current = m_viewPos[static_cast<std::size_t>(id)];
    } else {
        m_current = std::clamp(fallbackPosition, 0, static_cast<int>(m_view.size()) - 1);
    }
    m_eof = m_bof = false;
}

void Table::setSort(const QString& sort) {
    requireActive();
    std::vector<std::pair<int, bool>> keys;
    const QString trimmed = sort.trimmed();
    if (!trimmed.isEmpty()) {
        for (const QString& part : trimmed.split(QLatin1Char(','))) {
            const QStringList words = part.simplified().split(QLatin1Char(' '));
            const Field* field = words.isEmpty() ? nullptr : FindField(words[0]);
            const bool directionOk =
                words.size() == 1 ||
                (words.size() == 2 &&
                 (words[1].compare(QStringLiteral("ASC"), Qt::CaseInsensitive) == 0 ||
                  words[1].compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0));
            if (!field || !directionOk)
                throw CumuletError(QStringLiteral("Invalid sort order '%1'").arg(sort));
            const bool descending = words.size() == 2 && words[1].compare(QStringLiteral("DESC"),
                                                                          Qt::CaseInsensitive) == 0;
            keys.emplace_back(field->index(), descending);
        }
    }
    CheckBrowseMode();
    const int id = currentId();
    m_sort = sort;
    m_sortKeys = std::move(keys);
    rebuildOrder();
    setCurrentId(id, 0);
    notify(DataEvent::DataSetChanged, nullptr);
}

void Table::setFiltered(bool filtered) {
    if (!Active()) {
        m_filtered = filtered;
        return;
    }
    CheckBrowseMode();
    m_filtered = filtered;
    rebuildView();
    setCurrentId(-1, 0);
    notify(DataEvent::DataSetChanged, nullptr);
}

// ---- the commit rule and editing ----

void Table::CheckBrowseMode() {
    if (!editing())
        return;
    updateLinks();
    if (m_modified)
        Post();
    else
        Cancel();
}

void Table::Insert() {
    requireActive();
    CheckBrowseMode();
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
    if (m_view.empty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    m_buffer = m_rows[static_cast<std::size_t>(currentId())].values;
    m_changed.assign(m_fields.size(), false);
    m_modified = false;
    m_state = DataSetState::Edit;
    notify(DataEvent::RecordChanged, nullptr);
}

void Table::Post() {
    updateLinks();
    if (!editing())
        throw CumuletError(QStringLiteral("Dataset not in edit or insert mode"));

    if (m_state == DataSetState::Insert) {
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
            query.bindValue(position++, toDatabase(fieldAt(index).DataType(),
                                                   m_buffer[static_cast<std::size_t>(index)]));
        if (!query.exec())
            m_connection.fail(query.lastError());

        Row row;
        row.rowid = query.lastInsertId().toLongLong();
        row.values = m_buffer;
        m_rows.push_back(std::move(row));
        const int id = static_cast<int>(m_rows.size()) - 1;
        indexDay(id);
        m_order.push_back(id);
        m_view.push_back(id);
        m_viewPos.push_back(static_cast<int>(m_view.size()) - 1);
        m_current = static_cast<int>(m_view.size()) - 1;
        m_state = DataSetState::Browse;
        m_modified = false;
        m_eof = m_bof = false;
        notify(DataEvent::DataSetChanged, nullptr);
        return;
    }

    const int id = currentId();
    Row& row = m_rows[static_cast<std::size_t>(id)];
    // Only the changed columns are written, so a value this program cannot read
    // (or another program's change to another column) is never overwritten.
    std::vector<int> written;
    QByteArray key("U");
    for (int index : m_storedFields) {
        if (m_changed[static_cast<std::size_t>(index)]) {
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
            query.bindValue(position++, toDatabase(fieldAt(index).DataType(),
                                                   m_buffer[static_cast<std::size_t>(index)]));
        query.bindValue(position, row.rowid);
        if (!query.exec())
            m_connection.fail(query.lastError());
    }
    unindexDay(id);
    row.values = m_buffer;
    indexDay(id);
    m_state = DataSetState::Browse;
    m_modified = false;
    notify(DataEvent::RecordChanged, nullptr);
}

QSqlQuery& Table::statement(const QByteArray& key, const std::function<QString()>& sql) {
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
    m_eof = m_view.empty();
    m_bof = m_view.empty();
    notify(DataEvent::RecordChanged, nullptr);
}

void Table::Delete() {
    requireActive();
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (m_view.empty())
        throw CumuletError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    const int id = currentId();
    QSqlQuery query(m_connection.database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_tableName)));
    query.addBindValue(m_rows[static_cast<std::size_t>(id)].rowid);
    if (!query.exec())
        m_connection.fail(query.lastError());

    unindexDay(id);
    m_rows[static_cast<std::size_t>(id)].alive = false;
    m_order.erase(std::find(m_order.begin(), m_order.end(), id));
    const int position = m_current;
    m_view.erase(m_view.begin() + position);
    m_viewPos[static_cast<std::size_t>(id)] = -1;
    for (std::size_t pos = static_cast<std::size_t>(position); pos < m_view.size(); ++pos)
        m_viewPos[static_cast<std::size_t>(m_view[pos])] = static_cast<int>(pos);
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
    const qint64 rowid = id >= 0 ? m_rows[static_cast<std::size_t>(id)].rowid : -1;
    const int position = m_current;
    loadRows();
    int newId = -1;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (m_rows[static_cast<std::size_t>(i)].rowid == rowid) {
            newId = i;
            break;
        }
    }
    setCurrentId(newId, position);
    notify(DataEvent::DataSetChanged, nullptr);
}

// ---- moving ----

void Table::First() {
    requireActive();
    CheckBrowseMode();
    m_current = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    notify(DataEvent::RecordMoved, nullptr);
}

void Table::Last() {
    requireActive();
    CheckBrowseMode();
    m_current = static_cast<int>(m_view.size()) - 1;
    m_eof = true;
    m_bof = m_view.empty();
    notify(DataEvent::RecordMoved, nullptr);
}

void Table::Next() {
    requireActive();
    CheckBrowseMode();
    if (m_current + 1 < static_cast<int>(m_view.size())) {
        ++m_current;
        m_eof = m_bof = false;
        notify(DataEvent::RecordMoved, nullptr);
    } else {
        m_eof = true;
    }
}

void Table::Prior() {
    requireActive();
    CheckBrowseMode();
    if (m_current > 0) {
        --m_current;
        m_eof = m_bof = false;
        notify(DataEvent::RecordMoved, nullptr);
    } else {
        m_bof = true;
    }
}

void Table::MoveTo(int row) {
    requireActive();
    CheckBrowseMode();
    if (row < 0 || row >= static_cast<int>(m_view.size()))
        return;
    m_current = row;
    m_eof = m_bof = false;
    notify(DataEvent::RecordMoved, nullptr);
}

// ---- lookup ----

int Table::findDate(const QDateTime& key, bool wholeDay) const {
    const qint64 julian = key.date().toJulianDay();
    if (julian < m_dayBase || julian - m_dayBase >= static_cast<qint64>(m_dayFirst.size()))
        return -1;
    int best = -1;
    auto consider = [&](int id) {
        const int pos = m_viewPos[static_cast<std::size_t>(id)];
        if (pos < 0 || (best >= 0 && pos >= best))
            return;
        const QVariant& value =
            m_rows[static_cast<std::size_t>(id)].values[static_cast<std::size_t>(m_dayField)];
        if (!wholeDay && momentOf(value) != momentOf(QVariant(key)))
            return;
        best = pos;
    };
    const int first = m_dayFirst[static_cast<std::size_t>(julian - m_dayBase)];
    if (first < 0)
        return -1;
    consider(first);
    if (!m_moreDays.isEmpty()) {
        const auto more = m_moreDays.constFind(julian);
        if (more != m_moreDays.constEnd()) {
            for (int id : *more)
                consider(id);
        }
    }
    return best;
}

bool Table::Locate(const QString& fieldName, const QString& key, LocateOption option) {
    requireActive();
    CheckBrowseMode();
    int found = -1;
    try {
        const Field* field = FindField(fieldName);
        if (!field)
            return false;
        const auto column = static_cast<std::size_t>(field->index());
        auto matchesAt = [&](auto&& predicate) {
            for (int pos = 0; pos < static_cast<int>(m_view.size()); ++pos) {
                if (predicate(
                        m_rows[static_cast<std::size_t>(m_view[static_cast<std::size_t>(pos)])]
                            .values[column]))
                    return pos;
            }
            return -1;
        };
        switch (field->DataType()) {
        case FieldType::Date: {
            const std::optional<QDateTime> wanted = RegionalSettings::current().parseDateTime(key);
            if (!wanted)
                return false;
            const bool wholeDay = wanted->time() == QTime(0, 0);
            if (field->index() == m_dayField) {
                found = findDate(*wanted, wholeDay);
            } else {
                found = matchesAt([&](const QVariant& v) {
                    return !v.isNull() && (wholeDay ? Field::dayOf(v) == wanted->date()
                                                    : momentOf(v) == momentOf(QVariant(*wanted)));
                });
            }
            break;
        }
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Float: {
            const std::optional<double> wanted = RegionalSettings::current().parseFloat(key);
            if (!wanted)
                return false;
            found = matchesAt(
                [&](const QVariant& v) { return !v.isNull() && v.toDouble() == *wanted; });
            break;
        }
        case FieldType::Memo:
        case FieldType::String:
            found = matchesAt([&](const QVariant& v) {
                const QString text = v.toString();
                return option == LocateOption::Partial ? text.startsWith(key) : text == key;
            });
            break;
        }
    } catch (const std::exception&) {
        return false;
    }
    if (found < 0)
        return false;
    m_current = found;
    m_eof = m_bof = false;
    notify(DataEvent::RecordMoved, nullptr);
    return true;
}

bool Table::LocateDay(const QString& fieldName, QDate day) {
    requireActive();
    CheckBrowseMode();
    const Field* field = FindField(fieldName);
    if (!field || field->DataType() != FieldType::Date || !day.isValid())
        return false;
    int found = -1;
    if (field->index() == m_dayField) {
        found = findDate(QDateTime(day, QTime(0, 0), Qt::UTC), true);
    } else {
        const auto column = static_cast<std::size_t>(field->index());
        for (int pos = 0; pos < static_cast<int>(m_view.size()) && found < 0; ++pos) {
            const QVariant& value =
                m_rows[static_cast<std::size_t>(m_view[static_cast<std::size_t>(pos)])]
                    .values[column];
            if (!value.isNull() && Field::dayOf(value) == day)
                found = pos;
        }
    }
    if (found < 0)
        return false;
    m_current = found;
    m_eof = m_bof = false;
    notify(DataEvent::RecordMoved, nullptr);
    return true;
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
        return m_fields[static_cast<std::size_t>(*exact)].get();
    const auto it = m_fieldIndex.constFind(name.toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields[static_cast<std::size_t>(*it)].get();
}

const QVariant& Table::valueAt(int row, int fieldIndex) const {
    return m_rows[static_cast<std::size_t>(m_view[static_cast<std::size_t>(row)])]
        .values[static_cast<std::size_t>(fieldIndex)];
}

QString Table::textAt(int row, int fieldIndex) const {
    return Field::textOf(fieldAt(fieldIndex).DataType(), valueAt(row, fieldIndex),
                         RegionalSettings::current());
}

const std::vector<QVariant>& Table::activeValues() const {
    if (m_callbackRow)
        return *m_callbackRow;
    if (editing())
        return m_buffer;
    const int id = currentId();
    return id >= 0 ? m_rows[static_cast<std::size_t>(id)].values : m_nullRecord;
}

std::vector<QVariant>* Table::writableValues(const Field& field) {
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
    if (field.Calculated())
        return;
    m_changed[static_cast<std::size_t>(field.index())] = true;
    m_modified = true;
    calculate(m_buffer);
    notify(DataEvent::RecordChanged, &field);
}

} // namespace cumulet
