// The kit's error and empty state: an illustration, a title, a description and one action button that spins
// while the caller retries and ends in a success or failure mark.
#pragma once

#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMSubmitButton.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/TableView.h"

#include <functional>
#include <memory>
#include <string>

namespace dazizo {

class ZMErrorViewDelegate {
public:
  virtual ~ZMErrorViewDelegate() = default;
  /// The action button was tapped; the tag is the one given in the parameters.
  virtual void actionButtonTapped(int buttonTagId) = 0;
};

/// What an error view shows and whom it tells.
class ZMErrorViewParamProtocol {
public:
  virtual ~ZMErrorViewParamProtocol() = default;
  /// Empty hides the title.
  virtual std::string title() const = 0;
  /// Empty hides the description.
  virtual std::string description() const = 0;
  virtual ui::Image imageAsset() const = 0;
  virtual std::string actionButtonTitle() const = 0;
  /// None hides the action button.
  virtual std::shared_ptr<ZMErrorViewDelegate> delegate() const = 0;
  virtual int buttonTagId() const = 0;
  /// Whether a tap starts the button's spinner.
  virtual bool shouldShowActionLoader() const = 0;
};

struct ZMErrorViewParamStruct final : ZMErrorViewParamProtocol {
  ZMErrorViewParamStruct(std::string title, std::string description, ui::Image imageAsset,
                         std::string actionButtonTitle, const std::shared_ptr<ZMErrorViewDelegate>& delegate,
                         int buttonTagId, bool shouldShowActionLoader)
      : title_(std::move(title)), description_(std::move(description)), imageAsset_(std::move(imageAsset)),
        actionButtonTitle_(std::move(actionButtonTitle)), buttonTagId_(buttonTagId),
        shouldShowActionLoader_(shouldShowActionLoader), weakDelegate(delegate) {}

  std::string title() const override { return title_; }
  std::string description() const override { return description_; }
  ui::Image imageAsset() const override { return imageAsset_; }
  std::string actionButtonTitle() const override { return actionButtonTitle_; }
  std::shared_ptr<ZMErrorViewDelegate> delegate() const override { return weakDelegate.lock(); }
  int buttonTagId() const override { return buttonTagId_; }
  bool shouldShowActionLoader() const override { return shouldShowActionLoader_; }

private:
  const std::string title_;
  const std::string description_;
  const ui::Image imageAsset_;
  const std::string actionButtonTitle_;
  const int buttonTagId_;
  const bool shouldShowActionLoader_;

public:
  /// The only field that can change after creation.
  std::weak_ptr<ZMErrorViewDelegate> weakDelegate;
};

class ZMErrorView : public ZMView {
public:
  /// `centered`: the image's bottom edge on the vertical centre line, the rest below it. `topToBottom`: stacked
  /// from the top edge, the view's bottom following the button.
  enum class Flow { centered, topToBottom };

  ZMErrorView(StyledCreation creation, const UIViewStyleable& style, Flow flow,
              Colors buttonColor = Colors::mf(MFColors::brightSkyBlue));
  /// The centred flow with an indigo button.
  ZMErrorView(StyledCreation creation, const UIViewStyleable& style);

  /// Fills the view. Every element is shown or hidden to match the parameters, so a reused view shows again
  /// what an earlier configuration hid.
  void configure(const ZMErrorViewParamProtocol& params);
  /// Ends the button's activity with the success mark, kept on the button.
  void showRetrySuccess(std::function<void()> completionHandler = {});
  /// While the button spins: the error mark, then back to its idle look. Otherwise nothing, and no completion.
  void showRetryFailure(std::function<void()> completionHandler = {});

  std::weak_ptr<ZMErrorViewDelegate> delegate;
  /// Replacing it replaces only the stored reference; the button on screen stays.
  std::shared_ptr<ZMSubmitButton> actionButton;

  Flow flow() const { return flow_; }
  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<PaddingLabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ZMLabel>& descriptionLabel() const { return descriptionLabel_; }

  void commonInit();

private:
  void addSubviews();
  void layoutImage();
  void layoutTexts();
  void layoutButton();
  void bindActionButton();
  void actionButtonTapped();
  void setTitleHidden(bool hidden);
  void setDescriptionHidden(bool hidden);
  void setActionButtonHidden(bool hidden);

  rx::DisposeBag disposeBag_;
  int buttonTagId_ = 0;
  bool shouldShowActionLoader_ = true;
  Flow flow_;
  Colors buttonColor_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<PaddingLabel> titleLabel_;
  std::shared_ptr<ZMLabel> descriptionLabel_;
  std::shared_ptr<ZMSubmitButton> button_;
  ui::ConstraintPtr actionButtonHeightConstraint_;
  ui::ConstraintPtr titleLabelTopConstraint_;
  ui::ConstraintPtr descriptionLabelTopConstraint_;
  ui::ConstraintPtr actionButtonTopConstraint_;
};

/// The error view as a row of a list, always in the top-to-bottom flow.
class ZMErrorViewTableViewCell : public ui::TableViewCell {
public:
  explicit ZMErrorViewTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                                    std::string reuseIdentifier = {});
  void configure(const ZMErrorViewParamProtocol& params);
  const std::shared_ptr<ZMErrorView>& errorView() const { return view_; }

private:
  std::shared_ptr<ZMView> parentView_;
  std::shared_ptr<ZMErrorView> view_;
};

} // namespace dazizo
