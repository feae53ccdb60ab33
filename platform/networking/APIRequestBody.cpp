#include "platform/networking/APIRequestBody.h"

namespace networking {

struct APIRequestBody::TextModel final : Concept {
  explicit TextModel(std::string t) : value(std::move(t)) {}
  std::expected<std::string, foundation::EncodingError> encoded() const override { return value; }
  const std::string* text() const override { return &value; }
  std::string value;
};

APIRequestBody::APIRequestBody(std::string text) : impl_(std::make_shared<TextModel>(std::move(text))) {}

std::optional<foundation::JSONValue::Object> APIRequestBody::toDictionary() const {
  if (text()) {
    return std::nullopt;
  }
  auto json = encoded();
  if (!json) {
    return std::nullopt;
  }
  auto value = foundation::JSONValue::parse(*json);
  if (!value || !value->objectValue()) {
    return std::nullopt;
  }
  return std::move(*value->objectValue());
}

} // namespace networking
