// A full-screen player: a controller whose view shows its player through a player layer filling the view.
#pragma once

#include "platform/avfoundation/PlayerLayer.h"
#include "platform/ui/ViewController.h"

namespace avfoundation {

class PlayerViewController : public ui::ViewController {
public:
  const std::shared_ptr<Player>& player() const { return playerLayer_->player(); }
  void setPlayer(std::shared_ptr<Player> player) { playerLayer_->setPlayer(std::move(player)); }
  /// The layer in the controller's view, below any subviews.
  const std::shared_ptr<PlayerLayer>& playerLayer() const { return playerLayer_; }

  /// Recorded only: the stand-in draws no controls.
  bool showsPlaybackControls = true;
  LayerVideoGravity videoGravity() const { return playerLayer_->videoGravity; }
  void setVideoGravity(LayerVideoGravity gravity) { playerLayer_->videoGravity = gravity; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

private:
  std::shared_ptr<PlayerLayer> playerLayer_ = PlayerLayer::make();
};

} // namespace avfoundation
