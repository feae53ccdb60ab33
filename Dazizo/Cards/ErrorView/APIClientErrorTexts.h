// The title and illustration the kit shows for a failed request.
#pragma once

#include "platform/networking/APIClientError.h"
#include "platform/ui/Image.h"

#include <string>

namespace dazizo::api_client_error {

/// "Request timed out", "Slow or No Internet Connection", or "Oops! Something went wrong" for any other error.
std::string getTitle(const networking::APIClientError& error);
/// The no-internet illustration for a time-out or a missing connection, the generic one otherwise.
ui::Image getImage(const networking::APIClientError& error);

} // namespace dazizo::api_client_error
