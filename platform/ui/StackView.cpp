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

namespace {

const LayoutRelation eq = LayoutRelation::equal;
const LayoutRelation ge = LayoutRelation::greaterThanOrEqual;
const LayoutRelation le = LayoutRelation::lessThanOrEqual;

} // namespace

/// Builds the stack's constraints for one update, step by step, into `generated_`.
class StackConstraintBuilder {
public:
  StackConstraintBuilder(StackView& stack, std::vector<std::shared_ptr<LayoutGuide>> oldSpacers)
      : stack_(stack), oldSpacers_(std::move(oldSpacers)), ax_{stack.axis_ == LayoutAxis::horizontal} {
    box_ = stack.marginsRelative_ ? static_cast<LayoutItem*>(stack.layoutMarginsGuide().get()) : &stack;
    for (const auto& v : stack.arranged_) {
      if (!v->isHidden()) {
        visible_.push_back(v.get());
      }
    }
  }

  void add(ConstraintPtr c, LayoutPriority p = layout_priority::required, const char* id = "stack") {
    c->setPriority(p);
    c->setIdentifier(id);
    stack_.generated_.push_back(std::move(c));
  }

  /// Hidden views collapse to nothing along the axis where the next visible view starts.
  void collapseHiddenViews() {
    View* previous = nullptr;
    for (const auto& v : stack_.arranged_) {
      if (v->isHidden()) {
        add(ax_.make(v.get(), ax_.size(), eq, nullptr, LayoutAttribute::notAnAttribute), layout_priority::required,
            "stack-hiding");
        if (previous) {
          add(ax_.make(v.get(), ax_.start(), eq, previous, ax_.end()), layout_priority::required, "stack-hiding");
        } else {
          add(ax_.make(v.get(), ax_.start(), eq, box_, ax_.start()), layout_priority::required, "stack-hiding");
        }
      } else {
        previous = v.get();
      }
    }
  }

  /// The first and last visible views meet the stack's ends.
  void pinEnds() {
    if (!visible_.empty()) {
      add(ax_.make(visible_.front(), ax_.start(), eq, box_, ax_.start()), layout_priority::required, "stack-edge");
      add(ax_.make(visible_.back(), ax_.end(), eq, box_, ax_.end()), layout_priority::required, "stack-edge");
    }
  }

  /// Spacing between neighbours along the axis, with spacer guides for the equal-spacing distributions.
  void spaceAlongAxis() {
    for (std::size_t i = 0; i + 1 < visible_.size(); ++i) {
      View* a = visible_[i];
      View* b = visible_[i + 1];
      const Float custom = stack_.customSpacing(a);
      const Float s = custom == StackView::useDefaultSpacing ? stack_.spacing_ : custom;
      totalSpacing_ += s;
      switch (stack_.distribution_) {
      case StackView::Distribution::fill:
      case StackView::Distribution::fillEqually:
      case StackView::Distribution::fillProportionally:
        add(ax_.make(b, ax_.start(), eq, a, ax_.end(), 1, s), layout_priority::required, "stack-spacing");
        break;
      case StackView::Distribution::equalSpacing:
      case StackView::Distribution::equalCentering: {
        add(ax_.make(b, ax_.start(), ge, a, ax_.end(), 1, s), layout_priority::required, "stack-spacing");
        std::shared_ptr<LayoutGuide> guide;
        if (stack_.spacers_.size() < oldSpacers_.size()) {
          guide = oldSpacers_[stack_.spacers_.size()];
        } else {
          guide = LayoutGuide::make();
          guide->identifier = "stack-spacer";
          stack_.addLayoutGuide(guide);
        }
        stack_.spacers_.push_back(guide);
        const bool centers = stack_.distribution_ == StackView::Distribution::equalCentering;
        add(ax_.make(guide.get(), ax_.start(), eq, a, centers ? ax_.center() : ax_.end()), layout_priority::required,
            "stack-spacer");
        add(ax_.make(guide.get(), ax_.end(), eq, b, centers ? ax_.center() : ax_.start()), layout_priority::required,
            "stack-spacer");
        if (stack_.spacers_.size() > 1) {
          add(ax_.make(guide.get(), ax_.size(), eq, stack_.spacers_.front().get(), ax_.size()),
              centers ? layout_priority::required - 1 : layout_priority::required, "stack-spacer");
        }
        // Cross-axis placement of spacer guides does not matter; pin them to keep them determined.
        add(ax_.make(guide.get(), ax_.crossStart(), eq, box_, ax_.crossStart()), layout_priority::required,
            "stack-spacer");
        add(ax_.make(guide.get(), ax_.crossSize(), eq, nullptr, LayoutAttribute::notAnAttribute),
            layout_priority::required, "stack-spacer");
        break;
      }
      }
    }
  }

  /// Equal or proportional sizes along the axis.
  void distributeSizes() {
    if (stack_.distribution_ == StackView::Distribution::fillEqually) {
      for (std::size_t i = 1; i < visible_.size(); ++i) {
        add(ax_.make(visible_[i], ax_.size(), eq, visible_[0], ax_.size()), layout_priority::required,
            "stack-fill-equally");
      }
    } else if (stack_.distribution_ == StackView::Distribution::fillProportionally) {
      Float sum = 0;
      for (View* v : visible_) {
        const Size s = v->intrinsicContentSize();
        sum += std::max<Float>(0, ax_.horizontal ? s.width : s.height);
      }
      if (sum > 0) {
        for (View* v : visible_) {
          const Size s = v->intrinsicContentSize();
          const Float share = std::max<Float>(0, ax_.horizontal ? s.width : s.height) / sum;
          add(ax_.make(v, ax_.size(), eq, box_, ax_.size(), share, -share * totalSpacing_),
              layout_priority::required - 1, "stack-fill-proportionally");
        }
      }
    }
  }

  /// Placement across the axis by the alignment.
  void alignAcrossAxis() {
    View* firstVisible = visible_.empty() ? nullptr : visible_.front();
    for (View* v : visible_) {
      switch (stack_.alignment_) {
      case StackView::Alignment::fill:
        add(ax_.make(v, ax_.crossStart(), eq, box_, ax_.crossStart()), layout_priority::required, "stack-alignment");
        add(ax_.make(v, ax_.crossEnd(), eq, box_, ax_.crossEnd()), layout_priority::required, "stack-alignment");
        break;
      case StackView::Alignment::leading:
        add(ax_.make(v, ax_.crossStart(), eq, box_, ax_.crossStart()), layout_priority::required, "stack-alignment");
        add(ax_.make(v, ax_.crossEnd(), le, box_, ax_.crossEnd()), layout_priority::required, "stack-alignment");
        break;
      case StackView::Alignment::trailing:
        add(ax_.make(v, ax_.crossEnd(), eq, box_, ax_.crossEnd()), layout_priority::required, "stack-alignment");
        add(ax_.make(v, ax_.crossStart(), ge, box_, ax_.crossStart()), layout_priority::required, "stack-alignment");
        break;
      case StackView::Alignment::center:
        add(ax_.make(v, ax_.crossCenter(), eq, box_, ax_.crossCenter()), layout_priority::required, "stack-alignment");
        add(ax_.make(v, ax_.crossStart(), ge, box_, ax_.crossStart()), layout_priority::required, "stack-alignment");
        break;
      case StackView::Alignment::firstBaseline:
      case StackView::Alignment::lastBaseline: {
        const LayoutAttribute baseline = stack_.alignment_ == StackView::Alignment::firstBaseline
                                             ? LayoutAttribute::firstBaseline
                                             : LayoutAttribute::lastBaseline;
        if (!ax_.horizontal) {
          // Baselines only mean something in a row; a column aligns to the leading edge instead.
          add(ax_.make(v, ax_.crossStart(), eq, box_, ax_.crossStart()), layout_priority::required, "stack-alignment");
          break;
        }
        if (v != firstVisible) {
          add(ax_.make(v, baseline, eq, firstVisible, baseline), layout_priority::required, "stack-alignment");
        }
        add(ax_.make(v, ax_.crossStart(), ge, box_, ax_.crossStart()), layout_priority::required, "stack-alignment");
        add(ax_.make(v, ax_.crossEnd(), le, box_, ax_.crossEnd()), layout_priority::required, "stack-alignment");
        break;
      }
      }
    }
  }

  /// The stack hugs its tallest (or widest) view when nothing else sets its cross size.
  void hugCrossSize() {
    if (stack_.alignment_ != StackView::Alignment::fill && !visible_.empty()) {
      add(ax_.make(&stack_, ax_.crossSize(), eq, nullptr, LayoutAttribute::notAnAttribute), 49, "stack-canvas-fit");
    }
  }

  /// Spacer guides of the last update that this one no longer uses.
  void removeUnusedSpacers() {
    for (std::size_t i = stack_.spacers_.size(); i < oldSpacers_.size(); ++i) {
      stack_.removeLayoutGuide(oldSpacers_[i].get());
    }
  }

private:
  StackView& stack_;
  std::vector<std::shared_ptr<LayoutGuide>> oldSpacers_;
  Axis ax_;
  LayoutItem* box_ = nullptr;
  std::vector<View*> visible_;
  Float totalSpacing_ = 0;
};

void StackView::updateConstraints() {
  View::updateConstraints();
  // The new set is built beside the old one; constraints that only differ in their constant (a spacing change) keep
  // the installed constraint with the new constant, so the layout engine changes it in place.
  std::vector<ConstraintPtr> installed = std::exchange(generated_, {});
  StackConstraintBuilder build(*this, std::exchange(spacers_, {}));
  build.collapseHiddenViews();
  build.pinEnds();
  build.spaceAlongAxis();
  build.distributeSizes();
  build.alignAcrossAxis();
  build.hugCrossSize();
  build.removeUnusedSpacers();
  installReusingConstants(installed);
}

void StackView::installReusingConstants(const std::vector<ConstraintPtr>& installed) {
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
