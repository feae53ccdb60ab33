// The view tree: geometry backed by a layer, appearance, Auto Layout, traits, drawing and hit testing.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/InterfaceAttribute.h"
#include "platform/ui/Layer.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/TraitCollection.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class GraphicsContext;
class GestureRecognizer;
class LayoutEngine;
class Touch;
using TouchSet = std::vector<std::shared_ptr<Touch>>;
class ViewController;
/// Options of view animations (ViewAnimation.h).
enum class AnimationOptions : std::uint32_t;
enum class KeyframeAnimationOptions : std::uint32_t;

enum class ContentMode {
  scaleToFill,
  scaleAspectFit,
  scaleAspectFill,
  redraw,
  center,
  top,
  bottom,
  left,
  right,
  topLeft,
  topRight,
  bottomLeft,
  bottomRight
};

enum class AccessibilityTraits : std::uint32_t {
  none = 0,
  button = 1,
  link = 2,
  image = 4,
  selected = 8,
  staticText = 64,
  header = 65536,
  notEnabled = 256
};
constexpr AccessibilityTraits operator|(AccessibilityTraits a, AccessibilityTraits b) {
  return static_cast<AccessibilityTraits>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// Motion events (the simulator's shake).
enum class EventSubtype { none, motionShake };

/// No intrinsic size along an axis.
inline constexpr Float kNoIntrinsicMetric = -1;

/// How a view that lays out by its frame follows a change of its superview's size (flexible margins and sizes).
enum class AutoresizingMask : std::uint32_t {
  none = 0,
  flexibleLeftMargin = 1,
  flexibleWidth = 2,
  flexibleRightMargin = 4,
  flexibleTopMargin = 8,
  flexibleHeight = 16,
  flexibleBottomMargin = 32
};
constexpr AutoresizingMask operator|(AutoresizingMask a, AutoresizingMask b) {
  return static_cast<AutoresizingMask>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool hasFlag(AutoresizingMask set, AutoresizingMask flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

class View : public LayoutItem {
public:
  View();
  explicit View(const Rect& frame);
  /// A view backed by a layer of its own class (a gradient or shape layer, or a subclass that draws).
  explicit View(std::shared_ptr<Layer> backingLayer, const Rect& frame = Rect::zero());
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  template <class T = View, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }
  std::shared_ptr<View> sharedView() { return std::static_pointer_cast<View>(shared_from_this()); }
  View* layoutOwnerView() override { return this; }

  // Tree.
  std::shared_ptr<View> superview() const { return superview_.lock(); }
  View* superviewPointer() const { return superviewRaw_; }
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  void addSubview(const std::shared_ptr<View>& view);
  void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
  void insertSubviewBelow(const std::shared_ptr<View>& view, const View* sibling);
  void insertSubviewAbove(const std::shared_ptr<View>& view, const View* sibling);
  void bringSubviewToFront(const View* view);
  void sendSubviewToBack(const View* view);
  void removeFromSuperview();
  bool isDescendant(const View* ancestor) const;
  /// This view or the first descendant (depth first) with the tag.
  std::shared_ptr<View> viewWithTag(int tag);
  /// The topmost ancestor (the view itself when it has no superview).
  View* rootView();
  /// The nearest ancestor (or self) that is a window.
  View* window();
  virtual bool isWindow() const { return false; }

  /// Called once a view made from an interface file (`Nib`) has its attributes; overrides call the base first.
  virtual void awakeFromNib() {}
  /// An attribute an interface file sets by key; true when the view takes the key (none by default).
  virtual bool setInterfaceAttribute(const std::string& /*key*/, const InterfaceAttribute& /*value*/) { return false; }

  /// Around a change of the window the view is in (entering one, leaving one, or moving between them); told to
  /// every view of the moved subtree, top-down.
  virtual void willMoveToWindow(View* /*newWindow*/) {}
  virtual void didMoveToWindow() {}
  virtual void willMoveToSuperview(View* /*newSuperview*/) {}
  virtual void didMoveToSuperview() {}
  virtual void didAddSubview(View* /*subview*/) {}
  virtual void willRemoveSubview(View* /*subview*/) {}

  // Geometry (in points). Setters are virtual so subclasses can react, as the layout engine writes through them.
  Rect frame() const;
  virtual void setFrame(const Rect& frame);
  Rect bounds() const { return layer_->bounds(); }
  virtual void setBounds(const Rect& bounds);
  Point center() const { return layer_->position(); }
  virtual void setCenter(Point center);
  AffineTransform transform() const { return layer_->transform().affine(); }
  void setTransform(const AffineTransform& t);
  const std::shared_ptr<Layer>& layer() const { return layer_; }

  // Appearance.
  const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
  virtual void setBackgroundColor(std::optional<Color> color);
  Float alpha() const { return layer_->opacity; }
  void setAlpha(Float a) {
    layer_->willChange("opacity");
    layer_->opacity = static_cast<float>(std::clamp<Float>(a, 0, 1));
    noteDisplayChange();
  }
  bool isHidden() const { return layer_->isHidden; }
  virtual void setHidden(bool hidden);
  bool clipsToBounds() const { return layer_->masksToBounds; }
  void setClipsToBounds(bool clips) {
    layer_->masksToBounds = clips;
    noteDisplayChange();
  }
  ContentMode contentMode = ContentMode::scaleToFill;
  /// The tint: this view's own, else the nearest ancestor's, else the system blue.
  Color tintColor() const;
  void setTintColor(std::optional<Color> color) { tintColor_ = std::move(color); }
  bool isUserInteractionEnabled = true;
  int tag = 0;
  /// For a view that lays out by its frame: which margins and sizes follow its superview's size changes.
  AutoresizingMask autoresizingMask = AutoresizingMask::none;

  // Accessibility.
  bool isAccessibilityElement = false;
  AccessibilityTraits accessibilityTraits = AccessibilityTraits::none;
  std::string accessibilityLabel;
  /// A name for tests and tools to find the view by (never shown or spoken).
  std::string accessibilityIdentifier;

  // Traits.
  const TraitCollection& traitCollection() const { return traits_; }
  /// Called after the collection changed (any trait).
  virtual void traitCollectionDidChange(const std::optional<TraitCollection>& /*previous*/) {}

  // Auto Layout.
  bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizing_; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool value);
  /// Constraints installed on this view (activated constraints live on their items' closest common ancestor).
  const std::vector<ConstraintPtr>& constraints() const { return constraints_; }
  void addConstraint(const ConstraintPtr& c);
  void addConstraints(const std::vector<ConstraintPtr>& cs);
  void removeConstraint(const ConstraintPtr& c);
  void removeConstraints(const std::vector<ConstraintPtr>& cs);

  LayoutXAxisAnchor leadingAnchor() { return {weak_from_this(), LayoutAttribute::leading}; }
  LayoutXAxisAnchor trailingAnchor() { return {weak_from_this(), LayoutAttribute::trailing}; }
  LayoutXAxisAnchor leftAnchor() { return {weak_from_this(), LayoutAttribute::left}; }
  LayoutXAxisAnchor rightAnchor() { return {weak_from_this(), LayoutAttribute::right}; }
  LayoutXAxisAnchor centerXAnchor() { return {weak_from_this(), LayoutAttribute::centerX}; }
  LayoutYAxisAnchor topAnchor() { return {weak_from_this(), LayoutAttribute::top}; }
  LayoutYAxisAnchor bottomAnchor() { return {weak_from_this(), LayoutAttribute::bottom}; }
  LayoutYAxisAnchor centerYAnchor() { return {weak_from_this(), LayoutAttribute::centerY}; }
  LayoutYAxisAnchor firstBaselineAnchor() { return {weak_from_this(), LayoutAttribute::firstBaseline}; }
  LayoutYAxisAnchor lastBaselineAnchor() { return {weak_from_this(), LayoutAttribute::lastBaseline}; }
  LayoutDimension widthAnchor() { return {weak_from_this(), LayoutAttribute::width}; }
  LayoutDimension heightAnchor() { return {weak_from_this(), LayoutAttribute::height}; }

  const std::vector<std::shared_ptr<LayoutGuide>>& layoutGuides() const { return guides_; }
  void addLayoutGuide(const std::shared_ptr<LayoutGuide>& guide);
  void removeLayoutGuide(const LayoutGuide* guide);
  const std::shared_ptr<LayoutGuide>& safeAreaLayoutGuide();
  const std::shared_ptr<LayoutGuide>& layoutMarginsGuide();

  /// The part of the view not covered by the window's unsafe areas (computed at layout).
  EdgeInsets safeAreaInsets() const;
  EdgeInsets layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(const EdgeInsets& m);

  void setNeedsLayout() { needsLayout_ = true; }
  bool needsLayout() const { return needsLayout_; }
  /// Lays out the whole hierarchy this view belongs to if anything asked for it.
  void layoutIfNeeded();
  /// Called top-down after the engine has placed the subviews; overrides call the base first.
  virtual void layoutSubviews() {}
  void setNeedsUpdateConstraints();
  virtual void updateConstraints() {}
  void updateConstraintsIfNeeded();

  virtual Size intrinsicContentSize() const { return {kNoIntrinsicMetric, kNoIntrinsicMetric}; }
  void invalidateIntrinsicContentSize();
  LayoutPriority contentHuggingPriority(LayoutAxis axis) const;
  void setContentHuggingPriority(LayoutPriority p, LayoutAxis axis);
  LayoutPriority contentCompressionResistancePriority(LayoutAxis axis) const;
  void setContentCompressionResistancePriority(LayoutPriority p, LayoutAxis axis);

  virtual Size sizeThatFits(Size size) const;
  void sizeToFit();
  /// Targets for `systemLayoutSizeFitting`: the smallest and the largest size the constraints allow.
  static constexpr Size layoutFittingCompressedSize{0, 0};
  static constexpr Size layoutFittingExpandedSize{10000000, 10000000};
  /// The smallest (or largest) size the view's constraints allow near `targetSize`, the width and height held
  /// at the fitting priorities (fittingSizeLevel by default: the target is only a preference). Subclasses may
  /// answer their own size (defaults are those of this declaration).
  virtual Size systemLayoutSizeFitting(Size targetSize,
                               LayoutPriority horizontalFittingPriority = layout_priority::fittingSizeLevel,
                               LayoutPriority verticalFittingPriority = layout_priority::fittingSizeLevel);

  // Drawing.
  /// Draws the view's own content in its bounds coordinates; nothing by default.
  virtual void draw(const Rect& rect, GraphicsContext& context);
  /// Marks the content as changed: the view is drawn again in the next frame, and its `draw` runs in the display
  /// pass on the next main-run-loop turn while it is in a window (headless too).
  void setNeedsDisplay();
  /// Runs `draw` now (into a scratch context) when the view is marked and in a window.
  void displayIfNeeded();
  /// Records the view's area in its window as changed (see DisplayChanges.h); views call it for their own
  /// visible changes.
  void noteDisplayChange();
  bool needsDisplay() const { return needsDisplay_; }

  // Hit testing and coordinates.
  virtual bool pointInside(Point p) const;
  /// The deepest visible, interactive descendant containing the point (in this view's coordinates).
  virtual std::shared_ptr<View> hitTest(Point p);
  Point convertPoint(Point p, const View* to) const;
  Point convertPointFrom(Point p, const View* from) const;
  Rect convertRect(const Rect& r, const View* to) const;
  Rect convertRectFrom(const Rect& r, const View* from) const;

  // Hooks for text views and the layout engine.
  /// Distances of the first baseline from the top and the last baseline from the bottom, for a size; none
  /// for views without text (their baselines are the bottom edge).
  virtual std::optional<std::pair<Float, Float>> baselineOffsets(Size /*size*/) const { return std::nullopt; }
  /// Multi-line text wants its laid-out width to compute its intrinsic height.
  virtual bool wantsLayoutWidthForIntrinsicSize() const { return false; }
  /// Returns true when the intrinsic size changed as a result.
  virtual bool setLayoutWidthForIntrinsicSize(Float /*width*/) { return false; }
  /// Called when an arranged or plain subview is shown or hidden.
  virtual void subviewVisibilityDidChange(View* /*subview*/) {}

  /// Marks the hierarchy's layout as changed (constraints, intrinsic sizes, tree).
  void setNeedsEngineSync();

  /// A view that solves its own subtree with an engine of its own (table and collection cells), so the
  /// hierarchy around it sees only its frame.
  virtual bool isLayoutRoot() const { return false; }
  /// The nearest ancestor (or self) that is a layout root, else the topmost ancestor.
  View* layoutRoot();
  /// For scroll views: the guide that edge constraints from descendants attach to; subviews are placed in
  /// content coordinates (not moved by the bounds origin).
  virtual LayoutGuide* contentAreaGuide() const { return nullptr; }
  /// For scroll views: the size the content-area guide was solved to, after a layout pass that constrained it.
  virtual void contentAreaDidLayout(Size /*size*/) {}

  // Responder chain.
  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool canResignFirstResponder() const { return true; }
  /// Makes this view its window's first responder; false outside a window or when refused.
  virtual bool becomeFirstResponder();
  virtual bool resignFirstResponder();
  bool isFirstResponder() const;
  /// Resigns the first responder inside this view (force: even when it would refuse).
  bool endEditing(bool force);
  /// An action sent up the responder chain (a bar button item without a target); true when handled.
  virtual bool handleResponderAction(const std::string& /*action*/, const void* /*sender*/) { return false; }
  /// Sends `action` from `first` up its superviews until one handles it.
  static bool sendResponderAction(View* first, const std::string& action, const void* sender);

  // Touches: delivered to the hit view; by default passed on: a controller's root view to its controller, other
  // views to the superview.
  virtual void touchesBegan(const TouchSet& touches);
  virtual void touchesMoved(const TouchSet& touches);
  virtual void touchesEnded(const TouchSet& touches);
  virtual void touchesCancelled(const TouchSet& touches);
  /// A motion ended (a shake); passed on along the responder chain like touches.
  virtual void motionEnded(EventSubtype motion);

  // Gesture recognisers.
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
  void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
  void removeGestureRecognizer(const GestureRecognizer* recognizer);
  // Block animations (ViewAnimation.cpp). Changes of frame, bounds, center, transform, alpha and background
  // colour made inside `animations` (directly or by a layout pass) animate from their old to their new values;
  // the model values change at once. The completion runs on the main run loop with `finished` false when an
  // animation was removed early (for example replaced by another on the same property).
  static void animate(double duration, const std::function<void()>& animations,
                      std::function<void(bool)> completion = {});
  static void animate(double duration, double delay, AnimationOptions options, const std::function<void()>& animations,
                      std::function<void(bool)> completion = {});
  /// A spring that settles within `duration`; damping ratio 1 does not overshoot, smaller values oscillate.
  /// `velocity` is the initial speed in units of the whole distance per second.
  static void animateWithSpring(double duration, double delay, double dampingRatio, double velocity,
                                AnimationOptions options, const std::function<void()>& animations,
                                std::function<void(bool)> completion = {});
  /// Inside `animations`, `addKeyframe` blocks set values for a part of the duration (relative 0...1).
  static void animateKeyframes(double duration, double delay, KeyframeAnimationOptions options,
                               const std::function<void()>& animations, std::function<void(bool)> completion = {});
  static void addKeyframe(double relativeStartTime, double relativeDuration, const std::function<void()>& animations);
  /// Runs `animations` at once and shows the change as a transition of `view`'s content (cross-dissolve, flip ...).
  static void transition(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                         const std::function<void()>& animations, std::function<void(bool)> completion = {});
  static void performWithoutAnimation(const std::function<void()>& actions);
  /// True inside an animation block.
  static bool isAnimating();

  /// The controller this view is the root view of, if any.
  ViewController* owningViewController() const { return owningController_; }

protected:
  /// For a root view (window): sets the traits the hierarchy inherits.
  void setRootTraits(const TraitCollection& traits);
  /// For a window: the insets of unsafe areas.
  void setWindowSafeAreaInsets(const EdgeInsets& insets);
  /// For scroll views: a guide of the content area (`content`) or of the visible frame.
  std::shared_ptr<LayoutGuide> makeScrollLayoutGuide(bool content);
  /// Hooks around first-responder changes (text input starts and stops here).
  virtual void didBecomeFirstResponder() {}
  virtual void didResignFirstResponder() {}
  /// The content size category of the view's traits changed (before `traitCollectionDidChange`); text views
  /// rescale their fonts here.
  virtual void contentSizeCategoryDidChange() {}
  /// False for views whose drawing only paints (labels, images, fields, buttons): they are drawn when rendered
  /// and skipped by the display pass.
  virtual bool drawsInDisplayPass() const { return true; }

private:
  friend class LayoutConstraint;
  friend class LayoutEngine;
  void propagateTraits();
  void moveLayerToMatchSubviewOrder(const std::shared_ptr<View>& view);
  void detachFromSuperview(bool notify);
  AffineTransform transformToRoot() const;
  void runLayoutPass();
  void notifyWindowMove(View* newWindow, bool before);
  void resizeSubviewsByMask(Size oldSize);

  std::shared_ptr<Layer> layer_;
  std::weak_ptr<View> superview_;
  View* superviewRaw_ = nullptr;
  std::vector<std::shared_ptr<View>> subviews_;
  std::optional<Color> backgroundColor_;
  std::optional<Color> tintColor_;
  TraitCollection traits_;
  std::optional<TraitCollection> rootTraits_;

  bool translatesAutoresizing_ = true;
  std::vector<ConstraintPtr> constraints_;
  std::vector<std::shared_ptr<LayoutGuide>> guides_;
  std::shared_ptr<LayoutGuide> safeAreaGuide_;
  std::shared_ptr<LayoutGuide> marginsGuide_;
  EdgeInsets layoutMargins_{8, 8, 8, 8};
  EdgeInsets safeAreaInsets_;
  std::optional<EdgeInsets> windowSafeAreaInsets_;
  LayoutPriority hugging_[2] = {layout_priority::defaultLow, layout_priority::defaultLow};
  LayoutPriority compression_[2] = {layout_priority::defaultHigh, layout_priority::defaultHigh};
  bool needsLayout_ = true;
  bool needsDisplay_ = true;
  bool needsUpdateConstraints_ = true;
  bool engineDirty_ = true;
  bool inLayout_ = false;
  std::unique_ptr<LayoutEngine> engine_;
  std::unique_ptr<LayoutEngine> fittingEngine_; // kept, so measuring the same view again is incremental
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  ViewController* owningController_ = nullptr;
  friend class ViewController;
};

} // namespace ui
