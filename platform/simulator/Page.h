// The simulator's web page (HTML, CSS and script in one document).
#pragma once

#include <string>

namespace simulator {

/// The page: the phone's screen on a canvas in a plain device frame, pointer, key and wheel input sent back, and
/// the side panel.
const std::string& simulatorPage();

} // namespace simulator
