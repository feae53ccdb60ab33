#include "platform/foundation/URL.h"

#include "platform/foundation/CompilerWarnings.h"
#include "platform/foundation/internal/PercentEncoding.h"

#include <charconv>

namespace foundation {

namespace {

bool isAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHex(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isUnreserved(char c) {
  return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelim(char c) {
  switch (c) {
  case '!':
  case '$':
  case '&':
  case '\'':
  case '(':
  case ')':
  case '*':
  case '+':
  case ',':
  case ';':
  case '=':
    return true;
  default:
    return false;
  }
}

bool allowed(char c, url_encoding::Component component) {
  using C = url_encoding::Component;
  if (isUnreserved(c)) {
    return true;
  }
  switch (component) {
  case C::user:
  case C::password:
    return isSubDelim(c);
  case C::host:
    return isSubDelim(c) || c == ':' || c == '[' || c == ']';
  case C::path:
    return isSubDelim(c) || c == ':' || c == '@' || c == '/';
  case C::query:
  case C::fragment:
    return isSubDelim(c) || c == ':' || c == '@' || c == '/' || c == '?';
  case C::queryItem:
    return (isSubDelim(c) && c != '&' && c != '=' && c != '+') || c == ':' || c == '@' || c == '/' || c == '?';
  }
  return false;
}

// Every character allowed in the component or a well-formed %HH.
bool isEncoded(std::string_view text, url_encoding::Component component, bool extraColon = false) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) {
        return false;
      }
      i += 2;
    } else if (!allowed(c, component) && !(extraColon && c == ':')) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> decoded(const std::optional<std::string>& s) {
  if (!s) {
    return std::nullopt;
  }
  return url_encoding::percentDecode(*s);
}

// RFC 3986 5.2.4
std::string removeDotSegments(std::string_view input) {
  std::string out;
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./")) {
      input.remove_prefix(2);
    } else if (input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../") || input == "/..") {
      input = input.size() == 3 ? std::string_view("/") : input.substr(3);
      if (auto slash = out.rfind('/'); slash != std::string::npos) {
        out.erase(slash);
      } else {
        out.clear();
      }
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      std::size_t next = input.find('/', input.front() == '/' ? 1 : 0);
      if (next == std::string_view::npos) {
        next = input.size();
      }
      out.append(input.substr(0, next));
      input.remove_prefix(next);
    }
  }
  return out;
}

} // namespace

std::string url_encoding::percentEncode(std::string_view text, Component component) {
  return detail::percentEncodeKeeping(text, [component](char c) { return allowed(c, component); });
}

std::optional<std::string> url_encoding::percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) {
      return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
  using C = url_encoding::Component;
  URLComponents c;
  std::string_view rest = text;
  // scheme
  if (auto colon = rest.find(':'); colon != std::string_view::npos) {
    const auto firstDelimiter = rest.find_first_of("/?#");
    if (colon > 0 && (firstDelimiter == std::string_view::npos || colon < firstDelimiter)) {
      std::string_view scheme = rest.substr(0, colon);
      if (!isAlpha(scheme[0])) {
        return std::nullopt;
      }
      for (char ch : scheme) {
        if (!isAlpha(ch) && !isDigit(ch) && ch != '+' && ch != '-' && ch != '.') {
          return std::nullopt;
        }
      }
      c.scheme_ = std::string(scheme);
      rest.remove_prefix(colon + 1);
    }
  }
  // fragment and query
  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    std::string_view fragment = rest.substr(hash + 1);
    if (!isEncoded(fragment, C::fragment)) {
      return std::nullopt;
    }
    c.fragment_ = std::string(fragment);
    rest = rest.substr(0, hash);
  }
  if (auto question = rest.find('?'); question != std::string_view::npos) {
    std::string_view query = rest.substr(question + 1);
    if (!isEncoded(query, C::query)) {
      return std::nullopt;
    }
    c.query_ = std::string(query);
    rest = rest.substr(0, question);
  }
  // authority
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
      std::string_view userinfo = authority.substr(0, at);
      authority.remove_prefix(at + 1);
      auto colon = userinfo.find(':');
      std::string_view user = userinfo.substr(0, colon);
      if (!isEncoded(user, C::user)) {
        return std::nullopt;
      }
      c.user_ = std::string(user);
      if (colon != std::string_view::npos) {
        std::string_view password = userinfo.substr(colon + 1);
        if (!isEncoded(password, C::password, true)) {
          return std::nullopt;
        }
        c.password_ = std::string(password);
      }
    }
    std::string_view host = authority;
    std::size_t portColon = std::string_view::npos;
    if (authority.starts_with('[')) {
      auto close = authority.find(']');
      if (close == std::string_view::npos) {
        return std::nullopt;
      }
      for (char ch : authority.substr(1, close - 1)) {
        if (!isHex(ch) && ch != ':' && ch != '.' && ch != 'v' && ch != 'V') {
          return std::nullopt;
        }
      }
      host = authority.substr(0, close + 1);
      if (close + 1 < authority.size()) {
        if (authority[close + 1] != ':') {
          return std::nullopt;
        }
        portColon = close + 1;
      }
    } else {
      portColon = authority.rfind(':');
      host = authority.substr(0, portColon);
      if (!isEncoded(host, C::user)) { // reg-name: unreserved, sub-delims, %HH
        return std::nullopt;
      }
    }
    if (portColon != std::string_view::npos) {
      std::string_view port = authority.substr(portColon + 1);
      if (!port.empty()) {
        int value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc() || end != port.data() + port.size() || value > 65535 || port.front() == '-' ||
            port.front() == '+') {
          return std::nullopt;
        }
        c.port_ = value;
      }
    }
    c.host_ = std::string(host);
  }
  if (!isEncoded(rest, C::path)) {
    return std::nullopt;
  }
  c.path_ = std::string(rest);
  return c;
}

std::optional<std::string> URLComponents::user() const {
  return decoded(user_);
}
std::optional<std::string> URLComponents::password() const {
  return decoded(password_);
}
std::optional<std::string> URLComponents::host() const {
  if (host_ && host_->starts_with('[')) {
    return host_->substr(1, host_->size() - 2);
  }
  return decoded(host_);
}
std::string URLComponents::path() const {
  return url_encoding::percentDecode(path_).value_or(path_);
}
std::optional<std::string> URLComponents::query() const {
  return decoded(query_);
}
std::optional<std::string> URLComponents::fragment() const {
  return decoded(fragment_);
}

bool URLComponents::setScheme(std::optional<std::string> scheme) {
  if (scheme) {
    if (scheme->empty() || !isAlpha((*scheme)[0])) {
      return false;
    }
    for (char ch : *scheme) {
      if (!isAlpha(ch) && !isDigit(ch) && ch != '+' && ch != '-' && ch != '.') {
        return false;
      }
    }
  }
  scheme_ = std::move(scheme);
  return true;
}

namespace {
std::optional<std::string> encodedOrNone(std::optional<std::string_view> text, url_encoding::Component component) {
  if (!text) {
    return std::nullopt;
  }
  return url_encoding::percentEncode(*text, component);
}
} // namespace

void URLComponents::setUser(std::optional<std::string_view> v) {
  user_ = encodedOrNone(v, url_encoding::Component::user);
}
void URLComponents::setPassword(std::optional<std::string_view> v) {
  password_ = encodedOrNone(v, url_encoding::Component::password);
}
// g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329, 105651).
DUDUV_GCC12_FALSE_POSITIVES_BEGIN
void URLComponents::setHost(std::optional<std::string_view> v) {
  if (v && v->find(':') != std::string_view::npos && !v->starts_with('[')) {
    host_ = "[" + std::string(*v) + "]"; // an IPv6 address
    return;
  }
  host_ = encodedOrNone(v, url_encoding::Component::user);
}
DUDUV_GCC12_FALSE_POSITIVES_END
bool URLComponents::setPort(std::optional<int> port) {
  if (port && (*port < 0 || *port > 65535)) {
    return false;
  }
  port_ = port;
  return true;
}
void URLComponents::setPath(std::string_view v) {
  path_ = url_encoding::percentEncode(v, url_encoding::Component::path);
}
void URLComponents::setQuery(std::optional<std::string_view> v) {
  query_ = encodedOrNone(v, url_encoding::Component::query);
}
void URLComponents::setFragment(std::optional<std::string_view> v) {
  fragment_ = encodedOrNone(v, url_encoding::Component::fragment);
}

bool URLComponents::setPercentEncodedPath(std::string_view path) {
  if (!isEncoded(path, url_encoding::Component::path)) {
    return false;
  }
  path_ = std::string(path);
  return true;
}

bool URLComponents::setPercentEncodedQuery(std::optional<std::string_view> query) {
  if (query && !isEncoded(*query, url_encoding::Component::query)) {
    return false;
  }
  query_ = query ? std::optional<std::string>(std::string(*query)) : std::nullopt;
  return true;
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
  if (!query_) {
    return std::nullopt;
  }
  std::vector<URLQueryItem> items;
  if (query_->empty()) {
    return items;
  }
  std::string_view rest = *query_;
  for (;;) {
    const auto amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    URLQueryItem item;
    const auto eq = pair.find('=');
    item.name = url_encoding::percentDecode(pair.substr(0, eq)).value_or(std::string(pair.substr(0, eq)));
    if (eq != std::string_view::npos) {
      std::string_view value = pair.substr(eq + 1);
      item.value = url_encoding::percentDecode(value).value_or(std::string(value));
    }
    items.push_back(std::move(item));
    if (amp == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(amp + 1);
  }
  return items;
}

void URLComponents::setQueryItems(std::optional<std::vector<URLQueryItem>> items) {
  if (!items) {
    query_.reset();
    return;
  }
  std::string query;
  for (std::size_t i = 0; i < items->size(); ++i) {
    const auto& item = (*items)[i];
    if (i > 0) {
      query += '&';
    }
    query += url_encoding::percentEncode(item.name, url_encoding::Component::queryItem);
    if (item.value) {
      query += '=';
      query += url_encoding::percentEncode(*item.value, url_encoding::Component::queryItem);
    }
  }
  query_ = std::move(query);
}

std::optional<std::string> URLComponents::string() const {
  const bool hasAuthority = host_.has_value() || user_.has_value() || password_.has_value() || port_.has_value();
  if (hasAuthority && !path_.empty() && path_.front() != '/') {
    return std::nullopt;
  }
  if (!hasAuthority && path_.starts_with("//")) {
    return std::nullopt;
  }
  std::string out;
  if (scheme_) {
    out += *scheme_ + ":";
  }
  if (hasAuthority) {
    out += "//";
    if (user_ || password_) {
      out += user_.value_or("");
      if (password_) {
        out += ":" + *password_;
      }
      out += "@";
    }
    out += host_.value_or("");
    // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
    // 105651).
    DUDUV_GCC12_FALSE_POSITIVES_BEGIN
    if (port_) {
      out += ":" + std::to_string(*port_);
    }
    DUDUV_GCC12_FALSE_POSITIVES_END
  }
  out += path_;
  if (query_) {
    out += "?" + *query_;
  }
  if (fragment_) {
    out += "#" + *fragment_;
  }
  return out;
}

std::optional<URL> URLComponents::url() const {
  auto text = string();
  if (!text) {
    return std::nullopt;
  }
  return URL(*this, std::move(*text));
}

std::optional<URL> URL::fromString(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  auto components = URLComponents::fromString(text);
  if (!components) {
    return std::nullopt;
  }
  return components->url();
}

std::optional<URL> URL::fromString(std::string_view text, const URL& base) {
  auto r = URLComponents::fromString(text);
  if (!r) {
    return std::nullopt;
  }
  const URLComponents& b = base.components_;
  URLComponents t;
  auto hasAuthority = [](const URLComponents& c) {
    return c.percentEncodedHost() || c.percentEncodedUser() || c.port();
  };
  // RFC 3986 5.2.2
  if (r->scheme()) {
    t = *r;
    t.path_ = removeDotSegments(r->path_);
  } else {
    if (hasAuthority(*r)) {
      t = *r;
      t.path_ = removeDotSegments(r->path_);
    } else {
      t.user_ = b.user_;
      t.password_ = b.password_;
      t.host_ = b.host_;
      t.port_ = b.port_;
      if (r->path_.empty()) {
        t.path_ = b.path_;
        t.query_ = r->query_ ? r->query_ : b.query_;
      } else {
        if (r->path_.front() == '/') {
          t.path_ = removeDotSegments(r->path_);
        } else {
          std::string merged;
          if (hasAuthority(b) && b.path_.empty()) {
            merged = "/" + r->path_;
          } else {
            const auto slash = b.path_.rfind('/');
            merged = (slash == std::string::npos ? std::string() : b.path_.substr(0, slash + 1)) + r->path_;
          }
          t.path_ = removeDotSegments(merged);
        }
        t.query_ = r->query_;
      }
    }
    t.scheme_ = b.scheme_;
  }
  t.fragment_ = r->fragment_;
  return t.url();
}

URL URL::fileURL(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = path.is_absolute() ? path : std::filesystem::absolute(path, ec);
  URLComponents c;
  c.setScheme("file");
  c.setHost("");
  c.setPath(absolute.generic_string());
  return *c.url();
}

std::string URL::lastPathComponent() const {
  std::string p = path();
  while (p.size() > 1 && p.back() == '/') {
    p.pop_back();
  }
  const auto slash = p.rfind('/');
  return slash == std::string::npos || p == "/" ? p : p.substr(slash + 1);
}

URL URL::appendingPathComponent(std::string_view component) const {
  URLComponents c = components_;
  std::string path = c.percentEncodedPath();
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  std::string_view add = component;
  while (!add.empty() && add.front() == '/') {
    add.remove_prefix(1);
  }
  path += url_encoding::percentEncode(add, url_encoding::Component::path);
  c.setPercentEncodedPath(path);
  if (auto url = c.url()) {
    return *url;
  }
  return *this;
}

} // namespace foundation
