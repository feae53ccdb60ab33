// A language and region, such as "en_IN", that formatters follow.
#pragma once

#include <optional>
#include <string>

namespace foundation {

class Locale {
public:
  /// An identifier such as "en_IN", "en_US_POSIX" or "hi_IN"; unknown ones fall back to the root locale's data.
  explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

  /// The device locale: from the environment (LC_ALL, LC_MESSAGES, LANG) unless a test installed one.
  static Locale current();
  /// Installs the device locale for tests; nullopt goes back to the environment's.
  static void setCurrent(std::optional<Locale> locale);

  const std::string& identifier() const { return identifier_; }

  friend bool operator==(const Locale& a, const Locale& b) = default;

private:
  std::string identifier_;
};

} // namespace foundation
