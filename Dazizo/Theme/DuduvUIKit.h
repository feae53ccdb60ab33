// The kit's one answer to whether the user reads at an accessibility text size.
#pragma once

#include <memory>

namespace ui {
class ImageView;
}

namespace dazizo {

class DuduvUIKit {
public:
  enum class ContentSizeRange { accessibility, small, normal, large };

  /// One instance for the process unless a caller replaces it.
  static std::shared_ptr<DuduvUIKit>& shared();

  virtual ~DuduvUIKit() = default;
  /// Whether the application's preferred content size category is one of the five accessibility sizes; read
  /// afresh on every call. Main thread.
  virtual bool isPreferredContentSizeInAccessibilityRange() const;
};

namespace image_view {
/// Always false: the flag is a one-time instruction, not a state.
inline bool hidesInAccessibilityFontRange(const ui::ImageView&) {
  return false;
}
/// Hides or shows `view` only when the user reads at an accessibility size now; otherwise changes nothing.
void setHidesInAccessibilityFontRange(ui::ImageView& view, bool hides);
} // namespace image_view

} // namespace dazizo
