#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/uirx/Reactive.h"
#include "platform/uirx/ReactiveControllers.h"
#include "platform/uirx/ReactiveLists.h"

#include <gtest/gtest.h>

using namespace ui;

TEST(Bindings, TapsTextAndControlProperties) {
  rx::DisposeBag bag;
  auto window = std::make_shared<Window>();
  auto button = std::make_shared<Button>();
  int taps = 0;
  rxui::tap(button).subscribe([&](const rx::Unit&) { ++taps; }).disposed(bag);
  button->simulateTap();
  button->simulateTap();
  EXPECT_EQ(taps, 2);

  auto field = std::make_shared<TextField>();
  window->addSubview(field);
  field->setText("a");
  std::vector<std::string> texts;
  rxui::text(field)
      .subscribe([&](const std::optional<std::string>& t) { texts.push_back(t.value_or("?")); })
      .disposed(bag);
  ASSERT_TRUE(field->becomeFirstResponder());
  field->insertText("b");
  rxui::text(field).onNext(std::string("set"));
  field->setText("set"); // the same text again is no change
  EXPECT_EQ(field->text(), "set");
  // current, editingDidBegin, editingChanged, then the text set by code
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "a", "ab", "set"}));

  auto segments = std::make_shared<SegmentedControl>(std::vector<std::string>{"A", "B"});
  std::vector<int> indexes;
  rxui::selectedSegmentIndex(segments).subscribe([&](int i) { indexes.push_back(i); }).disposed(bag);
  segments->simulateSelectSegment(1);
  EXPECT_EQ(indexes, (std::vector<int>{-1, 1}));

  auto toggle = std::make_shared<Switch>();
  std::vector<bool> states;
  rxui::isOn(toggle).subscribe([&](bool on) { states.push_back(on); }).disposed(bag);
  toggle->simulateToggle();
  EXPECT_EQ(states, (std::vector<bool>{false, true}));

  // Disposing stops the stream and removes the control's action.
  bag = rx::DisposeBag();
  button->simulateTap();
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(button->allTargets().empty());
}

TEST(Bindings, BindersApplyToLiveViewsOnly) {
  rx::PublishSubject<bool> hidden;
  rx::PublishSubject<std::optional<std::string>> title;
  rx::DisposeBag bag;
  auto label = std::make_shared<Label>();
  auto button = std::make_shared<Button>();
  auto spinner = std::make_shared<ActivityIndicatorView>();
  hidden.bind(rxui::isHidden(label)).disposed(bag);
  hidden.map([](bool h) { return !h; }).bind(rxui::isAnimating(spinner)).disposed(bag);
  title.bind(rxui::title(button, ControlState::selected)).disposed(bag);
  hidden.onNext(true);
  title.onNext(std::string("On"));
  EXPECT_TRUE(label->isHidden());
  EXPECT_FALSE(spinner->isAnimating());
  EXPECT_EQ(button->title(ControlState::selected).value_or(""), "On");
  hidden.onNext(false);
  EXPECT_TRUE(spinner->isAnimating());
  label.reset();
  hidden.onNext(true); // the label is gone: dropped
  EXPECT_FALSE(spinner->isAnimating());
}

TEST(Bindings, TableItemsModelSelectedAndScrollEvents) {
  struct Cell : TableViewCell {
    using TableViewCell::TableViewCell;
  };
  rx::DisposeBag bag;
  auto window = std::make_shared<Window>();
  auto table = std::make_shared<TableView>(Rect(0, 0, 375, 300), TableViewStyle::plain);
  table->rowHeight = 50;
  table->registerCellClass<Cell>("Cell");
  window->addSubview(table);
  rx::BehaviorSubject<std::vector<std::string>> rows({"INFY", "TCS", "WIPRO"});
  rows.bind(rxui::items<std::string, Cell>(table, "Cell",
                                           [](int, const std::string& s, Cell& c) { c.textLabel()->setText(s); }))
      .disposed(bag);
  ASSERT_EQ(table->visibleCells().size(), 3u);
  EXPECT_EQ(table->cellForRow({1, 0})->textLabel()->text(), "TCS");

  std::vector<std::string> picked;
  std::vector<IndexPath> paths;
  rxui::modelSelected<std::string>(table).subscribe([&](const std::string& s) { picked.push_back(s); }).disposed(bag);
  rxui::itemSelected(table).subscribe([&](const IndexPath& p) { paths.push_back(p); }).disposed(bag);
  table->simulateSelectRow({2, 0});
  EXPECT_EQ(picked, std::vector<std::string>{"WIPRO"});
  EXPECT_EQ(paths, std::vector<IndexPath>{IndexPath(2, 0)});

  rows.onNext({"HDFC"});
  EXPECT_EQ(table->numberOfRows(0), 1);
  table->simulateSelectRow({0, 0});
  EXPECT_EQ(picked.back(), "HDFC");

  std::vector<Float> offsets;
  int ended = 0;
  table->setContentSize({375, 2000});
  rxui::contentOffset(table).subscribe([&](const Point& p) { offsets.push_back(p.y); }).disposed(bag);
  rxui::didEndDecelerating(table).subscribe([&](const rx::Unit&) { ++ended; }).disposed(bag);
  table->setContentOffset({0, 40});
  EXPECT_EQ(offsets, (std::vector<Float>{0, 40}));
  table->simulateDrag({0, -10}, {0, -100});
  EXPECT_EQ(ended, 1);
}

TEST(Bindings, LifecycleStreamsFireBeforeTheControllersOwnMethods) {
  struct Screen : ViewController {
    std::vector<std::string>* log = nullptr;
    void viewDidLoad() override { log->push_back("viewDidLoad"); }
    void viewWillAppear(bool) override { log->push_back("viewWillAppear"); }
    void viewDidAppear(bool) override { log->push_back("viewDidAppear"); }
  };
  std::vector<std::string> log;
  auto screen = std::make_shared<Screen>();
  screen->log = &log;
  rx::DisposeBag bag;
  rxui::viewDidLoad(screen).subscribe([&](const rx::Unit&) { log.push_back("rx viewDidLoad"); }).disposed(bag);
  rxui::viewWillAppear(screen).subscribe([&](bool) { log.push_back("rx viewWillAppear"); }).disposed(bag);
  rxui::viewDidAppear(screen).subscribe([&](bool) { log.push_back("rx viewDidAppear"); }).disposed(bag);
  auto window = std::make_shared<Window>();
  window->setRootViewController(screen);
  window->makeKeyAndVisible();
  EXPECT_EQ(log, (std::vector<std::string>{"rx viewDidLoad", "viewDidLoad", "rx viewWillAppear", "viewWillAppear",
                                           "rx viewDidAppear", "viewDidAppear"}));
}

TEST(Bindings, LabelTextChangesArriveForEveryKindOfSetUntilDisposed) {
  rx::DisposeBag bag;
  auto label = std::make_shared<Label>();
  label->setText("before");
  std::vector<std::string> seen;
  rxui::attributedTextChanges(label)
      .subscribe([&](const AttributedString& text) { seen.push_back(text.string()); })
      .disposed(bag);
  label->setText("₹10");
  label->setAttributedText(AttributedString("₹20"));
  EXPECT_EQ(seen, (std::vector<std::string>{"₹10", "₹20"}));
  bag = rx::DisposeBag();
  label->setText("₹30");
  EXPECT_EQ(seen.size(), 2u);

  std::weak_ptr<Label> weak = label;
  auto changes = rxui::attributedTextChanges(label);
  label.reset();
  EXPECT_TRUE(weak.expired());
  bool completed = false;
  changes.subscribe([](const AttributedString&) {}, {}, [&] { completed = true; }).disposed(bag);
  EXPECT_TRUE(completed);
}

TEST(Bindings, PreferredTextSizeChangesArePostedOnce) {
  auto& app = ui::Application::shared();
  std::vector<ContentSizeCategory> posted;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      Application::contentSizeCategoryDidChangeNotification, [&](const foundation::Notification& n) {
        posted.push_back(*n.value<ContentSizeCategory>(Application::contentSizeCategoryNewValueKey));
      });
  EXPECT_EQ(app.preferredContentSizeCategory(), ContentSizeCategory::large);
  app.simulateContentSizeCategoryChange(ContentSizeCategory::accessibilityLarge);
  app.simulateContentSizeCategoryChange(ContentSizeCategory::accessibilityLarge);
  EXPECT_EQ(app.preferredContentSizeCategory(), ContentSizeCategory::accessibilityLarge);
  EXPECT_EQ(posted, (std::vector<ContentSizeCategory>{ContentSizeCategory::accessibilityLarge}));
  app.reset();
  EXPECT_EQ(app.preferredContentSizeCategory(), ContentSizeCategory::large);
}

TEST(Bindings, NumberOfPagesFollowsTheStreamAndKeepsTheCurrentPageInside) {
  rx::PublishSubject<int> pages;
  rx::DisposeBag bag;
  auto control = std::make_shared<PageControl>();
  pages.bind(rxui::numberOfPages(control)).disposed(bag);
  pages.onNext(5);
  EXPECT_EQ(control->numberOfPages(), 5);
  control->setCurrentPage(4);
  pages.onNext(3); // fewer banners: the current page moves to the last one left
  EXPECT_EQ(control->numberOfPages(), 3);
  EXPECT_EQ(control->currentPage(), 2);
  control.reset();
  pages.onNext(7); // the control is gone: dropped
}

TEST(Bindings, BarButtonItemTapsArriveWhileSubscribedAndEnabled) {
  int actions = 0;
  auto item = BarButtonItem::make("Done", BarButtonItem::Style::done, [&](BarButtonItem&) { ++actions; });
  int taps = 0;
  auto subscription = rxui::tap(item).subscribe([&](const rx::Unit&) { ++taps; });
  EXPECT_TRUE(item->sendAction());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(actions, 1); // the item's own action still runs
  item->isEnabled = false;
  EXPECT_FALSE(item->sendAction());
  EXPECT_EQ(taps, 1);
  item->isEnabled = true;
  subscription.dispose();
  item->sendAction();
  EXPECT_EQ(taps, 1);
  // An item without an action is handled by the stream alone.
  auto plain = std::make_shared<BarButtonItem>();
  rx::DisposeBag bag;
  rxui::tap(plain).subscribe([&](const rx::Unit&) { ++taps; }).disposed(bag);
  EXPECT_TRUE(plain->sendAction());
  EXPECT_EQ(taps, 2);
}

TEST(Bindings, TheProxyForwardsCellDisplayToTheDelegateSetBeforeIt) {
  struct Thumbs : CollectionViewDataSource {
    int numberOfItems(CollectionView&, int) override { return 2; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, const IndexPath& p) override {
      return cv.dequeueReusableCell("C", p);
    }
  };
  struct Log : CollectionViewDelegate {
    std::vector<std::string> events;
    void willDisplay(CollectionView&, CollectionViewCell&, const IndexPath& p) override {
      events.push_back("will " + std::to_string(p.item()));
    }
  };
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  auto collection = std::make_shared<CollectionView>(Rect(0, 0, 300, 60), layout);
  collection->registerCellClass<CollectionViewCell>("C");
  auto source = std::make_shared<Thumbs>();
  auto log = std::make_shared<Log>();
  collection->dataSource = source;
  collection->setDelegate(log);
  rx::DisposeBag bag;
  std::vector<IndexPath> picked;
  rxui::itemSelected(collection).subscribe([&](const IndexPath& p) { picked.push_back(p); }).disposed(bag);
  collection->layoutIfNeeded();
  EXPECT_EQ(log->events, (std::vector<std::string>{"will 0", "will 1"}));
  collection->simulateSelectItem({1, 0});
  EXPECT_EQ(picked, std::vector<IndexPath>{IndexPath(1, 0)});
}
