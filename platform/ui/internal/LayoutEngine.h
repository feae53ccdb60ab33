// The Auto Layout engine of one root view: turns the hierarchy's constraints into a Cassowary system.
#pragma once

#include "platform/ui/Solver.h"
#include "platform/ui/View.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace ui {

class LayoutEngine {
public:
  /// `fitting`: the root's own size is free (held at the fitting priorities) and its intrinsic size counts.
  explicit LayoutEngine(View* root, bool fitting = false);

  /// Brings the solver in line with the hierarchy's constraints, frames of autoresizing views, intrinsic
  /// sizes and guides. Only changed constraints are touched.
  void sync();
  /// Solves for the root size (at the given priorities in fitting mode).
  void solve(Size rootSize, LayoutPriority horizontal = layout_priority::required,
             LayoutPriority vertical = layout_priority::required);
  /// Writes frames of views laid out by constraints and guides' frames; updates safe-area insets and
  /// multi-line text widths. Returns true when that changed something the constraints depend on.
  bool apply();
  Size rootSize() const;

  /// Σ coefficient·variable + constant with a few terms, kept on the stack (an attribute has at most two terms, a
  /// constraint at most four).
  struct Linear {
    std::array<cassowary::Term, 8> terms;
    int count = 0;
    double constant = 0;
    void add(cassowary::Variable v, double coefficient) { terms[static_cast<std::size_t>(count++)] = {v, coefficient}; }
  };

private:
  struct Vars {
    cassowary::Variable x, y, w, h;
    std::uint64_t seen = 0;
    /// The bounds size and centre last given to the view: an unchanged solution is not given again, so a view
    /// that changed its own frame keeps it until its constraints move it.
    std::optional<std::pair<Size, Point>> applied;
  };
  struct Managed {
    bool present = false;
    bool failed = false;
    cassowary::ConstraintId id = 0;
    std::vector<cassowary::Term> terms;
    double constant = 0;
    cassowary::Relation relation = cassowary::Relation::equal;
    double priority = 0;
    std::uint64_t seen = 0;
    std::uint64_t serial = 0;
  };
  static constexpr int kSlots = 10;
  using Slots = std::array<Managed, kSlots>;

  Vars& varsFor(LayoutItem* item);
  Linear attribute(LayoutItem* item, LayoutAttribute a);
  void ensure(Managed& m, Linear e, cassowary::Relation r, double priority, const LayoutConstraint* owner);
  void drop(Managed& m);
  void walk(View* v);
  // The steps of `sync`.
  /// Marks the constraints, slots and guides still in the hierarchy as seen in this pass.
  void markPresent();
  /// Removes from the solver what this pass did not see.
  void dropAbsent();
  /// The frame of the root or of a view that lays out by its frame (none for others).
  void syncFrame(View* view, Slots& slots, const Vars& v);
  /// Hugging and compression resistance at the intrinsic size, and the non-negative size bound.
  void syncIntrinsicSize(View* view, Slots& slots, const Vars& v);
  /// Safe-area, margins and scroll guides following the view.
  void syncGuides(View* view, const Vars& v);
  /// The constraints installed on the view.
  void syncConstraints(View* view);
  void checkRequired();
  Rect absolute(const Vars& v) const;

  cassowary::Solver solver_;
  View* root_;
  bool fitting_;
  std::uint64_t pass_ = 0;
  std::vector<View*> views_;
  std::unordered_map<LayoutItem*, Vars> vars_;
  std::unordered_map<const LayoutConstraint*, Managed> user_;
  std::unordered_map<const void*, Slots> generated_;
  std::unordered_set<View*> contentConstrained_;
  bool editsAdded_ = false;
  bool droppedAny_ = false;
  bool retryFailed_ = false;
  LayoutPriority editPriority_[2] = {layout_priority::required, layout_priority::required};
};

} // namespace ui
