// Options of the view block animations declared on `View` (animate, spring, keyframes, transitions).
#pragma once

#include <cstdint>

namespace ui {

enum class AnimationOptions : std::uint32_t {
  none = 0,
  layoutSubviews = 1u << 0,
  allowUserInteraction = 1u << 1,
  beginFromCurrentState = 1u << 2,
  repeat = 1u << 3,
  autoreverse = 1u << 4,
  overrideInheritedDuration = 1u << 5,
  overrideInheritedCurve = 1u << 6,
  /// Lets the changes of a transition block animate as well.
  allowAnimatedContent = 1u << 7,
  showHideTransitionViews = 1u << 8,
  // Curves (one of).
  curveEaseInOut = 0u << 16,
  curveEaseIn = 1u << 16,
  curveEaseOut = 2u << 16,
  curveLinear = 3u << 16,
  // Transitions (one of).
  transitionNone = 0u << 20,
  transitionFlipFromLeft = 1u << 20,
  transitionFlipFromRight = 2u << 20,
  transitionCurlUp = 3u << 20,
  transitionCurlDown = 4u << 20,
  transitionCrossDissolve = 5u << 20,
  transitionFlipFromTop = 6u << 20,
  transitionFlipFromBottom = 7u << 20,
};

constexpr AnimationOptions operator|(AnimationOptions a, AnimationOptions b) {
  return static_cast<AnimationOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr std::uint32_t operator&(AnimationOptions a, AnimationOptions b) {
  return static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b);
}

enum class KeyframeAnimationOptions : std::uint32_t {
  none = 0,
  layoutSubviews = 1u << 0,
  allowUserInteraction = 1u << 1,
  beginFromCurrentState = 1u << 2,
  repeat = 1u << 3,
  autoreverse = 1u << 4,
  // Calculation modes (one of); paced and cubic modes are run as linear.
  calculationModeLinear = 0u << 10,
  calculationModeDiscrete = 1u << 10,
  calculationModePaced = 2u << 10,
  calculationModeCubic = 3u << 10,
  calculationModeCubicPaced = 4u << 10,
};

constexpr KeyframeAnimationOptions operator|(KeyframeAnimationOptions a, KeyframeAnimationOptions b) {
  return static_cast<KeyframeAnimationOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr std::uint32_t operator&(KeyframeAnimationOptions a, KeyframeAnimationOptions b) {
  return static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b);
}

} // namespace ui
