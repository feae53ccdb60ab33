#include "platform/ui/Pasteboard.h"

namespace ui {

Pasteboard& Pasteboard::general() {
  static Pasteboard board;
  return board;
}

std::optional<std::string> Pasteboard::string() const {
  if (strings_.empty()) {
    return std::nullopt;
  }
  return strings_.front();
}

void Pasteboard::setString(std::optional<std::string> value) {
  clear();
  if (value) {
    strings_.push_back(std::move(*value));
  }
}

void Pasteboard::setStrings(std::vector<std::string> values) {
  clear();
  strings_ = std::move(values);
}

std::optional<std::string> Pasteboard::url() const {
  if (urls_.empty()) {
    return std::nullopt;
  }
  return urls_.front();
}

void Pasteboard::setURL(std::optional<std::string> url) {
  clear();
  if (url) {
    // A URL is also readable as its string, as on the platform.
    strings_.push_back(*url);
    urls_.push_back(std::move(*url));
  }
}

std::optional<Image> Pasteboard::image() const {
  if (images_.empty()) {
    return std::nullopt;
  }
  return images_.front();
}

void Pasteboard::setImage(std::optional<Image> image) {
  clear();
  if (image) {
    images_.push_back(std::move(*image));
  }
}

void Pasteboard::clear() {
  strings_.clear();
  urls_.clear();
  images_.clear();
  ++changeCount_;
}

} // namespace ui
