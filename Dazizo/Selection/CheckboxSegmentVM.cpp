#include "Dazizo/Selection/CheckboxSegmentVM.h"

namespace dazizo {

CheckboxSegmentVM::CheckboxSegmentVM(bool isPreselected, std::string titletext)
    : isPreselected_(isPreselected), titletext_(std::move(titletext)) {}

CheckboxSegmentVM::Output CheckboxSegmentVM::transform(const Input& input) const {
  const bool preselected = isPreselected_;
  const auto initialState = input.initialize.map([preselected](const rx::Unit&) {
    return CheckBoxUIModel{preselected, false};
  });
  const auto currentState = rx::merge(input.setSelection, toggledStream_.asDriverOrEmpty(), initialState);
  const auto toggledStream = toggledStream_;
  const auto toggled = input.toggle
                           .withLatestFrom(currentState,
                                           [](const rx::Unit&, const CheckBoxUIModel& latest) {
                                             return CheckBoxUIModel{!latest.shouldSelect, true};
                                           })
                           .do_([toggledStream](const CheckBoxUIModel& model) { toggledStream.onNext(model); });
  const std::string title = titletext_;
  return Output{
      rx::merge(input.initialize.map([title](const rx::Unit&) { return title; }), input.titleText),
      rx::merge(initialState, input.setSelection, toggled),
      rx::merge(initialState, toggled),
  };
}

} // namespace dazizo
