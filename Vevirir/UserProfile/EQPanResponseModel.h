// The user's PAN and personal contact details, and the texts the profile screen shows for them. Read leniently:
// anything missing or of another shape leaves its field absent and never fails the reply.
#pragma once

#include <optional>
#include <string>

namespace foundation {
class SingleValueDecodingContainer;
} // namespace foundation

namespace vevirir {

struct EQPanResponseModel {
  /// "panNumber" from the top level; "mobile", "dob", "gender" and "email" from the object under "personal".
  static EQPanResponseModel decode(foundation::SingleValueDecodingContainer& c);

  /// The first six characters masked with "*"; "-" when absent.
  std::string getDisplayPan() const;
  /// A space before the fourth and before the seventh character; "--- --- ----" when absent.
  std::string getDisplayMobile() const;
  /// As sent; "-- -- --" when absent.
  std::string getDisplayDob() const;
  /// As sent; "-" when absent.
  std::string getDisplayGender() const;
  /// As sent; "_" when absent.
  std::string getDisplayEmail() const;

  std::optional<std::string> panNumber;
  std::optional<std::string> mobile;
  std::optional<std::string> dob;
  std::optional<std::string> gender;
  std::optional<std::string> email;
};

} // namespace vevirir
