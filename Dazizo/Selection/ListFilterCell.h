// The row of a list filter: the choice's title, a blue check mark and a grey background on the marked choice,
// and a hairline at the bottom.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Cells/CustomTableViewCell.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Selection/ListFilterVM.h"
#include "Dazizo/Shapes/LineSeparatorView.h"

#include <memory>

namespace dazizo {

class ListFilterCell : public CustomTableViewCell {
public:
  explicit ListFilterCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                          std::string reuseIdentifier = {});

  /// Binds a row model: its title, and its mark as the grey background with the check mark (or neither).
  template <class VM>
  requires UIKitViewModelTransforming<VM, ListFilterCellInput, ListFilterCellOutput>
  void configure(const VM& viewModel) {
    commonInit();
    bind(viewModel.transform(ListFilterCellInput{}));
  }
  /// The platform's reuse, then the bindings of the previous row model end.
  void prepareForReuse() override;
  /// Lays the row out on its first pass (the cell is made by the table, without a shared owner yet).
  void layoutSubviews() override;

  const std::shared_ptr<ZMImageView>& checkMarkIcon() const { return checkMarkIcon_; }
  const std::shared_ptr<ZMLabel>& headerLabel() const { return headerLabel_; }

private:
  void commonInit();
  void bind(const ListFilterCellOutput& output);

  std::shared_ptr<ZMImageView> checkMarkIcon_;
  std::shared_ptr<ZMLabel> headerLabel_;
  std::shared_ptr<LineSeparatorView> lineSeparatorView_;
  rx::DisposeBag disposeBag_;
  bool built_ = false;
};

} // namespace dazizo
