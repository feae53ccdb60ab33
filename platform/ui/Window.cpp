#include "platform/ui/Window.h"

#include "platform/ui/Screen.h"

namespace ui {

Screen& Screen::main() {
  static Screen screen;
  return screen;
}

void Screen::reset() {
  *this = Screen();
}

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {
  setWindowSafeAreaInsets(Screen::main().safeAreaInsets());
}

} // namespace ui
