// Screen changes a host redraws, taps on text inputs and the keyboard band, touches reaching controllers, root
// replacement, alerts, system symbols and the asset catalogue.
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/DisplayChanges.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Touch.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace ui;
using foundation::RunLoop;

namespace {

Point centerInWindow(View& view) {
  return view.convertPoint({view.bounds().midX(), view.bounds().midY()}, nullptr);
}

bool covers(const std::vector<Rect>& rects, const Rect& area) {
  for (const Rect& r : rects) {
    if (r.intersection(area) == area) {
      return true;
    }
  }
  return false;
}

class InteractionTest : public testing::Test {
protected:
  void SetUp() override { Keyboard::shared().reset(); }
  void TearDown() override {
    Keyboard::shared().reset();
    RunLoop::main().drain();
  }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
};

TEST_F(InteractionTest, ChangesInAWindowBumpTheGenerationAndMarkTheirArea) {
  auto label = View::make<Label>();
  label->setFrame(Rect(20, 100, 200, 30));
  window->addSubview(label);
  window->layoutIfNeeded();
  DisplayChanges::takeDirtyRects(*window);

  const auto before = DisplayChanges::generation();
  label->setText("RELIANCE 2,450.10");
  EXPECT_GT(DisplayChanges::generation(), before);
  const auto rects = DisplayChanges::takeDirtyRects(*window);
  EXPECT_TRUE(covers(rects, Rect(20, 100, 200, 30)));
  for (const Rect& r : rects) {
    EXPECT_TRUE(Rect(0, 90, 375, 50).intersection(r) == r) << "the change stays near the label";
  }
  EXPECT_TRUE(DisplayChanges::takeDirtyRects(*window).empty()) << "taken once";

  // A move marks where the view was and where it is now.
  label->setFrame(Rect(20, 400, 200, 30));
  const auto moved = DisplayChanges::takeDirtyRects(*window);
  EXPECT_TRUE(covers(moved, Rect(20, 100, 200, 30)));
  EXPECT_TRUE(covers(moved, Rect(20, 400, 200, 30)));

  // Outside a window only the generation moves.
  auto loose = View::make<Label>();
  const auto g = DisplayChanges::generation();
  loose->setText("x");
  EXPECT_GT(DisplayChanges::generation(), g);
}

TEST_F(InteractionTest, RedrawingTheDirtyRegionMatchesAFullRender) {
  window->setBackgroundColor(Color::white());
  auto row = View::make();
  row->setFrame(Rect(0, 200, 375, 44));
  row->setBackgroundColor(Color::systemGreen());
  window->addSubview(row);
  Bitmap frame;
  renderRegion(*window, 2, window->bounds(), frame);
  DisplayChanges::takeDirtyRects(*window);

  row->setBackgroundColor(Color::systemRed());
  for (const Rect& r : DisplayChanges::takeDirtyRects(*window)) {
    renderRegion(*window, 2, r, frame);
  }
  const Image full = renderImage(*window, 2);
  ASSERT_EQ(full.bitmap()->width, frame.width);
  EXPECT_EQ(full.bitmap()->pixels, frame.pixels);
}

TEST_F(InteractionTest, TappingATextFieldShowsTheKeyboardBandWithItsAccessoryView) {
  auto field = View::make<TextField>(Rect(20, 100, 300, 40));
  auto bar = View::make(Rect(0, 0, 375, 44));
  auto done = View::make<Button>(Rect(300, 0, 75, 44));
  int doneTaps = 0;
  done->addAction([&](Control&) { ++doneTaps; }, ControlEvents::touchUpInside);
  bar->addSubview(done);
  field->setInputAccessoryView(bar);
  window->addSubview(field);
  std::vector<Rect> shownFrames;
  auto& centre = foundation::NotificationCenter::defaultCenter();
  auto token = centre.addObserver(Keyboard::willShowNotification, [&](const foundation::Notification& n) {
    shownFrames.push_back(*n.value<Rect>(Keyboard::frameEndUserInfoKey));
  });

  TouchSimulator touches(*window);
  touches.tap(centerInWindow(*field));
  ASSERT_TRUE(field->isFirstResponder());
  ASSERT_EQ(shownFrames.size(), 1U);
  const Rect band = Keyboard::shared().band()->frame();
  EXPECT_EQ(band, shownFrames.front());
  EXPECT_EQ(band.maxY(), 812);
  EXPECT_EQ(band.height(), Keyboard::kDefaultHeight + 44);
  EXPECT_EQ(window->subviews().back(), Keyboard::shared().band()) << "the band is on top";
  EXPECT_EQ(bar->convertRect(bar->bounds(), nullptr).minY(), band.minY()) << "the accessory sits on the keys";

  touches.tap(centerInWindow(*done));
  EXPECT_EQ(doneTaps, 1);

  field->resignFirstResponder();
  EXPECT_EQ(Keyboard::shared().band()->superview(), nullptr);
  centre.removeObserver(token);
}

class CodeDeletingField : public TextField {
public:
  int deletes = 0;
  void deleteBackward() override { ++deletes; }
};

TEST_F(InteractionTest, BackspaceOverridesAreHonouredThroughTheBaseType) {
  auto field = View::make<CodeDeletingField>();
  TextField& asField = *field;
  asField.deleteBackward();
  EXPECT_EQ(field->deletes, 1);
}

class TouchLoggingController : public ViewController {
public:
  std::vector<std::string> log;
  void touchesBegan(const TouchSet& t) override {
    log.push_back("began");
    ViewController::touchesBegan(t);
  }
  void touchesEnded(const TouchSet& t) override {
    log.push_back("ended");
    ViewController::touchesEnded(t);
  }
};

TEST_F(InteractionTest, TouchesTravelFromAPlainViewToItsController) {
  auto controller = std::make_shared<TouchLoggingController>();
  window->setRootViewController(controller);
  window->makeKeyAndVisible();
  auto plain = View::make(Rect(10, 10, 100, 100));
  controller->view()->addSubview(plain);
  TouchSimulator(*window).tap({50, 50});
  EXPECT_EQ(controller->log, (std::vector<std::string>{"began", "ended"}));
}

class AppearanceLog : public ViewController {
public:
  int disappeared = 0;
  void viewDidDisappear(bool) override { ++disappeared; }
};

TEST_F(InteractionTest, ReplacingTheRootTakesAwayWhatTheOldRootPresented) {
  auto first = std::make_shared<ViewController>();
  window->setRootViewController(first);
  window->makeKeyAndVisible();
  auto sheet = std::make_shared<AppearanceLog>();
  auto onTop = std::make_shared<AppearanceLog>();
  sheet->modalPresentationStyle = ModalPresentationStyle::fullScreen;
  first->present(sheet, false);
  sheet->present(onTop, false);
  ASSERT_NE(onTop->view()->window(), nullptr);

  window->setRootViewController(std::make_shared<ViewController>());
  EXPECT_EQ(sheet->view()->window(), nullptr);
  EXPECT_EQ(onTop->view()->window(), nullptr);
  EXPECT_EQ(first->presentedViewController(), nullptr);
  EXPECT_EQ(sheet->presentingViewController(), nullptr);
  EXPECT_EQ(sheet->disappeared, 1);
  EXPECT_EQ(onTop->disappeared, 1);
  EXPECT_EQ(window->subviews().size(), 1U) << "only the new root's view";
}

TEST_F(InteractionTest, AlertActionsDismissThenRunTheirHandlerWithTheFieldsText) {
  auto root = std::make_shared<ViewController>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  auto alert = AlertController::make("Save new view", "Enter name of view", AlertControllerStyle::alert);
  alert->addTextField([](TextField& f) { f.setPlaceholder("Name"); });
  std::string saved;
  bool cancelled = false;
  alert->addAction(AlertAction::make("Cancel", AlertActionStyle::cancel, [&](AlertAction&) { cancelled = true; }));
  alert->addAction(AlertAction::make("Save", AlertActionStyle::defaultStyle,
                                     [&](AlertAction&) { saved = alert->textFields().front()->text(); }));
  alert->addAction(AlertAction::make("Again", AlertActionStyle::cancel)); // a second cancel is refused
  ASSERT_EQ(alert->actions().size(), 2U);
  root->present(alert, false);
  RunLoop::main().drain();
  ASSERT_TRUE(alert->textFields().front()->isFirstResponder());
  alert->textFields().front()->insertText("Intraday");

  auto save = alert->buttonFor(*alert->actions()[1]);
  TouchSimulator(*window).tap(centerInWindow(*save));
  RunLoop::main().drain();
  EXPECT_EQ(saved, "Intraday");
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(alert->view()->window(), nullptr);
}

TEST_F(InteractionTest, ActionSheetsKeepCancelApartAndRefuseTextFields) {
  auto root = std::make_shared<ViewController>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  auto sheet = AlertController::make(std::nullopt, "Sort by", AlertControllerStyle::actionSheet);
  sheet->addAction(AlertAction::make("Cancel", AlertActionStyle::cancel));
  sheet->addAction(AlertAction::make("Name", AlertActionStyle::defaultStyle));
  sheet->addAction(AlertAction::make("Remove", AlertActionStyle::destructive));
  sheet->addTextField();
  EXPECT_TRUE(sheet->textFields().empty());
  root->present(sheet, false);
  window->layoutIfNeeded();
  const Rect cancel = sheet->buttonFor(*sheet->actions()[0])->convertRect({0, 0, 1, 1}, nullptr);
  const Rect remove = sheet->buttonFor(*sheet->actions()[2])->convertRect({0, 0, 1, 1}, nullptr);
  EXPECT_GT(cancel.minY(), remove.minY()) << "cancel is the lowest";
  EXPECT_LE(cancel.minY() + 57, 812 - window->safeAreaInsets().bottom + 0.5);
  EXPECT_TRUE(root->view()->window()) << "the presenter stays on screen behind it";
}

TEST(SystemSymbols, KnownNamesAreTemplateGlyphsWithInk) {
  for (const auto& name : Image::systemSymbolNames()) {
    const auto image = Image::systemNamed(name);
    ASSERT_TRUE(image.has_value()) << name;
    EXPECT_EQ(image->size(), Size(24, 24)) << name;
    EXPECT_EQ(image->renderingMode(), ImageRenderingMode::alwaysTemplate) << name;
    const auto mean = areaAverageColor(*image);
    ASSERT_TRUE(mean.has_value());
    EXPECT_GT(mean->alphaComponent(), 0.03) << name << " draws something";
  }
  for (const char* used : {"chevron.left", "chevron.right", "xmark.circle.fill", "plus", "minus", "magnifyingglass",
                           "ellipsis", "square.and.arrow.up"}) {
    EXPECT_TRUE(Image::systemNamed(used).has_value()) << used;
  }
  EXPECT_FALSE(Image::systemNamed("not.a.symbol").has_value());
}

TEST(AssetCatalogue, ImagesComeFromTheModulesOwnFolderAndMissingOnesAreReported) {
  namespace fs = std::filesystem;
  const fs::path resources = fs::path(std::getenv("DUDUV_HOME")) / "resources";
  fs::create_directories(resources / "Kit");
  const Image dot = GraphicsImageRenderer({10, 10}, {.scale = 2}).image([](GraphicsContext& c) {
    c.setFillColor(Color::red());
    c.fill(Rect(0, 0, 10, 10));
  });
  const auto png = dot.pngData();
  std::FILE* f = std::fopen((resources / "Kit" / "kitDot@2x.png").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(png.data(), 1, png.size(), f);
  std::fclose(f);
  setenv("DUDUV_RESOURCES", resources.c_str(), 1);
  Image::takeMissingImageDiagnostics();

  const auto found = Image::named("kitDot", "Kit");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->size(), Size(10, 10));
  EXPECT_EQ(found->scale(), 2);
  EXPECT_FALSE(Image::named("kitDot", "Other").has_value()) << "another module's folder is not searched";
  EXPECT_FALSE(Image::named("../Kit/kitDot", "Kit").has_value()) << "names stay inside the folder";

  const Image missing = Image::namedOrEmpty("nothing", "Kit", {16, 16});
  EXPECT_FALSE(missing.hasPixels());
  EXPECT_EQ(missing.size(), Size(16, 16));
  EXPECT_THAT(Image::takeMissingImageDiagnostics(),
              testing::ElementsAre("missing image \"nothing\" in module \"Kit\""));
  unsetenv("DUDUV_RESOURCES");
}

} // namespace

namespace {

class ShakeListener : public ViewController {
public:
  int shakes = 0;
  void motionEnded(EventSubtype motion) override { shakes += motion == EventSubtype::motionShake ? 1 : 0; }
};

TEST_F(InteractionTest, AShakeReachesTheControllerOnTop) {
  Application::shared().reset();
  auto root = std::make_shared<ShakeListener>();
  auto presented = std::make_shared<ShakeListener>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  root->present(presented, false);
  Application::shared().simulateShake();
  EXPECT_EQ(presented->shakes, 1);
  EXPECT_EQ(root->shakes, 0) << "handled where it arrived";

  // From a first responder inside the presented screen it travels up to that screen's controller.
  auto field = View::make<TextField>(Rect(0, 100, 200, 40));
  presented->view()->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  Application::shared().simulateShake();
  EXPECT_EQ(presented->shakes, 2);
  Application::shared().reset();
}

} // namespace

namespace {

/// Fills itself with the label colour, as text drawing does.
class LabelColoured : public View {
public:
  void draw(const Rect&, GraphicsContext& context) override {
    context.setFillColor(Color::label());
    context.fill(bounds());
  }
};

TEST(DynamicColours, ViewsDrawInTheColoursOfTheirOwnAppearance) {
  auto window = std::make_shared<Window>(Rect(0, 0, 20, 20));
  auto view = View::make<LabelColoured>();
  view->setFrame(Rect(0, 0, 20, 20));
  window->addSubview(view);
  TraitCollection dark;
  dark.userInterfaceStyle = UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  const auto mean = areaAverageColor(renderImage(*window, 1));
  ASSERT_TRUE(mean.has_value());
  EXPECT_GT(mean->redComponent(), 0.9) << "the dark appearance's label colour is white";
}

} // namespace
