// The user's profile (picture and names) and the account-opening form data (the codes of the stocks and demat
// account). Every field may be absent; a value of the wrong JSON type fails the whole reply.
#pragma once

#include "platform/networking/APIClientError.h"

#include <optional>
#include <string>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

struct EQUserProfileResponseModel {
  EQUserProfileResponseModel() = default;
  EQUserProfileResponseModel(std::optional<std::string> displayPicLocation, std::optional<std::string> displayName,
                             std::optional<std::string> firstName, std::optional<std::string> lastName)
      : displayPicLocation(std::move(displayPicLocation)), displayName(std::move(displayName)),
        firstName(std::move(firstName)), lastName(std::move(lastName)) {}
  static EQUserProfileResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// The name the user is greeted with: the display name as stored when it holds more than white space; else
  /// first and last name joined by a space (the last name alone without a first name), each word capitalised;
  /// else "Hello Investor!".
  std::string getName() const;

  /// The profile picture's address.
  std::optional<std::string> displayPicLocation;
  std::optional<std::string> displayName;
  std::optional<std::string> firstName;
  std::optional<std::string> lastName;
};

/// The codes under which the stocks account is known to the exchanges and the depository.
struct EQProfileData {
  EQProfileData() = default;
  EQProfileData(std::optional<std::string> ucc, std::optional<std::string> boid, std::optional<std::string> dpid,
                std::optional<std::string> clientId)
      : ucc(std::move(ucc)), boid(std::move(boid)), dpid(std::move(dpid)), clientId(std::move(clientId)) {}
  static EQProfileData decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::string> ucc;
  /// The BO ID, shown as the demat account number.
  std::optional<std::string> boid;
  /// The depository participant id.
  std::optional<std::string> dpid;
  std::optional<std::string> clientId;
};

struct EQProfileError {
  EQProfileError() = default;
  EQProfileError(std::optional<std::string> message, std::optional<std::string> code)
      : message(std::move(message)), code(std::move(code)) {}
  static EQProfileError decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::string> message;
  /// Text, never a number.
  std::optional<std::string> code;
};

/// The reply to the form-data call, read without the envelope; decodes whatever `success` says. Its error
/// description is the error's message.
struct EQProfileResponseModel : networking::LocalizedError {
  EQProfileResponseModel() = default;
  EQProfileResponseModel(std::optional<EQProfileData> data, std::optional<EQProfileError> error,
                         std::optional<bool> success)
      : data(std::move(data)), error(std::move(error)), success(success) {}
  static EQProfileResponseModel decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::string> errorDescription() const override;

  std::optional<EQProfileData> data;
  std::optional<EQProfileError> error;
  std::optional<bool> success;
};

} // namespace vevirir
