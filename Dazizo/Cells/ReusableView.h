// What a list asks of a view it reuses: a reset before the view is configured again, and its container.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace dazizo {

class ReusableView {
public:
  virtual ~ReusableView() = default;
  /// Resets the view for a new configuration.
  virtual void prepareForReuse() = 0;
  /// The view that holds the content.
  virtual std::shared_ptr<ui::View> containerView() const = 0;
};

} // namespace dazizo
