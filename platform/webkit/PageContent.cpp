#include "platform/webkit/PageContent.h"

#include "platform/ui/HTMLImport.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace webkit {

namespace {

std::string lowercased(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

/// Where the element `name` opens (at its '<') and where its content starts (after its '>'), from `from`.
struct OpenTag {
  std::size_t start = std::string::npos;
  std::size_t contentStart = std::string::npos;
};

OpenTag findOpenTag(const std::string& lower, std::string_view name, std::size_t from = 0) {
  const std::string needle = "<" + std::string(name);
  for (std::size_t at = lower.find(needle, from); at != std::string::npos; at = lower.find(needle, at + 1)) {
    const std::size_t after = at + needle.size();
    if (after < lower.size() &&
        (lower[after] == '>' || lower[after] == '/' || std::isspace(static_cast<unsigned char>(lower[after])))) {
      const std::size_t close = lower.find('>', after);
      if (close == std::string::npos) {
        return {};
      }
      return {at, close + 1};
    }
  }
  return {};
}

std::size_t findCloseTag(const std::string& lower, std::string_view name, std::size_t from) {
  return lower.find("</" + std::string(name), from);
}

std::string collapseWhitespace(std::string_view text) {
  std::string out;
  bool space = false;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) {
      out += ' ';
      space = false;
    }
    out += c;
  }
  return out;
}

std::string readTitle(std::string_view html, const std::string& lower) {
  const OpenTag open = findOpenTag(lower, "title");
  if (open.start == std::string::npos) {
    return {};
  }
  const std::size_t close = findCloseTag(lower, "title", open.contentStart);
  const std::size_t end = close == std::string::npos ? html.size() : close;
  // The title is plain text: markup-looking characters in it stay as they are, entities are decoded.
  std::string text(html.substr(open.contentStart, end - open.contentStart));
  std::string escaped;
  for (const char c : text) {
    escaped += c == '<' ? std::string("&lt;") : std::string(1, c);
  }
  return collapseWhitespace(ui::attributedStringFromHTML(escaped).string());
}

/// The `<style>` elements before `limit`, so rules in the head still reach the body.
std::string styleElements(std::string_view html, const std::string& lower, std::size_t limit) {
  std::string out;
  for (OpenTag open = findOpenTag(lower, "style"); open.start < limit;
       open = findOpenTag(lower, "style", open.contentStart)) {
    const std::size_t close = findCloseTag(lower, "style", open.contentStart);
    if (close == std::string::npos || close > limit) {
      break;
    }
    out += std::string(html.substr(open.start, close - open.start)) + "</style>";
  }
  return out;
}

std::string bodyMarkup(std::string_view html, const std::string& lower) {
  const OpenTag body = findOpenTag(lower, "body");
  if (body.start != std::string::npos) {
    const std::size_t close = findCloseTag(lower, "body", body.contentStart);
    const std::size_t end = close == std::string::npos ? html.size() : close;
    return styleElements(html, lower, body.start) +
           std::string(html.substr(body.contentStart, end - body.contentStart));
  }
  const OpenTag head = findOpenTag(lower, "head");
  if (head.start == std::string::npos) {
    return std::string(html);
  }
  const std::size_t close = findCloseTag(lower, "head", head.contentStart);
  if (close == std::string::npos) {
    return std::string(html.substr(0, head.start));
  }
  const std::size_t end = lower.find('>', close);
  return std::string(html.substr(0, head.start)) +
         std::string(html.substr(end == std::string::npos ? html.size() : end + 1));
}

ui::Color textColour() {
  return ui::Color::black();
}
/// The colour browsers give a link that its page does not colour.
ui::Color linkColour() {
  return ui::Color(0, 0, 238.0 / 255.0);
}

/// Links drawn as links: underlined, and in the link colour unless the page coloured them. The import gives the
/// white space or line break before a link to the link itself; it is taken back out, so a link's text starts at
/// its first visible character. The text is rebuilt run by run (setting attributes on part of a run does not
/// split it when the result would merge back).
ui::AttributedString styleLinks(const ui::AttributedString& text) {
  ui::AttributedString out;
  for (const auto& run : text.runs()) {
    const std::size_t from = text.byteOffset(run.range.location);
    const std::string piece = text.string().substr(from, text.byteOffset(run.range.location + run.range.length) - from);
    std::size_t blanks = 0;
    while (run.attributes.link && blanks < piece.size() && std::isspace(static_cast<unsigned char>(piece[blanks]))) {
      ++blanks;
    }
    if (blanks > 0 && blanks < piece.size()) {
      ui::TextAttributes plain = run.attributes;
      plain.link.reset();
      out.append(ui::AttributedString(piece.substr(0, blanks), plain));
    } else {
      blanks = 0;
    }
    ui::TextAttributes attributes = run.attributes;
    if (attributes.link) {
      attributes.underlineStyle = ui::UnderlineStyle::single;
      if (!attributes.foregroundColor || attributes.foregroundColor->hexString() == textColour().hexString()) {
        attributes.foregroundColor = linkColour();
      }
    }
    out.append(ui::AttributedString(piece.substr(blanks), attributes));
  }
  return out;
}

} // namespace

PageContent readPage(std::string_view html) {
  const std::string lower = lowercased(html);
  ui::HTMLImportOptions options;
  options.baseFont = ui::Font::systemFont(16);
  options.baseColor = textColour();
  return PageContent{readTitle(html, lower),
                     styleLinks(ui::attributedStringFromHTML(bodyMarkup(html, lower), options))};
}

} // namespace webkit
