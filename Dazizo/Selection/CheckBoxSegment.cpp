#include "Dazizo/Selection/CheckBoxSegment.h"

#include "Dazizo/Stacks/StackHelpers.h"
#include "platform/foundation/Check.h"
#include "platform/ui/Screen.h"
#include "platform/uirx/Reactive.h"

#include <algorithm>
#include <chrono>

namespace dazizo {

namespace {

constexpr auto kTapDebounce = std::chrono::milliseconds(300);
constexpr double kSwitchDuration = 0.3;

CheckBoxSegmentUIConfig copyOf(const CheckBoxSegmentUIable& c) {
  return CheckBoxSegmentUIConfig(c.viewStyle(), c.selectedViewStyle(), c.checkBoxConfig(), c.labelStyle(),
                                 c.cornerRadius(), c.hidesCheckBoxOnDeselect(), c.padding());
}

} // namespace

CheckBoxSegment::CheckBoxSegment(StyledCreation creation, const CheckBoxSegmentUIable& uiConfig)
    : ZMView(creation, uiConfig.viewStyle()), uiConfig_(copyOf(uiConfig)),
      tapGesture_(std::make_shared<ui::TapGestureRecognizer>()),
      checkBox_(CheckBox::make(*uiConfig_.checkBoxConfig())),
      label_(makeStyled<ZMLabel>(uiConfig_.labelStyle().normal)), stack_(std::make_shared<ui::StackView>()) {}

void CheckBoxSegment::commonInit() {
  ZMView::commonInit();
  setUpView();
  addSubviews();
  addConstraints();
}

std::shared_ptr<CheckBoxSegment> CheckBoxSegment::self() {
  return std::static_pointer_cast<CheckBoxSegment>(shared_from_this());
}

void CheckBoxSegment::setUpView() {
  layer()->cornerRadius = uiConfig_.cornerRadius();
  addGestureRecognizer(tapGesture_);
  label_->setBackgroundColor(uiConfig_.viewStyle().backgroundColor().uiColor());
  for (const auto axis : {ui::LayoutAxis::horizontal, ui::LayoutAxis::vertical}) {
    setContentCompressionResistancePriority(ui::layout_priority::required, axis);
    setContentHuggingPriority(ui::layout_priority::required, axis);
  }
  label_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  label_->setPreferredMaxLayoutWidth(ui::Screen::main().bounds().size.width / 1.35);
  stack_->setAxis(ui::LayoutAxis::horizontal);
  stack_->setSpacing(uiConfig_.padding().checkBoxToLabel);
  stack_->setDistribution(ui::StackView::Distribution::fill);
  stack_->setAlignment(ui::StackView::Alignment::center);
}

void CheckBoxSegment::addSubviews() {
  stack_ext::addArrangedSubviewsInOrder(*stack_, {checkBox_->view(), label_});
  addSubview(stack_);
}

void CheckBoxSegment::addConstraints() {
  stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
  const ui::Float vertical = uiConfig_.padding().vertical;
  ui::LayoutConstraint::activate({
      stack_->centerXAnchor().constraint(centerXAnchor()),
      stack_->topAnchor().constraint(topAnchor(), vertical),
      stack_->bottomAnchor().constraint(bottomAnchor(), -vertical),
  });
}

void CheckBoxSegment::startBinding() {
  DUDUV_DCHECK_MAIN_THREAD();
  disposeBag_ = rx::DisposeBag();
  const auto tapped = tapped_;
  rxui::event(tapGesture_)
      .mapToUnit()
      .asDriverOrEmpty()
      .debounce(kTapDebounce)
      .drive([tapped](const rx::Unit& unit) { tapped.onNext(unit); })
      .disposed(disposeBag_);
}

CheckBoxSegmentVMInput CheckBoxSegment::makeInput() const {
  return CheckBoxSegmentVMInput{initialize_.asDriverOrEmpty(), toggleSelection_.asDriverOrEmpty(),
                                titleText_.asDriverOrEmpty(), setSelection_.asDriverOrEmpty()};
}

void CheckBoxSegment::bindOutput(const CheckBoxSegmentVMOutput& output) {
  std::weak_ptr<CheckBoxSegment> weak = self();
  output.titleText.map([](const std::string& title) { return std::optional<std::string>(title); })
      .drive(rxui::text(label_))
      .disposed(disposeBag_);
  output.checkBoxSelection
      .drive([weak](const CheckBoxUIModel& model) {
        if (auto segment = weak.lock()) {
          segment->apply(model);
        }
      })
      .disposed(disposeBag_);
  const auto userSelection = userSelection_;
  output.userDrivenSelection.skip(1)
      .drive([userSelection](const CheckBoxUIModel& model) { userSelection.onNext(model); })
      .disposed(disposeBag_);
  initialize_.onNext(rx::Unit{});
}

void CheckBoxSegment::apply(const CheckBoxUIModel& model) {
  if (model.shouldAnimate) {
    switchAnimated(model.shouldSelect);
  } else {
    switchAtOnce(model.shouldSelect);
  }
  isSelectedPS_.onNext(model);
}

void CheckBoxSegment::showSelectedLook() {
  label_->applyStyle(uiConfig_.labelStyle().selected);
  applyStyle(uiConfig_.selectedViewStyle());
}

void CheckBoxSegment::showNormalLook() {
  label_->applyStyle(uiConfig_.labelStyle().normal);
  applyStyle(uiConfig_.viewStyle());
}

void CheckBoxSegment::switchAtOnce(bool selected) {
  if (selected) {
    showSelectedLook();
    checkBox_->select(false, nullptr);
  } else {
    showNormalLook();
    checkBox_->deSelect(false, nullptr);
  }
  if (uiConfig_.hidesCheckBoxOnDeselect()) {
    checkBox_->view()->setHidden(!selected);
  }
}

void CheckBoxSegment::switchAnimated(bool selected) {
  if (window() == nullptr) {
    switchAtOnce(selected);
    return;
  }
  std::weak_ptr<CheckBoxSegment> weak = self();
  if (uiConfig_.hidesCheckBoxOnDeselect()) {
    if (selected) {
      ui::View::animate(
          kSwitchDuration,
          [weak] {
            if (auto segment = weak.lock()) {
              segment->checkBox_->view()->setHidden(false);
            }
          },
          [weak](bool) {
            if (auto segment = weak.lock()) {
              segment->checkBox_->select(true, nullptr);
              segment->applyStyle(segment->uiConfig_.selectedViewStyle());
              segment->label_->applyStyle(segment->uiConfig_.labelStyle().selected);
            }
          });
    } else {
      checkBox_->deSelect(true, [segment = self()] {
        std::weak_ptr<CheckBoxSegment> weakSegment = segment;
        ui::View::animate(kSwitchDuration, [weakSegment] {
          if (auto s = weakSegment.lock()) {
            s->checkBox_->view()->setHidden(true);
            s->showNormalLook();
          }
        });
      });
    }
    return;
  }
  if (selected) {
    checkBox_->select(true, nullptr);
    label_->applyStyle(uiConfig_.labelStyle().selected);
  } else {
    checkBox_->deSelect(true, [segment = self()] {
      std::weak_ptr<CheckBoxSegment> weakSegment = segment;
      ui::View::animate(kSwitchDuration, [weakSegment] {
        if (auto s = weakSegment.lock()) {
          s->label_->applyStyle(s->uiConfig_.labelStyle().normal);
        }
      });
    });
  }
}

void CheckBoxSegment::setEnabled(bool enabled) {
  isEnabled_ = enabled;
  isUserInteractionEnabled = enabled;
  setAlpha(enabled ? 1.0 : 0.4);
}

std::optional<std::string> CheckBoxSegment::title() const {
  return label_->text();
}

void CheckBoxSegment::setTitle(const std::optional<std::string>& title) {
  label_->setText(title.value_or(""));
  invalidateIntrinsicContentSize();
}

ui::Size CheckBoxSegment::intrinsicContentSize() const {
  const ui::Size labelSize = label_->intrinsicContentSize();
  const ui::Size boxSize = checkBox_->intrinsicContentSize();
  const auto padding = uiConfig_.padding();
  return {labelSize.width + boxSize.width + padding.totalHorizontal(),
          std::max(boxSize.height + padding.totalVertical(), labelSize.height + padding.totalVertical())};
}

rx::Binder<std::string> CheckBoxSegment::text() {
  return rx::Binder<std::string>(self(), [](CheckBoxSegment& s, const std::string& v) { s.titleText_.onNext(v); });
}

rx::Binder<rx::Unit> CheckBoxSegment::toggleSelection() {
  return rx::Binder<rx::Unit>(self(), [](CheckBoxSegment& s, const rx::Unit& v) { s.toggleSelection_.onNext(v); });
}

rx::Binder<bool> CheckBoxSegment::setSelected() {
  return rx::Binder<bool>(self(), [](CheckBoxSegment& s, bool v) { s.setSelection_.onNext({v, false}); });
}

rx::Binder<bool> CheckBoxSegment::setAnimatedSelected() {
  return rx::Binder<bool>(self(), [](CheckBoxSegment& s, bool v) { s.setSelection_.onNext({v, true}); });
}

rx::Binder<CheckBoxUIModel> CheckBoxSegment::setUI() {
  return rx::Binder<CheckBoxUIModel>(self(),
                                     [](CheckBoxSegment& s, const CheckBoxUIModel& m) { s.setSelection_.onNext(m); });
}

rx::Binder<bool> CheckBoxSegment::isEnabledBinder() {
  return rx::Binder<bool>(self(), [](CheckBoxSegment& s, bool v) { s.setEnabled(v); });
}

rx::Driver<rx::Unit> CheckBoxSegment::tapped() const {
  return tapped_.asDriverOrEmpty();
}

rx::Driver<bool> CheckBoxSegment::uiSelection() const {
  return userSelection_.asDriverOrEmpty().map([](const CheckBoxUIModel& m) { return m.shouldSelect; });
}

rx::Driver<bool> CheckBoxSegment::isSelected() const {
  return isSelectedPS_.asDriverOrEmpty().map([](const CheckBoxUIModel& m) { return m.shouldSelect; });
}

} // namespace dazizo
