// Binding a stream of section lists to a table through a sectioned data source.
#pragma once

#include "platform/rx/Rx.h"
#include "platform/ui/TableView.h"

namespace datasources {

/// Makes `dataSource` the table's data source and returns the binder that shows each list it receives through
/// `dataSource->apply(table, list)`. The binder keeps the data source alive (the table holds it weakly), so it
/// lives as long as the subscription: `sections.drive(datasources::items(table, dataSource))`.
template <class DataSource>
rx::Binder<std::vector<typename DataSource::Section>> items(const std::shared_ptr<ui::TableView>& table,
                                                            const std::shared_ptr<DataSource>& dataSource) {
  table->dataSource = dataSource;
  return rx::Binder<std::vector<typename DataSource::Section>>(
      table, [dataSource](ui::TableView& t, const std::vector<typename DataSource::Section>& sections) {
        dataSource->apply(t, sections);
        t.layoutIfNeeded();
      });
}

} // namespace datasources
