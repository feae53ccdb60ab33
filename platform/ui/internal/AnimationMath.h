// Arithmetic on animation values: interpolation, sums and differences, transform decomposition.
#pragma once

#include "platform/ui/AnimationValue.h"

#include <optional>

namespace ui::detail {

/// Translation, scale and rotation about z of a transform without perspective.
struct DecomposedTransform {
  Float tx = 0, ty = 0, tz = 0;
  Float sx = 1, sy = 1, sz = 1;
  Float rotation = 0;
};

/// None when the transform has a perspective or 3-D rotation part.
std::optional<DecomposedTransform> decompose(const Transform3D& t);
Transform3D compose(const DecomposedTransform& d);

/// a + (b − a)·t for values of the same kind; none when the kinds differ. Paths and lists of different shapes
/// switch from a to b half-way.
std::optional<AnimationValue> interpolate(const AnimationValue& a, const AnimationValue& b, Float t);
std::optional<AnimationValue> add(const AnimationValue& a, const AnimationValue& b);
std::optional<AnimationValue> subtract(const AnimationValue& a, const AnimationValue& b);

} // namespace ui::detail
