#include "Dazizo/Signature/UserSignatureViewController.h"

#include "Dazizo/BaseViews/ZMView.h"
#include "platform/foundation/Check.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Window.h"
#include "platform/uirx/Reactive.h"

#include <cmath>
#include <numbers>

namespace dazizo {

namespace {

std::shared_ptr<ZMButton> makeButton(const ButtonStyle& style, const std::string& title) {
  auto button = makeStyled<ZMButton>(style);
  button->setTitle(title);
  button->layer()->cornerRadius = 3;
  button->heightAnchor().constraintEqualToConstant(40)->setActive(true);
  button->widthAnchor().constraintEqualToConstant(100)->setActive(true);
  return button;
}

ButtonStyle clearStyle() {
  return ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::clear),
                     Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::white),
                     Colors::mf(MFColors::brightSkyBlue));
}

ButtonStyle saveStyle() {
  return ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::brightSkyBlue),
                     Colors::mf(MFColors::white), Colors::mf(MFColors::coolGrey));
}

void pin(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::View>& to, ui::Float inset) {
  view->topAnchor().constraint(to->topAnchor(), inset)->setActive(true);
  view->leadingAnchor().constraint(to->leadingAnchor(), inset)->setActive(true);
  view->trailingAnchor().constraint(to->trailingAnchor(), -inset)->setActive(true);
}

/// A straight stroke with round ends: the capsule around the segment (a round dot when both ends meet).
void strokeRound(ui::GraphicsContext& context, ui::Point from, ui::Point to, ui::Float width) {
  const ui::Float radius = width / 2;
  for (const ui::Point end : {from, to}) {
    context.fill(ui::BezierPath::oval({{end.x - radius, end.y - radius}, {width, width}}));
  }
  const ui::Float dx = to.x - from.x;
  const ui::Float dy = to.y - from.y;
  const ui::Float length = std::hypot(dx, dy);
  if (length == 0) {
    return;
  }
  const ui::Float nx = -dy / length * radius;
  const ui::Float ny = dx / length * radius;
  ui::BezierPath band;
  band.moveTo({from.x + nx, from.y + ny});
  band.addLineTo({to.x + nx, to.y + ny});
  band.addLineTo({to.x - nx, to.y - ny});
  band.addLineTo({from.x - nx, from.y - ny});
  band.close();
  context.fill(band);
}

} // namespace

UserSignatureViewController::UserSignatureViewController(
    std::weak_ptr<UserSignatureViewControllerDelegate> signatureDelegate)
    : signatureDelegate(std::move(signatureDelegate)), finalSignatureImageView_(ZMImageView::make()),
      drawingImageView_(ZMImageView::make()), clearButton_(makeButton(clearStyle(), "CLEAR")),
      saveButton_(makeButton(saveStyle(), "SAVE")) {
  finalSignatureImageView_->contentMode = ui::ContentMode::scaleToFill;
  drawingImageView_->contentMode = ui::ContentMode::scaleAspectFit;
  clearButton_->layer()->borderWidth = 1;
}

void UserSignatureViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  setTitle("Signature");
  view()->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
  layOutScreen();
  bindButtons();
  view()->setTransform(ui::AffineTransform::makeRotation(std::numbers::pi / 2));
}

void UserSignatureViewController::layOutScreen() {
  const auto& root = view();
  auto panel = makeStyled<ZMView>();
  panel->setBackgroundColor(Colors::mf(MFColors::paleGrey).uiColor());
  panel->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(panel);
  panel->topAnchor().constraint(root->topAnchor())->setActive(true);
  panel->leadingAnchor().constraint(root->leadingAnchor())->setActive(true);
  panel->bottomAnchor().constraint(root->bottomAnchor())->setActive(true);
  // After the quarter turn this edge runs along the bottom of the screen: it keeps clear of the home indicator.
  const auto keyWindow = ui::Application::shared().keyWindow();
  const ui::Float bottomInset = keyWindow ? keyWindow->safeAreaInsets().bottom : 0;
  panel->trailingAnchor().constraint(root->trailingAnchor(), -bottomInset)->setActive(true);

  auto pad = makeStyled<ZMView>();
  pad->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
  pad->layer()->cornerRadius = 4;
  pad->setTranslatesAutoresizingMaskIntoConstraints(false);
  panel->addSubview(pad);
  pin(pad, panel, 15);

  for (const auto& imageView : {finalSignatureImageView_, drawingImageView_}) {
    imageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    pad->addSubview(imageView);
    pin(imageView, pad, 0);
    imageView->bottomAnchor().constraint(pad->bottomAnchor())->setActive(true);
  }

  auto buttons = std::make_shared<ui::StackView>();
  buttons->setDistribution(ui::StackView::Distribution::fillProportionally);
  buttons->setAxis(ui::LayoutAxis::horizontal);
  buttons->setSpacing(20);
  buttons->contentMode = ui::ContentMode::center;
  buttons->addArrangedSubview(clearButton_);
  buttons->addArrangedSubview(saveButton_);
  buttons->setTranslatesAutoresizingMaskIntoConstraints(false);
  panel->addSubview(buttons);
  buttons->topAnchor().constraint(pad->bottomAnchor(), 15)->setActive(true);
  buttons->bottomAnchor().constraint(panel->bottomAnchor(), -10)->setActive(true);
  buttons->centerXAnchor().constraint(panel->centerXAnchor())->setActive(true);
}

void UserSignatureViewController::bindButtons() {
  std::weak_ptr<UserSignatureViewController> weak =
      std::static_pointer_cast<UserSignatureViewController>(shared_from_this());
  rxui::tap(clearButton_)
      .asObservable()
      .asDriverOrEmpty()
      .drive([weak](const rx::Unit&) {
        if (const auto controller = weak.lock()) {
          controller->clearTapped();
        }
      })
      .disposed(disposeBag_);
  rxui::tap(saveButton_)
      .asObservable()
      .asDriverOrEmpty()
      .drive([weak](const rx::Unit&) {
        if (const auto controller = weak.lock()) {
          controller->saveTapped();
        }
      })
      .disposed(disposeBag_);
}

void UserSignatureViewController::setLastPoint(ui::Point point) {
  lastPoint_ = point;
  if (drawingImageView_->bounds().contains(point)) {
    saveButton_->setEnabled(true);
  }
}

void UserSignatureViewController::touchesBegan(const ui::TouchSet& touches) {
  ui::ViewController::touchesBegan(touches);
  if (touches.empty()) {
    return;
  }
  swiped_ = false;
  setLastPoint(touches.front()->location(drawingImageView_.get()));
}

void UserSignatureViewController::touchesMoved(const ui::TouchSet& touches) {
  ui::ViewController::touchesMoved(touches);
  if (touches.empty()) {
    return;
  }
  swiped_ = true;
  const ui::Point current = touches.front()->location(drawingImageView_.get());
  drawLine(lastPoint_, current);
  setLastPoint(current);
}

void UserSignatureViewController::touchesEnded(const ui::TouchSet& touches) {
  ui::ViewController::touchesEnded(touches);
  if (!swiped_) {
    drawLine(lastPoint_, lastPoint_);
  }
  mergeViews();
}

void UserSignatureViewController::drawLine(ui::Point from, ui::Point to) {
  const std::optional<ui::Image> strokes = drawingImageView_->image();
  const ui::Size size = drawingImageView_->frame().size;
  const ui::Float width = brushWidth_;
  drawingImageView_->setImage(
      ui::GraphicsImageRenderer(size, {.scale = 1}).image([&](ui::GraphicsContext& context) {
        if (strokes) {
          context.drawImage(*strokes, {{0, 0}, size});
        }
        context.setFillColor(ui::Color::black());
        strokeRound(context, from, to, width);
      }));
  drawingImageView_->setAlpha(opacity_);
}

void UserSignatureViewController::mergeViews() {
  const std::optional<ui::Image> merged = finalSignatureImageView_->image();
  const std::optional<ui::Image> strokes = drawingImageView_->image();
  const ui::Size finalSize = finalSignatureImageView_->frame().size;
  const ui::Size strokesSize = drawingImageView_->frame().size;
  finalSignatureImageView_->setImage(
      ui::GraphicsImageRenderer(finalSignatureImageView_->bounds().size, {.scale = 1})
          .image([&](ui::GraphicsContext& context) {
            if (merged) {
              context.drawImage(*merged, {{0, 0}, finalSize});
            }
            // The strokes are drawn at full strength: the brush's opacity is 1.
            if (strokes) {
              context.drawImage(*strokes, {{0, 0}, strokesSize});
            }
          }));
}

void UserSignatureViewController::clearTapped() {
  drawingImageView_->setImage(std::optional<ui::Image>());
  finalSignatureImageView_->setImage(std::optional<ui::Image>());
  saveButton_->setEnabled(false);
}

void UserSignatureViewController::saveTapped() {
  if (lastPoint_ != ui::Point{0, 0}) {
    const std::optional<ui::Image> merged = finalSignatureImageView_->image();
    const ui::Size size = finalSignatureImageView_->frame().size;
    const ui::Image signature = ui::GraphicsImageRenderer(finalSignatureImageView_->bounds().size, {.scale = 1})
                                    .image([&](ui::GraphicsContext& context) {
                                      if (merged) {
                                        context.drawImage(*merged, {{0, 0}, size});
                                      }
                                    });
    if (const auto delegate = signatureDelegate.lock()) {
      delegate->controllerDidSaveSignature(*this, signature);
    }
  }
  if (auto* navigation = navigationController()) {
    navigation->popViewController(true);
  }
}

} // namespace dazizo
