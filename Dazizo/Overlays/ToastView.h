// Placeholder until the toast presentation is built: the toast durations and a record of the toasts asked for.
#pragma once

#include "platform/ui/View.h"

#include <string>
#include <vector>

namespace dazizo {

struct ToastView {
  /// How long a toast stays: 7, 5 and 1 seconds.
  enum class Duration { long_, short_, veryShort };
  static double seconds(Duration duration);
};

/// A success toast asked for: its message, how long it stays, and the view it was shown from.
struct ToastRequest {
  std::string message;
  ToastView::Duration duration;
  const ui::View* from;
};

/// The toasts asked for so far, oldest first.
std::vector<ToastRequest>& requestedToasts();

/// Puts `text` on the general pasteboard, then asks for a success toast with the message from `view`.
void copyToClipBoard(const ui::View& view, const std::string& text,
                     const std::string& copyToClipBoardMessage = "Copied to clipboard",
                     ToastView::Duration duration = ToastView::Duration::short_);

} // namespace dazizo
