#include "Dazizo/BaseViews/ZMView.h"

#include "platform/foundation/Check.h"

namespace dazizo {

ZMView::ZMView(StyledCreation, const UIViewStyleable& style) : ui::View(ui::Rect{}), style_(style.backgroundColor()) {}

void ZMView::commonInit() {
  applyStyle(style_);
}

void ZMView::applyStyle(const UIViewStyleable& style) {
  DUDUV_DCHECK_MAIN_THREAD();
  setBackgroundColor(style.backgroundColor().uiColor());
}

void ZMView::traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) {
  ui::View::traitCollectionDidChange(previous);
  traitCollectionPS_.onNext(traitCollection());
}

rx::Driver<ui::TraitCollection> ZMView::traitCollectionChangedTo() const {
  return traitCollectionPS_.asDriverOrEmpty();
}

ZMControl::ZMControl(StyledCreation, const ui::Rect& frame, const UIViewStyleable& style)
    : ui::Control(frame), style_(style.backgroundColor()) {}

void ZMControl::commonInit() {
  applyStyle(style_);
}

void ZMControl::applyStyle(const UIViewStyleable& style) {
  DUDUV_DCHECK_MAIN_THREAD();
  setBackgroundColor(style.backgroundColor().uiColor());
}

} // namespace dazizo
