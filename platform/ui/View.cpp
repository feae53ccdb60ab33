#include "platform/ui/View.h"

#include "platform/foundation/Check.h"
#include "platform/ui/DisplayChanges.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/internal/ControllerHooks.h"
#include "platform/ui/internal/DisplayPass.h"
#include "platform/ui/internal/LayoutEngine.h"

#include <algorithm>
#include <cmath>

namespace ui {

void reportLayoutProblem(const std::string& message);

View::View() : View(Rect::zero()) {}

View::View(const Rect& frame) : View(Layer::make(), frame) {}

View::View(std::shared_ptr<Layer> backingLayer, const Rect& frame)
    : layer_(backingLayer ? std::move(backingLayer) : Layer::make()) {
  layer_->delegate_ = this;
  layer_->setFrame(frame);
  traits_ = TraitCollection::current();
}

View::~View() {
  for (auto& c : constraints_) {
    c->holder_ = nullptr;
  }
  for (auto& s : subviews_) {
    s->superviewRaw_ = nullptr;
  }
  layer_->delegate_ = nullptr;
}

// ---- tree ----

View* View::rootView() {
  View* v = this;
  while (v->superviewRaw_) {
    v = v->superviewRaw_;
  }
  return v;
}

View* View::layoutRoot() {
  View* v = this;
  while (v->superviewRaw_ && !v->isLayoutRoot()) {
    v = v->superviewRaw_;
  }
  return v;
}

View* View::window() {
  for (View* v = this; v; v = v->superviewRaw_) {
    if (v->isWindow()) {
      return v;
    }
  }
  return nullptr;
}

void View::moveLayerToMatchSubviewOrder(const std::shared_ptr<View>& view) {
  // Appended views go on top of every sublayer; inserted ones just below the next subview's layer.
  const auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it + 1 == subviews_.end()) {
    layer_->addSublayer(view->layer_);
  } else {
    layer_->insertSublayerBelow(view->layer_, (*(it + 1))->layer_.get());
  }
}

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!view || view.get() == this || isDescendant(view.get())) {
    return;
  }
  if (view->superviewRaw_ == this) {
    const auto it = std::find(subviews_.begin(), subviews_.end(), view);
    const auto old = static_cast<std::size_t>(it - subviews_.begin());
    subviews_.erase(it);
    if (old < index) {
      --index;
    }
  } else {
    view->willMoveToSuperview(this);
  }
  View* const oldWindow = view->window();
  if (oldWindow != window()) {
    view->notifyWindowMove(window(), true);
  }
  if (view->superviewRaw_ != this) {
    view->detachFromSuperview(true);
  }
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
  const bool moved = view->superviewRaw_ != this;
  view->superview_ = std::static_pointer_cast<View>(shared_from_this());
  view->superviewRaw_ = this;
  if (!view->isLayoutRoot()) {
    view->engine_.reset();
  }
  moveLayerToMatchSubviewOrder(view);
  view->noteDisplayChange();
  setNeedsEngineSync();
  setNeedsLayout();
  if (moved) {
    view->propagateTraits();
    view->didMoveToSuperview();
    didAddSubview(view.get());
    if (oldWindow != view->window()) {
      view->notifyWindowMove(view->window(), false);
    }
    if (detail::loadedControllerViews != 0) {
      detail::subtreeDidMoveWindow(*view);
    }
  }
}

void View::addSubview(const std::shared_ptr<View>& view) {
  insertSubview(view, subviews_.size());
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const View* sibling) {
  const auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == sibling; });
  insertSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()));
}

void View::insertSubviewAbove(const std::shared_ptr<View>& view, const View* sibling) {
  const auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == sibling; });
  insertSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void View::bringSubviewToFront(const View* view) {
  const auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
  if (it != subviews_.end()) {
    const std::shared_ptr<View> keep = *it;
    insertSubview(keep, subviews_.size());
  }
}

void View::sendSubviewToBack(const View* view) {
  const auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& s) { return s.get() == view; });
  if (it != subviews_.end()) {
    const std::shared_ptr<View> keep = *it;
    insertSubview(keep, 0);
  }
}

void View::detachFromSuperview(bool notify) {
  View* parent = superviewRaw_;
  if (!parent) {
    return;
  }
  const std::shared_ptr<View> keep = sharedView();
  if (notify) {
    parent->willRemoveSubview(this);
  }
  // Constraints that tie this subtree to views outside it go away with the move.
  for (View* holder = parent; holder; holder = holder->superviewRaw_) {
    std::vector<ConstraintPtr> drop;
    for (const auto& c : holder->constraints_) {
      auto touches = [&](LayoutItem* item) {
        View* v = item ? item->layoutOwnerView() : nullptr;
        return v && (v == this || v->isDescendant(this));
      };
      if (touches(c->firstRaw_) || touches(c->secondRaw_)) {
        drop.push_back(c);
      }
    }
    for (const auto& c : drop) {
      holder->removeConstraint(c);
    }
  }
  noteDisplayChange();
  parent->setNeedsEngineSync();
  parent->setNeedsLayout();
  auto& v = parent->subviews_;
  v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  layer_->removeFromSuperlayer();
  superview_.reset();
  superviewRaw_ = nullptr;
}

void View::removeFromSuperview() {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!superviewRaw_) {
    return;
  }
  const std::shared_ptr<View> keep = sharedView();
  View* const oldWindow = window();
  if (oldWindow) {
    // Leaving the window ends editing inside, whatever the responder would say.
    endEditing(true);
    notifyWindowMove(nullptr, true);
  }
  willMoveToSuperview(nullptr);
  detachFromSuperview(true);
  propagateTraits();
  didMoveToSuperview();
  if (oldWindow) {
    notifyWindowMove(nullptr, false);
  }
  if (detail::loadedControllerViews != 0) {
    detail::subtreeDidMoveWindow(*this);
  }
}

void View::notifyWindowMove(View* newWindow, bool before) {
  struct Walk {
    static void run(View& v, View* newWindow, bool before) {
      if (before) {
        v.willMoveToWindow(newWindow);
      } else {
        v.didMoveToWindow();
        if (newWindow && v.needsDisplay_ && v.drawsInDisplayPass()) {
          internal::scheduleDisplay(v);
        }
      }
      for (const auto& s : std::vector<std::shared_ptr<View>>(v.subviews_)) {
        run(*s, newWindow, before);
      }
    }
  };
  Walk::run(*this, newWindow, before);
}

bool View::isDescendant(const View* ancestor) const {
  for (const View* v = this; v; v = v->superviewRaw_) {
    if (v == ancestor) {
      return true;
    }
  }
  return false;
}

std::shared_ptr<View> View::viewWithTag(int t) {
  if (tag == t) {
    return sharedView();
  }
  for (const auto& s : subviews_) {
    if (auto found = s->viewWithTag(t)) {
      return found;
    }
  }
  return nullptr;
}

// ---- geometry ----

Rect View::frame() const {
  return layer_->frame();
}

void View::setFrame(const Rect& frame) {
  const Rect s = frame.standardized();
  // With a transform, the bounds take the size whose transformed box fills the rectangle (a quarter turn swaps
  // width and height), when one exists, and the centre moves to the rectangle's.
  if (!layer_->transform().isIdentity()) {
    const AffineTransform t = layer_->transform().affine();
    const Float a = std::abs(t.a), b = std::abs(t.b), c = std::abs(t.c), d = std::abs(t.d);
    const Float det = a * d - c * b;
    if (std::abs(det) > 1e-9) {
      const Float width = (d * s.width() - c * s.height()) / det;
      const Float height = (a * s.height() - b * s.width()) / det;
      if (width >= -1e-9 && height >= -1e-9) {
        setBounds(Rect(layer_->bounds().origin, {std::max<Float>(0, width), std::max<Float>(0, height)}));
      }
    }
    setCenter({s.midX(), s.midY()});
    return;
  }
  setBounds(Rect(layer_->bounds().origin, s.size));
  setCenter(
      {s.origin.x + layer_->anchorPoint().x * s.size.width, s.origin.y + layer_->anchorPoint().y * s.size.height});
}

void View::setBounds(const Rect& bounds) {
  const Rect old = layer_->bounds();
  if (old == bounds) {
    return;
  }
  noteDisplayChange();
  layer_->setBounds(bounds);
  noteDisplayChange();
  if (old.size != bounds.size) {
    setNeedsLayout();
    resizeSubviewsByMask(old.size);
  }
  // A root's size reaches the engine as a suggested value, so only placed subviews need a sync.
  if (translatesAutoresizing_ && superviewRaw_) {
    setNeedsEngineSync();
  }
}

void View::setCenter(Point center) {
  if (layer_->position() == center) {
    return;
  }
  noteDisplayChange();
  layer_->setPosition(center);
  noteDisplayChange();
  if (translatesAutoresizing_ && superviewRaw_) {
    setNeedsEngineSync();
  }
}

void View::setTransform(const AffineTransform& t) {
  noteDisplayChange();
  layer_->setTransform(Transform3D::makeAffine(t));
  noteDisplayChange();
}

// ---- appearance ----

void View::setBackgroundColor(std::optional<Color> color) {
  layer_->willChange("backgroundColor");
  backgroundColor_ = std::move(color);
  layer_->backgroundColor =
      backgroundColor_ ? std::optional<Color>(backgroundColor_->resolvedColor(traits_)) : std::nullopt;
  noteDisplayChange();
}

void View::setHidden(bool hidden) {
  if (layer_->isHidden == hidden) {
    return;
  }
  layer_->isHidden = hidden;
  noteDisplayChange();
  if (superviewRaw_) {
    superviewRaw_->subviewVisibilityDidChange(this);
  }
}

Color View::tintColor() const {
  for (const View* v = this; v; v = v->superviewRaw_) {
    if (v->tintColor_) {
      return *v->tintColor_;
    }
  }
  return Color::systemBlue();
}

// ---- traits ----

void View::setRootTraits(const TraitCollection& traits) {
  rootTraits_ = traits;
  propagateTraits();
}

void View::propagateTraits() {
  TraitCollection next = superviewRaw_ ? superviewRaw_->traits_ : TraitCollection::current();
  if (rootTraits_) {
    next = next.merging(*rootTraits_);
  }
  if (next != traits_) {
    const TraitCollection previous = traits_;
    traits_ = next;
    noteDisplayChange();
    if (backgroundColor_) {
      layer_->backgroundColor = backgroundColor_->resolvedColor(traits_);
    }
    if (previous.preferredContentSizeCategory != next.preferredContentSizeCategory) {
      invalidateIntrinsicContentSize();
      contentSizeCategoryDidChange();
    }
    if (owningController_) {
      owningController_->viewTraitsDidChange(previous);
    }
    traitCollectionDidChange(previous);
  }
  for (const auto& s : std::vector<std::shared_ptr<View>>(subviews_)) {
    s->propagateTraits();
  }
}

// ---- constraints ----

void View::setTranslatesAutoresizingMaskIntoConstraints(bool value) {
  if (translatesAutoresizing_ != value) {
    translatesAutoresizing_ = value;
    setNeedsEngineSync();
  }
}

void View::addConstraint(const ConstraintPtr& c) {
  if (!c || c->holder_ == this) {
    return;
  }
  if (c->holder_) {
    c->holder_->removeConstraint(c);
  }
  constraints_.push_back(c);
  c->holder_ = this;
  c->broken_ = false;
  setNeedsEngineSync();
}

void View::addConstraints(const std::vector<ConstraintPtr>& cs) {
  for (const auto& c : cs) {
    addConstraint(c);
  }
}

void View::removeConstraint(const ConstraintPtr& c) {
  const auto it = std::find(constraints_.begin(), constraints_.end(), c);
  if (it == constraints_.end()) {
    return;
  }
  c->holder_ = nullptr;
  constraints_.erase(it);
  setNeedsEngineSync();
}

void View::removeConstraints(const std::vector<ConstraintPtr>& cs) {
  for (const auto& c : cs) {
    removeConstraint(c);
  }
}

void View::addLayoutGuide(const std::shared_ptr<LayoutGuide>& guide) {
  if (!guide || guide->owningView_ == this) {
    return;
  }
  if (guide->owningView_) {
    guide->owningView_->removeLayoutGuide(guide.get());
  }
  guide->owningView_ = this;
  guides_.push_back(guide);
  setNeedsEngineSync();
}

void View::removeLayoutGuide(const LayoutGuide* guide) {
  const auto it = std::find_if(guides_.begin(), guides_.end(), [&](const auto& g) { return g.get() == guide; });
  if (it != guides_.end()) {
    (*it)->owningView_ = nullptr;
    guides_.erase(it);
    setNeedsEngineSync();
  }
}

const std::shared_ptr<LayoutGuide>& View::safeAreaLayoutGuide() {
  if (!safeAreaGuide_) {
    safeAreaGuide_ = LayoutGuide::make();
    safeAreaGuide_->kind_ = LayoutGuide::Kind::safeArea;
    safeAreaGuide_->identifier = "SafeAreaLayoutGuide";
    addLayoutGuide(safeAreaGuide_);
  }
  return safeAreaGuide_;
}

const std::shared_ptr<LayoutGuide>& View::layoutMarginsGuide() {
  if (!marginsGuide_) {
    marginsGuide_ = LayoutGuide::make();
    marginsGuide_->kind_ = LayoutGuide::Kind::margins;
    marginsGuide_->identifier = "LayoutMarginsGuide";
    addLayoutGuide(marginsGuide_);
  }
  return marginsGuide_;
}

EdgeInsets View::safeAreaInsets() const {
  return windowSafeAreaInsets_ ? *windowSafeAreaInsets_ : safeAreaInsets_;
}

void View::setWindowSafeAreaInsets(const EdgeInsets& insets) {
  windowSafeAreaInsets_ = insets;
  setNeedsEngineSync();
  setNeedsLayout();
}

void View::setLayoutMargins(const EdgeInsets& m) {
  if (layoutMargins_ != m) {
    layoutMargins_ = m;
    setNeedsEngineSync();
    setNeedsLayout();
  }
}

void View::setNeedsEngineSync() {
  engineDirty_ = true;
  View* root = layoutRoot();
  root->engineDirty_ = true;
  // The hierarchy around a nested root learns of it through its layout flag.
  if (root->isLayoutRoot()) {
    root->needsLayout_ = true;
  }
}

void View::setNeedsUpdateConstraints() {
  needsUpdateConstraints_ = true;
  setNeedsEngineSync();
}

void View::updateConstraintsIfNeeded() {
  for (const auto& s : std::vector<std::shared_ptr<View>>(subviews_)) {
    s->updateConstraintsIfNeeded();
  }
  if (needsUpdateConstraints_) {
    needsUpdateConstraints_ = false;
    updateConstraints();
  }
}

void View::invalidateIntrinsicContentSize() {
  setNeedsEngineSync();
  DisplayChanges::bump();
}

LayoutPriority View::contentHuggingPriority(LayoutAxis axis) const {
  return hugging_[static_cast<int>(axis)];
}
void View::setContentHuggingPriority(LayoutPriority p, LayoutAxis axis) {
  hugging_[static_cast<int>(axis)] = p;
  setNeedsEngineSync();
}
LayoutPriority View::contentCompressionResistancePriority(LayoutAxis axis) const {
  return compression_[static_cast<int>(axis)];
}
void View::setContentCompressionResistancePriority(LayoutPriority p, LayoutAxis axis) {
  compression_[static_cast<int>(axis)] = p;
  setNeedsEngineSync();
}

// ---- layout passes ----

namespace {
bool anyNeedsLayout(const View* v) {
  if (v->needsLayout()) {
    return true;
  }
  for (const auto& s : v->subviews()) {
    if (anyNeedsLayout(s.get())) {
      return true;
    }
  }
  return false;
}

} // namespace

void View::layoutIfNeeded() {
  DUDUV_DCHECK_MAIN_THREAD();
  View* root = layoutRoot();
  if (root->inLayout_) {
    return;
  }
  if (root->engineDirty_ || anyNeedsLayout(root)) {
    root->runLayoutPass();
  }
}

void View::runLayoutPass() {
  inLayout_ = true;
  const std::shared_ptr<View> keep = sharedView();
  for (int round = 0; round < 4; ++round) {
    for (int pass = 0; pass < 4; ++pass) {
      updateConstraintsIfNeeded();
      if (!engine_) {
        engine_ = std::make_unique<LayoutEngine>(this);
        engineDirty_ = true;
      }
      if (engineDirty_) {
        engineDirty_ = false;
        engine_->sync();
      }
      engine_->solve(bounds().size);
      const bool changed = engine_->apply();
      if (!changed && !engineDirty_) {
        break;
      }
    }
    // Subviews are in place; now each view that needs it adjusts itself (top-down).
    struct Clear {
      static void run(View* self, View* v, std::vector<View*>& out, std::vector<std::shared_ptr<View>>& nested) {
        if (v != self && v->isLayoutRoot()) {
          if (v->engineDirty_ || anyNeedsLayout(v)) {
            nested.push_back(v->sharedView());
          }
          return;
        }
        if (v->needsLayout_) {
          out.push_back(v);
        }
        for (const auto& s : v->subviews_) {
          run(self, s.get(), out, nested);
        }
      }
    };
    std::vector<View*> pending;
    std::vector<std::shared_ptr<View>> nested;
    Clear::run(this, this, pending, nested);
    for (View* v : pending) {
      v->needsLayout_ = false;
      if (v->owningController_) {
        v->owningController_->viewWillLayout();
      }
      v->layoutSubviews();
      if (v->owningController_) {
        v->owningController_->viewDidLayout();
      }
    }
    // Nested roots (cells) solve their own subtrees once their frames are known.
    nested.clear();
    pending.clear();
    Clear::run(this, this, pending, nested);
    for (const auto& n : nested) {
      n->layoutIfNeeded();
    }
    if (!engineDirty_) {
      break;
    }
  }
  inLayout_ = false;
}

Size View::sizeThatFits(Size) const {
  return bounds().size;
}

void View::sizeToFit() {
  const Size s = sizeThatFits(bounds().size);
  const Rect f = frame();
  setFrame(Rect(f.origin, s));
}

Size View::systemLayoutSizeFitting(Size target, LayoutPriority horizontal, LayoutPriority vertical) {
  updateConstraintsIfNeeded();
  if (!fittingEngine_) {
    fittingEngine_ = std::make_unique<LayoutEngine>(this, true);
  }
  LayoutEngine& engine = *fittingEngine_;
  engine.sync();
  engine.solve(target, horizontal, vertical);
  if (engine.apply()) {
    // Multi-line text learned its width: measure again once.
    engine.sync();
    engine.solve(target, horizontal, vertical);
  }
  return engine.rootSize();
}

std::shared_ptr<LayoutGuide> View::makeScrollLayoutGuide(bool content) {
  auto guide = LayoutGuide::make();
  guide->kind_ = content ? LayoutGuide::Kind::scrollContent : LayoutGuide::Kind::scrollFrame;
  guide->identifier = content ? "UIScrollView-contentLayoutGuide" : "UIScrollView-frameLayoutGuide";
  addLayoutGuide(guide);
  return guide;
}

// ---- responder chain ----

bool View::isFirstResponder() const {
  const View* w = const_cast<View*>(this)->window();
  return w && static_cast<const Window*>(w)->firstResponder_.lock().get() == this;
}

bool View::becomeFirstResponder() {
  if (!canBecomeFirstResponder()) {
    return false;
  }
  auto* w = static_cast<Window*>(window());
  if (!w) {
    return false;
  }
  if (isFirstResponder()) {
    return true;
  }
  if (auto old = w->firstResponder()) {
    w->incoming_ = this;
    const bool resigned = old->resignFirstResponder();
    w->incoming_ = nullptr;
    if (!resigned) {
      return false;
    }
  }
  w->firstResponder_ = sharedView();
  didBecomeFirstResponder();
  return true;
}

bool View::resignFirstResponder() {
  if (!isFirstResponder()) {
    return true;
  }
  if (!canResignFirstResponder()) {
    return false;
  }
  auto* w = static_cast<Window*>(window());
  w->firstResponder_.reset();
  didResignFirstResponder();
  return true;
}

bool View::endEditing(bool force) {
  auto* w = static_cast<Window*>(window());
  if (!w) {
    return false;
  }
  auto responder = w->firstResponder();
  if (!responder || !responder->isDescendant(this)) {
    return false;
  }
  if (force) {
    w->firstResponder_.reset();
    responder->didResignFirstResponder();
    return true;
  }
  return responder->resignFirstResponder();
}

bool View::sendResponderAction(View* first, const std::string& action, const void* sender) {
  View* v = first;
  while (v) {
    if (v->handleResponderAction(action, sender)) {
      return true;
    }
    // A controller follows its root view; a presented controller hands on to the one that presented it.
    ViewController* controller = v->owningController_;
    View* next = v->superviewRaw_;
    while (controller) {
      if (controller->handleResponderAction(action, sender)) {
        return true;
      }
      auto presenting = controller->parent() ? nullptr : controller->presentingViewController();
      if (!presenting || !presenting->isViewLoaded()) {
        break;
      }
      controller = presenting.get();
      next = controller->viewIfLoaded()->superviewPointer();
    }
    v = next;
  }
  return false;
}

void View::touchesBegan(const TouchSet& touches) {
  if (owningController_) {
    owningController_->touchesBegan(touches);
  } else if (superviewRaw_) {
    superviewRaw_->touchesBegan(touches);
  }
}
void View::touchesMoved(const TouchSet& touches) {
  if (owningController_) {
    owningController_->touchesMoved(touches);
  } else if (superviewRaw_) {
    superviewRaw_->touchesMoved(touches);
  }
}
void View::touchesEnded(const TouchSet& touches) {
  if (owningController_) {
    owningController_->touchesEnded(touches);
  } else if (superviewRaw_) {
    superviewRaw_->touchesEnded(touches);
  }
}
void View::touchesCancelled(const TouchSet& touches) {
  if (owningController_) {
    owningController_->touchesCancelled(touches);
  } else if (superviewRaw_) {
    superviewRaw_->touchesCancelled(touches);
  }
}

void View::motionEnded(EventSubtype motion) {
  if (owningController_) {
    owningController_->motionEnded(motion);
  } else if (superviewRaw_) {
    superviewRaw_->motionEnded(motion);
  }
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
  if (!recognizer || std::find(recognizers_.begin(), recognizers_.end(), recognizer) != recognizers_.end()) {
    return;
  }
  if (View* old = recognizer->view()) {
    old->removeGestureRecognizer(recognizer.get());
  }
  recognizers_.push_back(recognizer);
  recognizer->setView(this);
}

void View::removeGestureRecognizer(const GestureRecognizer* recognizer) {
  const auto it =
      std::find_if(recognizers_.begin(), recognizers_.end(), [&](const auto& r) { return r.get() == recognizer; });
  if (it != recognizers_.end()) {
    const auto keep = *it;
    recognizers_.erase(it);
    keep->setView(nullptr);
  }
}

// ---- drawing and hit testing ----

void View::draw(const Rect&, GraphicsContext&) {}

void View::setNeedsDisplay() {
  const bool queued = needsDisplay_;
  needsDisplay_ = true;
  noteDisplayChange();
  if (!queued && drawsInDisplayPass() && window()) {
    internal::scheduleDisplay(*this);
  }
}

void View::displayIfNeeded() {
  if (!needsDisplay_ || !window()) {
    return;
  }
  needsDisplay_ = false;
  if (!drawsInDisplayPass()) {
    return;
  }
  layoutIfNeeded();
  internal::drawDetached([this](GraphicsContext& context) {
    const ScopedTraitCollection traits(traits_);
    draw(bounds(), context);
  });
  layer_->displayIfNeeded();
}

void View::resizeSubviewsByMask(Size oldSize) {
  const Size newSize = bounds().size;
  // Each flexible part of an axis takes a share of the change in proportion to its current length (equal shares
  // when they are all zero).
  const auto share = [](Float delta, std::initializer_list<std::pair<bool, Float*>> parts) {
    Float total = 0;
    int flexible = 0;
    for (const auto& [isFlexible, value] : parts) {
      if (isFlexible) {
        total += *value;
        ++flexible;
      }
    }
    for (const auto& [isFlexible, value] : parts) {
      if (isFlexible) {
        *value += total > 0 ? delta * (*value / total) : delta / static_cast<Float>(flexible);
      }
    }
  };
  using M = AutoresizingMask;
  for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
    const M mask = sub->autoresizingMask;
    if (mask == M::none || !sub->translatesAutoresizing_) {
      continue;
    }
    const Rect f = sub->frame();
    Float left = f.minX(), width = f.width(), right = oldSize.width - f.maxX();
    Float top = f.minY(), height = f.height(), bottom = oldSize.height - f.maxY();
    share(newSize.width - oldSize.width, {{hasFlag(mask, M::flexibleLeftMargin), &left},
                                          {hasFlag(mask, M::flexibleWidth), &width},
                                          {hasFlag(mask, M::flexibleRightMargin), &right}});
    share(newSize.height - oldSize.height, {{hasFlag(mask, M::flexibleTopMargin), &top},
                                            {hasFlag(mask, M::flexibleHeight), &height},
                                            {hasFlag(mask, M::flexibleBottomMargin), &bottom}});
    sub->setFrame(Rect(left, top, std::max<Float>(0, width), std::max<Float>(0, height)));
  }
}

void View::noteDisplayChange() {
  DisplayChanges::bump();
  View* root = rootView();
  if (!root->isWindow()) {
    return; // drawn when it enters a window, which marks it then
  }
  Rect area = bounds();
  if (layer_->shadowOpacity > 0) {
    const Float reach = layer_->shadowRadius * 2;
    area =
        area.unionWith(area.offsetBy(layer_->shadowOffset.width, layer_->shadowOffset.height).insetBy(-reach, -reach));
  }
  DisplayChanges::addDirtyRect(*root, convertRect(area, nullptr));
}

bool View::pointInside(Point p) const {
  return bounds().contains(p);
}

std::shared_ptr<View> View::hitTest(Point p) {
  if (isHidden() || !isUserInteractionEnabled || alpha() < 0.01 || !pointInside(p)) {
    return nullptr;
  }
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    const Point local = convertPoint(p, it->get());
    if (auto hit = (*it)->hitTest(local)) {
      return hit;
    }
  }
  return sharedView();
}

AffineTransform View::transformToRoot() const {
  AffineTransform t = AffineTransform::identity();
  for (const View* v = this; v->superviewRaw_; v = v->superviewRaw_) {
    // Bounds coordinates of v -> bounds coordinates of its superview.
    t = t.concatenating(v->layer_->transformToSuperlayer());
  }
  return t;
}

Point View::convertPoint(Point p, const View* to) const {
  const Point inRoot = transformToRoot().apply(p);
  return to ? to->transformToRoot().inverted().apply(inRoot) : inRoot;
}

Point View::convertPointFrom(Point p, const View* from) const {
  return from ? from->convertPoint(p, this) : transformToRoot().inverted().apply(p);
}

Rect View::convertRect(const Rect& r, const View* to) const {
  AffineTransform t = transformToRoot();
  if (to) {
    t = t.concatenating(to->transformToRoot().inverted());
  }
  return t.apply(r);
}

Rect View::convertRectFrom(const Rect& r, const View* from) const {
  return from ? from->convertRect(r, this) : transformToRoot().inverted().apply(r);
}

} // namespace ui
