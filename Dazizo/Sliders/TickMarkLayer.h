// Placeholder until the sliders and range selectors are built: the tick mark that the submit button draws.
#pragma once

#include "Dazizo/LayoutHelpers/ShapeLayers.h"
#include "platform/ui/Animation.h"

#include <functional>

namespace dazizo {

class TickMarkLayer : public ui::ShapeLayer {
public:
  /// A tick through (0.35, 0.55), (0.45, 0.65) and (0.65, 0.45) of the square, hidden (stroke start and end 0)
  /// until its stroke end is animated; round caps, clear fill.
  static std::shared_ptr<TickMarkLayer> make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                             std::optional<ui::Float> lineWidth) {
    auto layer = std::make_shared<TickMarkLayer>();
    layer->setFrame(topCentredSquare(frame));
    const ui::Float h = frame.size.height;
    ui::BezierPath path;
    path.moveTo({0.35 * h, 0.55 * h});
    path.addLineTo({0.45 * h, 0.65 * h});
    path.addLineTo({0.65 * h, 0.45 * h});
    layer->path = path;
    layer->strokeStart = 0;
    layer->strokeEnd = 0;
    layer->strokeColor = strokeColor;
    layer->lineWidth = lineWidth.value_or(1);
    layer->lineCap = ui::LineCap::round;
    layer->fillColor = ui::Color::clear();
    return layer;
  }

  /// Draws the tick (stroke end to 1): at once, or with an ease-in animation under the key "tick" of the
  /// transaction's default duration; the completion runs when it ends.
  void tick(bool animated, std::function<void()> completion) { strokeTo(1, "tick", animated, std::move(completion)); }
  /// Removes the tick (stroke end to 0), likewise under the key "untick".
  void unTick(bool animated, std::function<void()> completion) {
    strokeTo(0, "untick", animated, std::move(completion));
  }

private:
  void strokeTo(ui::Float end, const char* key, bool animated, std::function<void()> completion) {
    if (!animated) {
      strokeEnd = end;
      if (completion) {
        completion();
      }
      return;
    }
    ui::Transaction::begin();
    ui::Transaction::setCompletionBlock(std::move(completion));
    auto animation = ui::BasicAnimation::make("strokeEnd");
    animation->fromValue = strokeEnd;
    animation->toValue = end;
    animation->timingFunction = ui::MediaTimingFunction::easeIn();
    strokeEnd = end;
    addAnimation(animation, key);
    ui::Transaction::commit();
  }
};

} // namespace dazizo
