// Replies that several API families share.
#pragma once

#include "platform/networking/APIClientError.h"
#include "platform/networking/APIClientResponseModel.h"

#include <optional>
#include <string>

namespace foundation {
class KeyedDecodingContainer;
class SingleValueDecodingContainer;
} // namespace foundation

namespace vevirir {

/// The payload of a call whose answer carries nothing the app reads: it decodes from any JSON value.
struct EmptyResponseModel : networking::SelfInitializable {
  EmptyResponseModel() = default;
  static EmptyResponseModel decode(foundation::SingleValueDecodingContainer& c);
};

/// A status reply: status, message and error code. Also an error value whose description is the message.
struct BaseDerirudivResponseModel : networking::LocalizedError {
  BaseDerirudivResponseModel() = default;
  BaseDerirudivResponseModel(std::optional<std::string> status, std::optional<std::string> message,
                             std::optional<std::string> errorCode)
      : status(std::move(status)), message(std::move(message)), errorCode(std::move(errorCode)) {}

  static BaseDerirudivResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// The status, upper-cased, is "SUCCESS".
  bool isSuccess() const;
  std::optional<std::string> errorDescription() const override { return message; }

  std::optional<std::string> status;
  std::optional<std::string> message;
  std::optional<std::string> errorCode;
};

namespace response_status {
/// Unicode upper-casing, nothing trimmed: "success" and "Success" count, " SUCCESS" does not.
bool isSuccess(const std::optional<std::string>& status);
} // namespace response_status

} // namespace vevirir
