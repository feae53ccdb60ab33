// A one-line text field: text and placeholder, keyboard settings, overlay views, a delegate, editing events,
// first-responder handling with the keyboard, and simulated typing for tests.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextInput.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

class TextField;

enum class TextFieldViewMode { never, whileEditing, unlessEditing, always };
enum class TextBorderStyle { none, line, bezel, roundedRect };

class TextFieldDelegate {
public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField& /*field*/) { return true; }
  virtual void textFieldDidBeginEditing(TextField& /*field*/) {}
  virtual bool textFieldShouldEndEditing(TextField& /*field*/) { return true; }
  virtual void textFieldDidEndEditing(TextField& /*field*/) {}
  /// `range` in UTF-16 code units of the current text; an empty `replacement` deletes.
  virtual bool shouldChangeCharacters(TextField& /*field*/, TextRange /*range*/, const std::string& /*replacement*/) {
    return true;
  }
  virtual bool textFieldShouldClear(TextField& /*field*/) { return true; }
  virtual bool textFieldShouldReturn(TextField& /*field*/) { return true; }
  virtual void textFieldDidChangeSelection(TextField& /*field*/) {}
};

class TextField : public Control {
public:
  static inline const std::string textDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
  static inline const std::string textDidChangeNotification = "UITextFieldTextDidChangeNotification";
  static inline const std::string textDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";

  TextField();
  explicit TextField(const Rect& frame);

  // Text.
  const std::string& text() const { return text_.string(); }
  /// Setting the text from code sends no editing event (text observers hear of it); the caret moves to the end.
  void setText(std::string text);
  AttributedString attributedText() const;
  void setAttributedText(AttributedString text);
  const std::optional<std::string>& placeholder() const { return placeholder_; }
  /// The platform's placeholder grey (a dynamic colour).
  static Color placeholderColor();
  /// A plain placeholder, drawn in the platform's placeholder grey (replaces an attributed one).
  void setPlaceholder(std::optional<std::string> text);
  const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
  void setAttributedPlaceholder(std::optional<AttributedString> text);
  bool hasText() const { return !text_.string().empty(); }
  /// Observers told when code sets a different text (`setText` / `setAttributedText`); typing is announced by
  /// the editing events instead. Returns an id for `removeTextObserver`.
  std::uint64_t addTextObserver(std::function<void(TextField&)> observer);
  void removeTextObserver(std::uint64_t id);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  const Color& textColor() const { return textColor_; }
  void setTextColor(const Color& c);
  TextAlignment textAlignment = TextAlignment::natural;
  TextBorderStyle borderStyle = TextBorderStyle::none;
  /// When true, a scalable font (and the scalable fonts of attributed text) follows the content size category
  /// of the view's traits.
  bool adjustsFontForContentSizeCategory = false;
  bool clearsOnBeginEditing = false;

  // Keyboard settings.
  KeyboardType keyboardType = KeyboardType::defaultType;
  ReturnKeyType returnKeyType = ReturnKeyType::defaultType;
  TextAutocapitalizationType autocapitalizationType = TextAutocapitalizationType::sentences;
  TextAutocorrectionType autocorrectionType = TextAutocorrectionType::defaultType;
  bool enablesReturnKeyAutomatically = false;
  bool isSecureTextEntry = false;
  std::string textContentType;

  // Overlay views.
  TextFieldViewMode clearButtonMode = TextFieldViewMode::never;
  const std::shared_ptr<View>& leftView() const { return leftView_; }
  void setLeftView(std::shared_ptr<View> view);
  TextFieldViewMode leftViewMode = TextFieldViewMode::never;
  const std::shared_ptr<View>& rightView() const { return rightView_; }
  void setRightView(std::shared_ptr<View> view);
  TextFieldViewMode rightViewMode = TextFieldViewMode::never;
  /// Whether an overlay with that mode shows now.
  bool isOverlayVisible(TextFieldViewMode mode) const;

  // Input views.
  std::shared_ptr<View> inputView;
  const std::shared_ptr<View>& inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(std::shared_ptr<View> view);
  /// Applies changed keyboard settings to a keyboard that is up (counted for tests).
  void reloadInputViews();
  int inputViewReloadCount() const { return reloads_; }

  std::weak_ptr<TextFieldDelegate> delegate;

  // Editing.
  bool isEditing() const { return isFirstResponder(); }
  /// The selection (or caret, when empty) in UTF-16 code units.
  TextRange selectedRange() const { return selection_; }
  void setSelectedRange(TextRange range);

  bool canBecomeFirstResponder() const override { return isEnabled(); }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // Simulated keyboard input: each goes through the delegate and sends editingChanged when the text changed.
  /// Types (or pastes) text over the selection. Returns false when not editing or refused.
  bool insertText(const std::string& text);
  /// Replaces a UTF-16 range, as autocorrection or a paste over a selection does.
  bool replace(TextRange range, const std::string& text);
  /// Deletes the selection, else the character (grapheme) before the caret. The keyboard's backspace calls it,
  /// so subclasses can override it (for example to move back to a previous field when empty).
  virtual void deleteBackward();
  /// The return key: asks the delegate, then sends editingDidEndOnExit and primaryActionTriggered.
  void pressReturn();
  /// The clear button: asks the delegate, then empties the text (editingChanged).
  void tapClearButton();

  // Geometry, as subclasses override it.
  virtual Rect borderRect(const Rect& bounds) const { return bounds; }
  virtual Rect textRect(const Rect& bounds) const;
  virtual Rect placeholderRect(const Rect& bounds) const;
  virtual Rect editingRect(const Rect& bounds) const;
  virtual Rect clearButtonRect(const Rect& bounds) const;
  virtual Rect leftViewRect(const Rect& bounds) const;
  virtual Rect rightViewRect(const Rect& bounds) const;

  Size intrinsicContentSize() const override;
  void layoutSubviews() override;
  /// A tap inside an enabled field makes it first responder.
  void touchesEnded(const TouchSet& touches) override;
  void draw(const Rect& rect, GraphicsContext& context) override;
  /// Painting only: drawn when rendered, not in the display pass.
  bool drawsInDisplayPass() const override { return false; }

protected:
  void contentSizeCategoryDidChange() override;
  void didBecomeFirstResponder() override;
  void didResignFirstResponder() override;

private:
  bool applyChange(TextRange range, const std::string& replacement, bool askDelegate);
  void updateOverlays();
  void notifyTextObservers(const std::string& previous);

  AttributedString text_;
  bool attributed_ = false;
  std::optional<std::string> placeholder_;
  std::optional<AttributedString> attributedPlaceholder_;
  Font font_;
  Color textColor_;
  std::shared_ptr<View> leftView_, rightView_, inputAccessoryView_;
  TextRange selection_;
  int reloads_ = 0;
  std::vector<std::pair<std::uint64_t, std::function<void(TextField&)>>> textObservers_;
  std::uint64_t nextObserverId_ = 1;
};

} // namespace ui
