// Lenient decoding for API enumerations: a raw value the app does not know decodes to a fallback case of the
// enumeration's choosing instead of failing the whole reply. Only a value of the wrong JSON type (or null) fails.
//
//   template <> struct vevirir::EnumDecodableTraits<ETFCategory> {
//     using RawValue = std::string;
//     static std::expected<ETFCategory, EnumDecodableError> defaultDecoderValue() { return ETFCategory::all; }
//   };
//   template <> struct foundation::JSONCoding<ETFCategory> : vevirir::EnumDecodableCoding<ETFCategory> {};
//
// Raw values are looked up with `fromRawValue<E>` (RawValue.h), exactly as the enumeration's own parser does,
// or with `EnumDecodableTraits<E>::fromRawValue` when the traits give one (e.g. for integer raw values).
#pragma once

#include "Vevirir/Common/RawValue.h"
#include "platform/foundation/JSONDecoder.h"

#include <concepts>
#include <expected>
#include <functional>
#include <optional>

namespace vevirir {

/// For an adopter that has no case to fall back to.
enum class EnumDecodableError { noValue };

template <class E>
struct EnumDecodableTraits;

template <class E>
concept EnumDecodable = requires {
  typename EnumDecodableTraits<E>::RawValue;
  { EnumDecodableTraits<E>::defaultDecoderValue() } -> std::same_as<std::expected<E, EnumDecodableError>>;
};

namespace enum_decodable_detail {
template <class E>
concept HasOwnLookup = requires(const typename EnumDecodableTraits<E>::RawValue& raw) {
  { EnumDecodableTraits<E>::fromRawValue(raw) } -> std::same_as<std::optional<E>>;
};
} // namespace enum_decodable_detail

/// The case of the raw value read from `c`, else the adopter's fallback. A fallback that reports
/// `EnumDecodableError::noValue` fails the decoding with dataCorrupted ("EnumDecodableError.noValue").
template <EnumDecodable E>
E decodeLeniently(foundation::SingleValueDecodingContainer& c) {
  using Traits = EnumDecodableTraits<E>;
  const auto raw = c.template decode<typename Traits::RawValue>();
  std::optional<E> known;
  if constexpr (enum_decodable_detail::HasOwnLookup<E>) {
    known = Traits::fromRawValue(raw);
  } else {
    known = fromRawValue<E>(raw);
  }
  if (known) {
    return *known;
  }
  auto fallback = Traits::defaultDecoderValue();
  if (!fallback) {
    throw c.dataCorruptedError("EnumDecodableError.noValue");
  }
  return *fallback;
}

/// Base of an adopter's `foundation::JSONCoding` specialisation.
template <EnumDecodable E>
struct EnumDecodableCoding {
  static E decode(foundation::SingleValueDecodingContainer& c) { return decodeLeniently<E>(c); }
};

} // namespace vevirir
