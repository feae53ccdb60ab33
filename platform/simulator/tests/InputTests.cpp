// The host's input: pointer events become touches and gestures, keys reach the first responder, the wheel
// scrolls, and the side panel changes what a phone would.
#include "platform/device/LocalAuthentication.h"
#include "platform/device/Reachability.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/DeviceHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace simulator;
using ui::Point;
using ui::Rect;

namespace {

/// Resets the process-wide device state before the host is made (the host sets up the biometric prompt).
struct FreshDevice {
  FreshDevice() {
    device::LocalAuthenticationDevice::shared().reset();
    device::NetworkConditions::shared().reset();
  }
};

class HostInput : public testing::Test {
protected:
  void TearDown() override {
    device::LocalAuthenticationDevice::shared().reset();
    device::NetworkConditions::shared().reset();
    foundation::RunLoop::main().drain();
  }
  void send(const std::string& json) { host.handleMessage(json); }
  FreshDevice fresh;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(Rect(0, 0, 375, 812));
  DeviceHost host{window};
};

TEST_F(HostInput, PointerEventsBecomeTapsAndDrags) {
  auto button = ui::View::make<ui::Button>(Rect(20, 100, 120, 44));
  int taps = 0;
  button->addAction([&](ui::Control&) { ++taps; }, ui::ControlEvents::touchUpInside);
  window->addSubview(button);
  send(R"({"type":"pointer","phase":"down","x":60,"y":120})");
  send(R"({"type":"pointer","phase":"up","x":62,"y":121})");
  EXPECT_EQ(taps, 1);
  // Released far outside: no tap.
  send(R"({"type":"pointer","phase":"down","x":60,"y":120})");
  send(R"({"type":"pointer","phase":"up","x":300,"y":700})");
  EXPECT_EQ(taps, 1);

  auto area = ui::View::make(Rect(0, 300, 375, 300));
  auto pan = std::make_shared<ui::PanGestureRecognizer>();
  Point moved;
  int ended = 0;
  pan->addTarget(nullptr, [&](ui::GestureRecognizer& g) {
    moved = static_cast<ui::PanGestureRecognizer&>(g).translation(nullptr);
    ended += g.state() == ui::GestureRecognizerState::ended ? 1 : 0;
  });
  area->addGestureRecognizer(pan);
  window->addSubview(area);
  host.pointer(PointerPhase::down, {100, 400});
  for (int i = 1; i <= 5; ++i) {
    host.pointer(PointerPhase::move, {100 + 20.0 * i, 400});
  }
  host.pointer(PointerPhase::up, {200, 400});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(moved, Point(100, 0));
}

class CountingField : public ui::TextField {
public:
  int backspaces = 0;
  void deleteBackward() override {
    ++backspaces;
    TextField::deleteBackward();
  }
};

class ReturnWatcher : public ui::TextFieldDelegate {
public:
  int returns = 0;
  bool textFieldShouldReturn(ui::TextField&) override {
    ++returns;
    return true;
  }
};

TEST_F(HostInput, KeysReachTheFirstResponder) {
  EXPECT_FALSE(host.key(Key::text, "x")) << "nothing to type into";
  auto first = ui::View::make<CountingField>();
  first->setFrame(Rect(20, 100, 300, 40));
  auto second = ui::View::make<ui::TextField>(Rect(20, 160, 300, 40));
  auto watcher = std::make_shared<ReturnWatcher>();
  first->delegate = watcher;
  window->addSubview(first);
  window->addSubview(second);

  send(R"({"type":"pointer","phase":"down","x":100,"y":120})");
  send(R"({"type":"pointer","phase":"up","x":100,"y":120})");
  ASSERT_TRUE(first->isFirstResponder());
  for (const char* c : {"I", "N", "F", "Y", "₹"}) {
    send(nlohmann::json{{"type", "key"}, {"key", "text"}, {"text", c}}.dump());
  }
  EXPECT_EQ(first->text(), "INFY₹");
  send(R"({"type":"key","key":"Backspace"})");
  EXPECT_EQ(first->text(), "INFY");
  EXPECT_EQ(first->backspaces, 1) << "an override of deleteBackward is what the key calls";
  send(R"({"type":"key","key":"Enter"})");
  EXPECT_EQ(watcher->returns, 1);
  send(R"({"type":"key","key":"Tab"})");
  EXPECT_TRUE(second->isFirstResponder());
  send(R"({"type":"key","key":"Escape"})");
  EXPECT_EQ(window->firstResponder(), nullptr);
}

TEST_F(HostInput, TheWheelScrollsTheScrollViewUnderThePointerWithinItsContent) {
  auto scroll = ui::View::make<ui::ScrollView>(Rect(0, 100, 375, 400));
  scroll->setContentSize({375, 1000});
  auto inside = ui::View::make(Rect(0, 0, 375, 1000));
  scroll->addSubview(inside);
  window->addSubview(scroll);
  EXPECT_TRUE(host.wheel({100, 200}, 0, 250));
  EXPECT_EQ(scroll->contentOffset(), Point(0, 250));
  host.wheel({100, 200}, 0, 5000);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 600)) << "stops at the end of the content";
  host.wheel({100, 200}, 0, -9000);
  EXPECT_EQ(scroll->contentOffset(), Point(0, 0));
  EXPECT_FALSE(host.wheel({100, 700}, 0, 100)) << "no scroll view there";
}

TEST_F(HostInput, ThePanelChangesAppearanceTextSizeAndNetwork) {
  send(R"({"type":"panel","action":"dark","on":true})");
  EXPECT_EQ(window->traitCollection().userInterfaceStyle, ui::UserInterfaceStyle::dark);
  send(R"({"type":"panel","action":"textSize","value":"accessibilityMedium"})");
  EXPECT_EQ(window->traitCollection().preferredContentSizeCategory, ui::ContentSizeCategory::accessibilityMedium);
  EXPECT_EQ(window->traitCollection().userInterfaceStyle, ui::UserInterfaceStyle::dark) << "kept";
  send(R"({"type":"panel","action":"network","on":false})");
  EXPECT_EQ(device::NetworkConditions::shared().connection(), device::Connection::none);
  send(R"({"type":"panel","action":"terminate"})");
  EXPECT_TRUE(host.terminationRequested());
  EXPECT_FALSE(host.advanceClock(60)) << "no app clock in this test";
  send(R"(not json)");
  send(R"({"type":"panel","action":"textSize","value":"enormous"})");
  EXPECT_EQ(window->traitCollection().preferredContentSizeCategory, ui::ContentSizeCategory::accessibilityMedium);
}

TEST_F(HostInput, ANewDeviceHasNoBiometricsEnrolled) {
  device::LAContext context;
  std::optional<device::LAError> error;
  EXPECT_FALSE(context.canEvaluatePolicy(device::LAPolicy::deviceOwnerAuthenticationWithBiometrics, error));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->laCode(), device::LAErrorCode::biometryNotEnrolled);
  EXPECT_FALSE(host.hasPendingPrompt());
}

TEST_F(HostInput, TheBiometricPromptIsShownAndAnsweredOnThePage) {
  std::vector<std::string> toPage;
  host.setSinks([&](std::string m) { toPage.push_back(std::move(m)); }, [](std::vector<std::uint8_t>) {});
  send(R"({"type":"panel","action":"biometric","value":"ask"})");
  auto reply = std::make_shared<std::optional<bool>>();
  device::LAContext context;
  context.evaluatePolicy(device::LAPolicy::deviceOwnerAuthenticationWithBiometrics, "Unlock Duduv",
                         [reply](bool ok, std::optional<device::LAError>) {
                           foundation::DispatchQueue::main()->async([reply, ok] { *reply = ok; });
                         });
  ASSERT_TRUE(host.hasPendingPrompt());
  ASSERT_FALSE(toPage.empty());
  EXPECT_EQ(nlohmann::json::parse(toPage.back())["reason"], "Unlock Duduv");
  send(R"({"type":"panel","action":"answerPrompt","value":"cancel"})");
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return reply->has_value(); }));
  EXPECT_FALSE(**reply);

  // A fixed answer needs no person; "not enrolled" makes the check itself fail.
  send(R"({"type":"panel","action":"biometric","value":"notEnrolled"})");
  std::optional<device::LAError> error;
  EXPECT_FALSE(context.canEvaluatePolicy(device::LAPolicy::deviceOwnerAuthenticationWithBiometrics, error));
  EXPECT_EQ(error->laCode(), device::LAErrorCode::biometryNotEnrolled);
  EXPECT_FALSE(host.hasPendingPrompt());
}

TEST_F(HostInput, StateQueriesAreAnsweredOnlyWhenTestsAllowThem) {
  std::vector<std::string> toPage;
  host.setSinks([&](std::string m) { toPage.push_back(std::move(m)); }, [](std::vector<std::uint8_t>) {});
  send(R"({"type":"query","id":7})");
  EXPECT_TRUE(toPage.empty());

  DeviceHost testing(window, {.testQueries = true});
  testing.setSinks([&](std::string m) { toPage.push_back(std::move(m)); }, [](std::vector<std::uint8_t>) {});
  auto field = ui::View::make<ui::TextField>(Rect(0, 100, 300, 40));
  field->accessibilityIdentifier = "search";
  window->addSubview(field);
  field->becomeFirstResponder();
  field->insertText("TCS");
  testing.handleMessage(R"({"type":"query","id":7})");
  ASSERT_EQ(toPage.size(), 1U);
  const auto reply = nlohmann::json::parse(toPage.front());
  EXPECT_EQ(reply["id"], 7);
  EXPECT_EQ(reply["state"]["firstResponder"]["identifier"], "search");
  EXPECT_EQ(reply["state"]["firstResponder"]["text"], "TCS");
  EXPECT_EQ(reply["state"]["keyboard"], true);
}

} // namespace
