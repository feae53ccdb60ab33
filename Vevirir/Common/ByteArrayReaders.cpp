#include "Vevirir/Common/ByteArrayReaders.h"

#include "Vevirir/Common/StringFormat.h"
#include "platform/foundation/Data.h"

namespace vevirir::byte_array {

std::optional<std::string> getString(const foundation::Data& data, std::int64_t index, std::int64_t count) {
  const auto field = slice(data.span(), index, count);
  if (!field) {
    return std::nullopt;
  }
  const std::string_view text(reinterpret_cast<const char*>(field->data()), field->size());
  if (!foundation::isValidUTF8(text)) {
    return std::nullopt;
  }
  return std::string(string_format::trimmedView(text));
}

std::optional<std::int64_t> getInt(const foundation::Data& data, std::int64_t index, std::int64_t count) {
  if (!slice(data.span(), index, count)) {
    return std::nullopt;
  }
  const auto offset = static_cast<std::size_t>(index);
  switch (count) {
  case 2:
    if (auto value = data.readUInt16(offset))
      return *value;
    return std::nullopt;
  case 4:
    if (auto value = data.readUInt32(offset))
      return *value;
    return std::nullopt;
  default:
    return std::nullopt;
  }
}

std::optional<double> getDouble(const foundation::Data& data, std::int64_t index, std::int64_t count) {
  if (count < 8 || !slice(data.span(), index, count)) {
    return std::nullopt;
  }
  return data.readDouble(static_cast<std::size_t>(index));
}

} // namespace vevirir::byte_array
