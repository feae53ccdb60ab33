// A caption above a value: a plain top label and an attributed bottom label, 5 points apart, as wide as the view.
#pragma once

#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "platform/rx/Driver.h"

#include <memory>
#include <string>

namespace dazizo {

class LabelLabelPresentable {
public:
  virtual ~LabelLabelPresentable() = default;
  virtual std::string labelTop() const = 0;
  virtual ui::AttributedString labelBottom() const = 0;
};

struct LabelLabelModel final : LabelLabelPresentable {
  LabelLabelModel(std::string labelTop, ui::AttributedString labelBottom)
      : labelTop_(std::move(labelTop)), labelBottom_(std::move(labelBottom)) {}
  std::string labelTop() const override { return labelTop_; }
  ui::AttributedString labelBottom() const override { return labelBottom_; }
  std::string labelTop_;
  ui::AttributedString labelBottom_;
};

struct LabelLabelInputModel {};

struct LabelLabelOutputModel {
  rx::Driver<std::string> labelTop;
  rx::Driver<ui::AttributedString> labelBottom;
};

/// Emits the model's two texts once each.
class LabelLabelVM {
public:
  using Input = LabelLabelInputModel;
  using Output = LabelLabelOutputModel;
  explicit LabelLabelVM(std::shared_ptr<const LabelLabelPresentable> model) : model_(std::move(model)) {}
  Output transform(const Input& input) const;

private:
  std::shared_ptr<const LabelLabelPresentable> model_;
};

class LabelLabelView : public ZMView {
public:
  /// Make it with `makeStyled<LabelLabelView>(topStyle, bottomStyle)`.
  LabelLabelView(StyledCreation creation, const LabelStyleable& labelTopStyle, const LabelStyleable& labelBottomStyle);
  void commonInit();

  /// Ends the earlier bindings; the caption gets the top text, the value the attributed bottom text.
  template <class VM>
  requires UIKitViewModelTransforming<VM, LabelLabelInputModel, LabelLabelOutputModel>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(LabelLabelInputModel{}));
  }

  void setTopLabelCompressionResistance(ui::LayoutPriority priority, ui::LayoutAxis axis);
  void setBottomLabelCompressionResistance(ui::LayoutPriority priority, ui::LayoutAxis axis);

  const std::shared_ptr<ZMLabel>& labelTop() const { return labelTop_; }
  const std::shared_ptr<ZMLabel>& labelBottom() const { return labelBottom_; }

private:
  void bind(const LabelLabelOutputModel& output);

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMLabel> labelTop_;
  std::shared_ptr<ZMLabel> labelBottom_;
};

} // namespace dazizo
