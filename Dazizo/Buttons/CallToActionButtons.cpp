#include "Dazizo/Buttons/CallToActionButtons.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

void toggle(ComparisonResult& state) {
  switch (state) {
  case ComparisonResult::orderedAscending:
    state = ComparisonResult::orderedDescending;
    break;
  case ComparisonResult::orderedDescending:
    state = ComparisonResult::orderedSame;
    break;
  case ComparisonResult::orderedSame:
    state = ComparisonResult::orderedAscending;
    break;
  }
}

ButtonWithIconAndTitle::ButtonWithIconAndTitle(StyledCreation creation, CTAViewModel viewModel)
    : ZMButton(creation, viewModel.style(), ResizableMetric::height), viewModel_(std::move(viewModel)) {}

void ButtonWithIconAndTitle::commonInit() {
  ZMButton::commonInit();
  setTitle(viewModel_.title(), ui::ControlState::normal);
}

void ZMMaskButton::configure(const ViewModel& viewModel) {
  const auto self = std::static_pointer_cast<ZMMaskButton>(sharedView());
  const Input input{rxui::tap(self).asObservable().asDriverOrEmpty()};
  const Output output = viewModel.transform(input);
  std::weak_ptr<ZMMaskButton> weak = self;
  output.isMasked.asObservable()
      .observeOn(rx::MainScheduler::asyncInstance())
      .subscribe([weak](const bool& masked) {
        if (auto button = weak.lock()) {
          button->setBackgroundImage(masked ? kit_image::eyeClosed() : kit_image::eyeOpen(), ui::ControlState::normal);
        }
      })
      .disposed(maskableDisposeBag);
}

void ZMMaskButton::disableMask() {
  maskableDisposeBag = rx::DisposeBag();
}

bool ZMMaskButton::pointInside(ui::Point point) const {
  const ui::Rect b = bounds();
  const ui::Rect grown{{b.origin.x - 16, b.origin.y - 16}, {b.size.width + 32, b.size.height + 32}};
  return grown.contains(point);
}

} // namespace dazizo
