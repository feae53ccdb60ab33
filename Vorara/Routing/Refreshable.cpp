#include "Vorara/Routing/Refreshable.h"

#include "platform/ui/ScrollView.h"

namespace vorara {

void Refreshable::setupRefreshControl(ui::ScrollView& scrollView) {
  if (scrollView.refreshControl())
    return;
  auto control = std::make_shared<ui::RefreshControl>();
  scrollView.setRefreshControl(control);
  std::weak_ptr<char> alive = alive_;
  control->addTarget(
      this,
      [this, alive](ui::Control&) {
        if (alive.lock())
          handleRefresh();
      },
      ui::ControlEvents::valueChanged, "handleRefresh");
}

void Refreshable::stopRefresh(ui::ScrollView& scrollView) {
  if (const auto& control = scrollView.refreshControl())
    control->endRefreshing();
}

} // namespace vorara
