#include "Dazizo/Signature/UserSignatureViewController.h"

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "Dazizo/Stacks/StackHelpers.h"
#include "platform/foundation/Check.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "platform/uirx/Reactive.h"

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

void pinTopAndSides(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::View>& to, ui::Float inset) {
  view->topAnchor().constraint(to->topAnchor(), inset)->setActive(true);
  view->leadingAnchor().constraint(to->leadingAnchor(), inset)->setActive(true);
  view->trailingAnchor().constraint(to->trailingAnchor(), -inset)->setActive(true);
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
  // After the quarter turn the trailing edge runs along the bottom of the screen: it keeps clear of the home
  // indicator.
  const auto keyWindow = ui::Application::shared().keyWindow();
  const ui::Float bottomInset = keyWindow ? keyWindow->safeAreaInsets().bottom : 0;
  view_ext::addSubviewWithConstraints(*root, panel, [&](const std::shared_ptr<ZMView>& subview) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    subview->topAnchor().constraint(root->topAnchor())->setActive(true);
    subview->leadingAnchor().constraint(root->leadingAnchor())->setActive(true);
    subview->bottomAnchor().constraint(root->bottomAnchor())->setActive(true);
    subview->trailingAnchor().constraint(root->trailingAnchor(), -bottomInset)->setActive(true);
  });

  auto pad = makeStyled<ZMView>();
  pad->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
  pad->layer()->cornerRadius = 4;
  view_ext::addSubviewWithConstraints(*panel, pad, [&](const std::shared_ptr<ZMView>& subview) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    pinTopAndSides(subview, panel, 15);
  });

  for (const auto& imageView : {finalSignatureImageView_, drawingImageView_}) {
    view_ext::addSubviewWithConstraints(*pad, imageView, [&](const std::shared_ptr<ZMImageView>& subview) {
      subview->setTranslatesAutoresizingMaskIntoConstraints(false);
      pinTopAndSides(subview, pad, 0);
      subview->bottomAnchor().constraint(pad->bottomAnchor())->setActive(true);
    });
  }

  auto buttons = std::make_shared<BaseStackView>();
  buttons->setDistribution(ui::StackView::Distribution::fillProportionally);
  buttons->setAxis(ui::LayoutAxis::horizontal);
  buttons->setSpacing(20);
  buttons->contentMode = ui::ContentMode::center;
  stack_ext::addArrangedSubviewsInOrder(*buttons, {clearButton_, saveButton_});
  view_ext::addSubviewWithConstraints(*panel, buttons, [&](const std::shared_ptr<BaseStackView>& subview) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    subview->topAnchor().constraint(pad->bottomAnchor(), 15)->setActive(true);
    subview->bottomAnchor().constraint(panel->bottomAnchor(), -10)->setActive(true);
    subview->centerXAnchor().constraint(panel->centerXAnchor())->setActive(true);
  });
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
        context.move(from);
        context.addLine(to);
        context.setLineCap(ui::LineCap::round);
        context.setLineWidth(width);
        context.setStrokeColor(ui::Color::black());
        context.setBlendMode(ui::BlendMode::normal);
        context.strokePath();
      }));
  drawingImageView_->setAlpha(opacity_);
}

void UserSignatureViewController::mergeViews() {
  const std::optional<ui::Image> merged = finalSignatureImageView_->image();
  const std::optional<ui::Image> strokes = drawingImageView_->image();
  const ui::Size finalSize = finalSignatureImageView_->frame().size;
  const ui::Size strokesSize = drawingImageView_->frame().size;
  const ui::Float opacity = opacity_;
  finalSignatureImageView_->setImage(
      ui::GraphicsImageRenderer(finalSignatureImageView_->bounds().size, {.scale = 1})
          .image([&](ui::GraphicsContext& context) {
            if (merged) {
              context.drawImage(*merged, {{0, 0}, finalSize}, ui::BlendMode::normal, 1.0);
            }
            if (strokes) {
              context.drawImage(*strokes, {{0, 0}, strokesSize}, ui::BlendMode::normal, opacity);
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
