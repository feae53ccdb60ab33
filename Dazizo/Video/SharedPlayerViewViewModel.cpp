#include "Dazizo/Video/SharedPlayerViewViewModel.h"

#include "Dazizo/Video/SharedAVPlayerManager.h"

namespace dazizo {

namespace {

constexpr double kDebounceSeconds = 0.3;

/// The events that move the state.
enum class StateDeterminantType { playPause, didReachEnd, shouldEnableFullScreen, homeButtonPressed };

/// One step of the state machine; none for a tap without a player outside `preplay`.
std::optional<PlayerState> nextState(StateDeterminantType event, PlayerState& current) {
  switch (event) {
  case StateDeterminantType::playPause:
    if (const auto player = SharedAVPlayerManager::player()) {
      current = player->timeControlStatus() == avfoundation::PlayerTimeControlStatus::paused ? PlayerState::play
                                                                                              : PlayerState::pause;
      return current;
    }
    if (current == PlayerState::preplay) {
      current = PlayerState::play;
      return current;
    }
    return std::nullopt;
  case StateDeterminantType::didReachEnd:
    current = PlayerState::pause;
    return current;
  case StateDeterminantType::shouldEnableFullScreen:
  case StateDeterminantType::homeButtonPressed:
    current = PlayerState::preplay;
    return current;
  }
  return std::nullopt;
}

template <class T>
rx::Driver<StateDeterminantType> as(const rx::Driver<T>& events, StateDeterminantType type) {
  return events.map([type](const T&) { return type; });
}

} // namespace

SharedPlayerViewOutputModel SharedPlayerViewViewModel::transform(const Input& input) const {
  const auto model = dataSource;
  const auto debounce = foundation::toNanos(kDebounceSeconds);

  auto driverSeekToBeginning = input.driverVideoReachedEnd.debounce(debounce);
  auto driverShouldEnableFullScreen =
      input.fullScreenButton.map([model](const rx::Unit&) { return model->videoModel().videoURL; });

  const auto fetch = fetchService;
  auto driverLayerPlaceholderImage = input.behaviorSubjectDownloadImage.flatMapLatest([fetch](const std::string& url) {
    return fetch.fetchImage(url, false, true).asDriverOnErrorRecover([](std::exception_ptr) {
      return rx::Driver<std::optional<ui::Image>>::just(std::nullopt);
    });
  });

  auto current = std::make_shared<PlayerState>(PlayerState::preplay);
  auto driverState =
      rx::merge(as(input.playButton, StateDeterminantType::playPause),
                as(driverSeekToBeginning, StateDeterminantType::didReachEnd),
                as(driverShouldEnableFullScreen, StateDeterminantType::shouldEnableFullScreen),
                as(input.homeScreenPressed, StateDeterminantType::homeButtonPressed))
          .map([current, model](const StateDeterminantType& event) -> std::optional<PlayerStateChange> {
            if (const auto state = nextState(event, *current)) {
              return PlayerStateChange{*state, model};
            }
            return std::nullopt;
          })
          .startWith(PlayerStateChange{PlayerState::preplay, model});

  return SharedPlayerViewOutputModel{
      .driverDelegate = rx::Driver<std::weak_ptr<SharedPlayerViewDelegate>>::just(model->delegate()),
      .driverState = driverState,
      .driverShouldPlay = input.playButton.debounce(debounce),
      .driverShouldMute = input.muteButton,
      .driverShouldEnableFullScreen = driverShouldEnableFullScreen,
      .driverLayerPlaceholderImage = driverLayerPlaceholderImage,
      .driverSeekToBeginning = driverSeekToBeginning,
  };
}

} // namespace dazizo
