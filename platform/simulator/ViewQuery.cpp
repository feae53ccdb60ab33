#include "platform/simulator/ViewQuery.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

#include <functional>

namespace simulator {

namespace {

bool shows(const ui::View& view) {
  return !view.isHidden() && view.alpha() > 0.01;
}

// Front-most first: later subviews are drawn above earlier ones.
std::shared_ptr<ui::View> findFrontMost(ui::View& view, const std::function<bool(ui::View&)>& matches) {
  if (!shows(view)) {
    return nullptr;
  }
  const auto& subviews = view.subviews();
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
    if (auto found = findFrontMost(**it, matches)) {
      return found;
    }
  }
  return matches(view) ? view.sharedView() : nullptr;
}

} // namespace

std::optional<std::string> shownText(ui::View& view) {
  if (auto* label = dynamic_cast<ui::Label*>(&view)) {
    return label->text();
  }
  if (auto* button = dynamic_cast<ui::Button*>(&view)) {
    return button->titleLabel()->text();
  }
  if (auto* field = dynamic_cast<ui::TextField*>(&view)) {
    return field->text();
  }
  if (auto* text = dynamic_cast<ui::TextView*>(&view)) {
    return text->text();
  }
  return std::nullopt;
}

std::shared_ptr<ui::View> findView(ui::View& root, const std::string& key) {
  if (auto byId = findFrontMost(root, [&](ui::View& v) { return v.accessibilityIdentifier == key; })) {
    return byId;
  }
  auto byText = findFrontMost(root, [&](ui::View& v) { return shownText(v) == key; });
  // A button's title label shows its title: the button is what a person taps.
  if (byText && byText->superview()) {
    if (auto* button = dynamic_cast<ui::Button*>(byText->superview().get()); button && button->titleLabel() == byText) {
      return byText->superview();
    }
  }
  return byText;
}

std::vector<std::string> visibleTexts(ui::View& root) {
  std::vector<std::string> texts;
  std::function<void(ui::View&)> walk = [&](ui::View& v) {
    if (!shows(v)) {
      return;
    }
    if (auto text = shownText(v); text && !text->empty() && !dynamic_cast<ui::Button*>(&v)) {
      texts.push_back(*text);
    }
    for (const auto& sub : v.subviews()) {
      walk(*sub);
    }
  };
  walk(root);
  return texts;
}

} // namespace simulator
