// Calls from the view tree into view controllers (appearance when a controller's view enters or leaves a window).
#pragma once

namespace ui {
class View;
class ViewController;
namespace detail {

/// Takes every controller `presenter` presents (transitively) off the screen without transitions: they disappear
/// and their views leave the window (the window's root is being replaced).
void removePresentations(ViewController& presenter);

/// Number of controllers with a loaded view; the tree skips the walk below when none exist.
extern int loadedControllerViews;
/// `view` just moved: tells the controllers of views in its subtree whether they are now in a window.
void subtreeDidMoveWindow(View& view);

/// While non-zero, views entering or leaving windows do not drive appearance (a container is in charge).
extern int appearanceSuppression;
struct SuppressAppearance {
  SuppressAppearance() { ++appearanceSuppression; }
  ~SuppressAppearance() { --appearanceSuppression; }
  SuppressAppearance(const SuppressAppearance&) = delete;
  SuppressAppearance& operator=(const SuppressAppearance&) = delete;
};

} // namespace detail
} // namespace ui
