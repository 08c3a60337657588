/*
 * Links a table to the controls shown from it: a source registers with its table, and each link
 * registers in its source's list so events reach it. notify sends an event to every link first,
 * then to OnDataChange. Either side's destructor unhooks the other, so no pointer outlives its
 * object.
 */
#include "core/DataSource.h"

#include "core/Table.h"

#include <algorithm>

namespace cumulet {

DataLink::~DataLink() {
    setDataSource(nullptr);
}

void DataLink::setDataSource(DataSource* source) {
    if (m_source == source)
        return;
    if (m_source) {
        auto& links = m_source->m_links;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    m_source = source;
    if (m_source)
        m_source->m_links.push_back(this);
}

Table* DataLink::table() const {
    return m_source ? m_source->DataSet() : nullptr;
}

DataSource::DataSource(Table* table) {
    setDataSet(table);
}

DataSource::~DataSource() {
    setDataSet(nullptr);
    // Cleared directly instead of through setDataSource, which would erase from the list this loop
    // walks.
    for (DataLink* link : m_links)
        link->m_source = nullptr;
}

void DataSource::setDataSet(Table* table) {
    if (m_table == table)
        return;
    if (m_table)
        m_table->removeDataSource(this);
    m_table = table;
    if (m_table)
        m_table->addDataSource(this);
}

bool DataSource::holdsTypedText() const {
    return std::any_of(m_links.begin(), m_links.end(),
                       [](const DataLink* link) { return link->holdsTypedText(); });
}

void DataSource::updateData() {
    // A copy, because a link's handler may bind or unbind links while the loop runs.
    const std::vector<DataLink*> links = m_links;
    for (DataLink* link : links)
        link->updateData();
}

void DataSource::notify(DataEvent event, const Field* field) {
    const std::vector<DataLink*> links = m_links;
    for (DataLink* link : links) {
        // A link unbound by an earlier link's handler during this loop gets no event.
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end())
            link->dataEvent(event, field);
    }
    // Closing (ActiveChanged) reaches the links but not OnDataChange.
    if (event != DataEvent::ActiveChanged && OnDataChange)
        OnDataChange(field);
}

} // namespace cumulet
