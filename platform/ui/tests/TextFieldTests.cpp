#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/StringUtils.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

struct Delegate : TextFieldDelegate {
  std::vector<std::string> log;
  std::size_t maxLength = 100;
  bool allowBegin = true;
  bool allowEnd = true;
  bool textFieldShouldBeginEditing(TextField&) override { return allowBegin; }
  void textFieldDidBeginEditing(TextField&) override { log.push_back("didBegin"); }
  bool textFieldShouldEndEditing(TextField&) override { return allowEnd; }
  void textFieldDidEndEditing(TextField&) override { log.push_back("didEnd"); }
  bool shouldChangeCharacters(TextField& f, TextRange range, const std::string& replacement) override {
    char buf[64];
    std::snprintf(buf, sizeof buf, "change %zu,%zu '", range.location, range.length);
    log.push_back(buf + replacement + "'");
    // Refuse changes that would make the text longer than the limit (in UTF-16 units).
    return foundation::string_format::utf16Length(f.text()) - range.length +
               foundation::string_format::utf16Length(replacement) <=
           maxLength;
  }
  bool textFieldShouldReturn(TextField&) override {
    log.push_back("shouldReturn");
    return true;
  }
};

struct Fixture : ::testing::Test {
  void SetUp() override { Keyboard::shared().reset(); }
  void TearDown() override { Keyboard::shared().reset(); }
  std::shared_ptr<Window> window = std::make_shared<Window>();
};

using TextFieldTest = Fixture;

} // namespace

TEST_F(TextFieldTest, TypingAndDeletingCountUtf16AndGoThroughTheDelegate) {
  auto field = std::make_shared<TextField>();
  window->addSubview(field);
  auto delegate = std::make_shared<Delegate>();
  field->delegate = delegate;
  int changed = 0;
  field->addAction([&](Control&) { ++changed; }, ControlEvents::editingChanged);

  EXPECT_FALSE(field->insertText("x")); // not editing: the keyboard is not up
  ASSERT_TRUE(field->becomeFirstResponder());
  field->insertText("A");
  field->insertText("\U0001F600"); // an emoji: two UTF-16 units
  field->insertText("B");
  EXPECT_EQ(field->text(), "A\U0001F600B");
  EXPECT_EQ(field->selectedRange(), (TextRange{4, 0}));
  field->deleteBackward(); // B
  field->deleteBackward(); // the whole emoji
  EXPECT_EQ(field->text(), "A");
  EXPECT_EQ(changed, 5);
  const std::vector<std::string> expected{"didBegin",       "change 0,0 'A'", "change 1,0 '\U0001F600'",
                                          "change 3,0 'B'", "change 3,1 ''",  "change 1,2 ''"};
  EXPECT_EQ(delegate->log, expected);

  // A family emoji (one grapheme of several code points) goes in one backspace.
  field->insertText("\U0001F468\u200D\U0001F469\u200D\U0001F467");
  field->deleteBackward();
  EXPECT_EQ(field->text(), "A");
  // Replacing a selection.
  field->setText("12345");
  field->setSelectedRange({1, 3});
  field->insertText("x");
  EXPECT_EQ(field->text(), "1x5");
}

TEST_F(TextFieldTest, DelegateVetoesAChange) {
  auto field = std::make_shared<TextField>();
  window->addSubview(field);
  auto delegate = std::make_shared<Delegate>();
  delegate->maxLength = 3;
  field->delegate = delegate;
  int changed = 0;
  field->addAction([&](Control&) { ++changed; }, ControlEvents::editingChanged);
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(field->insertText("abc"));
  EXPECT_FALSE(field->insertText("d"));
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(changed, 1);
  // Setting the text from code bypasses the delegate and sends no event.
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abcdef");
  EXPECT_EQ(changed, 1);
}

TEST_F(TextFieldTest, FirstResponderEditingEventsAndKeyboardNotifications) {
  auto a = std::make_shared<TextField>();
  auto b = std::make_shared<TextField>();
  b->keyboardType = KeyboardType::numberPad;
  auto accessory = std::make_shared<View>(Rect(0, 0, 375, 44));
  b->setInputAccessoryView(accessory);
  window->addSubview(a);
  window->addSubview(b);
  std::vector<std::string> events;
  a->addAction([&](Control&) { events.push_back("a begin"); }, ControlEvents::editingDidBegin);
  a->addAction([&](Control&) { events.push_back("a end"); }, ControlEvents::editingDidEnd);
  b->addAction([&](Control&) { events.push_back("b begin"); }, ControlEvents::editingDidBegin);
  b->addAction([&](Control&) { events.push_back("b end"); }, ControlEvents::editingDidEnd);
  auto& center = foundation::NotificationCenter::defaultCenter();
  std::vector<std::string> notes;
  std::vector<Rect> endFrames;
  auto record = [&](const foundation::Notification& n) {
    notes.push_back(n.name);
    if (const auto* r = n.value<Rect>(Keyboard::frameEndUserInfoKey)) {
      endFrames.push_back(*r);
    }
  };
  auto t1 = center.addObserver(Keyboard::willShowNotification, record);
  auto t2 = center.addObserver(Keyboard::willHideNotification, record);

  auto detached = std::make_shared<TextField>();
  EXPECT_FALSE(detached->becomeFirstResponder()); // outside a window

  ASSERT_TRUE(a->becomeFirstResponder());
  EXPECT_TRUE(a->isFirstResponder());
  EXPECT_EQ(window->firstResponder(), a);
  ASSERT_TRUE(b->becomeFirstResponder()); // keyboard stays up, re-sized for the pad and accessory
  EXPECT_FALSE(a->isFirstResponder());
  EXPECT_TRUE(window->endEditing(true));
  EXPECT_FALSE(b->isFirstResponder());
  EXPECT_EQ(events, (std::vector<std::string>{"a begin", "a end", "b begin", "b end"}));
  EXPECT_EQ(notes, (std::vector<std::string>{Keyboard::willShowNotification, Keyboard::willShowNotification,
                                             Keyboard::willHideNotification}));
  ASSERT_EQ(endFrames.size(), 3u);
  EXPECT_EQ(endFrames[0], Rect(0, 812 - Keyboard::kDefaultHeight, 375, Keyboard::kDefaultHeight));
  EXPECT_EQ(endFrames[1], Rect(0, 812 - Keyboard::kPadHeight - 44, 375, Keyboard::kPadHeight + 44));
  EXPECT_DOUBLE_EQ(endFrames[2].minY(), 812);
  EXPECT_FALSE(Keyboard::shared().isVisible());

  // A delegate can refuse to begin or to end; removing the field from the window ends editing.
  auto delegate = std::make_shared<Delegate>();
  a->delegate = delegate;
  delegate->allowBegin = false;
  EXPECT_FALSE(a->becomeFirstResponder());
  delegate->allowBegin = true;
  ASSERT_TRUE(a->becomeFirstResponder());
  delegate->allowEnd = false;
  EXPECT_FALSE(a->resignFirstResponder());
  EXPECT_TRUE(a->isFirstResponder());
  a->removeFromSuperview();
  EXPECT_FALSE(Keyboard::shared().isVisible());
}

TEST_F(TextFieldTest, ReturnKeyClearButtonOverlaysAndRectOverrides) {
  struct Padded : TextField {
    Rect textRect(const Rect& b) const override { return b.inset({0, 0, 14, 36}); }
  };
  auto field = std::make_shared<Padded>();
  field->setFrame(Rect(0, 0, 200, 40));
  window->addSubview(field);
  auto delegate = std::make_shared<Delegate>();
  field->delegate = delegate;
  int exits = 0;
  field->addAction(
      [&](Control& c) {
        ++exits;
        static_cast<TextField&>(c).resignFirstResponder();
      },
      ControlEvents::editingDidEndOnExit);
  EXPECT_EQ(field->textRect(field->bounds()), Rect(0, 0, 164, 26));

  field->clearButtonMode = TextFieldViewMode::whileEditing;
  auto right = std::make_shared<View>(Rect(0, 0, 24, 24));
  field->rightViewMode = TextFieldViewMode::unlessEditing;
  field->setRightView(right);
  window->layoutIfNeeded();
  EXPECT_EQ(right->superview(), field);
  EXPECT_EQ(right->frame(), Rect(176, 8, 24, 24));
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_EQ(right->superview(), nullptr);
  field->insertText("hello");
  field->tapClearButton();
  EXPECT_EQ(field->text(), "");
  field->pressReturn();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(delegate->log.back(), "didEnd");
}

TEST_F(TextFieldTest, TextViewGrowsWithItsTextWhenNotScrolling) {
  auto view = std::make_shared<TextView>();
  view->isScrollEnabled = false;
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(view);
  LayoutConstraint::activate({view->leadingAnchor().constraint(window->leadingAnchor()),
                              view->topAnchor().constraint(window->topAnchor()),
                              view->widthAnchor().constraintEqualToConstant(120)});
  view->setText("short");
  window->layoutIfNeeded();
  const Float one = view->frame().height();
  view->setText("a much longer text that has to wrap over several lines in a narrow view");
  window->layoutIfNeeded();
  EXPECT_GT(view->frame().height(), one * 2);

  struct D : TextViewDelegate {
    bool shouldChangeText(TextView&, TextRange, const std::string& t) override { return t != "!"; }
  };
  auto d = std::make_shared<D>();
  view->textViewDelegate = d;
  ASSERT_TRUE(view->becomeFirstResponder());
  EXPECT_TRUE(Keyboard::shared().isVisible());
  EXPECT_FALSE(view->insertText("!"));
  EXPECT_TRUE(view->insertText("?"));
  EXPECT_EQ(view->text().back(), '?');
}
