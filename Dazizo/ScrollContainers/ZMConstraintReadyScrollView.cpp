#include "Dazizo/ScrollContainers/ZMConstraintReadyScrollView.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/ui/Keyboard.h"

namespace dazizo {

namespace {
/// The keyboard's end frame, when the notification carries one.
std::optional<ui::Rect> keyboardEndFrame(const foundation::Notification& notification) {
  const auto* frame = notification.value<ui::Rect>(ui::Keyboard::frameEndUserInfoKey);
  return frame ? std::optional<ui::Rect>(*frame) : std::nullopt;
}

/// The intrinsic size of a self-sizing scroll container: its content size after a layout pass.
template <class Scroll>
ui::Size fittedContentSize(const Scroll& scroll) {
  const_cast<Scroll&>(scroll).layoutIfNeeded();
  return scroll.contentSize();
}
} // namespace

ZMConstraintReadyScrollView::ZMConstraintReadyScrollView(const ui::Rect& frame) : ui::ScrollView(frame) {
  setup();
}

ZMConstraintReadyScrollView::ZMConstraintReadyScrollView(const ScrollViewStyle& style)
    : ZMConstraintReadyScrollView(ui::Rect{}) {
  setStyle(style);
}

void ZMConstraintReadyScrollView::setup() {
  showsVerticalScrollIndicator = false;
  showsHorizontalScrollIndicator = false;
  keyboardDismissMode = ui::KeyboardDismissMode::interactive;
  auto& center = foundation::NotificationCenter::defaultCenter();
  // The tokens end the observations with the scroll view, so the callbacks never outlive it.
  keyboardWillShowToken_ = center.addObserver(ui::Keyboard::willShowNotification,
                                              [this](const foundation::Notification& n) { keyboardWillShow(n); });
  keyboardWillHideToken_ = center.addObserver(ui::Keyboard::willHideNotification,
                                              [this](const foundation::Notification& n) { keyboardWillHide(n); });
}

void ZMConstraintReadyScrollView::registerTextFieldForKeyboardHandling(
    const std::vector<std::shared_ptr<ui::TextField>>& fields, const ui::Rect& parentContentViewFrame) {
  registeredTextfields_.insert(registeredTextfields_.end(), fields.begin(), fields.end());
  parentContentViewFrame_ = parentContentViewFrame;
}

void ZMConstraintReadyScrollView::setStyle(const ScrollViewStyle& style) {
  style_ = style;
  applyStyle();
}

void ZMConstraintReadyScrollView::applyStyle() {
  if (!style_) {
    return;
  }
  setBackgroundColor(style_->scrollViewBackgroundColor.uiColor());
  contentView_->setBackgroundColor(style_->contentViewBackgroundColor.uiColor());
}

void ZMConstraintReadyScrollView::keyboardWillShow(const foundation::Notification& notification) {
  const auto keyboard = keyboardEndFrame(notification);
  if (!keyboard) {
    return;
  }
  const ui::Float height = keyboard->size.height;
  setContentInset(ui::EdgeInsets{0, 0, height, 0});
  scrollIndicatorInsets = ui::EdgeInsets{0, 0, height, 0};
  ui::Rect visible = parentContentViewFrame_;
  visible.size.height -= height;
  for (const auto& field : registeredTextfields_) {
    if (field->isFirstResponder()) {
      if (!visible.contains(field->frame().origin)) {
        scrollRectToVisible(field->frame(), true);
      }
      return;
    }
  }
}

void ZMConstraintReadyScrollView::keyboardWillHide(const foundation::Notification& notification) {
  if (!keyboardEndFrame(notification)) {
    return;
  }
  setContentInset(ui::EdgeInsets{});
  scrollIndicatorInsets = ui::EdgeInsets{};
}

void ZMConstraintReadyScrollView::didMoveToSuperview() {
  ui::ScrollView::didMoveToSuperview();
  const auto parent = superview();
  if (!parent) {
    return;
  }
  view_ext::addSubviewWithConstraints(*this, contentView_, [this, &parent](const std::shared_ptr<ui::View>& content) {
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->widthAnchor().constraint(parent->widthAnchor())->setActive(true);
    view_ext::pinEdges(*content, *this);
  });
}

void ZMConstraintReadyScrollView::touchesBegan(const ui::TouchSet& touches) {
  ui::ScrollView::touchesBegan(touches);
  endEditing(true);
}

void ZMConstraintReadyAutoSizingScrollView::setContentSize(ui::Size size) {
  ZMConstraintReadyScrollView::setContentSize(size);
  invalidateIntrinsicContentSize();
}

ui::Size ZMConstraintReadyAutoSizingScrollView::intrinsicContentSize() const {
  return fittedContentSize(*this);
}

void AutoSizingTableView::setContentSize(ui::Size size) {
  ui::TableView::setContentSize(size);
  invalidateIntrinsicContentSize();
}

ui::Size AutoSizingTableView::intrinsicContentSize() const {
  return fittedContentSize(*this);
}

void ZMAutoSizingCollectionView::setContentSize(ui::Size size) {
  ui::CollectionView::setContentSize(size);
  invalidateIntrinsicContentSize();
}

ui::Size ZMAutoSizingCollectionView::intrinsicContentSize() const {
  return fittedContentSize(*this);
}

} // namespace dazizo
