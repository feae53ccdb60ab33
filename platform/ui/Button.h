// A button: per-state title, attributed title, title colour, image and background image, with a title label
// and an image view laid out inside the content insets.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

#include <map>

namespace ui {

enum class ButtonType { custom, system, detailDisclosure, infoLight, infoDark, contactAdd, close };
enum class SemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };

class Button : public Control {
public:
  Button();
  explicit Button(ButtonType type);
  explicit Button(const Rect& frame, ButtonType type = ButtonType::custom);

  ButtonType buttonType() const { return type_; }

  // Per-state values: a state without its own value shows the normal state's.
  void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
  std::optional<std::string> title(ControlState state) const;
  void setAttributedTitle(std::optional<AttributedString> title, ControlState state = ControlState::normal);
  std::optional<AttributedString> attributedTitle(ControlState state) const;
  void setTitleColor(std::optional<Color> color, ControlState state = ControlState::normal);
  /// The colour for the state, else the normal state's, else the type's default.
  std::optional<Color> titleColor(ControlState state) const;
  void setImage(std::optional<Image> image, ControlState state = ControlState::normal);
  std::optional<Image> image(ControlState state) const;
  void setBackgroundImage(std::optional<Image> image, ControlState state = ControlState::normal);
  std::optional<Image> backgroundImage(ControlState state) const;

  std::optional<std::string> currentTitle() const { return title(state()); }
  std::optional<AttributedString> currentAttributedTitle() const { return attributedTitle(state()); }
  Color currentTitleColor() const;
  std::optional<Image> currentImage() const { return image(state()); }
  std::optional<Image> currentBackgroundImage() const { return backgroundImage(state()); }

  /// Shows the current title (hidden without one); its font, line-break mode and alignment are the button's.
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

  EdgeInsets contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(const EdgeInsets& insets);
  EdgeInsets titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(const EdgeInsets& insets);
  EdgeInsets imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(const EdgeInsets& insets);
  SemanticContentAttribute semanticContentAttribute() const { return semantic_; }
  void setSemanticContentAttribute(SemanticContentAttribute a);
  bool adjustsImageWhenHighlighted = true;
  bool adjustsImageWhenDisabled = true;
  bool adjustsImageSizeForAccessibilityContentSizeCategory = false;

  // Geometry hooks, as subclasses override them.
  virtual Rect backgroundRect(const Rect& bounds) const { return bounds; }
  virtual Rect contentRect(const Rect& bounds) const;
  virtual Rect titleRect(const Rect& contentRect) const;
  virtual Rect imageRect(const Rect& contentRect) const;

  /// Title and image side by side plus the content insets (title and image insets do not count).
  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size size) const override;
  void layoutSubviews() override;
  void draw(const Rect& rect, GraphicsContext& context) override;
  /// Painting only: drawn when rendered, not in the display pass.
  bool drawsInDisplayPass() const override { return false; }

protected:
  bool sendsPrimaryActionOnTap() const override { return true; }
  void stateDidChange() override;
  void didMoveToSuperview() override;

private:
  template <class T>
  using PerState = std::map<std::uint32_t, T>;
  template <class T>
  static std::optional<T> lookup(const PerState<T>& m, ControlState s);
  void updateContent();
  void attachSubviews();
  Size titleSize(Size box) const;
  Size imageSize() const;

  ButtonType type_ = ButtonType::custom;
  PerState<std::string> titles_;
  PerState<AttributedString> attributedTitles_;
  PerState<Color> titleColors_;
  PerState<Image> images_;
  PerState<Image> backgroundImages_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> imageView_;
  EdgeInsets contentInsets_, titleInsets_, imageInsets_;
  SemanticContentAttribute semantic_ = SemanticContentAttribute::unspecified;
};

} // namespace ui
