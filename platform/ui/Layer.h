// Layers: the drawn model of a view (geometry, fill, border, corners, shadow, mask, sublayers), plus gradient
// and shape layers.
#pragma once

#include "platform/ui/AnimationValue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/DisplayChanges.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class GraphicsContext;

class View;
class Layer;
class Animation;
struct LayerAnimationState;

namespace detail {
/// Holds a layer's running animations; copies of a layer start without any.
struct LayerAnimationSlot {
  LayerAnimationSlot() = default;
  LayerAnimationSlot(const LayerAnimationSlot&) {}
  LayerAnimationSlot& operator=(const LayerAnimationSlot&) = delete;
  std::shared_ptr<LayerAnimationState> state;
};

/// Non-zero while view animation blocks record property changes (see View::animate).
extern int layerChangeCaptureDepth;
void captureLayerChange(Layer& layer, std::string_view keyPath);
} // namespace detail

class Layer : public std::enable_shared_from_this<Layer> {
public:
  static std::shared_ptr<Layer> make() { return std::make_shared<Layer>(); }
  Layer() = default;
  virtual ~Layer() = default;
  Layer& operator=(const Layer&) = delete;

  // Geometry: the frame is derived from bounds, position, anchor point and transform.
  Rect bounds() const { return bounds_; }
  void setBounds(const Rect& r) {
    willChange("bounds");
    bounds_ = r;
  }
  Point position() const { return position_; }
  void setPosition(Point p) {
    willChange("position");
    position_ = p;
  }
  Point anchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Point p) {
    willChange("anchorPoint");
    anchorPoint_ = p;
  }
  const Transform3D& transform() const { return transform_; }
  void setTransform(const Transform3D& t) {
    willChange("transform");
    transform_ = t;
  }
  /// The bounding box of the transformed bounds in the superlayer.
  Rect frame() const;
  /// Sets bounds size and position; with a non-identity transform the result is undefined, as on the platform.
  void setFrame(const Rect& r);
  /// Maps a point in this layer's bounds into its superlayer.
  AffineTransform transformToSuperlayer() const;

  // Appearance.
  std::optional<Color> backgroundColor;
  float opacity = 1;
  bool isHidden = false;
  Float cornerRadius = 0;
  RectCorner maskedCorners = RectCorner::allCorners;
  bool masksToBounds = false;
  Float borderWidth = 0;
  Color borderColor = Color::black();
  std::optional<Color> shadowColor = Color::black();
  float shadowOpacity = 0;
  Size shadowOffset{0, -3};
  Float shadowRadius = 3;
  std::optional<BezierPath> shadowPath;
  /// Shown through the alpha of the mask's drawing.
  std::shared_ptr<Layer> mask;
  std::string name;
  /// An image drawn to fill the bounds.
  std::optional<Image> contents;
  /// Pixels per point of what the layer draws itself (its `draw`); 1 by default, as on the platform.
  Float contentsScale = 1;
  bool drawsAsynchronously = false;
  /// Order among sibling layers: higher values are drawn above lower ones (equal values keep the tree's order).
  Float zPosition = 0;

  // Custom drawing.
  /// Draws the layer's own content in its bounds coordinates, over its background and under its sublayers;
  /// nothing by default. Called whenever the layer is rendered and by `displayIfNeeded` after `setNeedsDisplay`.
  virtual void draw(GraphicsContext& /*context*/) const {}
  /// Marks the content as changed: it is drawn again (a host redraws its frame).
  void setNeedsDisplay();
  bool needsDisplay() const { return needsDisplay_; }
  /// Draws the content now when it was marked (into a scratch context: what `draw` sets up happens headless).
  void displayIfNeeded();

  // Tree.
  const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
  std::shared_ptr<Layer> superlayer() const { return superlayer_.lock(); }
  void addSublayer(const std::shared_ptr<Layer>& layer);
  /// Index past the end appends.
  void insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index);
  void insertSublayerBelow(const std::shared_ptr<Layer>& layer, const Layer* sibling);
  void insertSublayerAbove(const std::shared_ptr<Layer>& layer, const Layer* sibling);
  void removeFromSuperlayer();

  /// The view this layer backs, if any.
  View* delegate() const { return delegate_; }

  // Key paths ("position", "bounds.size.width", "transform.rotation.z", "opacity", "backgroundColor" ...).
  virtual std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const;
  /// False for an unknown key path or a value of the wrong kind.
  virtual bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value);

  // Animations (Animation.h). The animation is copied; a second one under the same key replaces the first.
  void addAnimation(const std::shared_ptr<Animation>& animation, const std::string& key);
  std::shared_ptr<const Animation> animation(const std::string& key) const;
  std::vector<std::string> animationKeys() const;
  void removeAnimation(const std::string& key);
  void removeAllAnimations();
  /// A copy of this layer's own properties (not its sublayers) as its animations show them now.
  std::shared_ptr<Layer> presentation() const;

  /// Tells a running view animation block (and the display's generation) that a property is about to change.
  void willChange(std::string_view keyPath) {
    DisplayChanges::bump();
    if (detail::layerChangeCaptureDepth != 0) {
      detail::captureLayerChange(*this, keyPath);
    }
  }

protected:
  /// Copies properties, not the tree or the animations (for presentation copies).
  Layer(const Layer& other) = default;
  virtual std::shared_ptr<Layer> copyProperties() const;

private:
  friend class View;
  friend struct LayerAnimationState;
  Rect bounds_;
  Point position_;
  Point anchorPoint_{0.5, 0.5};
  Transform3D transform_;
  std::vector<std::shared_ptr<Layer>> sublayers_;
  std::weak_ptr<Layer> superlayer_;
  View* delegate_ = nullptr;
  detail::LayerAnimationSlot animations_;
  bool needsDisplay_ = false;
};

class GradientLayer : public Layer {
public:
  static std::shared_ptr<GradientLayer> make() { return std::make_shared<GradientLayer>(); }
  GradientLayer() = default;
  std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const override;
  bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;
  enum class Type { axial, radial };
  std::vector<Color> colors;
  /// Stops in 0...1; empty spreads the colours evenly.
  std::vector<Float> locations;
  /// In the unit coordinate space of the bounds.
  Point startPoint{0.5, 0};
  Point endPoint{0.5, 1};
  Type type = Type::axial;

protected:
  GradientLayer(const GradientLayer&) = default;
  std::shared_ptr<Layer> copyProperties() const override;
};

class ShapeLayer : public Layer {
public:
  static std::shared_ptr<ShapeLayer> make() { return std::make_shared<ShapeLayer>(); }
  ShapeLayer() = default;
  std::optional<AnimationValue> valueForKeyPath(std::string_view keyPath) const override;
  bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;
  std::optional<BezierPath> path;
  std::optional<Color> fillColor = Color::black();
  std::optional<Color> strokeColor;
  Float lineWidth = 1;
  std::vector<Float> lineDashPattern;
  Float lineDashPhase = 0;
  LineJoin lineJoin = LineJoin::miter;
  LineCap lineCap = LineCap::butt;
  /// Miter joins longer than this many line widths are drawn bevelled.
  Float miterLimit = 10;
  Float strokeStart = 0;
  Float strokeEnd = 1;
  bool evenOddFill = false;

protected:
  ShapeLayer(const ShapeLayer&) = default;
  std::shared_ptr<Layer> copyProperties() const override;
};

} // namespace ui
