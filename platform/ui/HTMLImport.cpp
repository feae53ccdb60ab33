#include "platform/ui/HTMLImport.h"

#include "platform/foundation/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <tuple>

namespace ui {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
    s.remove_prefix(1);
  }
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
    s.remove_suffix(1);
  }
  return s;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A NUL from an entity is shown as U+FFFD, as browsers do.
void appendCodePoint(std::string& out, std::uint32_t cp) {
  foundation::string_format::appendUTF8(out, cp == 0 ? 0xFFFD : cp);
}

// Invalid UTF-8 becomes U+FFFD, so the text engine only ever sees well-formed text.
std::string sanitizeUTF8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto c = static_cast<unsigned char>(in[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    std::uint32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < in.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (ok && extra > 0 && (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
      ok = false;
    }
    if (!ok) {
      appendCodePoint(out, 0xFFFD);
      ++i;
      continue;
    }
    out.append(in.substr(i, static_cast<std::size_t>(extra) + 1));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string decodeEntities(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    const std::size_t semi = s.find(';', i);
    if (semi == std::string_view::npos || semi - i > 32) {
      out += '&';
      continue;
    }
    const std::string name(s.substr(i + 1, semi - i - 1));
    std::optional<std::uint32_t> cp;
    if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string digits = name.substr(hex ? 2 : 1);
      const bool valid = !digits.empty() && std::all_of(digits.begin(), digits.end(), [&](char c) {
        return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                   : std::isdigit(static_cast<unsigned char>(c)) != 0;
      });
      if (valid) {
        cp = static_cast<std::uint32_t>(
            std::min<unsigned long>(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10), 0x110000));
      }
    } else {
      static const std::map<std::string, std::uint32_t> named = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                                 {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
      if (const auto it = named.find(name); it != named.end()) {
        cp = it->second;
      }
    }
    if (!cp) {
      out += '&'; // not an entity we know: kept as written
      continue;
    }
    appendCodePoint(out, *cp);
    i = semi;
  }
  return out;
}

// ---- CSS ----

struct Compound {
  std::string element; // empty: any
  std::vector<std::string> classes;
};

struct Declaration {
  std::string property;
  std::string value;
  bool important = false;
};

struct Rule {
  std::vector<Compound> selector; // ancestors first, the element last
  std::tuple<int, int> specificity;
  std::vector<Declaration> declarations;
};

std::vector<Declaration> parseDeclarations(std::string_view block) {
  std::vector<Declaration> out;
  std::size_t start = 0;
  while (start <= block.size()) {
    std::size_t end = block.find(';', start);
    if (end == std::string_view::npos) {
      end = block.size();
    }
    const std::string_view decl = block.substr(start, end - start);
    start = end + 1;
    const std::size_t colon = decl.find(':');
    if (colon == std::string_view::npos) {
      continue;
    }
    Declaration d;
    d.property = lower(trim(decl.substr(0, colon)));
    std::string_view value = trim(decl.substr(colon + 1));
    if (const std::size_t bang = value.find('!'); bang != std::string_view::npos) {
      d.important = lower(trim(value.substr(bang + 1))) == "important";
      value = trim(value.substr(0, bang));
    }
    d.value = std::string(value);
    if (!d.property.empty() && !d.value.empty()) {
      out.push_back(std::move(d));
    }
  }
  return out;
}

// Element, class, universal and descendant selectors; anything else makes the selector match nothing.
std::optional<std::vector<Compound>> parseSelector(std::string_view text) {
  std::vector<Compound> out;
  std::size_t i = 0;
  text = trim(text);
  if (text.empty()) {
    return std::nullopt;
  }
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) {
      ++i;
    }
    if (i >= text.size()) {
      break;
    }
    Compound c;
    bool any = false;
    while (i < text.size() && !isSpace(text[i])) {
      const char ch = text[i];
      if (ch == '*') {
        any = true;
        ++i;
      } else if (ch == '.' || std::isalpha(static_cast<unsigned char>(ch))) {
        const bool isClass = ch == '.';
        std::size_t j = isClass ? i + 1 : i;
        while (j < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '-' || text[j] == '_')) {
          ++j;
        }
        const std::string name(text.substr(isClass ? i + 1 : i, j - (isClass ? i + 1 : i)));
        if (name.empty()) {
          return std::nullopt;
        }
        if (isClass) {
          c.classes.push_back(name);
        } else {
          c.element = lower(name);
        }
        any = true;
        i = j;
      } else {
        return std::nullopt;
      }
    }
    if (!any) {
      return std::nullopt;
    }
    out.push_back(std::move(c));
  }
  if (out.empty()) {
    return std::nullopt;
  }
  return out;
}

void parseStyleSheet(std::string_view css, std::vector<Rule>& rules) {
  std::string text;
  for (std::size_t i = 0; i < css.size(); ++i) { // comments out
    if (css.compare(i, 2, "/*") == 0) {
      const std::size_t end = css.find("*/", i + 2);
      if (end == std::string_view::npos) {
        break;
      }
      i = end + 1;
      continue;
    }
    text += css[i];
  }
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('{', pos);
    if (open == std::string::npos) {
      break;
    }
    const std::size_t close = text.find('}', open);
    const std::string_view selectors(text.data() + pos, open - pos);
    const std::string_view body(text.data() + open + 1, (close == std::string::npos ? text.size() : close) - open - 1);
    pos = close == std::string::npos ? text.size() : close + 1;
    const std::vector<Declaration> declarations = parseDeclarations(body);
    std::size_t start = 0;
    while (start <= selectors.size()) {
      std::size_t comma = selectors.find(',', start);
      if (comma == std::string_view::npos) {
        comma = selectors.size();
      }
      if (auto selector = parseSelector(selectors.substr(start, comma - start))) {
        int classes = 0, elements = 0;
        for (const Compound& c : *selector) {
          classes += static_cast<int>(c.classes.size());
          elements += c.element.empty() ? 0 : 1;
        }
        rules.push_back({std::move(*selector), {classes, elements}, declarations});
      }
      start = comma + 1;
    }
  }
}

struct ElementInfo {
  std::string name;
  std::vector<std::string> classes;
  std::map<std::string, std::string> attributes;
};

bool matches(const Compound& c, const ElementInfo& e) {
  if (!c.element.empty() && c.element != e.name) {
    return false;
  }
  return std::all_of(c.classes.begin(), c.classes.end(), [&](const std::string& cls) {
    return std::find(e.classes.begin(), e.classes.end(), cls) != e.classes.end();
  });
}

// `path` is the element and its ancestors, outermost first.
bool matches(const Rule& rule, const std::vector<ElementInfo>& path) {
  if (path.empty() || !matches(rule.selector.back(), path.back())) {
    return false;
  }
  std::size_t ancestor = path.size() - 1;
  for (std::size_t k = rule.selector.size() - 1; k-- > 0;) {
    bool found = false;
    while (ancestor-- > 0) {
      if (matches(rule.selector[k], path[ancestor])) {
        found = true;
        break;
      }
    }
    if (!found) {
      return false;
    }
  }
  return true;
}

// ---- values ----

std::optional<Color> parseColor(std::string_view text) {
  const std::string v = lower(trim(text));
  if (!v.empty() && v[0] == '#') {
    std::string hex = v.substr(1);
    if (hex.size() == 3) {
      hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    }
    if ((hex.size() == 6 || hex.size() == 8) &&
        std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
      const unsigned long n = std::strtoul(hex.substr(0, 6).c_str(), nullptr, 16);
      const Float alpha = hex.size() == 8 ? std::strtoul(hex.substr(6).c_str(), nullptr, 16) / 255.0 : 1.0;
      return Color::rgb255(static_cast<int>((n >> 16) & 0xFF), static_cast<int>((n >> 8) & 0xFF),
                           static_cast<int>(n & 0xFF), alpha);
    }
    return std::nullopt;
  }
  if (v.starts_with("rgb")) {
    const std::size_t open = v.find('('), close = v.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
      return std::nullopt;
    }
    std::vector<Float> parts;
    std::string inner = v.substr(open + 1, close - open - 1);
    std::replace(inner.begin(), inner.end(), ',', ' ');
    const char* p = inner.c_str();
    char* end = nullptr;
    for (Float x = std::strtod(p, &end); end != p; x = std::strtod(p, &end)) {
      parts.push_back(x);
      p = end;
    }
    if (parts.size() < 3) {
      return std::nullopt;
    }
    auto channel = [](Float x) { return static_cast<int>(std::clamp<Float>(x, 0, 255)); };
    return Color::rgb255(channel(parts[0]), channel(parts[1]), channel(parts[2]),
                         parts.size() > 3 ? std::clamp<Float>(parts[3], 0, 1) : 1);
  }
  static const std::map<std::string, Color (*)()> named = {
      {"black", Color::black},   {"white", Color::white},   {"red", Color::red},          {"green", Color::green},
      {"blue", Color::blue},     {"gray", Color::gray},     {"grey", Color::gray},        {"yellow", Color::yellow},
      {"orange", Color::orange}, {"purple", Color::purple}, {"transparent", Color::clear}};
  if (const auto it = named.find(v); it != named.end()) {
    return it->second();
  }
  return std::nullopt;
}

// Sizes in pt, px or without a unit are taken as points; em and % are relative to the inherited size.
std::optional<Float> parseFontSize(std::string_view text, Float inherited) {
  const std::string v = lower(trim(text));
  char* end = nullptr;
  const Float n = std::strtod(v.c_str(), &end);
  if (end == v.c_str() || !(n > 0) || n > 10000) {
    return std::nullopt;
  }
  const std::string_view unit = trim(std::string_view(end));
  if (unit.empty() || unit == "pt" || unit == "px") {
    return n;
  }
  if (unit == "em" || unit == "rem") {
    return n * inherited;
  }
  if (unit == "%") {
    return n * inherited / 100;
  }
  return std::nullopt;
}

std::vector<std::string> parseFamilies(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      comma = text.size();
    }
    std::string_view f = trim(text.substr(start, comma - start));
    if (f.size() >= 2 && (f.front() == '"' || f.front() == '\'') && f.back() == f.front()) {
      f = f.substr(1, f.size() - 2);
    }
    if (!f.empty()) {
      out.emplace_back(f);
    }
    start = comma + 1;
  }
  return out;
}

// ---- the document ----

struct Style {
  Float size = 12;
  Color color;
  std::vector<std::string> families;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<std::string> link;
};

struct Tag {
  std::string name;
  bool closing = false;
  bool selfClosing = false;
  std::map<std::string, std::string> attributes;
};

// Parses the tag starting at `pos` (at '<'); none when it is not a tag, which is then kept as text.
std::optional<Tag> parseTag(std::string_view s, std::size_t& pos) {
  std::size_t i = pos + 1;
  Tag tag;
  if (i < s.size() && s[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == ':')) {
    ++i;
  }
  if (i == nameStart || !std::isalpha(static_cast<unsigned char>(s[nameStart]))) {
    return std::nullopt;
  }
  tag.name = lower(s.substr(nameStart, i - nameStart));
  while (i < s.size()) {
    while (i < s.size() && isSpace(s[i])) {
      ++i;
    }
    if (i >= s.size()) {
      break;
    }
    if (s[i] == '>') {
      pos = i + 1;
      return tag;
    }
    if (s[i] == '/') {
      tag.selfClosing = true;
      ++i;
      continue;
    }
    const std::size_t attrStart = i;
    while (i < s.size() && !isSpace(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') {
      ++i;
    }
    std::string attrName = lower(s.substr(attrStart, i - attrStart));
    while (i < s.size() && isSpace(s[i])) {
      ++i;
    }
    std::string value;
    if (i < s.size() && s[i] == '=') {
      ++i;
      while (i < s.size() && isSpace(s[i])) {
        ++i;
      }
      if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        const char quote = s[i];
        const std::size_t close = s.find(quote, i + 1);
        if (close == std::string_view::npos) {
          return std::nullopt;
        }
        value = decodeEntities(s.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        const std::size_t valueStart = i;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '>') {
          ++i;
        }
        value = decodeEntities(s.substr(valueStart, i - valueStart));
      }
    }
    if (!attrName.empty()) {
      tag.attributes.emplace(std::move(attrName), std::move(value));
    }
  }
  return std::nullopt; // ran off the end: not a tag
}

bool isVoidElement(const std::string& name) {
  return name == "br" || name == "img" || name == "hr" || name == "meta" || name == "link" || name == "input";
}
bool isBlockElement(const std::string& name) {
  return name == "p" || name == "div";
}

class Importer {
public:
  explicit Importer(const HTMLImportOptions& options) : options_(options) {
    Style root;
    root.size = options.baseFont.pointSize();
    root.color = options.baseColor;
    // The fragment sits in the body of a document, so "html *" and "body" rules reach its loose text.
    path_.push_back({"html", {}, {}});
    stack_.push_back(root);
    pushElement({"body", {}, {}});
  }

  AttributedString run(std::string_view html) {
    std::size_t i = 0;
    std::string text;
    auto flushText = [&] {
      if (!text.empty()) {
        addText(decodeEntities(text));
        text.clear();
      }
    };
    while (i < html.size()) {
      if (html[i] != '<') {
        text += html[i++];
        continue;
      }
      if (html.compare(i, 4, "<!--") == 0) {
        flushText();
        const std::size_t end = html.find("-->", i + 4);
        i = end == std::string_view::npos ? html.size() : end + 3;
        continue;
      }
      if (html.compare(i, 2, "<!") == 0 || html.compare(i, 2, "<?") == 0) {
        flushText();
        const std::size_t end = html.find('>', i);
        i = end == std::string_view::npos ? html.size() : end + 1;
        continue;
      }
      std::size_t next = i;
      std::optional<Tag> tag = parseTag(html, next);
      if (!tag) {
        text += html[i++];
        continue;
      }
      flushText();
      i = next;
      if (!tag->closing && (tag->name == "style" || tag->name == "script")) {
        const std::string close = "</" + tag->name;
        std::size_t end = i;
        while (end < html.size() && lower(html.substr(end, close.size())) != close) {
          ++end;
        }
        if (tag->name == "style") {
          parseStyleSheet(html.substr(i, end - i), rules_);
          restyle();
        }
        const std::size_t gt = html.find('>', end);
        i = gt == std::string_view::npos ? html.size() : gt + 1;
        continue;
      }
      handleTag(*tag);
    }
    flushText();
    return std::move(out_);
  }

private:
  void handleTag(const Tag& tag) {
    if (tag.closing) {
      // Close up to the innermost open element of that name; a stray closing tag is ignored.
      for (std::size_t k = path_.size(); k-- > 2;) {
        if (path_[k].name == tag.name) {
          while (path_.size() > k) {
            popElement();
          }
          break;
        }
      }
      return;
    }
    if (tag.name == "br") {
      newline();
      return;
    }
    if (tag.name == "p") {
      // A paragraph never nests in another: an open one ends here.
      for (std::size_t k = path_.size(); k-- > 2;) {
        if (path_[k].name == "p") {
          while (path_.size() > k) {
            popElement();
          }
          break;
        }
      }
    }
    if (isVoidElement(tag.name) || tag.selfClosing) {
      return;
    }
    ElementInfo info{tag.name, {}, tag.attributes};
    if (const auto cls = tag.attributes.find("class"); cls != tag.attributes.end()) {
      std::string_view rest = cls->second;
      while (!rest.empty()) {
        rest = trim(rest);
        std::size_t end = 0;
        while (end < rest.size() && !isSpace(rest[end])) {
          ++end;
        }
        if (end > 0) {
          info.classes.emplace_back(rest.substr(0, end));
        }
        rest.remove_prefix(end);
      }
    }
    if (isBlockElement(tag.name)) {
      breakBeforeBlock();
    }
    pushElement(std::move(info));
  }

  void pushElement(ElementInfo info) {
    path_.push_back(std::move(info));
    stack_.push_back(computeStyle(stack_.back()));
  }

  // New rules apply to the elements already open (the loose text of the body among them).
  void restyle() {
    stack_.resize(1);
    std::vector<ElementInfo> all = std::move(path_);
    path_.assign(1, all.front());
    for (std::size_t k = 1; k < all.size(); ++k) {
      pushElement(std::move(all[k]));
    }
  }

  // The style of the innermost element of `path_`, inheriting `parent`.
  Style computeStyle(const Style& parent) const {
    Style style = parent;
    const std::string& name = path_.back().name;
    const auto& attributes = path_.back().attributes;
    if (name == "b" || name == "strong") {
      style.bold = true;
    } else if (name == "i" || name == "em") {
      style.italic = true;
    } else if (name == "u") {
      style.underline = true;
    } else if (name == "a") {
      if (const auto href = attributes.find("href"); href != attributes.end()) {
        style.link = href->second;
      }
    }

    // The cascade: presentational hints, then rules by importance, specificity and order; inline style counts as
    // the most specific rule.
    struct Candidate {
      std::tuple<bool, int, int, int, std::size_t> rank;
      std::string value;
    };
    std::map<std::string, Candidate> winners;
    auto consider = [&](const Declaration& d, std::tuple<bool, int, int, int, std::size_t> rank) {
      auto it = winners.find(d.property);
      if (it == winners.end() || it->second.rank <= rank) {
        winners[d.property] = {rank, d.value};
      }
    };
    std::size_t order = 0;
    if (name == "font") {
      if (const auto color = attributes.find("color"); color != attributes.end()) {
        consider({"color", color->second, false}, {false, -1, 0, 0, order++});
      }
    }
    for (const Rule& rule : rules_) {
      if (matches(rule, path_)) {
        for (const Declaration& d : rule.declarations) {
          consider(d, {d.important, 0, std::get<0>(rule.specificity), std::get<1>(rule.specificity), order++});
        }
      }
    }
    if (const auto inlineStyle = attributes.find("style"); inlineStyle != attributes.end()) {
      for (const Declaration& d : parseDeclarations(inlineStyle->second)) {
        consider(d, {d.important, 1, 0, 0, order++});
      }
    }
    if (const auto it = winners.find("font-size"); it != winners.end()) {
      style.size = parseFontSize(it->second.value, style.size).value_or(style.size);
    }
    if (const auto it = winners.find("color"); it != winners.end()) {
      style.color = parseColor(it->second.value).value_or(style.color);
    }
    if (const auto it = winners.find("font-family"); it != winners.end()) {
      if (auto families = parseFamilies(it->second.value); !families.empty()) {
        style.families = std::move(families);
      }
    }
    return style;
  }

  void popElement() {
    if (isBlockElement(path_.back().name)) {
      pendingBreak_ = true;
    }
    path_.pop_back();
    stack_.pop_back();
  }

  Font fontFor(const Style& s) const {
    for (const std::string& family : s.families) {
      if (auto named = Font::named(family, s.size)) {
        return named->withTraits(s.bold, s.italic).value_or(*named);
      }
      if (auto f = Font::familyNamed(family, s.size, s.bold, s.italic)) {
        return *f;
      }
    }
    const Font base = options_.baseFont.withSize(s.size);
    return base.withTraits(s.bold, s.italic).value_or(base.withTraits(s.bold, false).value_or(base));
  }

  TextAttributes attributesFor(const Style& s) const {
    TextAttributes a;
    a.font = fontFor(s);
    a.foregroundColor = s.color;
    if (s.underline) {
      a.underlineStyle = UnderlineStyle::single;
    }
    a.link = s.link;
    return a;
  }

  void emit(std::string_view text) {
    out_.append(AttributedString(std::string(text), attributesFor(stack_.back())));
    lastChar_ = text.back();
  }

  void breakBeforeBlock() {
    if (out_.length() > 0 && lastChar_ != '\n') {
      pendingBreak_ = true;
    }
  }

  void newline() {
    pendingBreak_ = false;
    pendingSpace_ = false;
    emit("\n");
  }

  // Runs of white space are one space; none at the start of a line.
  void addText(const std::string& text) {
    std::string piece;
    for (char c : text) {
      if (isSpace(c)) {
        if (!piece.empty()) {
          flushPiece(piece);
        }
        if (out_.length() > 0 && lastChar_ != '\n') {
          pendingSpace_ = true;
        }
        continue;
      }
      piece += c;
    }
    if (!piece.empty()) {
      flushPiece(piece);
    }
  }

  void flushPiece(std::string& piece) {
    if (pendingBreak_ && out_.length() > 0) {
      pendingBreak_ = false;
      pendingSpace_ = false;
      if (lastChar_ != '\n') {
        emit("\n");
      }
    }
    pendingBreak_ = false;
    if (pendingSpace_) {
      piece.insert(piece.begin(), ' ');
      pendingSpace_ = false;
    }
    emit(piece);
    piece.clear();
  }

  const HTMLImportOptions& options_;
  std::vector<Rule> rules_;
  std::vector<ElementInfo> path_;
  std::vector<Style> stack_;
  AttributedString out_;
  char lastChar_ = '\n';
  bool pendingSpace_ = false;
  bool pendingBreak_ = false;
};

} // namespace

AttributedString attributedStringFromHTML(std::string_view html, const HTMLImportOptions& options) {
  const std::string clean = sanitizeUTF8(html);
  return Importer(options).run(clean);
}

} // namespace ui
