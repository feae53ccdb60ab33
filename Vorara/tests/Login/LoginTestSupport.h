// Shared pieces of the login and passcode tests: a fresh app home on a virtual clock with a scripted API client,
// the parts of a captured request, and a recorder of a driver.
#pragma once

#include "Vorara/Request/AnyService.h"
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/UserData/UserData.h"
#include "Vorara/tests/Request/RequestTestSupport.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"
#include "platform/device/DeviceIdentifiers.h"
#include "platform/device/LocalAuthentication.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/URL.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include "platform/rx/Rx.h"
#include <chrono>
#include <future>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorara {

/// Prints a state of a view model (a variant of cases) as its case number and text members, for test failures.
template <class S>
requires requires(const S& s) {
  s.value.index();
}
void PrintTo(const S& state, std::ostream* os) {
  *os << "case " << state.value.index();
  std::visit(
      [os](const auto& c) {
        if constexpr (requires { c.message; }) {
          *os << " \"" << c.message << "\"";
        }
        if constexpr (requires { c.displayMessage; }) {
          *os << " \"" << c.displayMessage << "\"";
        }
        if constexpr (requires { c.authCode; }) {
          *os << " " << c.authCode;
        }
        if constexpr (requires { c.passcode; }) {
          *os << " " << c.passcode;
        }
      },
      state.value);
}

} // namespace vorara

namespace vorara::test {

using networking::HTTPMethod;
using networking::testing::FakeReply;

/// Every element a driver gave, in order.
template <class T>
struct Recorded {
  std::vector<T> values;
  rx::Disposable subscription;

  explicit Recorded(const rx::Driver<T>& driver) {
    subscription = driver.drive([this](const T& v) { values.push_back(v); });
  }
  ~Recorded() { subscription.dispose(); }
  /// The latest element; a failed expectation (and a default value) when there is none.
  T last() const {
    EXPECT_FALSE(values.empty()) << "nothing recorded";
    return values.empty() ? T{} : values.back();
  }
};

/// A driven input: `send` feeds the view model, then lets the main queue run what that posted (as the main loop
/// does between two events).
template <class T>
struct InputSubject {
  rx::PublishSubject<T> subject;
  rx::Driver<T> driver() const { return subject.asObservable().asDriverOrEmpty(); }
  void send(const T& value) const {
    subject.onNext(value);
    foundation::RunLoop::main().drain();
  }
};

/// A fresh app home, a virtual clock, no stored profile, a Face ID device, and a service over a scripted client.
class ViewModelTest : public FreshAppHome {
protected:
  void SetUp() override {
    FreshAppHome::SetUp();
    AuthUserData::shared()->clear();
    networking::APIClient(std::make_shared<networking::URLSession>()).setup(testConfig(), nullptr);
    foundation::RunLoop::main().drain();
    device::LocalAuthenticationDevice::shared().reset();
    device::DeviceIdentifiers::shared().setIdentifierForVendor("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    UserData::shared()->personalDetails().accept(std::nullopt);
  }
  void TearDown() override {
    foundation::RunLoop::main().drain();
    UserData::shared()->personalDetails().accept(std::nullopt);
    device::LocalAuthenticationDevice::shared().reset();
    device::DeviceIdentifiers::shared().reset();
    FreshAppHome::TearDown();
  }

  /// Runs the main queue until `done` (the biometric prompt answers from another queue).
  bool runUntil(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done); }

  networking::URLRequest request(std::size_t index) const { return client->capturedRequests().at(index); }
  std::size_t requestCount() const { return client->capturedRequests().size(); }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<networking::testing::FakeAPIClient> client = std::make_shared<networking::testing::FakeAPIClient>();
  std::shared_ptr<const AnyServiceable> service = std::make_shared<AnyService>(client);
};

inline std::string pathOf(const networking::URLRequest& request) {
  auto url = foundation::URLComponents::fromString(request.url);
  return url ? url->percentEncodedPath() : "";
}

inline std::string hostOf(const networking::URLRequest& request) {
  auto url = foundation::URLComponents::fromString(request.url);
  return url && url->host() ? *url->host() : "";
}

/// The decoded query items; empty without a query.
inline std::map<std::string, std::string> queryOf(const networking::URLRequest& request) {
  std::map<std::string, std::string> items;
  const auto url = foundation::URLComponents::fromString(request.url);
  const std::vector<foundation::URLQueryItem> query =
      url ? url->queryItems().value_or(std::vector<foundation::URLQueryItem>{})
          : std::vector<foundation::URLQueryItem>{};
  for (const auto& item : query) {
    items[item.name] = item.value.value_or("");
  }
  return items;
}

inline std::string bodyOf(const networking::URLRequest& request) {
  return std::string(request.httpBody.stringView());
}

/// Everything written to the output and the log while the real client sends `route` to a closed loopback port
/// (every host of the route maps there) and reports the failure.
inline std::string loggedWhileSending(const networking::APIRequestable& route) {
  networking::URLSessionConfiguration configuration;
  for (const char* host : {"accounts.duduv.test", "platform.duduv.test", "platform-staging.duduv.test"}) {
    configuration.hostMap[host] = networking::HostRoute{"127.0.0.1", 1};
  }
  networking::APIClient client(std::make_shared<networking::URLSession>(configuration));
  client.setup(testConfig(), nullptr);
  OutputCapture capture;
  std::promise<void> answered;
  auto task = client.send(route, [&answered](networking::APIResponseResult) { answered.set_value(); });
  EXPECT_EQ(answered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  return capture.stop();
}

} // namespace vorara::test
