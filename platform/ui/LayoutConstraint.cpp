#include "platform/ui/LayoutConstraint.h"

#include "platform/ui/View.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace ui {

namespace {
std::mutex diagnosticsMutex;
std::vector<std::string> diagnostics;
} // namespace

void reportLayoutProblem(const std::string& message) {
  std::fprintf(stderr, "[layout] %s\n", message.c_str());
  std::lock_guard lock(diagnosticsMutex);
  diagnostics.push_back(message);
}

std::vector<std::string> takeLayoutDiagnostics() {
  std::lock_guard lock(diagnosticsMutex);
  return std::exchange(diagnostics, {});
}

ConstraintPtr LayoutConstraint::make(const std::shared_ptr<LayoutItem>& firstItem, LayoutAttribute firstAttribute,
                                     LayoutRelation relation, const std::shared_ptr<LayoutItem>& secondItem,
                                     LayoutAttribute secondAttribute, Float multiplier, Float constant) {
  static std::atomic<std::uint64_t> serials{0};
  auto c = std::make_shared<LayoutConstraint>();
  c->serial_ = ++serials;
  c->firstItem_ = firstItem;
  c->firstRaw_ = firstItem.get();
  c->secondItem_ = secondItem;
  c->secondRaw_ = secondItem.get();
  c->firstAttribute_ = firstAttribute;
  c->secondAttribute_ = secondItem ? secondAttribute : LayoutAttribute::notAnAttribute;
  c->relation_ = relation;
  c->multiplier_ = multiplier;
  c->constant_ = constant;
  return c;
}

void LayoutConstraint::setConstant(Float c) {
  if (c == constant_) {
    return;
  }
  constant_ = c;
  if (holder_) {
    holder_->setNeedsEngineSync();
  }
}

void LayoutConstraint::setPriority(LayoutPriority p) {
  p = std::clamp<LayoutPriority>(p, 1, layout_priority::required);
  if (holder_ && (p == layout_priority::required) != (priority_ == layout_priority::required)) {
    reportLayoutProblem("changing a required constraint to optional (or back) while it is installed is not allowed: " +
                        identifier_);
    return;
  }
  priority_ = p;
  if (holder_) {
    holder_->setNeedsEngineSync();
  }
}

namespace {
// The closest common ancestor of two views (either may be null).
View* commonAncestor(View* a, View* b) {
  if (!a) {
    return b;
  }
  if (!b) {
    return a;
  }
  for (View* x = a; x; x = x->superviewPointer()) {
    for (View* y = b; y; y = y->superviewPointer()) {
      if (x == y) {
        return x;
      }
    }
  }
  return nullptr;
}
} // namespace

void LayoutConstraint::setActive(bool active) {
  if (active == isActive()) {
    return;
  }
  if (!active) {
    holder_->removeConstraint(shared_from_this());
    return;
  }
  auto first = firstItem();
  auto second = secondItem();
  View* a = first ? first->layoutOwnerView() : nullptr;
  View* b = second ? second->layoutOwnerView() : nullptr;
  View* holder = commonAncestor(a, b);
  if (!holder) {
    reportLayoutProblem("unable to activate constraint " + identifier_ +
                        ": its items have no common ancestor; it stays inactive");
    return;
  }
  holder->addConstraint(shared_from_this());
}

void LayoutConstraint::activate(const std::vector<ConstraintPtr>& cs) {
  for (const auto& c : cs) {
    c->setActive(true);
  }
}

void LayoutConstraint::deactivate(const std::vector<ConstraintPtr>& cs) {
  for (const auto& c : cs) {
    c->setActive(false);
  }
}

ConstraintPtr LayoutAnchor::make(LayoutRelation r, const LayoutAnchor* other, Float multiplier, Float constant) const {
  auto first = item_.lock();
  return LayoutConstraint::make(first, attribute_, r, other ? other->item() : nullptr,
                                other ? other->attribute() : LayoutAttribute::notAnAttribute, multiplier, constant);
}

} // namespace ui
