#include "Dazizo/Video/VideoProfileProtocols.h"

#include "Dazizo/Video/SharedAVPlayerManager.h"
#include "Dazizo/Video/VideoDiagnostics.h"
#include "platform/avfoundation/PlayerViewController.h"
#include "platform/foundation/Check.h"

namespace dazizo {

void SharedAVPlayerFullScreenPresentable::showAVPlayerController(const std::string& url,
                                                                 std::function<void()> completionHandler) {
  DUDUV_DCHECK_MAIN_THREAD();
  auto* presenter = dynamic_cast<ui::ViewController*>(this);
  const auto address = foundation::URL::fromString(url);
  if (!address || !presenter) {
    video_diagnostics::report("could not get shared player instance");
    return;
  }
  auto controller = ui::ViewController::make<avfoundation::PlayerViewController>();
  auto player = avfoundation::Player::make(*address);
  controller->setPlayer(player);
  if (const auto shared = SharedAVPlayerManager::player()) {
    const auto zero = avfoundation::Time::zero();
    player->seek(shared->currentTime(), zero, zero, [weakPlayer = std::weak_ptr(player)](bool) {
      if (auto started = weakPlayer.lock()) {
        started->play();
      }
    });
  }
  presenter->present(controller, true, [weakController = std::weak_ptr(controller),
                                        completionHandler = std::move(completionHandler)] {
    if (auto shown = weakController.lock(); shown && shown->player()) {
      shown->player()->play();
    }
    if (completionHandler) {
      completionHandler();
    }
  });
}

} // namespace dazizo
