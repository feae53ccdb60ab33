// The selection value of a check box with a title, and the view model that holds its initial selection and title
// and turns the view's inputs (bind, toggle, title, programmatic selection) into what the view shows.
#pragma once

#include "platform/rx/Driver.h"
#include "platform/rx/Subjects.h"

#include <string>

namespace dazizo {

/// One selection to show: selected or not, with animation and haptics or at once.
struct CheckBoxUIModel {
  bool shouldSelect = false;
  bool shouldAnimate = false;
  bool operator==(const CheckBoxUIModel&) const = default;
};

struct CheckBoxSegmentVMInput {
  rx::Driver<rx::Unit> initialize;
  rx::Driver<rx::Unit> toggle;
  rx::Driver<std::string> titleText;
  rx::Driver<CheckBoxUIModel> setSelection;
};

struct CheckBoxSegmentVMOutput {
  rx::Driver<std::string> titleText;
  /// Every selection to show: the initial one, programmatic ones and toggles.
  rx::Driver<CheckBoxUIModel> checkBoxSelection;
  /// The initial selection, then one element per toggle.
  rx::Driver<CheckBoxUIModel> userDrivenSelection;
};

class CheckboxSegmentVM {
public:
  using Input = CheckBoxSegmentVMInput;
  using Output = CheckBoxSegmentVMOutput;

  /// Copies share the stream of toggled selections, so a toggle anywhere is what the next toggle inverts.
  CheckboxSegmentVM(bool isPreselected, std::string titletext);

  Output transform(const Input& input) const;

  bool isPreselected() const { return isPreselected_; }
  const std::string& titletext() const { return titletext_; }

private:
  bool isPreselected_;
  std::string titletext_;
  rx::PublishSubject<CheckBoxUIModel> toggledStream_;
};

} // namespace dazizo
