// The pasteboard: the general one shared by the app, holding strings, URLs and images.
#pragma once

#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Pasteboard {
public:
  static Pasteboard& general();

  /// The first string item (none when the board holds no strings).
  std::optional<std::string> string() const;
  /// Replaces the contents with one string (none empties the board).
  void setString(std::optional<std::string> value);
  std::vector<std::string> strings() const { return strings_; }
  void setStrings(std::vector<std::string> values);
  std::optional<std::string> url() const;
  void setURL(std::optional<std::string> url);
  std::optional<Image> image() const;
  void setImage(std::optional<Image> image);
  bool hasStrings() const { return !strings_.empty(); }
  bool hasURLs() const { return !urls_.empty(); }
  bool hasImages() const { return !images_.empty(); }
  /// Grows with every change of the contents.
  int changeCount() const { return changeCount_; }
  /// Empties the board (tests).
  void clear();

private:
  std::vector<std::string> strings_;
  std::vector<std::string> urls_;
  std::vector<Image> images_;
  int changeCount_ = 0;
};

} // namespace ui
