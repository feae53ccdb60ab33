#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Cards/ErrorView/APIClientErrorTexts.h"
#include "Dazizo/Cards/ErrorView/ZMErrorView.h"
#include "platform/foundation/DispatchQueue.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

/// Answers a retry tap after a second and a half: the first retry fails, the next succeeds.
class RetryingDelegate : public dazizo::ZMErrorViewDelegate {
public:
  void actionButtonTapped(int /*buttonTagId*/) override {
    const bool fails = attempts_++ == 0;
    foundation::DispatchQueue::main()->asyncAfter(1.5, [view = view_, fails] {
      if (auto v = view.lock()) {
        fails ? v->showRetryFailure() : v->showRetrySuccess();
      }
    });
  }
  void watch(const std::shared_ptr<dazizo::ZMErrorView>& view) { view_ = view; }

private:
  std::weak_ptr<dazizo::ZMErrorView> view_;
  int attempts_ = 0;
};

std::shared_ptr<dazizo::ZMErrorView> errorView(ui::StackView& stack, const std::string& what,
                                               const dazizo::ZMErrorViewParamProtocol& params) {
  auto view = dazizo::makeStyled<dazizo::ZMErrorView>(dazizo::UIViewStyle(dazizo::Colors::mf(dazizo::MFColors::white)),
                                                      dazizo::ZMErrorView::Flow::topToBottom);
  view->configure(params);
  stack.addArrangedSubview(kit::caption(what, 11));
  stack.addArrangedSubview(view);
  return view;
}

/// The screen keeps the delegate the error view holds weakly.
class ErrorViewScreen : public StackScreen {
public:
  using StackScreen::StackScreen;
  std::shared_ptr<RetryingDelegate> delegate = std::make_shared<RetryingDelegate>();
};

} // namespace

std::shared_ptr<ui::ViewController> makeKitErrorViewScreen() {
  return std::make_shared<ErrorViewScreen>([](StackScreen& screen, ui::StackView& stack) {
    stack.setSpacing(6);
    auto delegate = static_cast<ErrorViewScreen&>(screen).delegate;
    const auto timedOut = networking::APIClientError::requestTimedOut();
    auto retrying = errorView(stack, "Time-out, retry tapped: spinning",
                              dazizo::ZMErrorViewParamStruct(
                                  dazizo::api_client_error::getTitle(timedOut), "Check your connection and try again.",
                                  dazizo::api_client_error::getImage(timedOut), "Retry", delegate, 1, true));
    delegate->watch(retrying);
    const auto other = networking::APIClientError::somethingWentWrong();
    errorView(stack, "Any other error, no action (button hidden)",
              dazizo::ZMErrorViewParamStruct(dazizo::api_client_error::getTitle(other), "",
                                             dazizo::api_client_error::getImage(other), "", nullptr, 2, true));
    // The first retry is under way when the screen opens: the button spins, then fails; a second tap succeeds.
    screen.view()->layoutIfNeeded();
    retrying->actionButton->sendActions(ui::ControlEvents::touchUpInside);
  });
}

} // namespace gallery
