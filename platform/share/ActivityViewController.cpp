#include "platform/share/ActivityViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace share {

std::vector<std::any> ActivityViewController::itemsToShare(const std::optional<ActivityType>& activityType) {
  std::vector<std::any> values;
  for (const auto& item : items_) {
    values.push_back(item.source ? item.source->activityViewControllerItemForActivityType(*this, activityType)
                                 : item.value);
  }
  return values;
}

std::vector<std::any> ActivityViewController::placeholderItems() {
  std::vector<std::any> values;
  for (const auto& item : items_) {
    values.push_back(item.source ? item.source->activityViewControllerPlaceholderItem(*this) : item.value);
  }
  return values;
}

std::optional<LinkMetadata> ActivityViewController::linkMetadata() {
  for (const auto& item : items_) {
    if (item.source) {
      if (auto metadata = item.source->activityViewControllerLinkMetadata(*this)) {
        return metadata;
      }
    }
  }
  return std::nullopt;
}

namespace {

std::shared_ptr<ui::Label> sheetLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
  auto label = ui::View::make<ui::Label>();
  label->setText(text);
  label->setFont(font);
  label->setTextColor(color);
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  return label;
}

} // namespace

void ActivityViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::black().withAlphaComponent(0.3));

  auto panel = ui::View::make();
  panel->setBackgroundColor(ui::Color::systemBackground());
  panel->layer()->cornerRadius = 12;
  panel->setTranslatesAutoresizingMaskIntoConstraints(false);
  view()->addSubview(panel);

  const auto metadata = linkMetadata();
  std::string title = metadata && metadata->title ? *metadata->title : std::string{};
  std::string address = metadata && metadata->url ? metadata->url->absoluteString() : std::string{};
  if (!metadata) {
    for (const auto& value : placeholderItems()) {
      if (const auto* text = std::any_cast<std::string>(&value); text && title.empty()) {
        title = *text;
      }
    }
  }
  auto titleLabel = sheetLabel(title, ui::Font::boldSystemFont(15), ui::Color::label());
  auto addressLabel = sheetLabel(address, ui::Font::systemFont(13), ui::Color::secondaryLabel());
  panel->addSubview(titleLabel);
  panel->addSubview(addressLabel);

  ui::LayoutConstraint::activate({
      panel->leadingAnchor().constraint(view()->leadingAnchor()),
      panel->trailingAnchor().constraint(view()->trailingAnchor()),
      panel->bottomAnchor().constraint(view()->bottomAnchor()),
      panel->heightAnchor().constraintEqualToConstant(120),
      titleLabel->topAnchor().constraint(panel->topAnchor(), 20),
      titleLabel->leadingAnchor().constraint(panel->leadingAnchor(), 20),
      titleLabel->trailingAnchor().constraint(panel->trailingAnchor(), -20),
      addressLabel->topAnchor().constraint(titleLabel->bottomAnchor(), 6),
      addressLabel->leadingAnchor().constraint(titleLabel->leadingAnchor()),
      addressLabel->trailingAnchor().constraint(titleLabel->trailingAnchor()),
  });
}

} // namespace share
