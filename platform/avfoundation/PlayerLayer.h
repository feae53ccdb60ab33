// A layer that shows a player's current frame: the media's poster image, or a plain frame with its time on it.
#pragma once

#include "platform/avfoundation/Player.h"
#include "platform/ui/Layer.h"

namespace avfoundation {

enum class LayerVideoGravity { resizeAspect, resizeAspectFill, resize };

/// Several layers may show one player. The frame is drawn into `contents` (at the layer's size) whenever the
/// player starts, stops, jumps or passes a whole second, and on `displayCurrentFrame()`. Main thread only.
class PlayerLayer : public ui::Layer {
public:
  static std::shared_ptr<PlayerLayer> make(std::shared_ptr<Player> player = nullptr);
  ~PlayerLayer() override;

  const std::shared_ptr<Player>& player() const { return player_; }
  void setPlayer(std::shared_ptr<Player> player);

  LayerVideoGravity videoGravity = LayerVideoGravity::resizeAspect;

  /// True when the player's item can show frames (its media is known).
  bool isReadyForDisplay() const;
  /// Where the picture lies in the bounds under the gravity (the poster's shape, else 16:9).
  ui::Rect videoRect() const;
  /// Draws the current frame into `contents` now (nothing without a player or an area).
  void displayCurrentFrame();

private:
  std::shared_ptr<Player> player_;
  TimeObserverToken observer_;
};

/// "m:ss", or "h:mm:ss" from an hour on, of a whole number of seconds (what a plain frame shows).
std::string frameTimeText(const Time& time);

} // namespace avfoundation
