// The kit's scrip row: the name with the exchange and an optional holdings badge on the left, the last traded
// price with its direction indicator and change on the right, and a bookmark toggle at the trailing end.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "platform/foundation/Decimal.h"
#include "platform/rx/Disposable.h"

namespace dazizo {

class StockViewDelegate {
public:
  virtual ~StockViewDelegate() = default;
  /// The user tapped the bookmark; `flag` is the state asked for (true: add the bookmark).
  virtual void bookmarkButtonSelected(bool flag) = 0;
};

class StockView : public ZMView {
public:
  /// Make it with `makeStyled<StockView>()`; the row is transparent over its container.
  explicit StockView(StyledCreation creation);

  /// The filled bookmark when true.
  void setSelectedStateForBookmarkButton(bool selected);
  /// The portfolio icon with the count beside it; both hidden for a zero count (their space stays).
  void setupHoldingsBag(const foundation::Decimal& count);
  void hideLTPInformation();
  void showLTPInformation();
  /// There is no way to show it again.
  void hideBookmark();
  /// Starts (or restarts) reporting bookmark taps to the delegate.
  void setupBindings();

  std::weak_ptr<StockViewDelegate> delegate;

  const std::shared_ptr<ZMLabel>& stockNameLabel() const { return stockNameLabel_; }
  const std::shared_ptr<ZMLabel>& exchangeNameLabel() const { return exchangeNameLabel_; }
  const std::shared_ptr<ZMImageView>& priceIndicatorImage() const { return priceIndicatorImage_; }
  const std::shared_ptr<ZMLabel>& currentPriceLabel() const { return currentPriceLabel_; }
  const std::shared_ptr<ZMLabel>& ltpChangeLabel() const { return ltpChangeLabel_; }
  const std::shared_ptr<ZMImageView>& holdingsBagIcon() const { return holdingsBagIcon_; }
  const std::shared_ptr<ZMLabel>& holdingsBagCount() const { return holdingsBagCount_; }
  const std::shared_ptr<ZMView>& ltpInformationView() const { return ltpInformationView_; }
  const std::shared_ptr<ZMControl>& bookmarkControl() const { return bookmarkControl_; }
  const std::shared_ptr<ZMButton>& bookmarkButton() const { return bookmarkButton_; }

  void commonInit();

private:
  void layoutRoot();
  void layoutBookmark();
  void layoutStockInformation();
  void layoutLTPInformation();

  rx::DisposeBag disposeBag_;
  std::shared_ptr<BaseStackView> rootStackView_;
  std::shared_ptr<ZMControl> bookmarkControl_;
  std::shared_ptr<ZMView> stockInformationView_;
  std::shared_ptr<ZMView> ltpInformationView_;
  std::shared_ptr<ZMButton> bookmarkButton_;
  std::shared_ptr<ZMLabel> stockNameLabel_;
  std::shared_ptr<ZMLabel> exchangeNameLabel_;
  std::shared_ptr<ZMImageView> holdingsBagIcon_;
  std::shared_ptr<ZMLabel> holdingsBagCount_;
  std::shared_ptr<ZMImageView> priceIndicatorImage_;
  std::shared_ptr<ZMLabel> currentPriceLabel_;
  std::shared_ptr<ZMLabel> ltpChangeLabel_;
};

} // namespace dazizo
