// One row of a detail list: a text at the left edge, its value at the right edge, an optional small image at the
// right end with a tap action (copying the value by default), and a line or a grey background as separator.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/foundation/StringUtils.h"
#include "Dazizo/Stacks/BaseStackView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dazizo {

/// Which of the two labels a row shows.
enum class Alignment { left, right, both };
/// How a row is set apart from the next: a grey line below it, a grey background, or nothing.
enum class CellDifferentiator { line, background, none };

class LabelsToTheExtremeEndsStyleable {
public:
  virtual ~LabelsToTheExtremeEndsStyleable() = default;
  virtual Alignment alignment() const = 0;
  virtual CellDifferentiator seperationStyle() const = 0;
  virtual LabelStyle leftLabelStyle() const = 0;
  virtual LabelStyle rightLabelStyle() const = 0;
  /// Text insets of both labels, in points.
  virtual ui::EdgeInsets insets() const = 0;
};

class LabelsToTheExtremeEndsStyle final : public LabelsToTheExtremeEndsStyleable {
public:
  LabelsToTheExtremeEndsStyle(LabelStyle leftLabelStyle, LabelStyle rightLabelStyle, Alignment alignment,
                              CellDifferentiator seperationStyle, ui::EdgeInsets insets)
      : insets_(insets), alignment_(alignment), seperationStyle_(seperationStyle),
        leftLabelStyle_(std::move(leftLabelStyle)), rightLabelStyle_(std::move(rightLabelStyle)) {}
  Alignment alignment() const override { return alignment_; }
  CellDifferentiator seperationStyle() const override { return seperationStyle_; }
  LabelStyle leftLabelStyle() const override { return leftLabelStyle_; }
  LabelStyle rightLabelStyle() const override { return rightLabelStyle_; }
  ui::EdgeInsets insets() const override { return insets_; }

  ui::EdgeInsets insets_;

private:
  Alignment alignment_;
  CellDifferentiator seperationStyle_;

public:
  LabelStyle leftLabelStyle_;
  LabelStyle rightLabelStyle_;
};

/// The data of one row.
class LabelsAlignedToExtremeEndsPresentable {
public:
  virtual ~LabelsAlignedToExtremeEndsPresentable() = default;
  virtual std::string leftString() const = 0;
  virtual std::string rightString() const = 0;
  virtual std::optional<ui::Image> rightImage() const = 0;
  virtual std::function<void()> onTapOfCell() const = 0;
};

struct LabelsAlignedToExtremeEndsPresent final : LabelsAlignedToExtremeEndsPresentable {
  LabelsAlignedToExtremeEndsPresent(std::string lhs, std::string rhs, std::optional<ui::Image> rightImage,
                                    std::function<void()> onTapOfCell)
      : leftString_(std::move(lhs)), rightString_(std::move(rhs)), rightImage_(std::move(rightImage)),
        onTapOfCell_(std::move(onTapOfCell)) {}
  std::string leftString() const override { return leftString_; }
  std::string rightString() const override { return rightString_; }
  std::optional<ui::Image> rightImage() const override { return rightImage_; }
  std::function<void()> onTapOfCell() const override { return onTapOfCell_; }
  std::string leftString_;
  std::string rightString_;
  std::optional<ui::Image> rightImage_;
  std::function<void()> onTapOfCell_;
};

class LabelsAlignedToExtremeEnds : public ZMView {
public:
  /// A complete row; its look, image and action are fixed here. Make it with
  /// `makeStyled<LabelsAlignedToExtremeEnds>(style, image, onTapOfCell)`.
  LabelsAlignedToExtremeEnds(StyledCreation creation, const LabelsToTheExtremeEndsStyleable& style,
                             std::optional<ui::Image> image, std::function<void()> onTapOfCell);
  /// A row without labels, image or taps; white whatever the style says.
  LabelsAlignedToExtremeEnds(StyledCreation creation, const UIViewStyleable& style);
  void commonInit();

  /// The two texts, each where its label exists; image and action stay as built.
  void setValues(const LabelsAlignedToExtremeEndsPresentable& presentable);

  const std::shared_ptr<PaddingLabel>& leftLabel() const { return leftLabel_; }
  const std::shared_ptr<PaddingLabel>& rightLabel() const { return rightLabel_; }
  const std::shared_ptr<ZMImageView>& rightImage() const { return rightImage_; }
  const std::shared_ptr<ZMView>& lineView() const { return lineView_; }

private:
  void build();
  void layOut();
  /// The row's tap: its action if it has one, otherwise the right text copied with a toast.
  void copyText();

  std::shared_ptr<BaseStackView> stackView_;
  std::shared_ptr<PaddingLabel> leftLabel_;
  std::shared_ptr<PaddingLabel> rightLabel_;
  CellDifferentiator cellSeperator_ = CellDifferentiator::none;
  std::shared_ptr<ZMImageView> rightImage_;
  std::function<void()> onTapOfCell_;
  std::shared_ptr<ZMView> lineView_;
  std::optional<LabelsToTheExtremeEndsStyle> style_;
  std::optional<ui::Image> image_;
};

/// The UTF-16 range that some bytes of `text` cover; absent when they run past the end or split a character.
inline std::optional<foundation::TextRange> nsRange(std::string_view text, foundation::ByteRange range) {
  return foundation::string_format::utf16Range(text, range);
}

} // namespace dazizo
