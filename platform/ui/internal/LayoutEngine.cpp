#include "platform/ui/internal/LayoutEngine.h"

#include <algorithm>
#include <cmath>

namespace ui {

void reportLayoutProblem(const std::string& message);

using cassowary::Expression;
using cassowary::Relation;

namespace {

// Above every priority a constraint can have (999 at most) and below required.
constexpr double kNonNegativeSizePriority = 999.5;

Relation toRelation(LayoutRelation r) {
  switch (r) {
  case LayoutRelation::lessThanOrEqual:
    return Relation::lessThanOrEqual;
  case LayoutRelation::greaterThanOrEqual:
    return Relation::greaterThanOrEqual;
  case LayoutRelation::equal:
    break;
  }
  return Relation::equal;
}

std::string describe(const LayoutConstraint* c) {
  if (!c) {
    return "a generated constraint";
  }
  std::string s = "constraint";
  if (!c->identifier().empty()) {
    s += " '" + c->identifier() + "'";
  }
  char buf[96];
  std::snprintf(
      buf, sizeof buf, " (attribute %d %s attribute %d, x%g %+g, priority %g)", static_cast<int>(c->firstAttribute()),
      c->relation() == LayoutRelation::equal             ? "=="
      : c->relation() == LayoutRelation::lessThanOrEqual ? "<="
                                                         : ">=",
      static_cast<int>(c->secondAttribute()), c->multiplier(), c->constant(), static_cast<double>(c->priority()));
  return s + buf;
}

} // namespace

LayoutEngine::LayoutEngine(View* root, bool fitting) : root_(root), fitting_(fitting) {}

LayoutEngine::Vars& LayoutEngine::varsFor(LayoutItem* item) {
  auto [it, inserted] = vars_.try_emplace(item);
  if (inserted) {
    it->second = {solver_.newVariable(), solver_.newVariable(), solver_.newVariable(), solver_.newVariable(), 0};
  }
  return it->second;
}

LayoutEngine::Linear LayoutEngine::attribute(LayoutItem* item, LayoutAttribute a) {
  const Vars& v = varsFor(item);
  View* view = item->layoutOwnerView() == item ? static_cast<View*>(item) : nullptr;
  const EdgeInsets m = view ? view->layoutMargins() : EdgeInsets{};
  Linear e;
  // Same arithmetic as building the expression term by term (x + w·0.5 − margin …), so values match exactly.
  const auto x = [&](double c = 1) { e.add(v.x, c); };
  const auto y = [&](double c = 1) { e.add(v.y, c); };
  const auto w = [&](double c = 1) { e.add(v.w, c); };
  const auto h = [&](double c = 1) { e.add(v.h, c); };
  const auto plus = [&](double c) { e.constant += c; };
  const auto minus = [&](double c) { e.constant += c * -1.0; };
  switch (a) {
  case LayoutAttribute::left:
  case LayoutAttribute::leading:
    x();
    break;
  case LayoutAttribute::right:
  case LayoutAttribute::trailing:
    x(), w();
    break;
  case LayoutAttribute::top:
    y();
    break;
  case LayoutAttribute::bottom:
    y(), h();
    break;
  case LayoutAttribute::width:
    w();
    break;
  case LayoutAttribute::height:
    h();
    break;
  case LayoutAttribute::centerX:
    x(), w(0.5);
    break;
  case LayoutAttribute::centerY:
    y(), h(0.5);
    break;
  case LayoutAttribute::firstBaseline:
  case LayoutAttribute::lastBaseline: {
    const auto offsets = view ? view->baselineOffsets(view->bounds().size) : std::nullopt;
    if (!offsets) {
      y(), h();
    } else if (a == LayoutAttribute::firstBaseline) {
      y(), plus(offsets->first);
    } else {
      y(), h(), minus(offsets->second);
    }
    break;
  }
  case LayoutAttribute::leftMargin:
  case LayoutAttribute::leadingMargin:
    x(), plus(m.left);
    break;
  case LayoutAttribute::rightMargin:
  case LayoutAttribute::trailingMargin:
    x(), w(), minus(m.right);
    break;
  case LayoutAttribute::topMargin:
    y(), plus(m.top);
    break;
  case LayoutAttribute::bottomMargin:
    y(), h(), minus(m.bottom);
    break;
  case LayoutAttribute::centerXWithinMargins:
    x(), w(0.5), plus((m.left - m.right) / 2);
    break;
  case LayoutAttribute::centerYWithinMargins:
    y(), h(0.5), plus((m.top - m.bottom) / 2);
    break;
  case LayoutAttribute::notAnAttribute:
    break;
  }
  return e;
}

namespace {

using Linear = LayoutEngine::Linear;

/// `a − b·k` (k = 1 unless given).
Linear minus(Linear a, const Linear& b) {
  for (int i = 0; i < b.count; ++i) {
    a.add(b.terms[static_cast<std::size_t>(i)].variable, b.terms[static_cast<std::size_t>(i)].coefficient * -1.0);
  }
  a.constant += b.constant * -1.0;
  return a;
}

Linear of(cassowary::Variable v) {
  Linear e;
  e.add(v, 1);
  return e;
}

Linear of(cassowary::Variable v, cassowary::Variable minusV, double minusConstant) {
  Linear e;
  e.add(v, 1);
  e.add(minusV, -1);
  e.constant += minusConstant * -1.0;
  return e;
}

Linear of(cassowary::Variable v, double minusConstant) {
  Linear e;
  e.add(v, 1);
  e.constant += minusConstant * -1.0;
  return e;
}

/// Sorts the terms by variable and sums equal variables, in place, so equal systems compare equal.
void merge(Linear& e) {
  auto& t = e.terms;
  const auto n = static_cast<std::size_t>(e.count);
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = i; j > 0 && t[j].variable.id < t[j - 1].variable.id; --j) {
      std::swap(t[j], t[j - 1]);
    }
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (out > 0 && t[out - 1].variable.id == t[i].variable.id) {
      t[out - 1].coefficient += t[i].coefficient;
    } else {
      t[out++] = t[i];
    }
  }
  e.count = static_cast<int>(out);
}

bool sameTerms(const Linear& a, const std::vector<cassowary::Term>& b) {
  if (static_cast<std::size_t>(a.count) != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (a.terms[i].variable.id != b[i].variable.id || a.terms[i].coefficient != b[i].coefficient) {
      return false;
    }
  }
  return true;
}

} // namespace

void LayoutEngine::drop(Managed& m) {
  if (m.present) {
    solver_.removeConstraint(m.id);
    droppedAny_ = true;
  }
  m.present = false;
  m.failed = false;
}

void LayoutEngine::ensure(Managed& m, Linear e, Relation r, double priority, const LayoutConstraint* owner) {
  m.seen = pass_;
  merge(e);
  const bool sameShape = sameTerms(e, m.terms) && r == m.relation && priority == m.priority;
  const bool knownFailure = m.failed && sameShape && m.constant == e.constant;
  if (sameShape && m.constant == e.constant && (m.present || (m.failed && !retryFailed_))) {
    return;
  }
  if (sameShape && m.present) {
    m.constant = e.constant;
    if (!solver_.setConstant(m.id, e.constant)) {
      m.present = false;
      m.failed = true;
      reportLayoutProblem("unable to satisfy " + describe(owner) + " after its constant changed; it is broken");
      if (owner) {
        const_cast<LayoutConstraint*>(owner)->broken_ = true;
      }
    }
    return;
  }
  drop(m);
  m.terms.assign(e.terms.begin(), e.terms.begin() + e.count);
  m.constant = e.constant;
  m.relation = r;
  m.priority = priority;
  const auto id = solver_.addConstraint(Expression(m.terms, e.constant), r, Expression(0.0), priority);
  if (id) {
    m.present = true;
    m.id = *id;
    if (owner) {
      const_cast<LayoutConstraint*>(owner)->broken_ = false;
    }
  } else {
    m.failed = true;
    if (!knownFailure) {
      reportLayoutProblem("unable to simultaneously satisfy constraints: breaking " + describe(owner));
    }
    if (owner) {
      const_cast<LayoutConstraint*>(owner)->broken_ = true;
    }
  }
}

void LayoutEngine::walk(View* v) {
  if (v != root_ && v->isLayoutRoot() && v->translatesAutoresizing_ && v->superviewRaw_ &&
      v->superviewRaw_->contentAreaGuide()) {
    return; // a cell placed by its list: its frame is the list's business and nothing outside constrains it
  }
  views_.push_back(v);
  varsFor(v).seen = pass_;
  for (const auto& g : v->guides_) {
    varsFor(g.get()).seen = pass_;
  }
  if (v != root_ && v->isLayoutRoot()) {
    return; // solved by its own engine
  }
  for (const auto& s : v->subviews_) {
    walk(s.get());
  }
}

void LayoutEngine::sync() {
  ++pass_;
  contentConstrained_.clear();
  views_.clear();
  walk(root_);
  markPresent();
  dropAbsent();
  for (View* view : views_) {
    auto& slots = generated_[view];
    const Vars& v = varsFor(view);
    syncFrame(view, slots, v);
    syncIntrinsicSize(view, slots, v);
    syncGuides(view, v);
    syncConstraints(view);
  }
}

void LayoutEngine::markPresent() {
  // Drop what is gone before adding anything, so a replacement never meets the constraint it replaces.
  for (View* view : views_) {
    for (const auto& c : view->constraints_) {
      if (auto it = user_.find(c.get()); it != user_.end() && it->second.serial == c->serial_) {
        it->second.seen = pass_;
      }
    }
    auto markSlots = [&](const void* key) {
      if (auto it = generated_.find(key); it != generated_.end()) {
        for (auto& m : it->second) {
          m.seen = pass_;
        }
      }
    };
    markSlots(view);
    for (const auto& g : view->guides_) {
      markSlots(g.get());
    }
  }
}

void LayoutEngine::dropAbsent() {
  droppedAny_ = false;
  for (auto it = user_.begin(); it != user_.end();) {
    if (it->second.seen != pass_) {
      drop(it->second);
      it = user_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = generated_.begin(); it != generated_.end();) {
    bool any = false;
    for (auto& m : it->second) {
      if (m.seen != pass_) {
        drop(m);
      } else {
        any = true;
      }
    }
    it = any ? std::next(it) : generated_.erase(it);
  }
  for (auto it = vars_.begin(); it != vars_.end();) {
    it = it->second.seen != pass_ ? vars_.erase(it) : std::next(it);
  }
  // Constraints that failed may fit now that others are gone.
  retryFailed_ = droppedAny_;
}

void LayoutEngine::syncFrame(View* view, Slots& slots, const Vars& v) {
  const double required = layout_priority::required;
  if (view == root_) {
    ensure(slots[0], of(v.x), Relation::equal, required, nullptr);
    ensure(slots[1], of(v.y), Relation::equal, required, nullptr);
    drop(slots[2]);
    drop(slots[3]);
  } else if (view->translatesAutoresizing_) {
    // The frame as it is, relative to the superview's bounds.
    View* sup = view->superviewRaw_;
    const Vars& s = varsFor(sup);
    const Rect b = view->bounds();
    const Point c = view->center();
    const Point anchor = view->layer_->anchorPoint();
    const Rect sb = sup->bounds();
    const bool content = sup->contentAreaGuide() != nullptr;
    const double fx = c.x - anchor.x * b.size.width - (content ? 0 : sb.origin.x);
    const double fy = c.y - anchor.y * b.size.height - (content ? 0 : sb.origin.y);
    ensure(slots[0], of(v.x, s.x, fx), Relation::equal, required, nullptr);
    ensure(slots[1], of(v.y, s.y, fy), Relation::equal, required, nullptr);
    ensure(slots[2], of(v.w, b.size.width), Relation::equal, required, nullptr);
    ensure(slots[3], of(v.h, b.size.height), Relation::equal, required, nullptr);
  } else {
    for (int i = 0; i < 4; ++i) {
      drop(slots[i]);
      slots[i].seen = pass_;
    }
  }
  for (int i = 0; i < 4; ++i) {
    slots[i].seen = pass_;
  }
}

void LayoutEngine::syncIntrinsicSize(View* view, Slots& slots, const Vars& v) {
  // Intrinsic content size: hugging keeps the view from growing, compression resistance from shrinking.
  const bool intrinsicApplies = (!view->translatesAutoresizing_ && view != root_) || (fitting_ && view == root_);
  const Size intrinsic = intrinsicApplies ? view->intrinsicContentSize() : Size{kNoIntrinsicMetric, kNoIntrinsicMetric};
  const cassowary::Variable dims[2] = {v.w, v.h};
  const double values[2] = {intrinsic.width, intrinsic.height};
  // A size is never negative unless required constraints make it so: the bound outweighs every optional
  // priority, so a tie between equal priorities cannot be settled by pushing a view to a negative size.
  for (int axis = 0; axis < 2; ++axis) {
    Managed& bound = slots[8 + axis];
    bound.seen = pass_;
    if (intrinsicApplies) {
      ensure(bound, of(dims[axis]), Relation::greaterThanOrEqual, kNonNegativeSizePriority, nullptr);
    } else {
      drop(bound);
    }
  }
  for (int axis = 0; axis < 2; ++axis) {
    Managed& hug = slots[4 + axis * 2];
    Managed& comp = slots[5 + axis * 2];
    hug.seen = comp.seen = pass_;
    if (values[axis] < 0) {
      drop(hug);
      drop(comp);
      continue;
    }
    ensure(hug, of(dims[axis], values[axis]), Relation::lessThanOrEqual, view->hugging_[axis], nullptr);
    ensure(comp, of(dims[axis], values[axis]), Relation::greaterThanOrEqual, view->compression_[axis], nullptr);
  }
}

void LayoutEngine::syncGuides(View* view, const Vars& v) {
  const double required = layout_priority::required;
  // Safe-area and margins guides follow their view's edges at the current insets.
  for (const auto& g : view->guides_) {
    auto& gs = generated_[g.get()];
    for (auto& m : gs) {
      m.seen = pass_;
    }
    if (g->kind_ == LayoutGuide::Kind::plain) {
      continue;
    }
    if (g->kind_ == LayoutGuide::Kind::scrollContent || g->kind_ == LayoutGuide::Kind::scrollFrame) {
      // The content area starts at the scroll view's origin and is as large as its content; the frame
      // guide is the visible rectangle, moved by the offset.
      const Vars& gv = varsFor(g.get());
      const bool content = g->kind_ == LayoutGuide::Kind::scrollContent;
      const Point off = content ? Point{} : view->bounds().origin;
      ensure(gs[0], of(gv.x, v.x, off.x), Relation::equal, required, nullptr);
      ensure(gs[1], of(gv.y, v.y, off.y), Relation::equal, required, nullptr);
      if (content) {
        ensure(gs[2], of(gv.w), Relation::greaterThanOrEqual, required, nullptr);
        ensure(gs[3], of(gv.h), Relation::greaterThanOrEqual, required, nullptr);
      } else {
        ensure(gs[2], of(gv.w, v.w, 0), Relation::equal, required, nullptr);
        ensure(gs[3], of(gv.h, v.h, 0), Relation::equal, required, nullptr);
      }
      continue;
    }
    const EdgeInsets in = g->kind_ == LayoutGuide::Kind::safeArea ? view->safeAreaInsets() : view->layoutMargins();
    const Vars& gv = varsFor(g.get());
    ensure(gs[0], of(gv.x, v.x, in.left), Relation::equal, required, nullptr);
    ensure(gs[1], of(gv.y, v.y, in.top), Relation::equal, required, nullptr);
    ensure(gs[2], of(gv.w, v.w, -(in.left + in.right)), Relation::equal, required, nullptr);
    ensure(gs[3], of(gv.h, v.h, -(in.top + in.bottom)), Relation::equal, required, nullptr);
  }
}

void LayoutEngine::syncConstraints(View* view) {
  const auto seen = [&](LayoutItem* item) {
    const auto it = vars_.find(item);
    return it != vars_.end() && it->second.seen == pass_;
  };
  // The view's own constraints.
  for (const auto& c : view->constraints_) {
    LayoutItem* first = c->firstRaw_;
    LayoutItem* second = c->secondRaw_;
    if (!first || c->firstItem_.expired() || !seen(first) || (second && (c->secondItem_.expired() || !seen(second)))) {
      continue;
    }
    // Edges of a scroll view, constrained against its content, are the content area's edges.
    const auto contentSide = [&](LayoutItem* item, LayoutAttribute a, LayoutItem* other) -> LayoutItem* {
      View* sv = item->layoutOwnerView() == item ? static_cast<View*>(item) : nullptr;
      LayoutGuide* guide = sv ? sv->contentAreaGuide() : nullptr;
      if (!guide || !other) {
        return item;
      }
      View* ov = other->layoutOwnerView();
      const bool inside = ov && ov != sv && ov->isDescendant(sv) && other != guide;
      switch (a) {
      case LayoutAttribute::width:
      case LayoutAttribute::height:
      case LayoutAttribute::centerX:
      case LayoutAttribute::centerY:
      case LayoutAttribute::centerXWithinMargins:
      case LayoutAttribute::centerYWithinMargins:
        return item;
      default:
        return inside ? guide : item;
      }
    };
    const LayoutItem* firstOriginal = first;
    first = contentSide(first, c->firstAttribute_, second);
    if (second) {
      second = contentSide(second, c->secondAttribute_, const_cast<LayoutItem*>(firstOriginal));
    }
    for (LayoutItem* item : {first, second}) {
      if (item && item->layoutOwnerView() && item->layoutOwnerView()->contentAreaGuide() == item) {
        contentConstrained_.insert(item->layoutOwnerView());
      }
    }
    Linear rhs;
    if (second) {
      rhs = attribute(second, c->secondAttribute_);
      for (int i = 0; i < rhs.count; ++i) {
        rhs.terms[static_cast<std::size_t>(i)].coefficient *= c->multiplier_;
      }
      rhs.constant *= c->multiplier_;
    }
    rhs.constant += c->constant_;
    Managed& m = user_[c.get()];
    m.serial = c->serial_;
    ensure(m, minus(attribute(first, c->firstAttribute_), rhs), toRelation(c->relation_), c->priority_, c.get());
  }
}

void LayoutEngine::solve(Size rootSize, LayoutPriority horizontal, LayoutPriority vertical) {
  const Vars& v = varsFor(root_);
  if (!editsAdded_ || editPriority_[0] != horizontal || editPriority_[1] != vertical) {
    if (editsAdded_) {
      (void)solver_.removeEditVariable(v.w);
      (void)solver_.removeEditVariable(v.h);
    }
    (void)solver_.addEditVariable(v.w, horizontal);
    (void)solver_.addEditVariable(v.h, vertical);
    editsAdded_ = true;
    editPriority_[0] = horizontal;
    editPriority_[1] = vertical;
  }
  (void)solver_.suggestValue(v.w, rootSize.width);
  (void)solver_.suggestValue(v.h, rootSize.height);
#ifndef NDEBUG
  checkRequired();
#endif
}

void LayoutEngine::checkRequired() {
  for (const cassowary::ConstraintId id : solver_.violatedRequiredConstraints(1e-6)) {
    const LayoutConstraint* owner = nullptr;
    for (const auto& [c, m] : user_) {
      if (m.present && m.id == id) {
        owner = c;
        break;
      }
    }
    reportLayoutProblem("layout engine fault: the solved layout violates required " + describe(owner));
  }
}

Size LayoutEngine::rootSize() const {
  const Vars& v = vars_.at(root_);
  return {solver_.value(v.w), solver_.value(v.h)};
}

Rect LayoutEngine::absolute(const Vars& v) const {
  return Rect(solver_.value(v.x), solver_.value(v.y), solver_.value(v.w), solver_.value(v.h));
}

bool LayoutEngine::apply() {
  bool changed = false;
  // The window's safe rectangle, in root coordinates.
  const EdgeInsets windowInsets = root_->safeAreaInsets();
  const Rect rootRect = absolute(vars_.at(root_));
  const Rect safe = rootRect.inset(windowInsets);
  for (View* view : views_) {
    Vars& v = vars_.at(view);
    const Rect abs = absolute(v);
    if (!fitting_ && view != root_ && !view->translatesAutoresizing_) {
      View* sup = view->superviewRaw_;
      const Rect sabs = absolute(vars_.at(sup));
      const Rect sb = sup->contentAreaGuide() ? Rect() : sup->bounds();
      const Size size{std::max(0.0, abs.size.width), std::max(0.0, abs.size.height)};
      const Point origin{abs.origin.x - sabs.origin.x + sb.origin.x, abs.origin.y - sabs.origin.y + sb.origin.y};
      const Point anchor = view->layer_->anchorPoint();
      const Point center{origin.x + anchor.x * size.width, origin.y + anchor.y * size.height};
      if (v.applied != std::pair{size, center}) {
        v.applied = std::pair{size, center};
        view->setBounds(Rect(view->bounds().origin, size));
        view->setCenter(center);
      }
    }
    if (!fitting_ && view != root_ && !view->windowSafeAreaInsets_) {
      EdgeInsets in{std::max(0.0, safe.minY() - abs.minY()), std::max(0.0, safe.minX() - abs.minX()),
                    std::max(0.0, abs.maxY() - safe.maxY()), std::max(0.0, abs.maxX() - safe.maxX())};
      in.top = std::min(in.top, abs.height());
      in.bottom = std::min(in.bottom, abs.height());
      in.left = std::min(in.left, abs.width());
      in.right = std::min(in.right, abs.width());
      if (in != view->safeAreaInsets_) {
        view->safeAreaInsets_ = in;
        if (view->safeAreaGuide_) {
          changed = true;
          view->setNeedsEngineSync();
        }
        view->setNeedsLayout();
      }
    }
    for (const auto& g : view->guides_) {
      const Rect gabs = absolute(vars_.at(g.get()));
      g->layoutFrame_ = gabs.offsetBy(-abs.origin.x, -abs.origin.y);
    }
    if (view->wantsLayoutWidthForIntrinsicSize() && view->setLayoutWidthForIntrinsicSize(abs.size.width)) {
      changed = true;
    }
  }
  if (!fitting_) {
    for (View* view : contentConstrained_) {
      const auto it = vars_.find(view->contentAreaGuide());
      if (it != vars_.end()) {
        const Rect g = absolute(it->second);
        view->contentAreaDidLayout({std::max(0.0, g.width()), std::max(0.0, g.height())});
      }
    }
  }
  return changed;
}

} // namespace ui
