// The style of the primary call-to-action button of the login, OTP and passcode screens.
#pragma once

#include "Dazizo/Theme/ButtonStyle.h"

#include <memory>

namespace vorara::button_styleable {

/// Lato-Bold 16 on the main indigo, white title, labels colour when disabled, no border. A new style per call.
std::shared_ptr<const dazizo::ButtonStyleable> eqLoginButton();

} // namespace vorara::button_styleable
