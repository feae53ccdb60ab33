#include "Dazizo/ImageExtensions/ImageExtensions.h"

#include "Dazizo/Assets/ImageHelpers.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/device/Haptics.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Render.h"
#include "platform/ui/Screen.h"

namespace dazizo::image_view_ext {

void setInitials(ui::ImageView& imageView, std::string_view name, const ui::Color& withBgColor, ui::Size size,
                 const Font& font) {
  if (name.empty()) {
    return;
  }
  const ui::Size drawing = size == ui::Size{0, 0} ? imageView.bounds().size : size;
  auto label = std::make_shared<ui::Label>(ui::Rect{{0, 0}, drawing});
  label->setTextColor(Colors::mf(MFColors::battleshipGrey).uiColor());
  label->setFont(font.uiFont());
  label->setTextAlignment(ui::TextAlignment::center);
  imageView.setBackgroundColor(withBgColor);
  label->setText(image_ext::initialsOf(name));
  if (drawing.width <= 0 || drawing.height <= 0) {
    return;
  }
  imageView.setImage(
      ui::GraphicsImageRenderer(drawing, {ui::Screen::main().scale(), false}).image([&](ui::GraphicsContext& context) {
        ui::renderInContext(*label, context);
      }));
}

} // namespace dazizo::image_view_ext

namespace dazizo::rect_ext {

namespace {
ui::Image drawn(const ui::Rect& rect, const std::function<void(ui::GraphicsContext&, const ui::Rect&)>& draw) {
  if (rect.size.width <= 0 || rect.size.height <= 0) {
    return ui::Image();
  }
  const ui::Rect local{{0, 0}, rect.size};
  return ui::GraphicsImageRenderer(rect.size, {1, false}).image([&](ui::GraphicsContext& context) {
    draw(context, local);
  });
}
} // namespace

ui::Image getColoredImage(const ui::Rect& rect, const ui::Color& foregroundColor) {
  return drawn(rect, [&](ui::GraphicsContext& context, const ui::Rect& local) {
    context.setFillColor(foregroundColor.cgColor());
    context.fill(local);
  });
}

ui::Image getImageWithColoredBorder(const ui::Rect& rect, const ui::Color& borderColor) {
  return drawn(rect, [&](ui::GraphicsContext& context, const ui::Rect& local) {
    context.setLineCap(ui::LineCap::square);
    context.setLineWidth(60);
    context.setStrokeColor(borderColor.cgColor());
    context.beginPath();
    context.move(local.origin);
    context.addLine({local.size.width, 0});
    context.addLine({local.size.width, local.size.height});
    context.addLine({0, local.size.height});
    context.addLine(local.origin);
    context.strokePath();
  });
}

ui::Rect outset(const ui::Rect& rect, const std::optional<ui::EdgeInsets>& insets) {
  if (!insets) {
    return rect;
  }
  const ui::Float minX = std::min(rect.origin.x, rect.origin.x + rect.size.width);
  const ui::Float minY = std::min(rect.origin.y, rect.origin.y + rect.size.height);
  return {minX - insets->left, minY - insets->top, std::abs(rect.size.width) + insets->left + insets->right,
          std::abs(rect.size.height) + insets->top + insets->bottom};
}

} // namespace dazizo::rect_ext

namespace dazizo::tap_ext {

void addHaptic(ui::TapGestureRecognizer& recognizer) {
  // The recognizer is its own target; the platform keeps one action of that name.
  recognizer.addTarget(
      &recognizer,
      [](ui::GestureRecognizer&) {
        device::ImpactFeedbackGenerator(device::ImpactFeedbackStyle::light).impactOccurred();
      },
      "tapGestureTapped:");
}

} // namespace dazizo::tap_ext
