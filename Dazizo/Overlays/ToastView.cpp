#include "Dazizo/Overlays/ToastView.h"

#include "platform/ui/Pasteboard.h"

namespace dazizo {

double ToastView::seconds(Duration duration) {
  switch (duration) {
  case Duration::long_:
    return 7;
  case Duration::short_:
    return 5;
  case Duration::veryShort:
    return 1;
  }
  return 5;
}

std::vector<ToastRequest>& requestedToasts() {
  static std::vector<ToastRequest> requests;
  return requests;
}

void copyToClipBoard(const ui::View& view, const std::string& text, const std::string& copyToClipBoardMessage,
                     ToastView::Duration duration) {
  ui::Pasteboard::general().setString(text);
  requestedToasts().push_back({copyToClipBoardMessage, duration, &view});
}

} // namespace dazizo
