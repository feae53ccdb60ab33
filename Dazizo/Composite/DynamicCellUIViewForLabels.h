// A shadowed white card listing left-and-right label rows under an optional header, rebuilt whole on every update.
#pragma once

#include "Dazizo/Composite/LabelsAlignedToExtremeEnds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dazizo {

class DynamicCellUIViewForLabels : public ZMView {
public:
  /// The empty card. Make it with `makeStyled<DynamicCellUIViewForLabels>()`.
  explicit DynamicCellUIViewForLabels(StyledCreation creation);
  void commonInit();

  /// Replaces the content: the header when given, then one row per element in order. Rows alternate or are
  /// divided as the style's separation says; `image` replaces the first row's own image; every row shows both
  /// labels.
  void setValues(const std::vector<std::shared_ptr<const LabelsAlignedToExtremeEndsPresentable>>& cells,
                 const LabelsToTheExtremeEndsStyleable& style, const std::optional<std::string>& headerString,
                 const std::optional<ui::Image>& image = std::nullopt);

  /// The platform's layout, then a soft shadow around the current bounds.
  void layoutSubviews() override;

  const std::shared_ptr<BaseStackView>& stackView() const { return stackView_; }
  const std::shared_ptr<ZMView>& placeHolderView() const { return placeHolderView_; }
  const std::shared_ptr<PaddingLabel>& headerLabel() const { return headerLabel_; }
  /// The row built last.
  const std::shared_ptr<LabelsAlignedToExtremeEnds>& labelView() const { return labelView_; }

private:
  static CellDifferentiator separatorOfRow(CellDifferentiator style, std::size_t index, std::size_t count);

  std::shared_ptr<BaseStackView> stackView_;
  std::shared_ptr<ZMView> placeHolderView_;
  std::shared_ptr<LabelsAlignedToExtremeEnds> labelView_;
  std::shared_ptr<PaddingLabel> headerLabel_;
};

} // namespace dazizo
