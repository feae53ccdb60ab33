// The records between a player view and its view model: the view's events in, the state and commands out.
#pragma once

#include "Dazizo/Video/SharedPlayerViewDataModel.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

struct SharedPlayerViewInputModel {
  rx::Driver<rx::Unit> playButton;
  rx::Driver<rx::Unit> muteButton;
  rx::Driver<rx::Unit> fullScreenButton;
  /// A placeholder image address to load.
  rx::Driver<std::string> behaviorSubjectDownloadImage;
  /// The item being played reached its end.
  rx::Driver<rx::Unit> driverVideoReachedEnd;
  /// The application is about to resign the active state.
  rx::Driver<rx::Unit> homeScreenPressed;
};

/// A state with the configuration it applies to.
struct PlayerStateChange {
  PlayerState state;
  std::shared_ptr<const SharedPlayerViewModelDataSource> model;
};

struct SharedPlayerViewOutputModel {
  /// The host, held weakly so the stream never keeps it alive.
  rx::Driver<std::weak_ptr<SharedPlayerViewDelegate>> driverDelegate;
  /// Starts with `preplay`; an empty value for a tap that decides nothing.
  rx::Driver<std::optional<PlayerStateChange>> driverState;
  rx::Driver<rx::Unit> driverShouldPlay;
  rx::Driver<rx::Unit> driverShouldMute;
  /// The video address to show full screen.
  rx::Driver<std::string> driverShouldEnableFullScreen;
  rx::Driver<std::optional<ui::Image>> driverLayerPlaceholderImage;
  rx::Driver<rx::Unit> driverSeekToBeginning;
};

} // namespace dazizo
