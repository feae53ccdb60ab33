// The verify-on-return handler: when it asks for the passcode, with which delay, and the dates it keeps.
#include "Vorara/Passcode/PasscodeDates.h"
#include "Vorara/Passcode/VerifyPasscodeHandler.h"
#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/tests/Login/LoginTestSupport.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using namespace std::chrono_literals;
using Keys = KeychainStorageConstants::Passcode;

/// Records the delay of every ask it is given.
class RecordingNavigator final : public VerifyPasscodeSharedNavigator {
public:
  explicit RecordingNavigator(std::vector<double>* asks) : VerifyPasscodeSharedNavigator({}, "", "", {}), asks_(asks) {}
  void present(double delay) override { asks_->push_back(delay); }

private:
  std::vector<double>* asks_;
};

class VerifyPasscodeHandlerTest : public test::ViewModelTest {
protected:
  std::shared_ptr<VerifyPasscodeHandler> make(bool expired) {
    auto handler = VerifyPasscodeHandler::make(
        test::testConfig(), "app-secret", "1001", visible.asObservable(), &center, expired, nullptr, keychain,
        [this](const networking::APIClientConfig&, const std::string&, const std::string&,
               std::weak_ptr<VerifyPasscodeHandle>) { return std::make_shared<RecordingNavigator>(&asks); });
    handler->subscribe();
    return handler;
  }
  void post(const std::string& name) {
    center.post(name);
    foundation::RunLoop::main().drain();
  }
  void becomeVisible() {
    visible.onNext(foundation::Notification{"UIWindowDidBecomeVisibleNotification", {}, {}});
    foundation::RunLoop::main().drain();
  }
  void verifiedNow() { passcode_dates::save(*keychain, Keys::lastVerifiedPasscodeDateKey, foundation::Date::now()); }

  foundation::NotificationCenter center;
  rx::PublishSubject<foundation::Notification> visible;
  std::shared_ptr<AnyKeychainStorage> keychain = std::make_shared<AnyKeychainStore>();
  std::vector<double> asks;
};

TEST_F(VerifyPasscodeHandlerTest, TheFirstVisibilityAsksAtOnceWhenTheSessionWasExpired) {
  auto handler = make(true);
  becomeVisible();
  becomeVisible();
  EXPECT_EQ(asks, std::vector<double>{0});

  asks.clear();
  auto fresh = make(false);
  becomeVisible();
  fresh->setIsPasscodeSessionExpired(true);
  becomeVisible();
  EXPECT_TRUE(asks.empty()) << "only the first visibility is looked at, with the flag it finds";
}

TEST_F(VerifyPasscodeHandlerTest, ReturningAfterTheSessionLapsedAsksWithAToastDelay) {
  verifiedNow(); // 09:00 on the virtual clock
  auto handler = make(true);
  clock->advance(5h);
  post(ui::Application::willEnterForegroundNotification);
  EXPECT_TRUE(asks.empty()) << "5 hours after a verification the same day";
  clock->advance(7h);
  post(ui::Application::willEnterForegroundNotification);
  EXPECT_EQ(asks, std::vector<double>{3}) << "12 hours after it";

  asks.clear();
  verifiedNow();
  handler->updateLastVerifiedDate();
  post(ui::Application::willEnterForegroundNotification);
  EXPECT_TRUE(asks.empty()) << "the date stored by a verification is picked up";
}

TEST_F(VerifyPasscodeHandlerTest, WithoutAStoredVerificationEveryReturnAsks) {
  auto handler = make(false);
  post(ui::Application::willEnterForegroundNotification);
  post(ui::Application::willEnterForegroundNotification);
  EXPECT_EQ(asks, (std::vector<double>{3, 3}));
}

TEST_F(VerifyPasscodeHandlerTest, TerminationIsRememberedForTheNextStart) {
  auto handler = make(false);
  post(ui::Application::willTerminateNotification);
  EXPECT_EQ(handler->lastTerminatedDate(), foundation::Date::now());
  clock->advance(1h);
  auto next = make(true);
  EXPECT_EQ(next->lastTerminatedDate(), handler->lastTerminatedDate());
  EXPECT_EQ(passcode_dates::load(*keychain, Keys::lastTerminatedDateKey), handler->lastTerminatedDate());
}

TEST_F(VerifyPasscodeHandlerTest, NothingHappensAfterUnsubscribingOrRelease) {
  auto handler = make(true);
  handler->unSubscribe();
  becomeVisible();
  post(ui::Application::willEnterForegroundNotification);
  post(ui::Application::willTerminateNotification);
  EXPECT_TRUE(asks.empty());
  EXPECT_EQ(handler->lastTerminatedDate(), std::nullopt);

  auto released = make(true);
  released.reset();
  becomeVisible();
  post(ui::Application::willEnterForegroundNotification);
  EXPECT_TRUE(asks.empty());
}

} // namespace
} // namespace vorara
