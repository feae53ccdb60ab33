// The signed-in user's profile, and the rules by which the user is addressed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vorara {

struct UserPersonalDetails {
  std::optional<std::string> email;
  std::optional<std::int64_t> userId;
  std::optional<std::string> mobileNumber;
  std::optional<std::string> firstName;
  std::optional<std::string> displayName;
  std::optional<std::string> lastName;
  std::optional<std::string> countryCode;
  std::optional<std::string> displayPicLocation;

  UserPersonalDetails() = default;
  /// Note the order: last name before display name. An absent last name is stored as the empty text.
  UserPersonalDetails(std::optional<std::string> email, std::optional<std::int64_t> userId,
                      std::optional<std::string> mobileNumber, std::optional<std::string> firstName,
                      std::optional<std::string> lastName, std::optional<std::string> displayName,
                      std::optional<std::string> countryCode, std::optional<std::string> displayPicLocation);

  /// Decoding keeps an absent last name absent.
  static UserPersonalDetails decode(foundation::KeyedDecodingContainer& c);
  bool operator==(const UserPersonalDetails&) const = default;

  /// The display name capitalised when it has any non-blank character; else first and last name capitalised;
  /// else "Hello Investor!".
  std::string getName() const;
  /// The first name capitalised; without one, `getName()`.
  std::string getFirstName() const;
  /// The last name capitalised, or the empty text.
  std::string getLastName() const;
};

} // namespace vorara
