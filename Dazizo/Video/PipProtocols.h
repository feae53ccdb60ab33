// How a screen with an inline video in a scrolling page keeps the video going in a floating window: the window's
// keeper (the data source), the standard answers of a screen that is both keeper and delegate, and the hit test
// that decides from the scroll position when the window should show.
#pragma once

#include "Dazizo/Video/PictureInPictureManager.h"
#include "Dazizo/Video/SharedAVPlayerManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Screen.h"

#include <concepts>
#include <functional>
#include <memory>

namespace ui {
class ScrollView;
}

namespace dazizo {

/// Keeps the floating-window manager while one exists, and opens and closes the window on the shared player.
class PictureInPictureManagerDataSource {
public:
  virtual ~PictureInPictureManagerDataSource() = default;

  /// The window's manager while one exists.
  std::shared_ptr<PictureInPictureManager> pipManager;

  /// Only while the shared player plays (its state is read before the layer is taken, so a paused inline view
  /// keeps its layer): floats the shared layer in a window 40 % of the screen wide at 16 : 9 over
  /// `displayController`, which becomes the window's delegate; `videoReachedEnd` hears the end of the item then
  /// playing. Otherwise a waiting player is paused and no manager is kept. Nothing while a manager is kept.
  template <class Display>
  requires std::derived_from<Display, ui::ViewController> && std::derived_from<Display, PictureInPictureManagerDelegate>
  void addPipView(const std::shared_ptr<Display>& displayController, std::function<void()> videoReachedEnd) {
    addPipView(std::static_pointer_cast<ui::ViewController>(displayController),
               std::static_pointer_cast<PictureInPictureManagerDelegate>(displayController),
               std::move(videoReachedEnd));
  }
  /// Removes the window (the manager is forgotten once it has gone) and stops hearing the end of the item;
  /// nothing without a manager.
  void removePipView();
  /// Pauses the shared player, then `removePipView()`.
  void cleanupPipView();

private:
  void addPipView(const std::shared_ptr<ui::ViewController>& displayController,
                  const std::shared_ptr<PictureInPictureManagerDelegate>& delegate,
                  std::function<void()> videoReachedEnd);

  foundation::ObserverToken videoReachedEndObservation_;
  /// Expires with the adopter, so completions that outlive it do nothing.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);

  friend class PictureInPictureAdopter;
};

/// A screen that is both the window's keeper and its delegate. It still answers `pipViewTapped` itself.
class PictureInPictureAdopter : public PictureInPictureManagerDelegate, public PictureInPictureManagerDataSource {
public:
  /// When the shared player plays: pauses it and rewinds it to the start. Nothing otherwise.
  void viewMovedOutOfView() override;
  /// Opens the shared video full screen in a player of its own, started where the shared one stands, pauses the
  /// shared one and, once presented, removes the window. Without a shared player or address:
  /// "could not get shared player instance"; with the controller gone nothing is presented.
  void showFullScreen(const std::weak_ptr<ui::ViewController>& presentationController);
};

class PictureInPictureHittestManagerDelegate {
public:
  virtual ~PictureInPictureHittestManagerDelegate() = default;
  virtual void showPip() = 0;
  virtual void removePip() = 0;
};

/// Asks for the floating window while the inline player is out of sight at the top of the page, and for its
/// removal while the player is there; each request once per change.
class PictureInPictureHittestManager {
public:
  enum class State { start, stop };
  enum class PipVisibilityState { seen, notSeen };

  /// The delegate is held weakly: requests after it is gone are dropped.
  explicit PictureInPictureHittestManager(const std::shared_ptr<PictureInPictureHittestManagerDelegate>& delegate)
      : delegate_(delegate) {}

  /// While started: hit-tests the middle of the visible top edge; the player's tag asks for removal, any other
  /// tag for the window, an untagged view or none for nothing.
  void analyseView(ui::ScrollView& scrollView);
  void showPipWhenAppropriate();
  void removePipWhenAppropriate();
  void startAnalysis() { state_ = State::start; }
  /// Stops, and asks for the window if it was not asked for.
  void stopAnalysis();

  State state() const { return state_; }
  PipVisibilityState pipVisibilityState() const { return pipVisibilityState_; }

private:
  std::weak_ptr<PictureInPictureHittestManagerDelegate> delegate_;
  State state_ = State::stop;
  PipVisibilityState pipVisibilityState_ = PipVisibilityState::notSeen;
};

} // namespace dazizo
