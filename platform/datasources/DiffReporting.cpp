#include "platform/datasources/TableViewSectionedAnimatedDataSource.h"

#include <cstdio>

namespace datasources::detail {

void reportDiffFailure(const std::exception& error) {
  std::fprintf(stderr, "sectioned data source: %s; reloading the table instead\n", error.what());
}

} // namespace datasources::detail
