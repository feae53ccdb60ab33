// A tappable row of a check box followed by a title on a styled background. Its selection lives in the bound
// view model; the segment draws what the model's output says and reports taps and selections as streams.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Selection/CheckBoxSegmentUIable.h"
#include "Dazizo/Selection/CheckboxSegmentVM.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class CheckBoxSegment : public ZMView {
public:
  using Padding = CheckBoxSegmentPadding;

  /// Keeps a copy of the look and starts unselected with an empty title; nothing is reported until `bindVM`.
  /// Make it with `makeStyled<CheckBoxSegment>(uiConfig)`.
  CheckBoxSegment(StyledCreation creation, const CheckBoxSegmentUIable& uiConfig);
  /// Made and then bound to `vm`.
  template <class VM>
  requires UIKitViewModelTransforming<VM, CheckBoxSegmentVMInput, CheckBoxSegmentVMOutput>
  static std::shared_ptr<CheckBoxSegment> make(const CheckBoxSegmentUIable& uiConfig, const VM& vm) {
    auto segment = makeStyled<CheckBoxSegment>(uiConfig);
    segment->bindVM(vm);
    return segment;
  }

  /// Ends the previous binding, connects the taps (debounced by 300 ms), binds the model's output and then
  /// asks it for the title and the initial selection, which show at once and without haptics.
  template <class VM>
  requires UIKitViewModelTransforming<VM, CheckBoxSegmentVMInput, CheckBoxSegmentVMOutput>
  void bindVM(const VM& vm) {
    startBinding();
    bindOutput(vm.transform(makeInput()));
  }

  bool isEnabled() const { return isEnabled_; }
  /// Enabled: taps reach the segment and it is opaque; disabled: taps are ignored and its alpha is 0.4.
  void setEnabled(bool enabled);
  /// The title label's text, read and written directly (the next title from the model replaces it).
  std::optional<std::string> title() const;
  void setTitle(const std::optional<std::string>& title);

  /// The label's and the box's widths plus the horizontal paddings; the taller of the two plus the vertical ones.
  ui::Size intrinsicContentSize() const override;

  void commonInit();

  // Reactive bindings.
  /// A new title for the model.
  rx::Binder<std::string> text();
  /// Asks the model to flip the selection.
  rx::Binder<rx::Unit> toggleSelection();
  /// A selection applied at once.
  rx::Binder<bool> setSelected();
  /// A selection applied with animation and haptics (at once when the segment is in no window).
  rx::Binder<bool> setAnimatedSelected();
  rx::Binder<CheckBoxUIModel> setUI();
  rx::Binder<bool> isEnabledBinder();
  /// One event per burst of taps, 300 ms after its last tap.
  rx::Driver<rx::Unit> tapped() const;
  /// The user's toggles.
  rx::Driver<bool> uiSelection() const;
  /// Every selection applied, as soon as the switch has started.
  rx::Driver<bool> isSelected() const;

  /// The box, the title and the tap recogniser, for tests and gallery pages.
  const std::shared_ptr<CheckBox>& checkBox() const { return checkBox_; }
  const std::shared_ptr<ZMLabel>& label() const { return label_; }
  const std::shared_ptr<ui::TapGestureRecognizer>& tapGesture() const { return tapGesture_; }

private:
  std::shared_ptr<CheckBoxSegment> self();
  void setUpView();
  void addSubviews();
  void addConstraints();
  void startBinding();
  CheckBoxSegmentVMInput makeInput() const;
  void bindOutput(const CheckBoxSegmentVMOutput& output);
  void apply(const CheckBoxUIModel& model);
  void switchAtOnce(bool selected);
  void switchAnimated(bool selected);
  void showSelectedLook();
  void showNormalLook();

  bool isEnabled_ = true;
  CheckBoxSegmentUIConfig uiConfig_;
  rx::DisposeBag disposeBag_;
  rx::PublishSubject<rx::Unit> initialize_;
  rx::PublishSubject<rx::Unit> toggleSelection_;
  rx::PublishSubject<CheckBoxUIModel> setSelection_;
  std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
  rx::PublishSubject<std::string> titleText_;
  rx::PublishSubject<rx::Unit> tapped_;
  rx::PublishSubject<CheckBoxUIModel> userSelection_;
  rx::PublishSubject<CheckBoxUIModel> isSelectedPS_;
  std::shared_ptr<CheckBox> checkBox_;
  std::shared_ptr<ZMLabel> label_;
  std::shared_ptr<ui::StackView> stack_;
};

} // namespace dazizo
