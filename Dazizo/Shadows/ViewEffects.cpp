#include "Dazizo/Shadows/ViewEffects.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Render.h"
#include "platform/ui/StatusViews.h"

#include <numbers>

namespace dazizo::view_ext {

namespace {
ui::Color resolved(const ui::View& view, const ui::Color& color) {
  return color.resolvedColor(view.traitCollection());
}

std::shared_ptr<ui::ShapeLayer> shapeOf(const ui::BezierPath& path) {
  auto shape = ui::ShapeLayer::make();
  shape->path = path;
  return shape;
}
} // namespace

void addShadow(ui::View& view, const ui::Color& color, bool withAnimation) {
  const ui::Rect bounds = view.bounds();
  ui::Layer& layer = *view.layer();
  layer.masksToBounds = false;
  layer.shadowColor = resolved(view, color);
  layer.shadowOffset = {0, 5};
  layer.shadowPath = ui::BezierPath::rect({2, 0, bounds.size.width - 4, bounds.size.height});
  if (withAnimation) {
    auto fade = ui::BasicAnimation::make("shadowOpacity");
    fade->fromValue = static_cast<ui::Float>(layer.shadowOpacity);
    fade->toValue = ui::Float(1);
    fade->duration = 0.5;
    layer.addAnimation(fade, "shadowOpacity");
  }
  layer.shadowOpacity = 1;
  view.noteDisplayChange();
}

void applyShadow(ui::View& view) {
  view.layer()->shadowColor = resolved(view, Colors::mf(MFColors::cardShadow).uiColor());
  view.noteDisplayChange();
}

void applyGradient(ui::View& view, const std::vector<ui::Color>& colors, ui::Point startPoint, ui::Point endPoint,
                   ui::Float radius) {
  ui::Layer& layer = *view.layer();
  if (!layer.sublayers().empty()) {
    auto first = std::dynamic_pointer_cast<ui::GradientLayer>(layer.sublayers().front());
    if (first && first->name == kGradientLayerName) {
      first->removeFromSuperlayer();
    }
  }
  auto gradient = ui::GradientLayer::make();
  gradient->setFrame(view.bounds());
  gradient->colors = colors;
  gradient->startPoint = startPoint;
  gradient->endPoint = endPoint;
  gradient->cornerRadius = radius;
  gradient->drawsAsynchronously = true;
  gradient->name = std::string(kGradientLayerName);
  layer.insertSublayer(gradient, 0);
}

std::vector<ui::Color> defaultGradientColors() {
  return {Colors::mf(MFColors::darkSlateGradientColor).uiColor().cgColor(),
          Colors::mf(MFColors::brightSkyBlue).uiColor().cgColor()};
}

void addAndAnimateGradientLayer(ui::View& view, ui::Point startPoint, ui::Point endPoint, ui::Float cornerRadius,
                                std::optional<ui::Float> width, const std::vector<ui::Color>& colors,
                                const std::optional<std::vector<ui::Float>>& locations) {
  const ui::Rect bounds = view.bounds();
  auto gradient = ui::GradientLayer::make();
  gradient->setFrame(
      {bounds.origin.x, bounds.origin.y, width.value_or(WidthHeightConstants::windowWidth()), bounds.size.height});
  gradient->colors = colors.empty() ? defaultGradientColors() : colors;
  gradient->startPoint = startPoint;
  gradient->endPoint = endPoint;
  gradient->locations = locations.value_or(std::vector<ui::Float>{});
  gradient->drawsAsynchronously = true;
  gradient->cornerRadius = cornerRadius;
  view.layer()->addSublayer(gradient);
}

void addColors(ui::View& view, const std::vector<Colors>& colors, const std::vector<double>& withPercentage) {
  if (colors.empty()) {
    return;
  }
  auto gradient = ui::GradientLayer::make();
  gradient->setFrame(view.bounds());
  std::vector<ui::Color> bandColors;
  std::vector<ui::Float> locations{0};
  double total = 0;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const ui::Color color = resolved(view, colors[i].uiColor());
    bandColors.insert(bandColors.end(), {color, color});
    if (i + 1 < withPercentage.size()) {
      total += withPercentage[i];
      locations.insert(locations.end(), {total / 100, total / 100});
    }
  }
  locations.push_back(1);
  gradient->colors = bandColors;
  gradient->locations = locations;
  view.setBackgroundColor(ui::Color::clear());
  view.layer()->addSublayer(gradient);
}

void drawTriangleViewWithFrame(ui::View& view, const ui::Rect& sizeValue, const ui::Color& color,
                               ui::GraphicsContext* context) {
  const ui::Float w = sizeValue.size.width, h = sizeValue.size.height;
  ui::BezierPath triangle;
  triangle.moveTo({0, h});
  triangle.addLineTo({w, h});
  triangle.addLineTo({w / 2, 0});
  triangle.addLineTo({0, h});
  if (context) {
    context->setFillColor(resolved(view, color));
    context->fill(triangle);
  }
  view.layer()->mask = shapeOf(triangle);
  view.noteDisplayChange();
}

void addTriangleWithCornerRadius(ui::View& view, ui::Float triangleWidth, ui::Float triangleHeight, ui::Float radius) {
  ui::Layer& layer = *view.layer();
  for (const auto& sublayer : layer.sublayers()) {
    if (std::dynamic_pointer_cast<ui::ShapeLayer>(sublayer)) {
      sublayer->removeFromSuperlayer();
      break;
    }
  }
  const ui::Float W = view.bounds().size.width, H = view.bounds().size.height;
  const ui::Float tw = triangleWidth, th = triangleHeight, r = radius;
  constexpr ui::Float pi = std::numbers::pi;
  ui::BezierPath outline;
  outline.addArc({r, r}, r, -pi / 2, pi, false);
  outline.addLineTo({0, H - th - r});
  outline.addArc({r, H - th - r}, r, pi, pi / 2, false);
  outline.addLineTo({(W - tw) / 2, H - th});
  outline.addLineTo({W / 2, H});
  outline.addLineTo({(W + tw) / 2, H - th});
  outline.addLineTo({W - r, H - th});
  outline.addArc({W - r, H - th - r}, r, pi / 2, 0, false);
  outline.addLineTo({W, r});
  outline.addArc({W - r, r}, r, 0, -pi / 2, false);
  outline.close();
  auto bubble = shapeOf(outline);
  bubble->fillColor = resolved(view, Colors::mf(MFColors::white).uiColor());
  bubble->setFrame(layer.bounds());
  layer.backgroundColor = ui::Color::clear();
  layer.insertSublayer(bubble, 0);
  layer.shadowColor = ui::Color::lightGray();
  layer.shadowOffset = {3, 2};
  layer.shadowOpacity = 0.5;
  layer.shadowPath = outline;
  view.noteDisplayChange();
}

void applyCalloutMaskWithTopPadding(ui::View& view, ui::Float topPadding) {
  const ui::Rect bounds = view.bounds();
  const ui::Float W = bounds.size.width, H = bounds.size.height, x0 = bounds.origin.x, p = topPadding;
  ui::BezierPath callout;
  callout.moveTo({W, p});
  callout.addLineTo({W, H});
  callout.addLineTo({x0, H});
  callout.addLineTo({x0, p});
  callout.addLineTo({W / 2 - 15, p});
  callout.addLineTo({W / 2, 0});
  callout.addLineTo({W / 2 + 15, p});
  callout.close();
  view.layer()->mask = shapeOf(callout);
  view.noteDisplayChange();
}

void applyShimmerEffect(ui::View& view, bool isRepeatRequired, int repeatCount) {
  const ui::Float W = view.bounds().size.width, H = view.bounds().size.height;
  auto band = ui::GradientLayer::make();
  band->colors = {ui::Color::black(), ui::Color::rgb255(0, 0, 0, 0.1), ui::Color::black()};
  band->setFrame({-W, 0, 4 * W, H});
  band->startPoint = {0, 0.5};
  band->endPoint = {1, 0.525};
  band->locations = {0.4, 0.5, 0.6};
  band->drawsAsynchronously = true;
  view.layer()->mask = band;

  auto sweep = ui::BasicAnimation::make("locations");
  sweep->fromValue = std::vector<ui::Float>{0.0, 0.1, 0.2};
  sweep->toValue = std::vector<ui::Float>{1, 1, 1};
  sweep->duration = 1.4;
  if (isRepeatRequired) {
    sweep->repeatCount = static_cast<float>(repeatCount);
  }
  std::weak_ptr<ui::View> weak = view.sharedView();
  ui::Transaction::begin();
  ui::Transaction::setCompletionBlock([weak] {
    if (auto alive = weak.lock()) {
      alive->layer()->mask = nullptr;
      alive->noteDisplayChange();
    }
  });
  band->addAnimation(sweep, "shimmer");
  band->locations = {1, 1, 1};
  ui::Transaction::commit();
  view.noteDisplayChange();
}

void blurView(ui::View& view) {
  view.setBackgroundColor(ui::Color::clear());
  const auto style =
      ui::Device::systemVersionAtLeast(13) ? ui::BlurEffectStyle::systemUltraThinMaterial : ui::BlurEffectStyle::light;
  auto blur = ui::View::make<ui::VisualEffectView>(ui::BlurEffect{style});
  view.insertSubview(blur, 0);
  pinEdges(*blur, view);
}

void blurAlertView(ui::View& view) {
  if (auto effect = dynamic_cast<ui::VisualEffectView*>(&view)) {
    effect->setEffect(ui::BlurEffect{ui::BlurEffectStyle::extraLight});
    return;
  }
  for (const auto& subview : std::vector<std::shared_ptr<ui::View>>(view.subviews())) {
    blurAlertView(*subview);
  }
}

ui::Image asImage(ui::View& view) {
  ui::GraphicsImageRenderer renderer(view.bounds().size);
  return renderer.image([&view](ui::GraphicsContext& context) { ui::renderInContext(view, context); });
}

ui::Image takeSnapshot(ui::View& view) {
  return asImage(view);
}

void appearWithFade(const std::shared_ptr<ui::View>& view) {
  std::weak_ptr<ui::View> weak = view;
  ui::View::animate(0.5, [weak] {
    if (auto alive = weak.lock()) {
      alive->setAlpha(1);
    }
  });
}

} // namespace dazizo::view_ext
