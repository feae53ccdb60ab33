#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/StatusViews.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/ValueControls.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

struct Recorder {
  std::vector<std::string> log;
  void tapped(Control&) { log.push_back("tapped"); }
};

} // namespace

TEST(Control, TapRunsTargetActionsInOrderAndTouchesGoThroughHitTesting) {
  auto window = std::make_shared<Window>();
  auto button = std::make_shared<Button>(ButtonType::system);
  button->setFrame(Rect(20, 100, 80, 44));
  window->addSubview(button);
  auto recorder = std::make_shared<Recorder>();
  std::vector<std::string> log;
  button->addAction([&](Control&) { log.push_back("down"); }, ControlEvents::touchDown);
  button->addTarget(recorder, &Recorder::tapped, ControlEvents::touchUpInside, "tapped:");
  button->addAction([&](Control&) { log.push_back("primary"); }, ControlEvents::primaryActionTriggered);

  TouchSimulator touches(*window);
  touches.tap({50, 120});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "primary"}));
  EXPECT_EQ(recorder->log, std::vector<std::string>{"tapped"});
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_EQ(button->actions(recorder.get(), ControlEvents::touchUpInside), std::vector<std::string>{"tapped:"});

  // Lifting outside the control is not a tap; a released target is dropped silently.
  const int f = touches.begin({50, 120});
  touches.move(f, {300, 700});
  touches.end(f);
  EXPECT_EQ(recorder->log.size(), 1u);
  const auto* identity = recorder.get();
  recorder.reset();
  button->simulateTap();
  EXPECT_EQ(log.back(), "primary");

  // A disabled control gets nothing; removing a target stops its actions.
  button->setEnabled(false);
  button->simulateTap();
  EXPECT_EQ(log.size(), 5u); // down (drag out), down, primary

  button->setEnabled(true);
  button->removeTarget(nullptr, ControlEvents::touchDown);
  button->removeTarget(identity);
  button->simulateTap();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "primary", "down", "down", "primary", "primary"}));
}

TEST(Button, PerStateValuesFallBackToNormal) {
  auto button = std::make_shared<Button>();
  button->setTitle("Buy");
  button->setTitle("Selected", ControlState::selected);
  button->setTitleColor(Color::red(), ControlState::highlighted);
  struct Case {
    bool selected, highlighted, enabled;
    const char* title;
  };
  for (const Case& c :
       {Case{false, false, true, "Buy"}, Case{true, false, true, "Selected"}, Case{false, true, true, "Buy"},
        Case{true, true, true, "Buy"}, Case{false, false, false, "Buy"}}) {
    button->setSelected(c.selected);
    button->setHighlighted(c.highlighted);
    button->setEnabled(c.enabled);
    EXPECT_EQ(button->currentTitle().value_or(""), c.title);
    EXPECT_EQ(button->titleLabel()->text(), c.title);
  }
  button->setSelected(false);
  button->setEnabled(true);
  button->setHighlighted(true);
  EXPECT_EQ(button->currentTitleColor(), Color::red());
  button->setHighlighted(false);
  EXPECT_EQ(button->currentTitleColor(), Color::white()); // custom buttons default to white titles
  EXPECT_EQ(button->title(ControlState::disabled).value_or(""), "Buy");
}

TEST(Button, IntrinsicSizeFromTitleAndImagePlusContentInsets) {
  auto button = std::make_shared<Button>();
  button->setTitle("Place order");
  const Size titleOnly = button->intrinsicContentSize();
  EXPECT_GT(titleOnly.width, 40);
  button->setImage(Image::empty({16, 30}));
  const Size withImage = button->intrinsicContentSize();
  EXPECT_DOUBLE_EQ(withImage.width, titleOnly.width + 16);
  EXPECT_DOUBLE_EQ(withImage.height, 30);
  button->setContentEdgeInsets({5, 10, 7, 12});
  button->setTitleEdgeInsets({0, 40, 0, 0}); // title and image insets do not count
  EXPECT_DOUBLE_EQ(button->intrinsicContentSize().width, withImage.width + 22);
  EXPECT_DOUBLE_EQ(button->intrinsicContentSize().height, 42);

  // Laid out: image then title, centred; force right-to-left puts the image after the title.
  auto window = std::make_shared<Window>();
  window->addSubview(button);
  button->setTitleEdgeInsets({});
  button->setFrame(Rect(0, 0, 300, 60));
  window->layoutIfNeeded();
  EXPECT_LT(button->imageView()->frame().minX(), button->titleLabel()->frame().minX());
  button->setSemanticContentAttribute(SemanticContentAttribute::forceRightToLeft);
  window->layoutIfNeeded();
  EXPECT_GT(button->imageView()->frame().minX(), button->titleLabel()->frame().minX());
}

TEST(ValueControls, UserChangesSendValueChangedCodeChangesDoNot) {
  int changes = 0;
  auto count = [&](Control&) { ++changes; };

  SegmentedControl segments({"Day", "Week", "Month"});
  segments.addAction(count, ControlEvents::valueChanged);
  segments.setSelectedSegmentIndex(0);
  segments.setEnabled(false, 2);
  segments.simulateSelectSegment(1);
  segments.simulateSelectSegment(1); // same segment: no change
  segments.simulateSelectSegment(2); // disabled segment
  EXPECT_EQ(segments.selectedSegmentIndex(), 1);
  EXPECT_EQ(changes, 1);
  segments.removeSegment(0);
  EXPECT_EQ(segments.selectedSegmentIndex(), 0);

  Slider slider;
  slider.addAction(count, ControlEvents::valueChanged);
  slider.setValue(2); // clamped, silent
  EXPECT_FLOAT_EQ(slider.value(), 1);
  slider.isContinuous = false;
  slider.simulateSlide(0.25f);
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  EXPECT_EQ(changes, 2);

  Switch toggle;
  toggle.addAction(count, ControlEvents::valueChanged);
  toggle.setOn(true);
  toggle.simulateToggle();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, 3);

  PageControl pages;
  pages.setNumberOfPages(3);
  pages.addAction(count, ControlEvents::valueChanged);
  pages.setCurrentPage(7);
  EXPECT_EQ(pages.currentPage(), 2);
  pages.simulateSelectPage(0);
  EXPECT_EQ(changes, 4);
}

TEST(StatusViews, IndicatorProgressAndBlur) {
  ActivityIndicatorView spinner;
  EXPECT_TRUE(spinner.isHidden());
  spinner.startAnimating();
  EXPECT_TRUE(spinner.isAnimating());
  EXPECT_FALSE(spinner.isHidden());
  spinner.setHidesWhenStopped(false);
  spinner.stopAnimating();
  EXPECT_FALSE(spinner.isHidden());

  ProgressView progress;
  progress.setProgress(1.5f);
  EXPECT_FLOAT_EQ(progress.progress(), 1);

  VisualEffectView blur(BlurEffect{BlurEffectStyle::light});
  EXPECT_LT(blur.layer()->backgroundColor->alphaComponent(), 1);
  EXPECT_GT(blur.layer()->backgroundColor->alphaComponent(), 0);
  blur.setEffect(std::nullopt);
  EXPECT_EQ(*blur.layer()->backgroundColor, Color::clear());
}

TEST(Toolbar, SystemItemsFlexibleSpaceAndResponderChainActions) {
  struct Field : TextField {
    int done = 0;
    bool handleResponderAction(const std::string& action, const void*) override {
      if (action == "done") {
        ++done;
        return true;
      }
      return false;
    }
  };
  auto window = std::make_shared<Window>();
  auto field = std::make_shared<Field>();
  window->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());

  int cancelled = 0;
  auto cancel =
      std::make_shared<BarButtonItem>(BarButtonItem::SystemItem::cancel, [&](BarButtonItem&) { ++cancelled; });
  auto space = std::make_shared<BarButtonItem>(BarButtonItem::SystemItem::flexibleSpace);
  auto done = std::make_shared<BarButtonItem>(BarButtonItem::SystemItem::done);
  done->actionName = "done";
  auto toolbar = std::make_shared<Toolbar>(Rect(0, 0, 375, 10));
  toolbar->sizeToFit();
  EXPECT_DOUBLE_EQ(toolbar->frame().height(), Toolbar::kStandardHeight);
  toolbar->setItems({cancel, space, done});
  toolbar->layoutSubviews();
  const auto frames = toolbar->itemFrames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_DOUBLE_EQ(frames[2].maxX(), 375 - 16); // Done pushed to the trailing edge
  EXPECT_EQ(done->title, "Done");
  EXPECT_EQ(done->style, BarButtonItem::Style::done);

  std::static_pointer_cast<Control>(toolbar->viewForItem(*cancel))->simulateTap();
  EXPECT_EQ(cancelled, 1);
  EXPECT_TRUE(done->sendAction(window->firstResponder().get()));
  EXPECT_EQ(field->done, 1);
}

TEST(Pasteboard, StringsUrlsAndImages) {
  auto& board = Pasteboard::general();
  board.setString("ABC123");
  EXPECT_EQ(board.string().value_or(""), "ABC123");
  board.setURL("https://example.com/a");
  EXPECT_TRUE(board.hasURLs());
  EXPECT_EQ(board.string().value_or(""), "https://example.com/a");
  board.setStrings({"a", "b"});
  EXPECT_FALSE(board.hasURLs());
  EXPECT_EQ(board.strings().size(), 2u);
  board.setImage(Image::empty({2, 2}));
  EXPECT_FALSE(board.hasStrings());
  EXPECT_TRUE(board.image().has_value());
  board.setString(std::nullopt);
  EXPECT_FALSE(board.string());
}
