// The protocol of the kit's styled base classes, and the one way they are created.
#pragma once

#include <memory>
#include <utility>

namespace dazizo {

/// A styled view takes one kind of style; `applyStyle` can be called again later to restyle it.
template <class Style>
class GenericStyleable {
public:
  using ProtocolType = Style;
  virtual ~GenericStyleable() = default;
  virtual void applyStyle(const Style& style) = 0;
};

/// Proof that a styled view is being made by `makeStyled`; only that function can produce one, so no styled view
/// exists without its style applied. Subclasses take it first in their constructors and hand it to their base.
class StyledCreation {
private:
  StyledCreation() = default;
  template <class T, class... Args>
  friend std::shared_ptr<T> makeStyled(Args&&... args);
};

/// Makes a styled view and then runs its creation set-up (`commonInit`), so the most derived `applyStyle`
/// applies the initial style.
template <class T, class... Args>
std::shared_ptr<T> makeStyled(Args&&... args) {
  auto view = std::make_shared<T>(StyledCreation{}, std::forward<Args>(args)...);
  view->commonInit();
  return view;
}

} // namespace dazizo
