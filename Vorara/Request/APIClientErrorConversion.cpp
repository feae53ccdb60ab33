#include "Vorara/Request/APIClientErrorConversion.h"

namespace vorara {

networking::APIClientError apiClientError(std::exception_ptr error) {
  return networking::APIClientError::apiClientError(std::move(error));
}

} // namespace vorara
