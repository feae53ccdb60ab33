// Reading an instrument code as the scrip records keep it: as sent, parsed on every read.
#pragma once

#include "Vevirir/Common/InstrumentType.h"

#include <optional>
#include <string>

namespace vevirir {

/// The kind the code names; an absent, empty or unknown code (in any letter case) gives nothing.
inline std::optional<InstrumentType> instrumentTypeOf(const std::optional<std::string>& code) {
  return fromRawValue<InstrumentType>(code.value_or(""));
}

} // namespace vevirir
