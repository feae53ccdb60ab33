// One line item of a bulleted list: a round dot aligned with the first line of a multi-line text.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cells/CustomTableViewCell.h"
#include "platform/rx/Disposable.h"

namespace dazizo {

class LabelWithFirstBaseLineBullet : public CustomTableViewCell {
public:
  explicit LabelWithFirstBaseLineBullet(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                                        std::string reuseIdentifier = {});
  void prepareForReuse() override;
  void configure(const std::string& text);

  const std::shared_ptr<ZMLabel>& label() const { return label_; }
  const std::shared_ptr<ZMView>& bullet() const { return bullet_; }

private:
  void buildHierarchy();

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMView> containerView_;
  std::shared_ptr<ZMLabel> label_;
  std::shared_ptr<ZMView> bullet_;
};

} // namespace dazizo
