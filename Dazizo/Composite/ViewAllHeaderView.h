// A section header: a 30-point round icon, a title and the "View All" control in one row.
#pragma once

#include "Dazizo/Composite/ViewAllButtonView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>

namespace dazizo {

struct ViewAllHeaderViewModel {
  ui::Image image;
  std::string title;
  /// False hides the control.
  bool shouldShowViewAllButton;
  std::string viewAllText;
};

class ViewAllHeaderView : public ZMView {
public:
  /// Make it with `makeStyled<ViewAllHeaderView>(style)`.
  explicit ViewAllHeaderView(StyledCreation creation,
                             const UIViewStyleable& style = UIViewStyle(Colors::mf(MFColors::white)));
  void commonInit();

  /// Icon, title and the control's text; a model without the control hides it (a later one never shows it again).
  void configure(const ViewAllHeaderViewModel& model);
  /// One element per tap of the control.
  rx::Driver<rx::Unit> viewAllTap() const;

  const std::shared_ptr<ViewAllButtonView>& viewAllButtonView() const { return viewAllButtonView_; }
  const std::shared_ptr<ZMImageView>& viewAllImgView() const { return viewAllImgView_; }
  const std::shared_ptr<ZMLabel>& viewAllHeading() const { return viewAllHeading_; }

private:
  std::shared_ptr<ZMImageView> viewAllImgView_;
  std::shared_ptr<ZMLabel> viewAllHeading_;
  std::shared_ptr<ViewAllButtonView> viewAllButtonView_;
  std::shared_ptr<ui::StackView> contentStack_;
};

} // namespace dazizo
