// Auto Layout constraints, anchors and layout guides.
#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class View;

using LayoutPriority = float;
namespace layout_priority {
inline constexpr LayoutPriority required = 1000;
inline constexpr LayoutPriority defaultHigh = 750;
inline constexpr LayoutPriority defaultLow = 250;
inline constexpr LayoutPriority fittingSizeLevel = 50;
} // namespace layout_priority

enum class LayoutAttribute {
  notAnAttribute,
  left,
  right,
  top,
  bottom,
  leading,
  trailing,
  width,
  height,
  centerX,
  centerY,
  lastBaseline,
  firstBaseline,
  leftMargin,
  rightMargin,
  topMargin,
  bottomMargin,
  leadingMargin,
  trailingMargin,
  centerXWithinMargins,
  centerYWithinMargins
};

enum class LayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };
enum class LayoutAxis { horizontal, vertical };

/// Something constraints can refer to: a view or a layout guide.
class LayoutItem : public std::enable_shared_from_this<LayoutItem> {
public:
  virtual ~LayoutItem() = default;
  /// The view whose hierarchy the item lives in (the view itself, or a guide's owning view).
  virtual View* layoutOwnerView() = 0;
};

/// firstItem.firstAttribute relation multiplier × secondItem.secondAttribute + constant.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
  static std::shared_ptr<LayoutConstraint> make(const std::shared_ptr<LayoutItem>& firstItem,
                                                LayoutAttribute firstAttribute, LayoutRelation relation,
                                                const std::shared_ptr<LayoutItem>& secondItem,
                                                LayoutAttribute secondAttribute, Float multiplier = 1,
                                                Float constant = 0);

  std::shared_ptr<LayoutItem> firstItem() const { return firstItem_.lock(); }
  std::shared_ptr<LayoutItem> secondItem() const { return secondItem_.lock(); }
  LayoutItem* firstItemPointer() const { return firstRaw_; }
  LayoutItem* secondItemPointer() const { return secondRaw_; }
  LayoutAttribute firstAttribute() const { return firstAttribute_; }
  LayoutAttribute secondAttribute() const { return secondAttribute_; }
  LayoutRelation relation() const { return relation_; }
  Float multiplier() const { return multiplier_; }

  Float constant() const { return constant_; }
  void setConstant(Float c);
  LayoutPriority priority() const { return priority_; }
  /// Like the platform, a required constraint cannot become optional (or back) while active; that change
  /// is refused and reported.
  void setPriority(LayoutPriority p);
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string id) { identifier_ = std::move(id); }

  bool isActive() const { return holder_ != nullptr; }
  /// Installs the constraint on the closest common ancestor of its items' views; items without a common
  /// ancestor are reported and the constraint stays inactive.
  void setActive(bool active);
  static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
  static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

  /// Set when the layout engine had to drop this constraint because it conflicts with required ones.
  bool isBroken() const { return broken_; }

  /// Convenience for chains: sets the priority and returns this constraint.
  std::shared_ptr<LayoutConstraint> withPriority(LayoutPriority p) {
    setPriority(p);
    return shared_from_this();
  }

private:
  friend class View;
  friend class LayoutEngine;
  std::weak_ptr<LayoutItem> firstItem_, secondItem_;
  LayoutItem* firstRaw_ = nullptr;
  LayoutItem* secondRaw_ = nullptr;
  LayoutAttribute firstAttribute_ = LayoutAttribute::notAnAttribute;
  LayoutAttribute secondAttribute_ = LayoutAttribute::notAnAttribute;
  LayoutRelation relation_ = LayoutRelation::equal;
  Float multiplier_ = 1;
  Float constant_ = 0;
  LayoutPriority priority_ = layout_priority::required;
  std::string identifier_;
  View* holder_ = nullptr;
  bool broken_ = false;
  std::uint64_t serial_ = 0; // tells a new constraint from a freed one at the same address
};

using ConstraintPtr = std::shared_ptr<LayoutConstraint>;

/// An attribute of an item, from which constraints are made.
class LayoutAnchor {
public:
  LayoutAnchor(std::weak_ptr<LayoutItem> item, LayoutAttribute attribute)
      : item_(std::move(item)), attribute_(attribute) {}
  std::shared_ptr<LayoutItem> item() const { return item_.lock(); }
  LayoutAttribute attribute() const { return attribute_; }

protected:
  ConstraintPtr make(LayoutRelation r, const LayoutAnchor* other, Float multiplier, Float constant) const;
  std::weak_ptr<LayoutItem> item_;
  LayoutAttribute attribute_;
};

template <class Self>
class LayoutPositionAnchor : public LayoutAnchor {
public:
  using LayoutAnchor::LayoutAnchor;
  ConstraintPtr constraint(const Self& other, Float constant = 0) const {
    return make(LayoutRelation::equal, &other, 1, constant);
  }
  ConstraintPtr constraintGreaterThanOrEqual(const Self& other, Float constant = 0) const {
    return make(LayoutRelation::greaterThanOrEqual, &other, 1, constant);
  }
  ConstraintPtr constraintLessThanOrEqual(const Self& other, Float constant = 0) const {
    return make(LayoutRelation::lessThanOrEqual, &other, 1, constant);
  }
};

class LayoutXAxisAnchor : public LayoutPositionAnchor<LayoutXAxisAnchor> {
public:
  using LayoutPositionAnchor::LayoutPositionAnchor;
};
class LayoutYAxisAnchor : public LayoutPositionAnchor<LayoutYAxisAnchor> {
public:
  using LayoutPositionAnchor::LayoutPositionAnchor;
};

class LayoutDimension : public LayoutAnchor {
public:
  using LayoutAnchor::LayoutAnchor;
  ConstraintPtr constraint(const LayoutDimension& other, Float multiplier = 1, Float constant = 0) const {
    return make(LayoutRelation::equal, &other, multiplier, constant);
  }
  ConstraintPtr constraintGreaterThanOrEqual(const LayoutDimension& other, Float multiplier = 1,
                                             Float constant = 0) const {
    return make(LayoutRelation::greaterThanOrEqual, &other, multiplier, constant);
  }
  ConstraintPtr constraintLessThanOrEqual(const LayoutDimension& other, Float multiplier = 1,
                                          Float constant = 0) const {
    return make(LayoutRelation::lessThanOrEqual, &other, multiplier, constant);
  }
  ConstraintPtr constraintEqualToConstant(Float c) const { return make(LayoutRelation::equal, nullptr, 1, c); }
  ConstraintPtr constraintGreaterThanOrEqualToConstant(Float c) const {
    return make(LayoutRelation::greaterThanOrEqual, nullptr, 1, c);
  }
  ConstraintPtr constraintLessThanOrEqualToConstant(Float c) const {
    return make(LayoutRelation::lessThanOrEqual, nullptr, 1, c);
  }
};

/// A rectangle that takes part in layout without being a view (also the safe-area and margins guides).
class LayoutGuide : public LayoutItem {
public:
  static std::shared_ptr<LayoutGuide> make() { return std::make_shared<LayoutGuide>(); }
  View* owningView() const { return owningView_; }
  View* layoutOwnerView() override { return owningView_; }
  std::string identifier;
  /// The guide's rectangle in its owning view's coordinates, after layout.
  Rect layoutFrame() const { return layoutFrame_; }

  LayoutXAxisAnchor leadingAnchor() { return {weak_from_this(), LayoutAttribute::leading}; }
  LayoutXAxisAnchor trailingAnchor() { return {weak_from_this(), LayoutAttribute::trailing}; }
  LayoutXAxisAnchor leftAnchor() { return {weak_from_this(), LayoutAttribute::left}; }
  LayoutXAxisAnchor rightAnchor() { return {weak_from_this(), LayoutAttribute::right}; }
  LayoutXAxisAnchor centerXAnchor() { return {weak_from_this(), LayoutAttribute::centerX}; }
  LayoutYAxisAnchor topAnchor() { return {weak_from_this(), LayoutAttribute::top}; }
  LayoutYAxisAnchor bottomAnchor() { return {weak_from_this(), LayoutAttribute::bottom}; }
  LayoutYAxisAnchor centerYAnchor() { return {weak_from_this(), LayoutAttribute::centerY}; }
  LayoutDimension widthAnchor() { return {weak_from_this(), LayoutAttribute::width}; }
  LayoutDimension heightAnchor() { return {weak_from_this(), LayoutAttribute::height}; }

private:
  friend class View;
  friend class LayoutEngine;
  enum class Kind { plain, safeArea, margins, scrollContent, scrollFrame };
  Kind kind_ = Kind::plain;
  View* owningView_ = nullptr;
  Rect layoutFrame_;
};

/// Messages about conflicting constraints since the last call (also written to stderr).
std::vector<std::string> takeLayoutDiagnostics();

} // namespace ui
