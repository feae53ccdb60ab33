#include "Vorara/Storage/ZMStorageService.h"

#include "platform/foundation/UserDefaults.h"

namespace vorara {

namespace {
using foundation::JSONValue;
using foundation::UserDefaults;

// The domain's dictionary when every value in it is a text.
std::optional<JSONValue::Object> textDictionary(const std::string& domain) {
  auto dictionary = UserDefaults::standard().dictionaryForKey(domain);
  if (!dictionary) {
    return std::nullopt;
  }
  for (const auto& [key, value] : *dictionary) {
    if (!value.stringValue()) {
      return std::nullopt;
    }
  }
  return dictionary;
}
} // namespace

void ZMStorageService::set(const std::string& value, const std::string& key) {
  UserDefaults::standard().setString(key, value);
}

std::optional<std::string> ZMStorageService::get(const std::string& key) const {
  const auto stored = UserDefaults::standard().objectForKey(key);
  if (stored && stored->stringValue()) {
    return *stored->stringValue();
  }
  return std::nullopt;
}

void ZMStorageService::set(const std::string& value, const std::string& key, const std::string& domain) {
  JSONValue::Object dictionary = textDictionary(domain).value_or(JSONValue::Object{});
  dictionary.insert_or_assign(key, JSONValue(value));
  UserDefaults::standard().setObject(domain, JSONValue(std::move(dictionary)));
}

std::optional<std::string> ZMStorageService::get(const std::string& key, const std::string& domain) const {
  const auto dictionary = textDictionary(domain);
  if (!dictionary) {
    return std::nullopt;
  }
  const auto entry = dictionary->find(key);
  if (entry == dictionary->end()) {
    return std::nullopt;
  }
  return *entry->second.stringValue();
}

} // namespace vorara
