#include "Dazizo/Labels/CountingLabel.h"
#include "Dazizo/Labels/ReadMoreLabel.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

const char* const kAbout =
    "The company makes two-wheelers and three-wheelers and sells them in India and in more than seventy other "
    "countries, with a growing line of electric scooters and a finance arm that lends to its buyers.";

/// Lets the label show every line once the full text is back.
class GrowOnTap : public dazizo::ReadMoreLabelDelegate {
public:
  explicit GrowOnTap(std::weak_ptr<dazizo::ReadMoreLabel> label) : label_(std::move(label)) {}
  void trailingTextTapped() override {
    if (const auto label = label_.lock()) {
      label->setNumberOfLines(0);
      label->invalidateIntrinsicContentSize();
    }
  }

private:
  std::weak_ptr<dazizo::ReadMoreLabel> label_;
};

/// A read-more label that cuts its full text again whenever layout gives it a new width.
class CutAfterLayout : public dazizo::ReadMoreLabel {
public:
  using ReadMoreLabel::ReadMoreLabel;
  void layoutSubviews() override {
    ReadMoreLabel::layoutSubviews();
    if (numberOfLines() == 0 || frame().size.width == cutWidth_) {
      return;
    }
    cutWidth_ = frame().size.width;
    if (!fullText_) {
      fullText_ = originalText();
    }
    setText(fullText_);
    addTrailingText("...", " Read More", dazizo::Font::mf(dazizo::MFFont::muliBold, dazizo::ZMFontSizes::fontSize14),
                    dazizo::Colors::mf(dazizo::MFColors::brightSkyBlue));
  }
  std::shared_ptr<GrowOnTap> grower;

private:
  ui::Float cutWidth_ = 0;
  std::optional<std::string> fullText_;
};

} // namespace

std::shared_ptr<ui::ViewController> makeKitReadMoreCountingScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    const LabelStyle body(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize14), Colors::mf(MFColors::battleshipGrey));

    stack.addArrangedSubview(kit::caption("Read-more label: cut to two lines; a tap shows it all", 13));
    auto about = makeStyled<CutAfterLayout>(body);
    about->grower = std::make_shared<GrowOnTap>(about);
    about->delegate = about->grower;
    about->setText(std::string(kAbout));
    about->setNumberOfLines(2);
    about->accessibilityIdentifier = "readMore";
    stack.addArrangedSubview(about);

    stack.addArrangedSubview(kit::caption("The same text when it fits: left as it is", 13));
    auto fits = makeStyled<ReadMoreLabel>(body);
    fits->setText(std::string("Two-wheelers and three-wheelers, in India and abroad."));
    fits->setNumberOfLines(2);
    stack.addArrangedSubview(fits);

    stack.addArrangedSubview(kit::caption("Counting labels (their final values)", 13));
    const LabelStyle amount(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize20), Colors::mf(MFColors::dark));
    auto portfolio = makeStyled<CountingLabel>(amount);
    portfolio->count(0, 248531.75, 0, CountingLabel::AnimationType::easeIn, CountingLabel::CountingType::float_,
                     CountingLabelType::portfolioAmount);
    auto nav = makeStyled<CountingLabel>(amount);
    nav->count(0, 57.4321, 0, CountingLabel::AnimationType::easeIn, CountingLabel::CountingType::float_,
               CountingLabelType::navValue);
    auto whole = makeStyled<CountingLabel>(amount);
    whole->count(0, 1250, 0, CountingLabel::AnimationType::linear, CountingLabel::CountingType::int_,
                 CountingLabelType::normal);
    stack.addArrangedSubview(kit::caption("Portfolio amount", 10));
    stack.addArrangedSubview(portfolio);
    stack.addArrangedSubview(kit::caption("Fund NAV", 10));
    stack.addArrangedSubview(nav);
    stack.addArrangedSubview(kit::caption("Whole number", 10));
    stack.addArrangedSubview(whole);

    stack.addArrangedSubview(kit::caption("Counting now from 0 to 100,000 over 2 s, easing in", 13));
    auto live = makeStyled<CountingLabel>(amount);
    live->setText("0");
    live->countForPortfolioAmount(0, 100000);
    stack.addArrangedSubview(live);
  });
}

} // namespace gallery
