#include "platform/device/InAppBrowser.h"

namespace device {

SafariViewController::SafariViewController(std::string url, SafariConfiguration configuration)
    : url_(std::move(url)), configuration_(configuration) {}

void SafariViewController::didAppear() {
  InAppBrowser::shared().record({url_, configuration_, dismissButtonStyle_});
}

InAppBrowser& InAppBrowser::shared() {
  static InAppBrowser instance;
  return instance;
}

std::vector<OpenedPage> InAppBrowser::openedPages() const {
  std::lock_guard lock(mutex_);
  return pages_;
}

std::vector<std::string> InAppBrowser::openedURLs() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> urls;
  urls.reserve(pages_.size());
  for (const auto& page : pages_) {
    urls.push_back(page.url);
  }
  return urls;
}

void InAppBrowser::clear() {
  std::lock_guard lock(mutex_);
  pages_.clear();
}

void InAppBrowser::record(OpenedPage page) {
  std::lock_guard lock(mutex_);
  pages_.push_back(std::move(page));
}

} // namespace device
