// Builds a sample screen (labels, a stack view, a card with rounded corners, a border and a shadow) and writes
// it as a PNG: render-demo [output.png]
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Window.h"

#include <cstdio>

using namespace ui;

namespace {

std::shared_ptr<Label> label(const std::string& text, const char* face, Float size, Color color) {
  auto l = std::make_shared<Label>();
  l->setTranslatesAutoresizingMaskIntoConstraints(false);
  l->setFont(Font::namedOrFallback(face, size));
  l->setTextColor(color);
  l->setText(text);
  return l;
}

std::shared_ptr<StackView> row(const std::string& name, const std::string& value, Color valueColor) {
  auto left = label(name, "Lato-Regular", 14, Color::rgb255(60, 60, 67));
  auto right = label(value, "Lato-Bold", 14, valueColor);
  right->setTextAlignment(TextAlignment::right);
  auto r = std::make_shared<StackView>(std::vector<std::shared_ptr<View>>{left, right});
  r->setTranslatesAutoresizingMaskIntoConstraints(false);
  r->setAlignment(StackView::Alignment::firstBaseline);
  r->setSpacing(8);
  return r;
}

} // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "render-demo.png";
  FontRegistry::registerAppFaces();

  auto window = std::make_shared<Window>();
  window->setBackgroundColor(Color::rgb255(242, 242, 247));

  auto title = label("Portfolio", "Lato-Bold", 28, Color::black());
  auto subtitle = label("Holdings as of today, 3:30 PM", "RobotoCondensed-Regular", 14, Color::gray());
  window->addSubview(title);
  window->addSubview(subtitle);

  auto card = View::make();
  card->setTranslatesAutoresizingMaskIntoConstraints(false);
  card->setBackgroundColor(Color::white());
  card->layer()->cornerRadius = 12;
  card->layer()->borderWidth = 1;
  card->layer()->borderColor = Color::rgb255(220, 220, 228);
  card->layer()->shadowOpacity = 0.15f;
  card->layer()->shadowRadius = 8;
  card->layer()->shadowOffset = {0, 4};
  window->addSubview(card);

  auto amount = label("₹12,34,567.89", "Lato-Bold", 24, Color::black());
  auto change = label("+₹4,210.50 (0.34%) today", "Lato-Regular", 14, Color::rgb255(52, 168, 83));
  auto rows = std::make_shared<StackView>();
  rows->setTranslatesAutoresizingMaskIntoConstraints(false);
  rows->setAxis(LayoutAxis::vertical);
  rows->setSpacing(12);
  rows->addArrangedSubview(amount);
  rows->addArrangedSubview(change);
  rows->setCustomSpacing(20, change.get());
  rows->addArrangedSubview(row("Invested", "₹11,02,000.00", Color::black()));
  rows->addArrangedSubview(row("Current value", "₹12,34,567.89", Color::black()));
  rows->addArrangedSubview(row("Total returns", "+₹1,32,567.89", Color::rgb255(52, 168, 83)));
  card->addSubview(rows);

  auto note = label("Prices are delayed. Orders placed after market hours are sent to the exchange when it opens "
                    "on the next trading day.",
                    "Lato-Regular", 12, Color::darkGray());
  note->setNumberOfLines(0);
  window->addSubview(note);

  auto button = View::make();
  button->setTranslatesAutoresizingMaskIntoConstraints(false);
  button->setBackgroundColor(Color::rgb255(0, 122, 255));
  button->layer()->cornerRadius = 24;
  auto buttonTitle = label("Invest more", "Lato-Bold", 16, Color::white());
  button->addSubview(buttonTitle);
  window->addSubview(button);

  auto safe = window->safeAreaLayoutGuide();
  LayoutConstraint::activate({
      title->leadingAnchor().constraint(window->leadingAnchor(), 20),
      title->topAnchor().constraint(safe->topAnchor(), 16),
      subtitle->leadingAnchor().constraint(title->leadingAnchor()),
      subtitle->topAnchor().constraint(title->bottomAnchor(), 4),
      card->leadingAnchor().constraint(window->leadingAnchor(), 16),
      card->trailingAnchor().constraint(window->trailingAnchor(), -16),
      card->topAnchor().constraint(subtitle->bottomAnchor(), 20),
      rows->leadingAnchor().constraint(card->leadingAnchor(), 16),
      rows->trailingAnchor().constraint(card->trailingAnchor(), -16),
      rows->topAnchor().constraint(card->topAnchor(), 16),
      rows->bottomAnchor().constraint(card->bottomAnchor(), -16),
      note->leadingAnchor().constraint(card->leadingAnchor(), 4),
      note->trailingAnchor().constraint(card->trailingAnchor(), -4),
      note->topAnchor().constraint(card->bottomAnchor(), 16),
      button->leadingAnchor().constraint(window->leadingAnchor(), 16),
      button->trailingAnchor().constraint(window->trailingAnchor(), -16),
      button->bottomAnchor().constraint(safe->bottomAnchor(), -16),
      button->heightAnchor().constraintEqualToConstant(48),
      buttonTitle->centerXAnchor().constraint(button->centerXAnchor()),
      buttonTitle->centerYAnchor().constraint(button->centerYAnchor()),
  });

  if (!renderPNG(*window, out, 3)) {
    std::fprintf(stderr, "render-demo: cannot write %s\n", out);
    return 1;
  }
  std::printf("wrote %s (%gx%g points at scale 3)\n", out, window->bounds().width(), window->bounds().height());
  return 0;
}
