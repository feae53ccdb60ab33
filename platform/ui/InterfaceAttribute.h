// A value an interface file sets on a view by key (its user-defined attributes).
#pragma once

#include "platform/ui/Color.h"

#include <string>
#include <variant>

namespace ui {

/// Flags, numbers (integers included), texts and colours, as interface files store them.
using InterfaceAttribute = std::variant<bool, double, std::string, Color>;

} // namespace ui
