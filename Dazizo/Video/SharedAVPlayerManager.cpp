#include "Dazizo/Video/SharedAVPlayerManager.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/NotificationCenter.h"

namespace dazizo {

std::unique_ptr<SharedAVPlayerManager>& SharedAVPlayerManager::shared() {
  static std::unique_ptr<SharedAVPlayerManager> slot;
  return slot;
}

bool SharedAVPlayerManager::initialise(const foundation::URL& url) {
  DUDUV_DCHECK_MAIN_THREAD();
  auto& slot = shared();
  if (!slot) {
    auto engine = std::unique_ptr<SharedAVPlayerManager>(new SharedAVPlayerManager());
    engine->url_ = url;
    engine->avPlayer_ = avfoundation::Player::make(avfoundation::PlayerItem::make(url));
    engine->avPlayerLayer_ = avfoundation::PlayerLayer::make(engine->avPlayer_);
    slot = std::move(engine);
    return true;
  }
  if (!slot->url_ || !slot->avPlayer_) {
    return false;
  }
  if (slot->url_->absoluteString() == url.absoluteString()) {
    return false;
  }
  slot->avPlayer_->replaceCurrentItem(nullptr);
  slot->avPlayer_->replaceCurrentItem(avfoundation::PlayerItem::make(url));
  slot->url_ = url;
  return true;
}

std::shared_ptr<avfoundation::PlayerLayer> SharedAVPlayerManager::playerLayer() {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto& slot = shared();
  if (!slot || !slot->avPlayerLayer_) {
    return nullptr;
  }
  auto layer = slot->avPlayerLayer_;
  foundation::NotificationCenter::defaultCenter().post(
      SharedAVPlayerNotificationConstants::WillRemoveLayerNotification, {},
      {{SharedAVPlayerNotificationConstants::SuperLayerKey, layer->superlayer()}});
  layer->removeFromSuperlayer();
  layer->removeAllAnimations();
  return layer;
}

std::shared_ptr<avfoundation::Player> SharedAVPlayerManager::player() {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto& slot = shared();
  return slot ? slot->avPlayer_ : nullptr;
}

std::optional<foundation::URL> SharedAVPlayerManager::url() {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto& slot = shared();
  return slot ? slot->url_ : std::nullopt;
}

void SharedAVPlayerManager::cleanup() {
  DUDUV_DCHECK_MAIN_THREAD();
  auto& slot = shared();
  if (!slot) {
    return;
  }
  if (slot->avPlayerLayer_) {
    slot->avPlayerLayer_->removeFromSuperlayer();
  }
  slot->avPlayerLayer_ = nullptr;
  slot->avPlayer_ = nullptr;
  slot.reset();
}

} // namespace dazizo
