// A label followed, 20 points on, by the kit's forward arrow: the look of a row that leads to another screen.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>

namespace dazizo {

class LabelWithForwardArrowViewRepresentable {
public:
  virtual ~LabelWithForwardArrowViewRepresentable() = default;
  virtual std::string text() const = 0;
};

struct LabelWithForwardArrowModel final : LabelWithForwardArrowViewRepresentable {
  explicit LabelWithForwardArrowModel(std::string text) : text_(std::move(text)) {}
  std::string text() const override { return text_; }
  std::string text_;
};

class LabelWithForwardArrowView : public ZMView {
public:
  /// Make it with `makeStyled<LabelWithForwardArrowView>(style)`.
  LabelWithForwardArrowView(StyledCreation creation, const UIViewStyleable& style);
  void commonInit();

  void configure(const LabelWithForwardArrowViewRepresentable& representable);

  const std::shared_ptr<PreferedWidthUILabel>& label() const { return label_; }
  const std::shared_ptr<ui::ImageView>& forwardArrow() const { return forwardArrow_; }

private:
  std::shared_ptr<ui::StackView> contentStack_;
  std::shared_ptr<PreferedWidthUILabel> label_;
  std::shared_ptr<ui::ImageView> forwardArrow_;
};

} // namespace dazizo
