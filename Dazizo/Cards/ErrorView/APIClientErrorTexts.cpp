#include "Dazizo/Cards/ErrorView/APIClientErrorTexts.h"

#include "Dazizo/Assets/ZMUIKit.h"

namespace dazizo::api_client_error {

using Kind = networking::APIClientError::Kind;

std::string getTitle(const networking::APIClientError& error) {
  switch (error.kind()) {
  case Kind::requestTimedOut:
    return "Request timed out";
  case Kind::noInternetConnection:
    return "Slow or No Internet Connection";
  default:
    return "Oops! Something went wrong";
  }
}

ui::Image getImage(const networking::APIClientError& error) {
  switch (error.kind()) {
  case Kind::requestTimedOut:
  case Kind::noInternetConnection:
    return kit_image::noInternet();
  default:
    return kit_image::genericError();
  }
}

} // namespace dazizo::api_client_error
