// A 128-bit universally unique identifier; new ones are random (version 4).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class UUID {
public:
  /// A new random identifier.
  UUID();
  explicit UUID(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}
  /// "E621E1F8-C36C-495A-93FC-0C247A3E6E5F" in either case; nothing for any other shape.
  static std::optional<UUID> fromString(std::string_view text);

  /// Upper-case, 8-4-4-4-12.
  std::string uuidString() const;
  const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

  bool operator==(const UUID&) const = default;
  auto operator<=>(const UUID&) const = default;

private:
  std::array<std::uint8_t, 16> bytes_{};
};

} // namespace foundation

template <>
struct std::hash<foundation::UUID> {
  std::size_t operator()(const foundation::UUID& id) const noexcept;
};
