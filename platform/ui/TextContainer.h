// The area a text view lays its text out in: shapes the text flows around and how lines break.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/BezierPath.h"

#include <functional>
#include <vector>

namespace ui {

class TextContainer {
public:
  /// Areas (container coordinates: the text view's bounds less its container inset) that no text enters; lines
  /// flow around them on both sides. Each path counts by its bounding box.
  const std::vector<BezierPath>& exclusionPaths() const { return exclusionPaths_; }
  void setExclusionPaths(std::vector<BezierPath> paths) {
    exclusionPaths_ = std::move(paths);
    changed();
  }
  /// How lines end: wrapping by words (the default) or characters, or truncating.
  LineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(LineBreakMode mode) {
    lineBreakMode_ = mode;
    changed();
  }

  /// For the owning text view: told after every change.
  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
  void changed() {
    if (onChange_) {
      onChange_();
    }
  }
  std::vector<BezierPath> exclusionPaths_;
  LineBreakMode lineBreakMode_ = LineBreakMode::byWordWrapping;
  std::function<void()> onChange_;
};

} // namespace ui
