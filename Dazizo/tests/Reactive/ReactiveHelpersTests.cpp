// The kit's stream helpers: optional elements, failures that end drivers quietly, and a controller's appearance.
#include "Dazizo/Reactive/ReactiveHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dazizo;

namespace {

struct Recorded {
  std::vector<int> values;
  bool completed = false;
};

template <class T>
rx::Observable<T> sequence(std::vector<T> values) {
  return rx::Observable<T>::create([values](const rx::Observer<T>& o) {
    for (const T& v : values) {
      o.onNext(v);
    }
    o.onCompleted();
    return rx::Disposable::empty();
  });
}

Recorded record(const rx::Driver<int>& driver) {
  Recorded r;
  rx::DisposeBag bag;
  driver.drive([&](const int& v) { r.values.push_back(v); }, [&] { r.completed = true; }).disposed(bag);
  return r;
}

TEST(ReactiveHelpersTest, FailureEndsTheDriverQuietlyAfterTheValuesBeforeIt) {
  struct Case {
    std::vector<int> before;
  };
  for (const Case& c : {Case{{}}, Case{{1, 2}}}) {
    auto failing = rx::Observable<int>::create([c](const rx::Observer<int>& o) {
      for (int v : c.before) {
        o.onNext(v);
      }
      o.onError(std::make_exception_ptr(std::runtime_error("boom")));
      return rx::Disposable::empty();
    });
    const Recorded r = record(failing.asDriverOrEmpty());
    EXPECT_EQ(r.values, c.before);
    EXPECT_TRUE(r.completed);
  }
}

TEST(ReactiveHelpersTest, SkipNilKeepsPresentValuesInOrderAndPassesTheEnd) {
  struct Case {
    std::vector<std::optional<int>> source;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{{std::nullopt, 3, std::nullopt, 4}, {3, 4}}, Case{{std::nullopt, std::nullopt}, {}}}) {
    const Recorded r = record(sequence(c.source).asDriverOrEmpty().skipNil());
    EXPECT_EQ(r.values, c.expected);
    EXPECT_TRUE(r.completed);
  }
  static_assert(OptionalType<std::optional<int>>);
  EXPECT_TRUE(hasValue(std::optional<int>(0)));
  EXPECT_FALSE(hasValue(std::optional<int>()));
}

class LifecycleTest : public ::testing::Test {
protected:
  LifecycleTest() { ui::Application::shared().reset(); }
  ~LifecycleTest() override { ui::Application::shared().reset(); }

  void subscribe() {
    controller_rx::viewDidLoad(screen).drive([this](const rx::Unit&) { ++didLoad; }).disposed(bag);
    controller_rx::viewWillAppear(screen).drive([this](const rx::Unit&) { ++willAppear; }).disposed(bag);
    controller_rx::viewDidAppear(screen).drive([this](const rx::Unit&) { ++didAppear; }).disposed(bag);
    controller_rx::viewWillDisappear(screen).drive([this](const rx::Unit&) { ++willDisappear; }).disposed(bag);
  }
  void show() {
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
  }
  /// Hidden behind a full-screen presentation, then shown again.
  void hideAndShowAgain() {
    auto cover = ui::ViewController::make();
    cover->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    screen->present(cover, false);
    cover->dismiss(false);
  }

  std::shared_ptr<ui::Window> window = ui::View::make<ui::Window>();
  std::shared_ptr<ui::ViewController> screen = ui::ViewController::make();
  rx::DisposeBag bag;
  int didLoad = 0, willAppear = 0, didAppear = 0, willDisappear = 0;
};

TEST_F(LifecycleTest, EachStreamFiresOncePerEventAndTheLoadStreamOnlyOnce) {
  subscribe();
  show();
  hideAndShowAgain();
  EXPECT_EQ(didLoad, 1);
  EXPECT_EQ(willAppear, 2);
  EXPECT_EQ(didAppear, 2);
  EXPECT_EQ(willDisappear, 1);
}

TEST_F(LifecycleTest, LoadStreamSubscribedAfterTheFirstAppearanceFiresAtTheNextOne) {
  show();
  subscribe();
  EXPECT_EQ(didLoad, 0);
  hideAndShowAgain();
  EXPECT_EQ(didLoad, 1);
  EXPECT_EQ(willAppear, 1);
}

TEST_F(LifecycleTest, EventArrivesBeforeTheControllersOwnMethodRuns) {
  struct Screen : ui::ViewController {
    std::vector<std::string>* log = nullptr;
    void viewWillAppear(bool animated) override {
      log->push_back("own");
      ui::ViewController::viewWillAppear(animated);
    }
  };
  std::vector<std::string> log;
  auto own = ui::ViewController::make<Screen>();
  own->log = &log;
  screen = own;
  controller_rx::viewWillAppear(screen).drive([&](const rx::Unit&) { log.push_back("stream"); }).disposed(bag);
  show();
  EXPECT_EQ(log, (std::vector<std::string>{"stream", "own"}));
}

} // namespace
