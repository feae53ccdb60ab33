// A multi-line, scrollable text view: text or attributed text, editing through a delegate, and a size that
// follows its text when scrolling is off.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextContainer.h"
#include "platform/ui/TextInput.h"

namespace ui {

class TextView;

class TextViewDelegate : public ScrollViewDelegate {
public:
  virtual bool textViewShouldBeginEditing(TextView& /*textView*/) { return true; }
  virtual void textViewDidBeginEditing(TextView& /*textView*/) {}
  virtual bool textViewShouldEndEditing(TextView& /*textView*/) { return true; }
  virtual void textViewDidEndEditing(TextView& /*textView*/) {}
  /// `range` in UTF-16 code units; empty `text` deletes.
  virtual bool shouldChangeText(TextView& /*textView*/, TextRange /*range*/, const std::string& /*text*/) {
    return true;
  }
  virtual void textViewDidChange(TextView& /*textView*/) {}
  /// A tap on a link; false keeps the platform from opening it.
  virtual bool shouldInteractWithURL(TextView& /*textView*/, const std::string& /*url*/, TextRange /*range*/) {
    return true;
  }
};

class TextView : public ScrollView {
public:
  static inline const std::string textDidChangeNotification = "UITextViewTextDidChangeNotification";

  TextView();
  explicit TextView(const Rect& frame);

  const std::string& text() const { return text_.string(); }
  void setText(std::string text);
  AttributedString attributedText() const;
  void setAttributedText(AttributedString text);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  /// When true, a scalable font (and the scalable fonts of attributed text) follows the content size category
  /// of the view's traits.
  bool adjustsFontForContentSizeCategory = false;
  const Color& textColor() const { return textColor_; }
  void setTextColor(const Color& c);
  TextAlignment textAlignment = TextAlignment::natural;
  bool isEditable = true;
  bool isSelectable = true;
  EdgeInsets textContainerInset() const { return inset_; }
  void setTextContainerInset(const EdgeInsets& insets);
  /// Padding at each end of a line inside the container.
  Float lineFragmentPadding = 5;
  /// Exclusion paths and line-break mode; changing them lays the text out again.
  TextContainer& textContainer() { return container_; }
  const TextContainer& textContainer() const { return container_; }
  KeyboardType keyboardType = KeyboardType::defaultType;
  ReturnKeyType returnKeyType = ReturnKeyType::defaultType;
  std::shared_ptr<View> inputAccessoryView;
  std::weak_ptr<TextViewDelegate> textViewDelegate;

  TextRange selectedRange() const { return selection_; }
  void setSelectedRange(TextRange range);
  bool isEditing() const { return isFirstResponder(); }
  bool canBecomeFirstResponder() const override { return isEditable || isSelectable; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  /// Simulated typing over the selection (through the delegate); false when not editing or refused.
  bool insertText(const std::string& text);
  /// The keyboard's backspace; subclasses may override it.
  virtual void deleteBackward();
  /// A tap on an editable text view makes it first responder.
  void touchesEnded(const TouchSet& touches) override;
  /// A tap on the link at a UTF-16 index: asks the delegate and, when it allows, opens the URL through
  /// `Application::shared().open`; true when opened. A tap on a link of a non-editable text view does the same.
  bool simulateTapLink(std::size_t utf16Index);

  /// With scrolling off, the text's height plus the container inset at the view's width.
  Size intrinsicContentSize() const override;
  bool wantsLayoutWidthForIntrinsicSize() const override { return !isScrollEnabled; }
  bool setLayoutWidthForIntrinsicSize(Float width) override;
  Size sizeThatFits(Size size) const override;
  void layoutSubviews() override;
  void draw(const Rect& rect, GraphicsContext& context) override;
  /// Painting only: drawn when rendered, not in the display pass.
  bool drawsInDisplayPass() const override { return false; }

protected:
  void contentSizeCategoryDidChange() override;
  void didBecomeFirstResponder() override;
  void didResignFirstResponder() override;

private:
  bool applyChange(TextRange range, const std::string& replacement);
  Size textSize(Float width) const;
  void textContainerDidChange();
  std::vector<Rect> exclusionRects() const;
  std::optional<LineBreakMode> lineBreakOverride() const;
  void tapLinkAt(Point point);

  AttributedString text_;
  bool attributed_ = false;
  Font font_;
  Color textColor_;
  EdgeInsets inset_{8, 0, 8, 0};
  TextRange selection_;
  Float layoutWidth_ = 0;
  TextContainer container_;
};

} // namespace ui
