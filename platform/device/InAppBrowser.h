// The in-app browser page. No page is loaded here: the page records what it was asked to show, and the
// shared browser log keeps every page that was shown, so tests can see which addresses the app opened.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace device {

enum class SafariDismissButtonStyle { done, close, cancel };

struct SafariConfiguration {
  bool entersReaderIfAvailable = false;
  bool barCollapsingEnabled = true;

  bool operator==(const SafariConfiguration&) const = default;
};

/// What the in-app browser page knows of itself. The UI layer wraps it in a view controller and calls
/// `didAppear()` once the page is on screen.
class SafariViewController {
public:
  explicit SafariViewController(std::string url, SafariConfiguration configuration = {});

  const std::string& url() const { return url_; }
  const SafariConfiguration& configuration() const { return configuration_; }
  SafariDismissButtonStyle dismissButtonStyle() const { return dismissButtonStyle_; }
  void setDismissButtonStyle(SafariDismissButtonStyle style) { dismissButtonStyle_ = style; }

  /// The page is showing its address: it is added to `InAppBrowser::shared()`'s log.
  void didAppear();

private:
  std::string url_;
  SafariConfiguration configuration_;
  SafariDismissButtonStyle dismissButtonStyle_ = SafariDismissButtonStyle::done;
};

struct OpenedPage {
  std::string url;
  SafariConfiguration configuration;
  SafariDismissButtonStyle dismissButtonStyle = SafariDismissButtonStyle::done;

  bool operator==(const OpenedPage&) const = default;
};

/// Every in-app browser page shown in the process, in order. Thread-safe.
class InAppBrowser {
public:
  static InAppBrowser& shared();

  std::vector<OpenedPage> openedPages() const;
  std::vector<std::string> openedURLs() const;
  void clear();

  void record(OpenedPage page);

private:
  InAppBrowser() = default;
  mutable std::mutex mutex_;
  std::vector<OpenedPage> pages_;
};

} // namespace device
