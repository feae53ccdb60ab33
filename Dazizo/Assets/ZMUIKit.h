// The kit's bundle and its named images: one accessor per icon and illustration, so no screen spells a name.
#pragma once

#include "Dazizo/Assets/AssetNames.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dazizo {

class ZMUIKit {
public:
  /// The kit's installed resource folder, when there is one (else images come from the checkout's asset folder).
  static std::optional<foundation::Bundle> bundle();
  /// The image of `name` from the kit's bundle; a missing one is an empty image, reported on stderr and kept for
  /// `takeMissingAssetDiagnostics`.
  static ui::Image image(std::string_view name);
  /// The names looked up and not found since the last call ("Missing Asset in ZMUIKit with name: ...").
  static std::vector<std::string> takeMissingAssetDiagnostics();
};

/// The kit's images by accessor, looked up on every call.
namespace kit_image {
#define DAZIZO_DECLARE_ASSET(accessor, name) ui::Image accessor();
DAZIZO_KIT_ASSETS(DAZIZO_DECLARE_ASSET)
#undef DAZIZO_DECLARE_ASSET
/// The system's left chevron tinted with the dark label colour, never re-tinted (the kit's back arrow before
/// iOS 13 or without the symbol).
ui::Image backwardsArrow();
/// The same in the kit's white.
ui::Image backwardsArrowWhite();
} // namespace kit_image

} // namespace dazizo
