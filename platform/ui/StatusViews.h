// Views that show status: activity indicator, progress bar and a blur (drawn as a translucent fill).
#pragma once

#include "platform/ui/View.h"

namespace ui {

enum class ActivityIndicatorStyle { medium, large, white, whiteLarge, gray };

class ActivityIndicatorView : public View {
public:
  explicit ActivityIndicatorView(ActivityIndicatorStyle style = ActivityIndicatorStyle::medium);
  ActivityIndicatorStyle style() const { return style_; }
  /// Subclasses that draw their own animation override both and call the base.
  virtual void startAnimating();
  /// Hides the view when `hidesWhenStopped` is set.
  virtual void stopAnimating();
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

/// A bar of two subviews, as on the platform: the track over the whole bounds and the filled part from the leading
/// edge, as wide as the progress. An animated change moves the fill's width on the clock (0.25 s).
class ProgressView : public View {
public:
  explicit ProgressView(ProgressViewStyle style = ProgressViewStyle::defaultStyle);
  float progress() const { return progress_; }
  /// Clamped to 0...1.
  void setProgress(float progress, bool animated = false);
  std::optional<Color> progressTintColor;
  std::optional<Color> trackTintColor;
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 4}; }
  void layoutSubviews() override;

  const std::shared_ptr<View>& trackView() const { return track_; }
  const std::shared_ptr<View>& fillView() const { return fill_; }

protected:
  void didMoveToSuperview() override;

private:
  void attachParts();
  void placeFill();

  float progress_ = 0;
  std::shared_ptr<View> track_;
  std::shared_ptr<View> fill_;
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
