#include "platform/avfoundation/PlayerLayer.h"

#include "platform/foundation/Check.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <cmath>
#include <cstdio>

namespace avfoundation {

namespace {
constexpr ui::Size kPlainFrameSize{16, 9};
} // namespace

std::string frameTimeText(const Time& time) {
  const double seconds = time.inSeconds();
  const long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long>(seconds) : 0;
  char text[32];
  if (total >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total % 3600 / 60, total % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
  }
  return text;
}

std::shared_ptr<PlayerLayer> PlayerLayer::make(std::shared_ptr<Player> player) {
  auto layer = std::make_shared<PlayerLayer>();
  layer->setPlayer(std::move(player));
  return layer;
}

PlayerLayer::~PlayerLayer() {
  if (player_ && observer_) {
    player_->removeTimeObserver(observer_);
  }
}

void PlayerLayer::setPlayer(std::shared_ptr<Player> player) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (player_ && observer_) {
    player_->removeTimeObserver(observer_);
    observer_.reset();
  }
  player_ = std::move(player);
  if (player_) {
    std::weak_ptr<ui::Layer> weak = weak_from_this();
    observer_ = player_->addPeriodicTimeObserver(Time::make(1, 1), [weak](const Time&) {
      if (auto self = std::static_pointer_cast<PlayerLayer>(weak.lock())) {
        self->displayCurrentFrame();
      }
    });
  }
  displayCurrentFrame();
}

bool PlayerLayer::isReadyForDisplay() const {
  return player_ && player_->currentItem() && player_->currentItem()->status() == PlayerItem::Status::readyToPlay;
}

ui::Rect PlayerLayer::videoRect() const {
  const ui::Rect b = bounds();
  ui::Size natural = kPlainFrameSize;
  if (isReadyForDisplay()) {
    if (const auto& poster = player_->currentItem()->media()->posterImage; poster && poster->size().width > 0 &&
                                                                            poster->size().height > 0) {
      natural = poster->size();
    }
  }
  if (videoGravity == LayerVideoGravity::resize || b.size.width <= 0 || b.size.height <= 0) {
    return b;
  }
  const ui::Float sx = b.size.width / natural.width;
  const ui::Float sy = b.size.height / natural.height;
  const ui::Float s = videoGravity == LayerVideoGravity::resizeAspect ? std::min(sx, sy) : std::max(sx, sy);
  const ui::Size size{natural.width * s, natural.height * s};
  return {b.origin.x + (b.size.width - size.width) / 2, b.origin.y + (b.size.height - size.height) / 2, size.width,
          size.height};
}

void PlayerLayer::displayCurrentFrame() {
  DUDUV_DCHECK_MAIN_THREAD();
  const ui::Rect b = bounds();
  if (!isReadyForDisplay() || b.size.width <= 0 || b.size.height <= 0) {
    contents.reset();
    return;
  }
  const ui::Rect video = videoRect().offsetBy(-b.origin.x, -b.origin.y);
  const auto& poster = player_->currentItem()->media()->posterImage;
  const std::string time = frameTimeText(player_->currentTime());
  contents = ui::GraphicsImageRenderer(b.size).image([&](ui::GraphicsContext& context) {
    if (poster) {
      context.drawImage(*poster, video);
      return;
    }
    context.setFillColor(ui::Color::rgb255(30, 30, 36));
    context.fill(video);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFont(std::max<ui::Float>(12, video.size.height / 6), ui::FontWeight::semibold);
    attributes.foregroundColor = ui::Color::white();
    const ui::AttributedString text(time, attributes);
    const ui::Size size = text.size();
    context.drawText(text, {video.midX() - size.width / 2, video.midY() - size.height / 2, size.width + 1,
                            size.height + 1});
  });
}

} // namespace avfoundation
