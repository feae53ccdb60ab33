// URLs and their components (RFC 3986). Components are kept percent-encoded; the plain accessors decode them,
// the setters encode what needs it for that component. Text that is not a valid URL gives nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

struct URLQueryItem {
  std::string name;
  std::optional<std::string> value; // "a" has no value, "a=" an empty one
  bool operator==(const URLQueryItem&) const = default;
};

class URL;

class URLComponents {
public:
  URLComponents() = default;
  /// An absolute URL or a relative reference; nothing when a character is not allowed where it stands.
  static std::optional<URLComponents> fromString(std::string_view text);

  const std::optional<std::string>& scheme() const { return scheme_; }
  std::optional<std::string> user() const;
  std::optional<std::string> password() const;
  std::optional<std::string> host() const;
  std::optional<int> port() const { return port_; }
  std::string path() const;
  std::optional<std::string> query() const;
  std::optional<std::string> fragment() const;

  const std::optional<std::string>& percentEncodedUser() const { return user_; }
  const std::optional<std::string>& percentEncodedPassword() const { return password_; }
  const std::optional<std::string>& percentEncodedHost() const { return host_; }
  const std::string& percentEncodedPath() const { return path_; }
  const std::optional<std::string>& percentEncodedQuery() const { return query_; }
  const std::optional<std::string>& percentEncodedFragment() const { return fragment_; }

  /// Setters take plain text and encode it; setScheme and setPort refuse invalid values (returning false).
  bool setScheme(std::optional<std::string> scheme);
  void setUser(std::optional<std::string_view> user);
  void setPassword(std::optional<std::string_view> password);
  void setHost(std::optional<std::string_view> host);
  bool setPort(std::optional<int> port);
  void setPath(std::string_view path);
  void setQuery(std::optional<std::string_view> query);
  void setFragment(std::optional<std::string_view> fragment);
  /// Already-encoded forms; refused (false) when they hold characters the component does not allow.
  bool setPercentEncodedPath(std::string_view path);
  bool setPercentEncodedQuery(std::optional<std::string_view> query);

  /// The query split at "&" and the first "=", each part percent-decoded ("+" stays "+").
  std::optional<std::vector<URLQueryItem>> queryItems() const;
  /// Names and values are encoded with the query's characters minus "&", "=" and "+", so they read back
  /// unchanged on servers that take "+" for a space.
  void setQueryItems(std::optional<std::vector<URLQueryItem>> items);

  /// The URL text; nothing when the parts cannot form one (a relative path under a host).
  std::optional<std::string> string() const;
  std::optional<URL> url() const;

  bool operator==(const URLComponents&) const = default;

private:
  friend class URL;
  std::optional<std::string> scheme_, user_, password_, host_;
  std::optional<int> port_;
  std::string path_;
  std::optional<std::string> query_, fragment_;
};

class URL {
public:
  /// An absolute URL or a relative reference.
  static std::optional<URL> fromString(std::string_view text);
  /// A reference resolved against `base` (RFC 3986 section 5).
  static std::optional<URL> fromString(std::string_view text, const URL& base);
  /// file:// URL of a local path; a relative path is taken from the current directory.
  static URL fileURL(const std::filesystem::path& path);

  const std::string& absoluteString() const { return string_; }
  std::optional<std::string> scheme() const { return components_.scheme(); }
  std::optional<std::string> host() const { return components_.host(); }
  std::optional<int> port() const { return components_.port(); }
  std::optional<std::string> user() const { return components_.user(); }
  std::optional<std::string> password() const { return components_.password(); }
  /// Decoded path.
  std::string path() const { return components_.path(); }
  /// Query and fragment as they stand in the URL (still encoded).
  std::optional<std::string> query() const { return components_.percentEncodedQuery(); }
  std::optional<std::string> fragment() const { return components_.percentEncodedFragment(); }
  std::string lastPathComponent() const;
  bool isFileURL() const { return components_.scheme() == "file"; }
  const URLComponents& components() const { return components_; }

  /// Adds one path component (encoded as needed; "/" inside it separates further components).
  URL appendingPathComponent(std::string_view component) const;

  bool operator==(const URL& other) const { return string_ == other.string_; }

private:
  URL(URLComponents components, std::string text) : components_(std::move(components)), string_(std::move(text)) {}
  URLComponents components_;
  std::string string_;
  friend class URLComponents;
};

namespace url_encoding {
/// Which characters a component keeps as they are.
enum class Component { user, password, host, path, query, fragment, queryItem };
std::string percentEncode(std::string_view text, Component component);
/// Nothing when a "%" is not followed by two hex digits.
std::optional<std::string> percentDecode(std::string_view text);
} // namespace url_encoding

} // namespace foundation
