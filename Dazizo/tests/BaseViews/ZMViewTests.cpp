// The styled base view and control: creation style, overrides at creation, and the trait stream.
#include "Dazizo/BaseViews/ZMView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

std::string backgroundHex(const ui::View& view) {
  return view.backgroundColor()->resolvedColor({}).hexString();
}

class TintedView : public ZMView {
public:
  TintedView(StyledCreation creation, const UIViewStyleable& style) : ZMView(creation, style) {}
  void applyStyle(const UIViewStyleable& style) override {
    ZMView::applyStyle(style);
    ++applied;
    setAlpha(0.5);
  }
  int applied = 0;
};

class SilentView : public ZMView {
public:
  explicit SilentView(StyledCreation creation) : ZMView(creation) {}
  void traitCollectionDidChange(const std::optional<ui::TraitCollection>&) override {}
};

TEST(ZMViewTest, CreationStyleGivesTheBackgroundBeforeLayout) {
  const auto view = makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::kermitGreen)));
  EXPECT_EQ(view->frame(), ui::Rect{});
  EXPECT_EQ(backgroundHex(*view), "#59AA00FF");
  EXPECT_EQ(backgroundHex(*makeStyled<ZMView>()), "#FFFFFFFF");
}

TEST(ZMViewTest, ASubclassOverrideRunsWithTheCreationStyle) {
  const auto view = makeStyled<TintedView>(UIViewStyle(Colors::mf(MFColors::squash)));
  EXPECT_EQ(view->applied, 1);
  EXPECT_EQ(view->alpha(), 0.5);
  EXPECT_EQ(backgroundHex(*view), "#EE9C16FF");
  GenericStyleable<UIViewStyleable>& styleable = *view;
  styleable.applyStyle(UIViewStyle(Colors::mf(MFColors::fadedRed)));
  EXPECT_EQ(view->applied, 2);
  EXPECT_EQ(backgroundHex(*view), "#D23D50FF");
}

TEST(ZMViewTest, EveryTraitChangeIsPublishedAfterSubscribing) {
  auto window = std::make_shared<ui::Window>();
  const auto view = makeStyled<ZMView>();
  window->addSubview(view);
  const auto silent = makeStyled<SilentView>();
  window->addSubview(silent);

  rx::DisposeBag bag;
  std::vector<ui::UserInterfaceStyle> seen;
  int silentEvents = 0;
  ui::TraitCollection dark;
  dark.userInterfaceStyle = ui::UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  foundation::RunLoop::main().drain();

  view->traitCollectionChangedTo()
      .drive([&](const ui::TraitCollection& traits) { seen.push_back(traits.userInterfaceStyle); })
      .disposed(bag);
  silent->traitCollectionChangedTo().drive([&](const ui::TraitCollection&) { ++silentEvents; }).disposed(bag);
  foundation::RunLoop::main().drain();
  EXPECT_TRUE(seen.empty());

  ui::TraitCollection compactDark = dark;
  compactDark.horizontalSizeClass = ui::UserInterfaceSizeClass::regular;
  window->setTraitOverrides(compactDark);
  ui::TraitCollection light;
  light.userInterfaceStyle = ui::UserInterfaceStyle::light;
  window->setTraitOverrides(light);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(seen, (std::vector<ui::UserInterfaceStyle>{ui::UserInterfaceStyle::dark, ui::UserInterfaceStyle::light}));
  EXPECT_EQ(silentEvents, 0);
}

TEST(ZMControlTest, AppliesItsStyleAtCreation) {
  const auto control = makeStyled<ZMControl>(ui::Rect{{0, 0}, {10, 10}}, UIViewStyle(Colors::eq(EQColors::sellRed)));
  EXPECT_EQ(control->frame().size, (ui::Size{10, 10}));
  EXPECT_EQ(backgroundHex(*control), "#D23D50FF");
}

} // namespace
