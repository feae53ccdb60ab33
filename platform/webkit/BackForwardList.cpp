#include "platform/webkit/BackForwardList.h"

#include <utility>

namespace webkit {

const BackForwardListItem* BackForwardList::currentItem() const {
  return itemAt(0);
}

const BackForwardListItem* BackForwardList::itemAt(int offset) const {
  const std::ptrdiff_t index = current_ + offset;
  if (current_ < 0 || index < 0 || index >= static_cast<std::ptrdiff_t>(items_.size())) {
    return nullptr;
  }
  return &items_[static_cast<std::size_t>(index)];
}

void BackForwardList::push(BackForwardListItem item) {
  items_.resize(static_cast<std::size_t>(current_ + 1));
  items_.push_back(std::move(item));
  current_ = static_cast<std::ptrdiff_t>(items_.size()) - 1;
}

void BackForwardList::replaceCurrent(BackForwardListItem item) {
  if (current_ < 0) {
    push(std::move(item));
    return;
  }
  items_[static_cast<std::size_t>(current_)] = std::move(item);
}

bool BackForwardList::move(int offset) {
  if (!itemAt(offset)) {
    return false;
  }
  current_ += offset;
  return true;
}

} // namespace webkit
