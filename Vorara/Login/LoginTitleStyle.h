// The login screen's title look (bold Muli, 22 points, greyish brown, left aligned).
// Placeholder until the UI kit's theme has the Muli faces, the 22-point size and the greyish-brown colour.
#pragma once

#include "platform/ui/AttributedString.h"

namespace vorara {

ui::TextAttributes loginTitleAttributes();

} // namespace vorara
