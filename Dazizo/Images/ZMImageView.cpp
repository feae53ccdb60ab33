#include "Dazizo/Images/ZMImageView.h"

#include "Dazizo/Assets/ImageHelpers.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/ui/ViewAnimation.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace dazizo {

namespace {
constexpr double kCrossDissolveDuration = 1.0;
constexpr ui::Float kSquircleRadius = 4;
} // namespace

std::shared_ptr<ZMImageView> ZMImageView::make(std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService,
                                               ViewType viewType, const ui::Rect& frame) {
  auto view = std::make_shared<ZMImageView>(std::move(mediaFetchService), viewType, frame);
  view->applyViewType();
  return view;
}

ZMImageView::ZMImageView(std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService, ViewType viewType,
                         const ui::Rect& frame)
    : viewType_(viewType), mediaFetchService_(std::move(mediaFetchService)) {
  load_.asDisposable().disposed(disposeBag_);
  setFrame(frame);
}

void ZMImageView::applyViewType() {
  switch (viewType_) {
  case ViewType::borderedSquircle:
    view_ext::makeBorderedSquircle(*this, kSquircleRadius);
    break;
  case ViewType::squircle:
    view_ext::roundCorners(*this, kSquircleRadius);
    break;
  case ViewType::rounded:
  case ViewType::none:
    break;
  }
}

rx::Driver<ui::Image> ZMImageView::getImage(const std::string& imageUrlString, bool isSessionTokenRequired,
                                            const ui::Image& defaultImage) {
  if (imageUrlString.empty()) {
    return rx::Driver<ui::Image>::just(defaultImage);
  }
  return mediaFetchService_->fetchImage(imageUrlString, isSessionTokenRequired, true)
      .asDriverOnErrorJustReturn(std::nullopt)
      .map([defaultImage](const std::optional<ui::Image>& image) { return image.value_or(defaultImage); });
}

void ZMImageView::setImage(const std::optional<std::string>& imageUrlString, bool isSessionTokenRequired,
                           const std::optional<ui::Image>& defaultImage, bool shouldDisableAnimation) {
  DUDUV_DCHECK_MAIN_THREAD();
  const ui::Image fallback = defaultImage ? *defaultImage : kit_image::placeholder();
  load_.setDisposable(rx::Disposable());
  if (!imageUrlString) {
    setImage(fallback, true);
    return;
  }
  const std::uint64_t generation = ++generation_;
  std::weak_ptr<ZMImageView> weak = std::static_pointer_cast<ZMImageView>(sharedView());
  const std::string url = *imageUrlString;
  load_.setDisposable(getImage(url, isSessionTokenRequired, fallback).drive([weak, url, shouldDisableAnimation,
                                                                            generation](const ui::Image& image) {
    const auto view = weak.lock();
    if (!view) {
      return;
    }
    if (shouldDisableAnimation) {
      view->ui::ImageView::setImage(image);
      return;
    }
    std::cout << "setImage called for " << url << std::endl;
    view->crossDissolve(image, generation);
  }));
}

void ZMImageView::setImage(const ui::Image& image, bool withAnimation) {
  const std::uint64_t generation = ++generation_;
  if (!withAnimation) {
    ui::ImageView::setImage(image);
    return;
  }
  crossDissolve(image, generation);
}

void ZMImageView::crossDissolve(const ui::Image& image, std::uint64_t generation) {
  std::weak_ptr<ZMImageView> weak = std::static_pointer_cast<ZMImageView>(sharedView());
  foundation::DispatchQueue::main()->async([weak, image, generation] {
    const auto view = weak.lock();
    if (!view || view->generation_ != generation) {
      return;
    }
    ui::View::transition(view, kCrossDissolveDuration, ui::AnimationOptions::transitionCrossDissolve,
                         [view, &image] { view->ui::ImageView::setImage(image); }, nullptr);
  });
}

void ZMImageView::resizeAndSetBackgroundImage(const ui::Image& image, ui::Size size) {
  const auto resized = image_ext::resizeImage(image, size);
  if (!resized) {
    std::cerr << "could not set bg image" << std::endl;
    return;
  }
  setImage(*resized, true);
}

void ZMImageView::makeRoundedImageView(ui::Float radius) {
  setBackgroundColor(Colors::mf(MFColors::iceBlue).uiColor());
  layer()->cornerRadius = radius;
  setClipsToBounds(true);
}

void ZMImageView::layoutSubviews() {
  ui::ImageView::layoutSubviews();
  if (viewType_ == ViewType::rounded) {
    const ui::Size size = frame().size;
    layer()->cornerRadius = std::min(size.height / 2, size.width / 2);
    setClipsToBounds(true);
  }
}

bool ZMImageView::pointInside(ui::Point point) const {
  const ui::Rect b = bounds();
  const ui::Float margin = increasedTapArea_;
  const ui::Rect grown{{b.origin.x - margin, b.origin.y - margin},
                       {b.size.width + 2 * margin, b.size.height + 2 * margin}};
  return grown.contains(point);
}

void RoundedImageView::layoutSubviews() {
  ui::ImageView::layoutSubviews();
  setBackgroundColor(Colors::mf(MFColors::iceBlue).uiColor());
  layer()->cornerRadius = frame().size.height / 2;
  setClipsToBounds(true);
}

} // namespace dazizo
