// The reply to placing or modifying an order, decoded from the whole body (no envelope).
#pragma once

#include "platform/networking/APIClientError.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

/// One order the call touched, with the order-management system's error code for it.
struct OrderResponse {
  OrderResponse() = default;
  OrderResponse(std::optional<std::string> orderNo, std::optional<std::string> omsErrorCode)
      : orderNo(std::move(orderNo)), omsErrorCode(std::move(omsErrorCode)) {}

  static OrderResponse decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;

  std::optional<std::string> orderNo;
  std::optional<std::string> omsErrorCode;

  friend bool operator==(const OrderResponse&, const OrderResponse&) = default;
};

class OrderResponseModel : public networking::LocalizedError {
public:
  OrderResponseModel() = default;
  OrderResponseModel(std::optional<std::string> status, std::optional<std::string> message,
                     std::optional<std::vector<OrderResponse>> data, std::optional<std::string> errorCode)
      : status_(std::move(status)), message_(std::move(message)), data_(std::move(data)),
        errorCode_(std::move(errorCode)) {}

  static OrderResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// The status, upper-cased, is "SUCCESS".
  bool isSuccess() const;
  /// An entry of `data` was refused for lack of funds. The top-level error code plays no part.
  bool isLowFundsError() const;
  std::optional<std::string> errorDescription() const override { return message_; }

  const std::optional<std::string>& status() const { return status_; }
  const std::optional<std::string>& message() const { return message_; }
  const std::optional<std::vector<OrderResponse>>& data() const { return data_; }
  const std::optional<std::string>& errorCode() const { return errorCode_; }

private:
  /// The order-management code of a refusal for lack of funds; no reply changes it.
  static constexpr const char* lowFundsErrorCode = "E0001";

  std::optional<std::string> status_;
  std::optional<std::string> message_;
  std::optional<std::vector<OrderResponse>> data_;
  std::optional<std::string> errorCode_;
};

} // namespace vevirir
