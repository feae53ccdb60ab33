// A vertically scrolling view with one content view for Auto Layout: the content's constraints give the content
// size, registered text fields stay in sight above the keyboard, and a touch ends editing.
#pragma once

#include "Dazizo/Theme/Styles.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <memory>
#include <optional>
#include <vector>

namespace dazizo {

class ZMConstraintReadyScrollView : public ui::ScrollView {
public:
  /// Indicators hidden, interactive keyboard dismissal, and the keyboard observed. No background is set.
  explicit ZMConstraintReadyScrollView(const ui::Rect& frame = {});
  /// A zero frame with the style's colours.
  explicit ZMConstraintReadyScrollView(const ScrollViewStyle& style);

  /// The one view that holds the screen's content; it enters the scroll view with its first superview.
  const std::shared_ptr<ui::View>& contentView() const { return contentView_; }

  /// Appends the fields (a field given twice is held twice) and replaces the area in which a field counts as
  /// visible while no keyboard is up.
  void registerTextFieldForKeyboardHandling(const std::vector<std::shared_ptr<ui::TextField>>& fields,
                                            const ui::Rect& parentContentViewFrame);
  /// Stores the style and paints the scroll view and the content view with it.
  void setStyle(const ScrollViewStyle& style);

  /// Bottom insets of the keyboard's height; the responding field scrolls into view when it would be covered.
  void keyboardWillShow(const foundation::Notification& notification);
  /// Both insets back to zero.
  void keyboardWillHide(const foundation::Notification& notification);

  /// After the move into a superview: the content view as wide as that superview, its edges the content area.
  void didMoveToSuperview() override;
  /// The platform's handling, then editing ends inside the scroll view.
  void touchesBegan(const ui::TouchSet& touches) override;

private:
  void setup();
  void applyStyle();

  std::shared_ptr<ui::View> contentView_ = ui::View::make<ui::View>(ui::Rect{});
  std::vector<std::shared_ptr<ui::TextField>> registeredTextfields_;
  ui::Rect parentContentViewFrame_;
  std::optional<ScrollViewStyle> style_;
  foundation::ObserverToken keyboardWillShowToken_;
  foundation::ObserverToken keyboardWillHideToken_;
};

/// The scroll view whose own intrinsic size is its content size, so it can sit in a stack or any container that
/// sizes itself from its children.
class ZMConstraintReadyAutoSizingScrollView : public ZMConstraintReadyScrollView {
public:
  using ZMConstraintReadyScrollView::ZMConstraintReadyScrollView;
  void setContentSize(ui::Size size) override;
  ui::Size intrinsicContentSize() const override;
};

/// A table whose intrinsic size is its content size (lists inside cards, sheets and stacks).
class AutoSizingTableView : public ui::TableView {
public:
  using ui::TableView::TableView;
  void setContentSize(ui::Size size) override;
  ui::Size intrinsicContentSize() const override;
};

/// A collection view whose intrinsic size is its content size.
class ZMAutoSizingCollectionView : public ui::CollectionView {
public:
  using ui::CollectionView::CollectionView;
  void setContentSize(ui::Size size) override;
  ui::Size intrinsicContentSize() const override;
};

} // namespace dazizo
