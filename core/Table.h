#pragma once

#include "core/DataSource.h"
#include "core/DayIndex.h"
#include "core/Field.h"
#include "core/SortOrder.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace cumulet {

class Connection;
class DataSource;
class EngineStatement;
class RegionalSettings;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { Exact, Partial };

// A client-side dataset over one SQL table: the rows are read into memory when it opens,
// one record is current, and pending changes reach the database only through Post, which
// every committing operation runs through the commit rule. No value ever becomes SQL text.
class Table {
public:
    // declaredFields empty: the fields are taken from the database on opening.
    Table(Connection& connection, QString tableName, std::vector<FieldDef> declaredFields = {});
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const QString& tableName() const { return m_tableName; }
    Connection& connection() const { return m_connection; }

    // Opens the connection if needed and reads the rows; the first record becomes current.
    // Throws DatabaseError when the table or a declared field is missing or of another type.
    void Open();
    // Opens the connection and checks the table and its declared fields as Open does, without
    // reading a row: for bulk work straight on the database. Does nothing while open.
    void checkStructure();
    // Drops any pending change; nothing is posted.
    void Close();
    void setActive(bool active);
    bool Active() const { return m_state != DataSetState::Inactive; }
    DataSetState State() const { return m_state; }
    bool editing() const {
        return m_state == DataSetState::Edit || m_state == DataSetState::Insert;
    }
    // Whether another connection, of this program or another one, has committed a change to
    // the table's file since the rows were read. Throws DatabaseError.
    bool changedElsewhere();
    // True once a field was written since Edit or Insert began.
    bool Modified() const { return m_modified; }

    // The commit rule: posts a pending record that has a changed field, drops one that has
    // none, and drops a new record whose content fields (FieldDef::content) are all empty:
    // a value typed and cleared again leaves no record behind. Throws what Post throws.
    void CheckBrowseMode();

    // Commits, then makes the first matching record current. Failures of the search are
    // "not found"; failures of the commit are thrown.
    bool Locate(const QString& fieldName, const QString& key, LocateOption option);
    // Commits, then makes the first record of that calendar day current, whatever its time of
    // day: a lookup by day that no text form stands between (an import that reads its dates
    // in another order than the system's).
    bool LocateDay(const QString& fieldName, QDate day);
    void Insert();
    void Edit();
    // Throws CumuletError in Browse; DatabaseError when the engine refuses (state kept).
    void Post();
    void Cancel();
    // In Insert acts as Cancel; throws on an empty table.
    void Delete();
    // Commits, then reads the rows again; the current record stays current. When no other
    // connection has changed the file since the rows were read, only the records this table
    // posted meanwhile are read again and put in their place: the same rows, at once.
    void Refresh();
    void First();
    void Prior();
    void Next();
    void Last();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_view.empty(); }

    // Throws CumuletError for a name the table does not have.
    Field& FieldByName(const QString& name);
    Field* FindField(const QString& name) const;
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    Field& fieldAt(int index) const { return *m_fields[static_cast<std::size_t>(index)]; }

    // Re-orders by "Field ASC[, Field ASC…]" (DESC allowed): stable, nulls first, current kept.
    // The filter is evaluated again. An empty text restores the order as opened.
    // Throws CumuletError for any other text.
    void setSort(const QString& sort);
    const QString& Sort() const { return m_sort; }

    // The calendar day of the active record's first date field (invalid when it has none):
    // during a filter pass read from the day index, without touching the record.
    QDate recordDay() const;

    // While filtered, only records that OnFilterRecord accepts are visible.
    void setFiltered(bool filtered);
    bool Filtered() const { return m_filtered; }
    // Called with the table positioned on the candidate record.
    std::function<bool(Table&)> OnFilterRecord;
    // Called per record when read and after each field change while editing, calculated
    // fields cleared beforehand.
    std::function<void(Table&)> OnCalcFields;

    // Visible records and the current one's position among them (-1 when none).
    int RecordCount() const { return static_cast<int>(m_view.size()); }
    int RecNo() const { return m_current; }
    // Commits, then makes the visible record at row current.
    void MoveTo(int row);
    // A visible record's value without moving (row 0..RecordCount()-1).
    const QVariant& valueAt(int row, int fieldIndex) const;
    QString textAt(int row, int fieldIndex) const;
    // Every stored record whatever the filter, in the current order (position
    // 0..storedCount()-1), without moving the current record: for readers of the whole journal
    // such as the search, which must not depend on the List mode's range.
    int storedCount() const { return static_cast<int>(m_order.size()); }
    const QVariant& storedValueAt(int position, int fieldIndex) const;

private:
    friend class Field;
    friend class DataSource;

    struct Row {
        qint64 rowid = 0;
        bool alive = true;
        std::vector<QVariant> values;
    };

    void requireActive() const;
    void addDataSource(DataSource* source);
    void removeDataSource(DataSource* source);
    void notify(DataEvent event, const Field* field);
    void updateLinks();

    void validateAndBuildFields();
    void loadRows();
    // The columns a row is read with, "rowid" first, and the row's values from a statement on
    // such a row.
    QString selectedColumns() const;
    void readValues(Row& row, const EngineStatement& statement) const;
    // Refresh when only this table changed the file: the posted rows are read back and put in
    // the order as read.
    void refreshPosted();
    // Whether the file is as the rows read and this table's posts since left it: no other
    // connection committed a change, and no one else wrote through this one (a bulk import
    // does).
    bool changedOnlyByPosts();
    // Whether row a comes before row b in the order as read (by date, then rowid).
    bool readBefore(int a, int b) const;
    void calculate(std::vector<QVariant>& values);
    void rebuildOrder();
    void rebuildView();
    // The calendar day of a row's date field; invalid when it has none.
    QDate dayOfRow(int id) const;
    // Enters a row's day in the day index and in m_rowDays.
    void indexDay(int id);
    int currentId() const;
    void setCurrentId(int id, int fallbackPosition);
    int findDate(const QDateTime& key, bool wholeDay) const;

    const std::vector<QVariant>& activeValues() const;
    std::vector<QVariant>* writableValues(const Field& field);

    // The row store by id, the visible order by position, and a field's slot in a row.
    Row& row(int id) { return m_rows[static_cast<std::size_t>(id)]; }
    const Row& row(int id) const { return m_rows[static_cast<std::size_t>(id)]; }
    int idAt(int position) const { return m_view[static_cast<std::size_t>(position)]; }
    int viewPosition(int id) const { return m_viewPos[static_cast<std::size_t>(id)]; }
    void setViewPosition(int id, int position) {
        m_viewPos[static_cast<std::size_t>(id)] = position;
    }
    static std::size_t column(int fieldIndex) { return static_cast<std::size_t>(fieldIndex); }
    void fieldChanged(Field& field);
    // Writes the pending record as a new row; returns its rowid.
    qint64 insertRow();
    // The pending record, written as rowid, becomes a row of the table and current.
    void appendPosted(qint64 rowid);
    // Posts a new record of a day that the table has no record of: inserted, or, when the
    // file has one by now, written into that one.
    void postNewDay(QDate day);
    // Whether the pending record has content fields and all of them are empty.
    bool holdsNoContent() const;
    // A statement of constant text (values are bound), made by sql() and prepared once per
    // key while the table is open: an import posts one record per line.
    QSqlQuery& statement(const QByteArray& key, const std::function<QString()>& sql);

    Connection& m_connection;
    QString m_tableName;
    std::vector<FieldDef> m_declared;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_fieldIndex; // by upper-case name
    QHash<QString, int> m_fieldIndexExact;
    std::vector<int> m_storedFields;

    std::deque<Row> m_rows;
    std::vector<int> m_asRead;  // every row in the order as read; posted rows appended
    std::vector<int> m_posted;  // rows posted since the rows were read
    std::vector<int> m_order;   // alive rows in the current sort order
    std::vector<int> m_view;    // the visible part of m_order
    std::vector<int> m_viewPos; // per row: position in m_view, or -1
    DayIndex m_days;            // by the first date field, m_dayField
    static constexpr qint64 NoDay = std::numeric_limits<qint64>::min();
    std::vector<qint64> m_rowDays; // per row: the Julian day of m_dayField, or NoDay
    int m_callbackId = -1;         // the row a filter pass is on
    int m_dayField = -1;

    DataSetState m_state = DataSetState::Inactive;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_changed;
    bool m_modified = false;
    qint64 m_seenVersion = 0;
    qint64 m_seenChanges = 0; // the connection's changesMade() after this table's last write
    std::vector<QVariant>* m_callbackRow = nullptr;
    bool m_inCalc = false;

    QString m_sort;
    std::vector<SortKey> m_sortKeys;
    bool m_filtered = false;

    std::vector<DataSource*> m_sources;
    QHash<QByteArray, std::shared_ptr<QSqlQuery>> m_statements;
    std::vector<QVariant> m_nullRecord;
};

} // namespace cumulet
