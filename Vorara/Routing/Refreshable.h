// Pull to refresh for a screen with a scroll view: the screen adopts this and says what a refresh does.
#pragma once

#include <memory>

namespace ui {
class ScrollView;
} // namespace ui

namespace vorara {

class Refreshable {
public:
  Refreshable() : alive_(std::make_shared<char>()) {}
  Refreshable(const Refreshable&) = delete;
  Refreshable& operator=(const Refreshable&) = delete;
  virtual ~Refreshable() = default;

  /// The refresh control's action: the user pulled far enough.
  virtual void handleRefresh() = 0;

  /// Installs a refresh control on the scroll view, with this adopter's `handleRefresh` (action name
  /// "handleRefresh") for its value-changed event. A scroll view that already has a refresh control is left as it
  /// is. The control does not keep the adopter alive; once the adopter is gone, pulls do nothing.
  void setupRefreshControl(ui::ScrollView& scrollView);
  /// Ends the refreshing of the scroll view's refresh control, if it has one.
  void stopRefresh(ui::ScrollView& scrollView);

private:
  /// Lets the control's action see that the adopter is gone.
  std::shared_ptr<char> alive_;
};

} // namespace vorara
