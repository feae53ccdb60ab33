#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Signature/UserSignatureViewController.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <cmath>

namespace gallery {

namespace {

/// Shows each saved signature in the gallery's image view.
class ShowSignature : public dazizo::UserSignatureViewControllerDelegate {
public:
  explicit ShowSignature(std::weak_ptr<ui::ImageView> target) : target_(std::move(target)) {}
  void controllerDidSaveSignature(dazizo::UserSignatureViewController&, std::optional<ui::Image> image) override {
    if (const auto target = target_.lock()) {
      target->setImage(std::move(image));
    }
  }

private:
  std::weak_ptr<ui::ImageView> target_;
};

/// The strokes of a made-up signature in pad points: a looping name and a flourish under it.
std::vector<std::vector<ui::Point>> scriptedStrokes() {
  std::vector<ui::Point> name;
  for (int i = 0; i <= 120; ++i) {
    const double t = i * 0.1;
    name.push_back({30 + 20 * t + 16 * std::cos(2.4 * t), 75 - 40 * std::sin(2.4 * t) * (1 - t / 18)});
  }
  std::vector<ui::Point> flourish;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    flourish.push_back({35 + 245 * t, 135 + 10 * std::sin(3.1 * t)});
  }
  return {name, flourish, {{292, 38}}};
}

/// Signs the screen with the scripted strokes, one touch per stroke, as a finger would, then taps SAVE.
void signAndSave(dazizo::UserSignatureViewController& screen, ui::Window& window) {
  const auto touch = [&](ui::TouchPhase phase, ui::Point onPad) {
    auto finger = std::make_shared<ui::Touch>();
    finger->phase = phase;
    finger->locationInWindow = screen.drawingImageView()->convertPoint(onPad, nullptr);
    finger->window = &window;
    return ui::TouchSet{finger};
  };
  for (const auto& stroke : scriptedStrokes()) {
    screen.touchesBegan(touch(ui::TouchPhase::began, stroke.front()));
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      screen.touchesMoved(touch(ui::TouchPhase::moved, stroke[i]));
    }
    screen.touchesEnded(touch(ui::TouchPhase::ended, stroke.back()));
  }
  screen.saveButton()->simulateTap();
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitSignatureScreen() {
  return std::make_shared<StackScreen>([](StackScreen& gallery, ui::StackView& stack) {
    using namespace dazizo;
    stack.addArrangedSubview(kit::caption("A scripted signature as SAVE hands it over: the top of the pad's image", 13));
    auto card = ui::View::make<ui::View>();
    // Signatures are black on transparent: the card stays light in dark mode too.
    card->setBackgroundColor(Colors::mf(MFColors::foreverWhite).uiColor());
    card->layer()->cornerRadius = 4;
    card->layer()->borderWidth = 1;
    card->layer()->borderColor = Colors::mf(MFColors::paleGrey).uiColor();
    card->heightAnchor().constraintEqualToConstant(170)->setActive(true);
    card->setClipsToBounds(true);
    auto signature = std::make_shared<ui::ImageView>();
    signature->contentMode = ui::ContentMode::topLeft;
    signature->accessibilityIdentifier = "savedSignature";
    signature->setFrame({{0, 0}, {335, 170}});
    card->addSubview(signature);
    stack.addArrangedSubview(card);
    auto delegate = std::make_shared<ShowSignature>(signature);

    // Sign a screen off-stage: its own window lays it out, the scripted strokes draw, SAVE hands it over.
    auto offStage = ui::View::make<ui::Window>();
    auto navigation = ui::ViewController::make<ui::NavigationController>();
    auto pad = ui::ViewController::make<UserSignatureViewController>(delegate);
    navigation->setViewControllers({ui::ViewController::make(), pad}, false);
    offStage->setRootViewController(navigation);
    offStage->layoutIfNeeded();
    signAndSave(*pad, *offStage);

    stack.addArrangedSubview(kit::caption("Sign yourself: the pad opens sideways; SAVE shows it above", 13));
    auto sign = makeStyled<ZMButton>(ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16),
                                                 Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::white),
                                                 Colors::mf(MFColors::coolGrey)));
    sign->setTitle("Sign");
    sign->accessibilityIdentifier = "openSignaturePad";
    sign->heightAnchor().constraintEqualToConstant(40)->setActive(true);
    std::weak_ptr<StackScreen> weakGallery = std::static_pointer_cast<StackScreen>(gallery.shared_from_this());
    sign->addAction(
        [weakGallery, delegate](ui::Control&) {
          const auto screen = weakGallery.lock();
          if (screen && screen->navigationController()) {
            screen->navigationController()->pushViewController(
                ui::ViewController::make<UserSignatureViewController>(delegate), true);
          }
        },
        ui::ControlEvents::touchUpInside);
    stack.addArrangedSubview(sign);
  });
}

} // namespace gallery
