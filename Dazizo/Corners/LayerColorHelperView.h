// An invisible view that tells its owner when the light or dark appearance changes, so colours the owner handed
// to layers (stored resolved, never updated by the layer) can be set again.
#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <optional>

namespace dazizo {

class LayerColorHelperView : public ui::View {
public:
  /// What the helper keeps current, so an owner can find its own helper again instead of adding another.
  enum class Role { other, borderColor };

  explicit LayerColorHelperView(const ui::Rect& frame = {}, Role role = Role::other);

  /// Called on the main thread after each change of colour appearance (from system version 13 on).
  std::function<void()> traitChanged;
  Role role() const { return role_; }

  void traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) override;

  /// The helper of the role among `owner`'s subviews, or a new zero-sized one added as its last subview.
  static std::shared_ptr<LayerColorHelperView> attached(ui::View& owner, Role role);

private:
  Role role_;
};

} // namespace dazizo
