// The one player and the one player layer behind every inline video of the process. A view that starts playing
// takes the layer; the view that showed it hears so first through a notification naming its layer.
#pragma once

#include "platform/avfoundation/PlayerLayer.h"
#include "platform/foundation/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

struct SharedAVPlayerNotificationConstants {
  /// Posted just before the shared layer leaves its host layer.
  static inline const std::string WillRemoveLayerNotification = "willRemoveLater";
  /// The user-info key whose value (a `std::shared_ptr<ui::Layer>`, null when there was no host) is that host.
  static inline const std::string SuperLayerKey = "superLayer";
};

/// Class-level only, main thread only. Absent until the first `initialise`, live until `cleanup`.
class SharedAVPlayerManager {
public:
  /// Creates the engine on its first call (true). Later: the same address (by absolute string) keeps the item,
  /// its position and rate (false); another address swaps in a new item (true) without starting or pausing.
  /// False too for a live engine without an address or a player.
  static bool initialise(const foundation::URL& url);
  /// Detaches the shared layer from its host, after posting `WillRemoveLayerNotification` synchronously, and
  /// returns it for the caller to add; none without an engine or a layer.
  static std::shared_ptr<avfoundation::PlayerLayer> playerLayer();
  static std::shared_ptr<avfoundation::Player> player();
  static std::optional<foundation::URL> url();
  /// Removes the layer from its host and drops the engine; posts nothing.
  static void cleanup();

private:
  SharedAVPlayerManager() = default;
  static std::unique_ptr<SharedAVPlayerManager>& shared();

  std::shared_ptr<avfoundation::Player> avPlayer_;
  std::shared_ptr<avfoundation::PlayerLayer> avPlayerLayer_;
  std::optional<foundation::URL> url_;
};

} // namespace dazizo
