#include "Dazizo/Selection/CheckBox.h"

#include "platform/foundation/Check.h"

namespace dazizo {

CheckBoxLook CheckBoxLook::of(const CheckBoxConfigurator& c) {
  return {c.size(),         c.tickedBGColor(), c.untickedBGColor(), c.tickLineWidth(),
          c.tickColor(),    c.cornerRadius(),  c.borderWidth(),     c.borderColor()};
}

std::shared_ptr<CheckBox> CheckBox::make(const CheckBoxConfigurator& configurator) {
  auto box = std::make_shared<CheckBox>(configurator);
  box->observeAppearance();
  return box;
}

CheckBox::CheckBox(const CheckBoxConfigurator& configurator) : look_(CheckBoxLook::of(configurator)) {
  tickMark_ = TickMarkLayer::make({{0, 0}, look_.size}, look_.tickColor.uiColor(), look_.tickLineWidth);
  view_ = makeStyled<ZMView>(UIViewStyle(Colors::eq(EQColors::clear)));
  view_->layer()->borderColor = look_.borderColor;
  view_->layer()->cornerRadius = look_.cornerRadius;
  view_->layer()->borderWidth = look_.borderWidth;
  view_->widthAnchor().constraintEqualToConstant(look_.size.width)->setActive(true);
  view_->heightAnchor().constraintEqualToConstant(look_.size.height)->setActive(true);
  view_->layer()->addSublayer(tickMark_);
}

void CheckBox::observeAppearance() {
  std::weak_ptr<CheckBox> weak = weak_from_this();
  const Colors tickColor = look_.tickColor;
  view_->traitCollectionChangedTo()
      .drive([weak, tickColor](const ui::TraitCollection& traits) {
        if (auto self = weak.lock()) {
          self->tickMark_->strokeColor = tickColor.uiColor().resolvedColor(traits);
        }
      })
      .disposed(disposeBag_);
}

std::shared_ptr<CheckBox> CheckBox::getDefaultCheckBox() const {
  return make(DefaultCheckBoxConfigurator());
}

device::SelectionFeedbackGenerator& CheckBox::selectionFeedback() {
  if (!selectionFeedback_) {
    selectionFeedback_ = std::make_unique<device::SelectionFeedbackGenerator>();
  }
  return *selectionFeedback_;
}

void CheckBox::select(bool withAnimationAndHaptics, std::function<void()> completion) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!withAnimationAndHaptics) {
    view_->setBackgroundColor(look_.tickedBGColor.uiColor());
    tickMark_->tick(false, std::move(completion));
    return;
  }
  std::weak_ptr<CheckBox> weak = weak_from_this();
  ui::View::animate(
      0.1,
      [weak] {
        if (auto self = weak.lock()) {
          self->view_->setBackgroundColor(self->look_.tickedBGColor.uiColor());
        }
      },
      [self = shared_from_this(), completion = std::move(completion)](bool) {
        self->selectionFeedback().prepare();
        std::weak_ptr<CheckBox> weakSelf = self;
        self->tickMark_->tick(true, [weakSelf, completion] {
          if (auto box = weakSelf.lock()) {
            box->selectionFeedback().selectionChanged();
            if (completion) {
              completion();
            }
          }
        });
      });
}

void CheckBox::deSelect(bool withAnimationAndHaptics, std::function<void()> completion) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!withAnimationAndHaptics) {
    tickMark_->unTick(false, std::move(completion));
    view_->setBackgroundColor(look_.untickedBGColor.uiColor());
    return;
  }
  selectionFeedback().prepare();
  std::weak_ptr<CheckBox> weak = weak_from_this();
  tickMark_->unTick(true, [weak, completion = std::move(completion)] {
    auto self = weak.lock();
    if (!self) {
      return;
    }
    self->selectionFeedback().selectionChanged();
    ui::View::animate(0.1, [weak] {
      if (auto box = weak.lock()) {
        box->view_->setBackgroundColor(box->look_.untickedBGColor.uiColor());
      }
    });
    if (completion) {
      completion();
    }
  });
}

} // namespace dazizo
