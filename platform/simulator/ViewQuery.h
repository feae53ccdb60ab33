// Finding views the way a person sees them: by accessibility identifier or by the text they show.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace simulator {

/// The text a view shows: a label's text, a button's title, a text field's or text view's text.
std::optional<std::string> shownText(ui::View& view);
/// The front-most visible view under `root` whose accessibility identifier is `key`, else the front-most visible
/// one showing exactly `key`; a button or field is preferred to its own title label.
std::shared_ptr<ui::View> findView(ui::View& root, const std::string& key);
/// Every text visible under `root`, back to front.
std::vector<std::string> visibleTexts(ui::View& root);

} // namespace simulator
