#include "Dazizo/Stacks/DynamicStackView.h"

#include "Dazizo/Theme/DuduvUIKit.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dazizo {

namespace stack_identifiers {

namespace {
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

/// The value of the first identifier in the table that matches, in table order.
template <class T>
std::optional<T> parse(const std::optional<std::string>& identifier,
                       const std::vector<std::pair<std::string_view, T>>& table) {
  if (!identifier) {
    return std::nullopt;
  }
  for (const auto& [text, value] : table) {
    if (sameIgnoringCase(*identifier, text)) {
      return value;
    }
  }
  return std::nullopt;
}
} // namespace

std::optional<ui::LayoutAxis> axis(const std::optional<std::string>& identifier) {
  return parse<ui::LayoutAxis>(identifier, {{"h", ui::LayoutAxis::horizontal}, {"v", ui::LayoutAxis::vertical}});
}

std::optional<ui::StackView::Alignment> alignment(const std::optional<std::string>& identifier) {
  using A = ui::StackView::Alignment;
  return parse<A>(identifier, {{"centre", A::center},
                               {"top", A::leading},
                               {"bottom", A::trailing},
                               {"leading", A::leading},
                               {"trailing", A::trailing}});
}

std::optional<ui::StackView::Distribution> distribution(const std::optional<std::string>& identifier) {
  using D = ui::StackView::Distribution;
  return parse<D>(identifier, {{"fill", D::fill},
                               {"fillEqually", D::fillEqually},
                               {"fillProportionally", D::fillProportionally},
                               {"equalSpacing", D::equalSpacing},
                               {"equalCentering", D::equalCentering}});
}

} // namespace stack_identifiers

namespace {
/// Keeps the field's value when the new one is none.
template <class T>
void keepUnlessParsed(std::optional<T>& field, const std::optional<T>& parsed) {
  if (parsed) {
    field = parsed;
  }
}
} // namespace

DynamicStackView::DynamicStackView(const ui::Rect& frame) {
  setFrame(frame);
  updateStackForContentSize();
}

DynamicStackView::DynamicStackView(const StackConfig& accessibilityConfig, const StackConfig& normalConfig)
    : DynamicStackView(ui::Rect{}) {
  accessibilityAxis = accessibilityConfig.axis;
  accessibilitySpacing = accessibilityConfig.spacing;
  accessibilityAlignment = accessibilityConfig.alignment;
  accessibilityDistribution = accessibilityConfig.distribution;
  normalAxis = normalConfig.axis;
  normalSpacing = normalConfig.spacing;
  normalAlignment = normalConfig.alignment;
  normalDistribution = normalConfig.distribution;
}

void DynamicStackView::setAx_Axis(std::optional<std::string> value) {
  Ax_Axis_ = std::move(value);
  keepUnlessParsed(accessibilityAxis, stack_identifiers::axis(Ax_Axis_));
}

void DynamicStackView::setN_Axis(std::optional<std::string> value) {
  N_Axis_ = std::move(value);
  keepUnlessParsed(normalAxis, stack_identifiers::axis(N_Axis_));
}

void DynamicStackView::setAx_Alignment(std::optional<std::string> value) {
  Ax_Alignment_ = std::move(value);
  keepUnlessParsed(accessibilityAlignment, stack_identifiers::alignment(Ax_Alignment_));
}

void DynamicStackView::setN_Alignment(std::optional<std::string> value) {
  N_Alignment_ = std::move(value);
  keepUnlessParsed(normalAlignment, stack_identifiers::alignment(N_Alignment_));
}

void DynamicStackView::setAx_Distribution(std::optional<std::string> value) {
  Ax_Distribution_ = std::move(value);
  keepUnlessParsed(accessibilityDistribution, stack_identifiers::distribution(Ax_Distribution_));
}

void DynamicStackView::setN_Distribution(std::optional<std::string> value) {
  N_Distribution_ = std::move(value);
  keepUnlessParsed(normalDistribution, stack_identifiers::distribution(N_Distribution_));
}

void DynamicStackView::setAx_Spacing(int value) {
  Ax_Spacing_ = value;
  accessibilitySpacing = static_cast<ui::Float>(value);
}

void DynamicStackView::setN_Spacing(int value) {
  N_Spacing_ = value;
  normalSpacing = static_cast<ui::Float>(value);
}

bool DynamicStackView::setInterfaceAttribute(const std::string& key, const ui::InterfaceAttribute& value) {
  using TextSetter = void (DynamicStackView::*)(std::optional<std::string>);
  using NumberSetter = void (DynamicStackView::*)(int);
  static const std::vector<std::pair<std::string_view, TextSetter>> texts{
      {"Ax_Axis", &DynamicStackView::setAx_Axis},
      {"N_Axis", &DynamicStackView::setN_Axis},
      {"Ax_Alignment", &DynamicStackView::setAx_Alignment},
      {"N_Alignment", &DynamicStackView::setN_Alignment},
      {"Ax_Distribution", &DynamicStackView::setAx_Distribution},
      {"N_Distribution", &DynamicStackView::setN_Distribution}};
  static const std::vector<std::pair<std::string_view, NumberSetter>> numbers{
      {"Ax_Spacing", &DynamicStackView::setAx_Spacing}, {"N_Spacing", &DynamicStackView::setN_Spacing}};
  if (const auto* text = std::get_if<std::string>(&value)) {
    for (const auto& [name, setter] : texts) {
      if (name == key) {
        (this->*setter)(*text);
        return true;
      }
    }
  }
  if (const auto* number = std::get_if<double>(&value)) {
    for (const auto& [name, setter] : numbers) {
      if (name == key) {
        (this->*setter)(static_cast<int>(*number));
        return true;
      }
    }
  }
  return ui::StackView::setInterfaceAttribute(key, value);
}

void DynamicStackView::awakeFromNib() {
  ui::StackView::awakeFromNib();
  updateStackForContentSize();
}

void DynamicStackView::layoutSubviews() {
  ui::StackView::layoutSubviews();
  updateStackForContentSize();
}

void DynamicStackView::updateStackForContentSize() {
  const bool accessible = DuduvUIKit::shared()->isPreferredContentSizeInAccessibilityRange();
  const auto& axisValue = accessible ? accessibilityAxis : normalAxis;
  const auto& alignmentValue = accessible ? accessibilityAlignment : normalAlignment;
  const auto& spacingValue = accessible ? accessibilitySpacing : normalSpacing;
  const auto& distributionValue = accessible ? accessibilityDistribution : normalDistribution;
  // Setting a value the stack already has would ask for another layout pass.
  if (axisValue && *axisValue != axis()) {
    setAxis(*axisValue);
  }
  if (alignmentValue && *alignmentValue != alignment()) {
    setAlignment(*alignmentValue);
  }
  if (spacingValue && *spacingValue != spacing()) {
    setSpacing(*spacingValue);
  }
  if (distributionValue && *distributionValue != distribution()) {
    setDistribution(*distributionValue);
  }
}

} // namespace dazizo
