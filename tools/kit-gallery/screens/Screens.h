// The gallery's screens, one function each (registered in AllScreens.cpp).
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace gallery {

std::shared_ptr<ui::ViewController> makeLabelsScreen();
std::shared_ptr<ui::ViewController> makeButtonsScreen();
std::shared_ptr<ui::ViewController> makeTextFieldScreen();

} // namespace gallery
