// Views that show status: activity indicator, progress bar and a blur (drawn as a translucent fill).
#pragma once

#include "platform/ui/View.h"

namespace ui {

enum class ActivityIndicatorStyle { medium, large, white, whiteLarge, gray };

class ActivityIndicatorView : public View {
public:
  explicit ActivityIndicatorView(ActivityIndicatorStyle style = ActivityIndicatorStyle::medium);
  ActivityIndicatorStyle style() const { return style_; }
  void startAnimating();
  /// Hides the view when `hidesWhenStopped` is set.
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool hides);
  std::optional<Color> color;
  Size intrinsicContentSize() const override;

private:
  ActivityIndicatorStyle style_;
  bool animating_ = false;
  bool hidesWhenStopped_ = true;
};

enum class ProgressViewStyle { defaultStyle, bar };

class ProgressView : public View {
public:
  explicit ProgressView(ProgressViewStyle style = ProgressViewStyle::defaultStyle);
  float progress() const { return progress_; }
  /// Clamped to 0...1.
  void setProgress(float progress, bool animated = false);
  std::optional<Color> progressTintColor;
  std::optional<Color> trackTintColor;
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 4}; }
  void draw(const Rect& rect, GraphicsContext& context) override;

private:
  float progress_ = 0;
};

enum class BlurEffectStyle {
  extraLight,
  light,
  dark,
  regular,
  prominent,
  systemUltraThinMaterial,
  systemThinMaterial,
  systemMaterial,
  systemThickMaterial,
  systemChromeMaterial
};

struct BlurEffect {
  BlurEffectStyle style = BlurEffectStyle::regular;
  bool operator==(const BlurEffect&) const = default;
};

/// A blur: drawn headless as a translucent fill of the style's colour under its content view.
class VisualEffectView : public View {
public:
  explicit VisualEffectView(std::optional<BlurEffect> effect = std::nullopt);
  const std::optional<BlurEffect>& effect() const { return effect_; }
  void setEffect(std::optional<BlurEffect> effect);
  const std::shared_ptr<View>& contentView() const { return contentView_; }
  /// The fill standing in for the blur (clear without an effect).
  Color fillColor() const;
  void layoutSubviews() override;
  void didMoveToSuperview() override;
  void traitCollectionDidChange(const std::optional<TraitCollection>& previous) override;

private:
  void applyFill();
  std::optional<BlurEffect> effect_;
  std::shared_ptr<View> contentView_;
};

} // namespace ui
