// The pages a web view has shown, and where it stands among them.
#pragma once

#include "platform/networking/URLRequest.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace webkit {

struct BackForwardListItem {
  /// The address shown for the page.
  std::string url;
  std::string title;
  /// How to load it again.
  networking::URLRequest request;
  /// The markup of a page given as a string (loaded again from here, not from the network).
  std::optional<std::string> html;
};

class BackForwardList {
public:
  const BackForwardListItem* currentItem() const;
  const BackForwardListItem* backItem() const { return itemAt(-1); }
  const BackForwardListItem* forwardItem() const { return itemAt(1); }
  /// The item `offset` steps from the current one (negative: back), or none.
  const BackForwardListItem* itemAt(int offset) const;
  std::size_t count() const { return items_.size(); }

  /// A newly visited page: drops what was forward of the current item and appends `item` as the current one.
  void push(BackForwardListItem item);
  /// Replaces the current item (a reload); pushes when the list is empty.
  void replaceCurrent(BackForwardListItem item);
  /// Moves `offset` steps; false (and no move) when there is no item there.
  bool move(int offset);

private:
  std::vector<BackForwardListItem> items_;
  std::ptrdiff_t current_ = -1;
};

} // namespace webkit
