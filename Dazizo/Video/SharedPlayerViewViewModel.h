// Turns the taps and playback events of one player view into the player's state and the view's commands: show
// the controls, toggle mute, go full screen, rewind, and the placeholder image to show before playing.
#pragma once

#include "Dazizo/Images/UIKitMediaFetchService.h"
#include "Dazizo/Video/SharedPlayerViewRecords.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

class SharedPlayerViewViewModel {
public:
  using Input = SharedPlayerViewInputModel;
  using Output = SharedPlayerViewOutputModel;

  /// The configuration is copied; the fetch service loads the placeholder image.
  template <std::derived_from<SharedPlayerViewModelDataSource> Model>
  explicit SharedPlayerViewViewModel(const Model& model, UIKitMediaFetchService fetchService = UIKitMediaFetchService())
      : dataSource(std::make_shared<const Model>(model)), fetchService(std::move(fetchService)) {}

  /// Subscribes to nothing; each call keeps a state cell of its own, captured by its streams.
  Output transform(const Input& input) const;

  const std::shared_ptr<const SharedPlayerViewModelDataSource> dataSource;
  const UIKitMediaFetchService fetchService;
};

} // namespace dazizo
