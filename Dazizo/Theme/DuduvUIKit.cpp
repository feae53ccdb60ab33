#include "Dazizo/Theme/DuduvUIKit.h"

#include "platform/foundation/Check.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"

namespace dazizo {

std::shared_ptr<DuduvUIKit>& DuduvUIKit::shared() {
  static std::shared_ptr<DuduvUIKit> instance = std::make_shared<DuduvUIKit>();
  return instance;
}

bool DuduvUIKit::isPreferredContentSizeInAccessibilityRange() const {
  DUDUV_DCHECK_MAIN_THREAD();
  return ui::isAccessibilityCategory(ui::Application::shared().preferredContentSizeCategory());
}

namespace image_view {
void setHidesInAccessibilityFontRange(ui::ImageView& view, bool hides) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (DuduvUIKit::shared()->isPreferredContentSizeInAccessibilityRange()) {
    view.setHidden(hides);
  }
}
} // namespace image_view

} // namespace dazizo
