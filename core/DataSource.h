#pragma once

#include <functional>
#include <vector>

namespace cumulet {

class Table;
class Field;
class DataSource;

// What changed in a table, for the controls that show it.
enum class DataEvent {
    ActiveChanged,  // opened or closed
    DataSetChanged, // records added, removed, re-read, re-ordered or filtered
    RecordMoved,    // another record became current
    RecordChanged,  // the current record's values or state changed
};

// A control bound to a data source.
class DataLink {
public:
    DataLink() = default;
    virtual ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    Table* table() const;

    // Hands over text the control still holds, before the table commits or posts.
    virtual void updateData() {}
    // Whether the control holds typed text that it has not handed over yet.
    virtual bool holdsTypedText() const { return false; }
    // Shows the table's new state; runs before the data source's OnDataChange handler.
    virtual void dataEvent(DataEvent event, const Field* field) = 0;

private:
    friend class DataSource;
    DataSource* m_source = nullptr;
};

// Connects a table to its bound controls and to one data change handler.
class DataSource {
public:
    explicit DataSource(Table* table = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    Table* DataSet() const { return m_table; }
    void setDataSet(Table* table);
    // Whether a bound control holds typed text that it has not handed over yet.
    bool holdsTypedText() const;

    // Raised after every change but closing; field is the changed field, if one did.
    std::function<void(const Field*)> OnDataChange;

private:
    friend class DataLink;
    friend class Table;
    void updateData();
    void notify(DataEvent event, const Field* field);

    Table* m_table = nullptr;
    std::vector<DataLink*> m_links;
};

} // namespace cumulet
