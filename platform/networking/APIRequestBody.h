// A request body: any record the JSON encoder takes (an array of records included), or a ready text.
#pragma once

#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/JSONValue.h"

#include <concepts>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace networking {

class APIRequestBody {
public:
  /// A record with `encode(foundation::KeyedEncodingContainer&) const`, a vector of such records, or any other
  /// value `foundation::JSONEncoder` takes.
  template <class T>
  requires(!std::same_as<std::remove_cvref_t<T>, APIRequestBody> &&
           !std::is_convertible_v<const std::remove_cvref_t<T>&, std::string_view>) APIRequestBody(T value)
      : impl_(std::make_shared<Model<std::remove_cvref_t<T>>>(std::move(value))) {}
  /// A text sent as it is (e.g. an already form-encoded body).
  APIRequestBody(std::string text);
  APIRequestBody(const char* text) : APIRequestBody(std::string(text)) {}

  /// The JSON text of a record; a text body gives its text unchanged.
  std::expected<std::string, foundation::EncodingError> encoded() const { return impl_->encoded(); }
  /// The text of a text body; nothing for a record.
  const std::string* text() const { return impl_->text(); }
  /// The encoded fields of a body that encodes to a JSON object; nothing otherwise (text bodies included).
  std::optional<foundation::JSONValue::Object> toDictionary() const;

private:
  struct Concept {
    virtual ~Concept() = default;
    virtual std::expected<std::string, foundation::EncodingError> encoded() const = 0;
    virtual const std::string* text() const { return nullptr; }
  };
  template <class T>
  struct Model final : Concept {
    explicit Model(T v) : value(std::move(v)) {}
    std::expected<std::string, foundation::EncodingError> encoded() const override {
      return foundation::JSONEncoder::encode(value);
    }
    T value;
  };
  struct TextModel;
  std::shared_ptr<const Concept> impl_;
};

} // namespace networking
