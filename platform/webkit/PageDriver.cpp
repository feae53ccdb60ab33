#include "platform/webkit/PageDriver.h"

#include "platform/foundation/RunLoop.h"

#include <algorithm>

namespace webkit {

namespace {

std::string textOf(const ui::AttributedString& text, ui::TextRange range) {
  const std::size_t from = text.byteOffset(range.location);
  return text.string().substr(from, text.byteOffset(range.location + range.length) - from);
}

struct LinkRun {
  std::string text;
  std::string href;
  ui::TextRange range;
};

std::vector<LinkRun> linkRuns(const ui::AttributedString& page) {
  std::vector<LinkRun> out;
  for (std::size_t index = 0; index < page.length();) {
    ui::TextRange effective;
    const ui::TextAttributes attributes = page.attributes(index, &effective);
    if (attributes.link) {
      out.push_back({textOf(page, effective), *attributes.link, effective});
    }
    index = effective.location + std::max<std::size_t>(effective.length, 1);
  }
  return out;
}

} // namespace

std::string PageDriver::text() const {
  return webView_.pageView().attributedText().string();
}

std::vector<std::pair<std::string, std::string>> PageDriver::links() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& link : linkRuns(webView_.pageView().attributedText())) {
    out.emplace_back(std::move(link.text), std::move(link.href));
  }
  return out;
}

bool PageDriver::tapLink(std::string_view text) {
  for (const auto& link : linkRuns(webView_.pageView().attributedText())) {
    if (link.text == text) {
      webView_.pageView().simulateTapLink(link.range.location);
      return true;
    }
  }
  return false;
}

bool PageDriver::waitForLoad(foundation::Nanos timeout) {
  return foundation::RunLoop::main().runUntil([this] { return !webView_.isLoading(); }, timeout);
}

} // namespace webkit
