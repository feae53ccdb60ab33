#include "platform/networking/CertPinnable.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/networking/Logger.h"

#include <cctype>

namespace networking {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

/// The setting's pins, or nothing when it is absent or not shaped as domain -> array of texts.
std::optional<EQCertPinner::PinSet> pinsFromSetting() {
  auto object = foundation::UserDefaults::standard().dictionaryForKey(EQCertPinner::settingKey);
  if (!object) {
    return std::nullopt;
  }
  EQCertPinner::PinSet pins;
  for (const auto& [domain, value] : *object) {
    const auto* array = value.arrayValue();
    if (!array) {
      return std::nullopt;
    }
    auto& list = pins[lower(domain)];
    for (const auto& pin : *array) {
      if (!pin.stringValue()) {
        return std::nullopt;
      }
      list.push_back(*pin.stringValue());
    }
  }
  return pins;
}

} // namespace

EQCertPinner::EQCertPinner() {
  if (auto fromSetting = pinsFromSetting()) {
    pins_ = std::move(*fromSetting);
  } else {
    if (foundation::UserDefaults::standard().objectForKey(settingKey)) {
      Logger::print("EQCertPinner: the pin setting is malformed; using the built-in pins", LogType::error);
    }
    pins_ = builtInPins();
  }
}

std::vector<std::string> EQCertPinner::pinnedPublicKeys(std::string_view host) const {
  const std::string name = lower(host);
  const std::vector<std::string>* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [domain, pins] : pins_) {
    const std::string key = lower(domain);
    const bool matches =
        name == key || (name.size() > key.size() && name.ends_with(key) && name[name.size() - key.size() - 1] == '.');
    if (matches && (best == nullptr || key.size() > bestLength)) {
      best = &pins;
      bestLength = key.size();
    }
  }
  return best ? *best : std::vector<std::string>{};
}

} // namespace networking
