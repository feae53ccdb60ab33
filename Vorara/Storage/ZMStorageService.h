// Texts in the standard user defaults, directly under a key or inside a dictionary of texts under a domain key.
#pragma once

#include <optional>
#include <string>

namespace vorara {

class ZMStorageServiceable {
public:
  virtual ~ZMStorageServiceable() = default;
  virtual void set(const std::string& value, const std::string& key) = 0;
  /// Absent unless a text is stored under the key.
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  /// Rewrites the domain's whole dictionary with the key set; anything else under the domain is replaced.
  virtual void set(const std::string& value, const std::string& key, const std::string& domain) = 0;
  virtual std::optional<std::string> get(const std::string& key, const std::string& domain) const = 0;
};

class ZMStorageService : public ZMStorageServiceable {
public:
  void set(const std::string& value, const std::string& key) override;
  std::optional<std::string> get(const std::string& key) const override;
  void set(const std::string& value, const std::string& key, const std::string& domain) override;
  std::optional<std::string> get(const std::string& key, const std::string& domain) const override;
};

} // namespace vorara
