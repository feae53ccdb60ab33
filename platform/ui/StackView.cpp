#include "platform/ui/StackView.h"

#include <algorithm>

namespace ui {

StackView::StackView() = default;

StackView::StackView(std::vector<std::shared_ptr<View>> views) : pending_(std::move(views)) {}

void StackView::didMoveToSuperview() {
  View::didMoveToSuperview();
  adoptPending();
}

void StackView::adoptPending() {
  // Subviews need a shared owner, which a constructor does not have yet.
  for (auto& v : std::exchange(pending_, {})) {
    addArrangedSubview(v);
  }
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) {
  insertArrangedSubview(view, arranged_.size());
}

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
  if (!view) {
    return;
  }
  adoptPending();
  std::erase(arranged_, view);
  index = std::min(index, arranged_.size());
  arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  if (view->superviewPointer() != this) {
    addSubview(view);
  }
  rebuild();
}

void StackView::removeArrangedSubview(const View* view) {
  std::erase_if(arranged_, [&](const auto& v) { return v.get() == view; });
  customSpacing_.erase(view);
  rebuild();
}

void StackView::willRemoveSubview(View* subview) {
  View::willRemoveSubview(subview);
  removeArrangedSubview(subview);
}

void StackView::setAxis(LayoutAxis a) {
  axis_ = a;
  rebuild();
}
void StackView::setDistribution(Distribution d) {
  distribution_ = d;
  rebuild();
}
void StackView::setAlignment(Alignment a) {
  alignment_ = a;
  rebuild();
}
void StackView::setSpacing(Float s) {
  spacing_ = s;
  rebuild();
}
void StackView::setCustomSpacing(Float spacing, const View* afterView) {
  customSpacing_[afterView] = spacing;
  rebuild();
}
Float StackView::customSpacing(const View* afterView) const {
  const auto it = customSpacing_.find(afterView);
  return it == customSpacing_.end() ? useDefaultSpacing : it->second;
}
void StackView::setLayoutMarginsRelativeArrangement(bool v) {
  marginsRelative_ = v;
  rebuild();
}

void StackView::subviewVisibilityDidChange(View* subview) {
  if (std::any_of(arranged_.begin(), arranged_.end(), [&](const auto& v) { return v.get() == subview; })) {
    rebuild();
  }
}

namespace {

// Anchors along the stack's axis (a) and across it (c), for either axis.
struct Axis {
  bool horizontal;
  ConstraintPtr make(LayoutItem* a, LayoutAttribute aa, LayoutRelation r, LayoutItem* b, LayoutAttribute ba,
                     Float mult = 1, Float k = 0) const {
    return LayoutConstraint::make(a->shared_from_this(), aa, r, b ? b->shared_from_this() : nullptr, ba, mult, k);
  }
  LayoutAttribute start() const { return horizontal ? LayoutAttribute::leading : LayoutAttribute::top; }
  LayoutAttribute end() const { return horizontal ? LayoutAttribute::trailing : LayoutAttribute::bottom; }
  LayoutAttribute size() const { return horizontal ? LayoutAttribute::width : LayoutAttribute::height; }
  LayoutAttribute center() const { return horizontal ? LayoutAttribute::centerX : LayoutAttribute::centerY; }
  LayoutAttribute crossStart() const { return horizontal ? LayoutAttribute::top : LayoutAttribute::leading; }
  LayoutAttribute crossEnd() const { return horizontal ? LayoutAttribute::bottom : LayoutAttribute::trailing; }
  LayoutAttribute crossSize() const { return horizontal ? LayoutAttribute::height : LayoutAttribute::width; }
  LayoutAttribute crossCenter() const { return horizontal ? LayoutAttribute::centerY : LayoutAttribute::centerX; }
};

} // namespace

void StackView::updateConstraints() {
  View::updateConstraints();
  // The new set is built beside the old one; constraints that only differ in their constant (a spacing change) keep
  // the installed constraint with the new constant, so the layout engine changes it in place.
  std::vector<ConstraintPtr> installed = std::exchange(generated_, {});
  std::vector<std::shared_ptr<LayoutGuide>> oldSpacers = std::exchange(spacers_, {});

  const Axis ax{axis_ == LayoutAxis::horizontal};
  LayoutItem* box = this;
  if (marginsRelative_) {
    box = layoutMarginsGuide().get();
  }
  const LayoutRelation eq = LayoutRelation::equal, ge = LayoutRelation::greaterThanOrEqual,
                       le = LayoutRelation::lessThanOrEqual;
  auto add = [&](ConstraintPtr c, LayoutPriority p = layout_priority::required, const char* id = "stack") {
    c->setPriority(p);
    c->setIdentifier(id);
    generated_.push_back(std::move(c));
  };

  std::vector<View*> visible;
  for (const auto& v : arranged_) {
    if (!v->isHidden()) {
      visible.push_back(v.get());
    }
  }
  // Hidden views collapse to nothing along the axis where the next visible view starts.
  View* previous = nullptr;
  for (const auto& v : arranged_) {
    if (v->isHidden()) {
      add(ax.make(v.get(), ax.size(), eq, nullptr, LayoutAttribute::notAnAttribute), layout_priority::required,
          "stack-hiding");
      if (previous) {
        add(ax.make(v.get(), ax.start(), eq, previous, ax.end()), layout_priority::required, "stack-hiding");
      } else {
        add(ax.make(v.get(), ax.start(), eq, box, ax.start()), layout_priority::required, "stack-hiding");
      }
    } else {
      previous = v.get();
    }
  }
  if (!visible.empty()) {
    add(ax.make(visible.front(), ax.start(), eq, box, ax.start()), layout_priority::required, "stack-edge");
    add(ax.make(visible.back(), ax.end(), eq, box, ax.end()), layout_priority::required, "stack-edge");
  }

  // Along the axis.
  Float totalSpacing = 0;
  for (std::size_t i = 0; i + 1 < visible.size(); ++i) {
    View* a = visible[i];
    View* b = visible[i + 1];
    const Float custom = customSpacing(a);
    const Float s = custom == useDefaultSpacing ? spacing_ : custom;
    totalSpacing += s;
    switch (distribution_) {
    case Distribution::fill:
    case Distribution::fillEqually:
    case Distribution::fillProportionally:
      add(ax.make(b, ax.start(), eq, a, ax.end(), 1, s), layout_priority::required, "stack-spacing");
      break;
    case Distribution::equalSpacing:
    case Distribution::equalCentering: {
      add(ax.make(b, ax.start(), ge, a, ax.end(), 1, s), layout_priority::required, "stack-spacing");
      std::shared_ptr<LayoutGuide> guide;
      if (spacers_.size() < oldSpacers.size()) {
        guide = oldSpacers[spacers_.size()];
      } else {
        guide = LayoutGuide::make();
        guide->identifier = "stack-spacer";
        addLayoutGuide(guide);
      }
      spacers_.push_back(guide);
      const bool centers = distribution_ == Distribution::equalCentering;
      add(ax.make(guide.get(), ax.start(), eq, a, centers ? ax.center() : ax.end()), layout_priority::required,
          "stack-spacer");
      add(ax.make(guide.get(), ax.end(), eq, b, centers ? ax.center() : ax.start()), layout_priority::required,
          "stack-spacer");
      if (spacers_.size() > 1) {
        add(ax.make(guide.get(), ax.size(), eq, spacers_.front().get(), ax.size()),
            centers ? layout_priority::required - 1 : layout_priority::required, "stack-spacer");
      }
      // Cross-axis placement of spacer guides does not matter; pin them to keep them determined.
      add(ax.make(guide.get(), ax.crossStart(), eq, box, ax.crossStart()), layout_priority::required, "stack-spacer");
      add(ax.make(guide.get(), ax.crossSize(), eq, nullptr, LayoutAttribute::notAnAttribute), layout_priority::required,
          "stack-spacer");
      break;
    }
    }
  }
  if (distribution_ == Distribution::fillEqually) {
    for (std::size_t i = 1; i < visible.size(); ++i) {
      add(ax.make(visible[i], ax.size(), eq, visible[0], ax.size()), layout_priority::required, "stack-fill-equally");
    }
  } else if (distribution_ == Distribution::fillProportionally) {
    Float sum = 0;
    for (View* v : visible) {
      const Size s = v->intrinsicContentSize();
      sum += std::max<Float>(0, ax.horizontal ? s.width : s.height);
    }
    if (sum > 0) {
      for (View* v : visible) {
        const Size s = v->intrinsicContentSize();
        const Float share = std::max<Float>(0, ax.horizontal ? s.width : s.height) / sum;
        add(ax.make(v, ax.size(), eq, box, ax.size(), share, -share * totalSpacing), layout_priority::required - 1,
            "stack-fill-proportionally");
      }
    }
  }

  // Across the axis.
  View* firstVisible = visible.empty() ? nullptr : visible.front();
  for (View* v : visible) {
    switch (alignment_) {
    case Alignment::fill:
      add(ax.make(v, ax.crossStart(), eq, box, ax.crossStart()), layout_priority::required, "stack-alignment");
      add(ax.make(v, ax.crossEnd(), eq, box, ax.crossEnd()), layout_priority::required, "stack-alignment");
      break;
    case Alignment::leading:
      add(ax.make(v, ax.crossStart(), eq, box, ax.crossStart()), layout_priority::required, "stack-alignment");
      add(ax.make(v, ax.crossEnd(), le, box, ax.crossEnd()), layout_priority::required, "stack-alignment");
      break;
    case Alignment::trailing:
      add(ax.make(v, ax.crossEnd(), eq, box, ax.crossEnd()), layout_priority::required, "stack-alignment");
      add(ax.make(v, ax.crossStart(), ge, box, ax.crossStart()), layout_priority::required, "stack-alignment");
      break;
    case Alignment::center:
      add(ax.make(v, ax.crossCenter(), eq, box, ax.crossCenter()), layout_priority::required, "stack-alignment");
      add(ax.make(v, ax.crossStart(), ge, box, ax.crossStart()), layout_priority::required, "stack-alignment");
      break;
    case Alignment::firstBaseline:
    case Alignment::lastBaseline: {
      const LayoutAttribute baseline =
          alignment_ == Alignment::firstBaseline ? LayoutAttribute::firstBaseline : LayoutAttribute::lastBaseline;
      if (!ax.horizontal) {
        // Baselines only mean something in a row; a column aligns to the leading edge instead.
        add(ax.make(v, ax.crossStart(), eq, box, ax.crossStart()), layout_priority::required, "stack-alignment");
        break;
      }
      if (v != firstVisible) {
        add(ax.make(v, baseline, eq, firstVisible, baseline), layout_priority::required, "stack-alignment");
      }
      add(ax.make(v, ax.crossStart(), ge, box, ax.crossStart()), layout_priority::required, "stack-alignment");
      add(ax.make(v, ax.crossEnd(), le, box, ax.crossEnd()), layout_priority::required, "stack-alignment");
      break;
    }
    }
  }
  if (alignment_ != Alignment::fill && !visible.empty()) {
    // The stack hugs its tallest (or widest) view when nothing else sets its cross size.
    add(ax.make(this, ax.crossSize(), eq, nullptr, LayoutAttribute::notAnAttribute), 49, "stack-canvas-fit");
  }

  for (std::size_t i = spacers_.size(); i < oldSpacers.size(); ++i) {
    removeLayoutGuide(oldSpacers[i].get());
  }
  const auto sameButConstant = [](const LayoutConstraint& old, const LayoutConstraint& made) {
    // Items compared through the old constraint's own references: a freed item's address may be reused.
    return old.isActive() && old.firstItem().get() == made.firstItemPointer() &&
           old.secondItem().get() == made.secondItemPointer() && old.firstAttribute() == made.firstAttribute() &&
           old.secondAttribute() == made.secondAttribute() && old.relation() == made.relation() &&
           old.multiplier() == made.multiplier() && old.priority() == made.priority() &&
           old.identifier() == made.identifier();
  };
  for (std::size_t i = 0; i < installed.size(); ++i) {
    if (i < generated_.size() && sameButConstant(*installed[i], *generated_[i])) {
      installed[i]->setConstant(generated_[i]->constant());
      generated_[i] = installed[i];
    } else {
      removeConstraint(installed[i]);
    }
  }
  for (const auto& c : generated_) {
    if (!c->isActive()) {
      addConstraint(c);
    }
  }
}

} // namespace ui
