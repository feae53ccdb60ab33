#include "Vevirir/Common/ByteArrayReaders.h"

#include "Vevirir/Common/StringFormat.h"
#include "platform/foundation/Data.h"

#include <cstring>

namespace vevirir::byte_array {

namespace {
bool isASCII(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, sizeof w);
    if (w & 0x8080808080808080ULL) {
      return false;
    }
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
      return false;
    }
  }
  return true;
}
} // namespace

std::optional<std::string> getString(const foundation::Data& data, std::int64_t index, std::int64_t count) {
  const auto field = slice(data.span(), index, count);
  if (!field) {
    return std::nullopt;
  }
  // NULs are whole characters, so the text is valid exactly when what lies between the fill is.
  const auto text =
      string_format::trimmedView(std::string_view(reinterpret_cast<const char*>(field->data()), field->size()));
  if (!isASCII(text) && !foundation::isValidUTF8(text)) {
    return std::nullopt;
  }
  return std::string(text);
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
