#include "Vorara/Routing/ServiceRouter.h"

#include "Dazizo/Extensions/UIWindowExtensions.h"
#include "Vorara/Configuration/DevelopmentDiagnostic.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

namespace vorara {

namespace {

std::shared_ptr<ui::Window> firstKeyWindow() {
  for (const auto& window : ui::Application::shared().windows()) {
    if (window->isKeyWindow())
      return window;
  }
  return nullptr;
}

} // namespace

void ServiceRouter::route(const ControllerNavigable& destination,
                          const NavigationPresentationStyle& presentationStyle) {
  const auto window = firstKeyWindow();
  if (!window) {
    developmentDiagnostic("could not obtain root navcontroller");
    return;
  }

  if (const auto* present = std::get_if<NavigationPresentationStyle::Present>(&presentationStyle.value())) {
    auto controller = destination.viewControllerToRoute();
    controller->modalPresentationStyle = present->modalPresentationStyle;
    controller->transitioningDelegate = present->transitioningDelegate;
    const auto presenter = dazizo::ui_window::topMostViewController(*window);
    if (!presenter) {
      developmentDiagnostic("could not obtain presentationController");
      return;
    }
    presenter->present(controller, present->shouldAnimate);
    return;
  }

  const auto& push = std::get<NavigationPresentationStyle::Push>(presentationStyle.value());
  if (push.navController) {
    push.navController->pushViewController(destination.viewControllerToRoute(), true);
    return;
  }
  const auto topMost = dazizo::ui_window::topMostViewController(*window);
  ui::NavigationController* navigation = topMost ? topMost->navigationController() : nullptr;
  if (!navigation) {
    developmentDiagnostic("could not obtain presentationController");
    return;
  }
  navigation->pushViewController(destination.viewControllerToRoute(), true);
}

} // namespace vorara
