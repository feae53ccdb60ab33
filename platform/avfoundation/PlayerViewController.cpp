#include "platform/avfoundation/PlayerViewController.h"

#include "platform/ui/View.h"

namespace avfoundation {

void PlayerViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::black());
  view()->layer()->insertSublayer(playerLayer_, 0);
}

void PlayerViewController::viewDidLayoutSubviews() {
  ui::ViewController::viewDidLayoutSubviews();
  playerLayer_->setFrame(view()->bounds());
  playerLayer_->displayCurrentFrame();
}

} // namespace avfoundation
