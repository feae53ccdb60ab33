#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/AppHome.h"
#include "platform/foundation/FileManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace foundation {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kDataKey = "$data";

fs::path storePath() {
  return appHome() / "defaults.json";
}

std::string timestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  return buf;
}

std::optional<Data> asData(const JSONValue& v) {
  const auto* object = v.objectValue();
  if (!object || object->size() != 1) {
    return std::nullopt;
  }
  const JSONValue* text = v.find(kDataKey);
  if (!text || !text->stringValue()) {
    return std::nullopt;
  }
  return Data::fromBase64(*text->stringValue());
}
} // namespace

UserDefaults& UserDefaults::standard() {
  static UserDefaults defaults;
  return defaults;
}

void UserDefaults::resetStandardForTesting() {
  UserDefaults& d = standard();
  std::lock_guard lock(d.mutex_);
  d.loaded_ = false;
  d.values_.clear();
  d.lastLoadProblem_.reset();
}

void UserDefaults::loadIfNeeded() const {
  if (loaded_) {
    return;
  }
  loaded_ = true;
  const fs::path path = storePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    return;
  }
  std::string problem;
  if (auto bytes = FileManager::defaultManager().contents(path)) {
    auto parsed = JSONValue::parse(bytes->stringView());
    if (parsed && parsed->objectValue()) {
      values_ = std::move(*parsed->objectValue());
      return;
    }
    problem = parsed ? "it does not hold a JSON object" : parsed.error().message;
  } else {
    problem = "it cannot be read";
  }
  // Keep the damaged file for inspection rather than overwriting it with the next change.
  const fs::path aside = path.string() + ".damaged-" + timestamp();
  fs::rename(path, aside, ec);
  lastLoadProblem_ =
      "defaults.json is damaged (" + problem + "); " +
      (ec ? "it could not be moved aside (" + ec.message() + ")" : "moved to " + aside.filename().string()) +
      "; starting with empty defaults";
  std::fprintf(stderr, "UserDefaults: %s\n", lastLoadProblem_->c_str());
}

void UserDefaults::store(std::string_view key, std::optional<JSONValue> value) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  if (value) {
    values_.insert_or_assign(std::string(key), std::move(*value));
  } else {
    auto it = values_.find(key);
    if (it == values_.end()) {
      return;
    }
    values_.erase(it);
  }
  auto text = JSONValue(values_).serialized();
  if (!text) {
    std::fprintf(stderr, "UserDefaults: not saved: %s\n", text.error().message.c_str());
    return;
  }
  if (!FileManager::defaultManager().writeAtomically(storePath(), Data::fromString(*text))) {
    std::fprintf(stderr, "UserDefaults: could not write %s\n", storePath().c_str());
  }
}

std::optional<JSONValue> UserDefaults::lookup(std::string_view key) const {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  if (auto it = values_.find(key); it != values_.end()) {
    return it->second;
  }
  return std::nullopt;
}

void UserDefaults::setBool(std::string_view key, bool value) {
  store(key, JSONValue(value));
}
void UserDefaults::setInteger(std::string_view key, std::int64_t value) {
  store(key, JSONValue(value));
}
void UserDefaults::setDouble(std::string_view key, double value) {
  if (!std::isfinite(value)) {
    std::fprintf(stderr, "UserDefaults: not saved: %.*s is not a finite number\n", static_cast<int>(key.size()),
                 key.data());
    return;
  }
  store(key, JSONValue(value));
}
void UserDefaults::setString(std::string_view key, std::string_view value) {
  store(key, JSONValue(value));
}
void UserDefaults::setData(std::string_view key, const Data& value) {
  store(key, JSONValue(JSONValue::Object{{std::string(kDataKey), JSONValue(value.base64EncodedString())}}));
}
void UserDefaults::setObject(std::string_view key, const JSONValue& value) {
  store(key, value);
}
void UserDefaults::removeObjectForKey(std::string_view key) {
  store(key, std::nullopt);
}

bool UserDefaults::boolForKey(std::string_view key) const {
  auto v = lookup(key);
  if (!v) {
    return false;
  }
  if (auto b = v->boolValue()) {
    return *b;
  }
  if (auto d = v->doubleValue()) {
    return *d != 0;
  }
  if (auto* s = v->stringValue()) {
    return *s == "true" || *s == "YES" || *s == "yes" || *s == "1";
  }
  return false;
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const {
  auto v = lookup(key);
  if (!v) {
    return 0;
  }
  if (auto i = v->integerValue()) {
    return *i;
  }
  if (auto d = v->doubleValue(); d && std::isfinite(*d) && std::fabs(*d) < 9.2e18) {
    return static_cast<std::int64_t>(*d);
  }
  if (auto b = v->boolValue()) {
    return *b ? 1 : 0;
  }
  if (auto* s = v->stringValue()) {
    return std::strtoll(s->c_str(), nullptr, 10);
  }
  return 0;
}

double UserDefaults::doubleForKey(std::string_view key) const {
  auto v = lookup(key);
  if (!v) {
    return 0;
  }
  if (auto d = v->doubleValue()) {
    return *d;
  }
  if (auto b = v->boolValue()) {
    return *b ? 1 : 0;
  }
  if (auto* s = v->stringValue()) {
    return std::strtod(s->c_str(), nullptr);
  }
  return 0;
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
  auto v = lookup(key);
  if (!v) {
    return std::nullopt;
  }
  if (auto* s = v->stringValue()) {
    return *s;
  }
  if (v->kind() == JSONValue::Kind::integer || v->kind() == JSONValue::Kind::number) {
    return v->serialized().value_or(std::string());
  }
  return std::nullopt;
}

std::optional<Data> UserDefaults::dataForKey(std::string_view key) const {
  auto v = lookup(key);
  return v ? asData(*v) : std::nullopt;
}

std::optional<JSONValue::Array> UserDefaults::arrayForKey(std::string_view key) const {
  auto v = lookup(key);
  if (v && v->arrayValue()) {
    return *v->arrayValue();
  }
  return std::nullopt;
}

std::optional<JSONValue::Object> UserDefaults::dictionaryForKey(std::string_view key) const {
  auto v = lookup(key);
  if (v && v->objectValue() && !asData(*v)) {
    return *v->objectValue();
  }
  return std::nullopt;
}

std::optional<JSONValue> UserDefaults::objectForKey(std::string_view key) const {
  return lookup(key);
}

std::optional<std::string> UserDefaults::lastLoadProblem() const {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  return lastLoadProblem_;
}

} // namespace foundation
