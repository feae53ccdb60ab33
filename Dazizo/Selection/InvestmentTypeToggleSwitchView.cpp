#include "Dazizo/Selection/InvestmentTypeToggleSwitchView.h"

#include "platform/uirx/Reactive.h"

#include <algorithm>
#include <cctype>

namespace dazizo {

namespace {

/// The capsule frame around the switch: half-height corners and a pale grey border at every layout.
class ToggleContainerView final : public ui::View {
public:
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    layer()->cornerRadius = bounds().size.height / 2;
    layer()->borderColor = Colors::mf(MFColors::paleGrey).uiColor();
    layer()->borderWidth = 1;
  }
};

LabelStyle caption(MFFont face, MFColors color) {
  return LabelStyle(Font::mf(face, ZMFontSizes::fontSize10), Colors::mf(color), Colors::mf(MFColors::white));
}

std::string upperCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

} // namespace

std::shared_ptr<InvestmentTypeToggleSwitchView> InvestmentTypeToggleSwitchView::make(std::vector<std::string> datasource) {
  auto view = std::make_shared<InvestmentTypeToggleSwitchView>(std::move(datasource));
  view->build();
  return view;
}

InvestmentTypeToggleSwitchView::InvestmentTypeToggleSwitchView(std::vector<std::string> datasource)
    : ui::View(ui::Rect{}), datasource_(std::move(datasource)),
      oneTimeInvestmentPlaceholderLabel_(makeStyled<ZMLabel>(caption(MFFont::muliSemiBold, MFColors::battleshipGrey))),
      monthlyInvestmentPlaceholderLabel_(makeStyled<ZMLabel>(caption(MFFont::muliRegular, MFColors::battleshipGrey))),
      segmentedControl_(InvestmentTypeSegmentedControl::make(datasource_)),
      containerView_(std::make_shared<ToggleContainerView>()) {}

void InvestmentTypeToggleSwitchView::build() {
  oneTimeInvestmentPlaceholderLabel_->setText("One Time Investment");
  oneTimeInvestmentPlaceholderLabel_->setTextAlignment(ui::TextAlignment::left);
  monthlyInvestmentPlaceholderLabel_->setText("Monthly Investment");
  monthlyInvestmentPlaceholderLabel_->setTextAlignment(ui::TextAlignment::right);
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
           containerView_, segmentedControl_, monthlyInvestmentPlaceholderLabel_, oneTimeInvestmentPlaceholderLabel_}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  addSubview(containerView_);
  containerView_->addSubview(segmentedControl_);
  addSubview(monthlyInvestmentPlaceholderLabel_);
  addSubview(oneTimeInvestmentPlaceholderLabel_);
  ui::LayoutConstraint::activate({
      containerView_->heightAnchor().constraintEqualToConstant(35),
      containerView_->centerXAnchor().constraint(centerXAnchor()),
      containerView_->centerYAnchor().constraint(centerYAnchor()),
      containerView_->topAnchor().constraint(topAnchor()),
      segmentedControl_->topAnchor().constraint(containerView_->topAnchor(), 4),
      segmentedControl_->leadingAnchor().constraint(containerView_->leadingAnchor(), 4),
      segmentedControl_->bottomAnchor().constraint(containerView_->bottomAnchor(), -4),
      segmentedControl_->trailingAnchor().constraint(containerView_->trailingAnchor(), -4),
      monthlyInvestmentPlaceholderLabel_->centerYAnchor().constraint(containerView_->centerYAnchor()),
      monthlyInvestmentPlaceholderLabel_->leadingAnchor().constraint(leadingAnchor(), 10),
      monthlyInvestmentPlaceholderLabel_->trailingAnchor().constraint(containerView_->leadingAnchor(), -15),
      oneTimeInvestmentPlaceholderLabel_->centerYAnchor().constraint(containerView_->centerYAnchor()),
      oneTimeInvestmentPlaceholderLabel_->trailingAnchor().constraint(trailingAnchor(), -10),
      oneTimeInvestmentPlaceholderLabel_->leadingAnchor().constraint(containerView_->trailingAnchor(), 15),
  });
}

void InvestmentTypeToggleSwitchView::select(int segmentIndex) {
  segmentedControl_->setSelectedSegmentIndex(segmentIndex);
  segmentedControl_->sendActions(ui::ControlEvents::valueChanged);
}

void InvestmentTypeToggleSwitchView::disable(int segmentIndex) {
  segmentedControl_->setEnabled(false, segmentIndex);
}

void InvestmentTypeToggleSwitchView::emphasise(int index) {
  const auto& emphasised = index == 0 ? monthlyInvestmentPlaceholderLabel_ : oneTimeInvestmentPlaceholderLabel_;
  const auto& plain = index == 0 ? oneTimeInvestmentPlaceholderLabel_ : monthlyInvestmentPlaceholderLabel_;
  emphasised->setFont(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize10).uiFont());
  emphasised->setTextColor(Colors::mf(MFColors::dark).uiColor());
  plain->setFont(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10).uiFont());
  plain->setTextColor(Colors::mf(MFColors::battleshipGrey).uiColor());
}

rx::Driver<std::string> InvestmentTypeToggleSwitchView::selectedInvestmentType() {
  std::weak_ptr<InvestmentTypeToggleSwitchView> weak =
      std::static_pointer_cast<InvestmentTypeToggleSwitchView>(shared_from_this());
  return rxui::selectedSegmentIndex(segmentedControl_)
      .asDriver()
      .do_([weak](const int& index) {
        if (auto self = weak.lock()) {
          self->emphasise(index);
        }
      })
      .map([weak](const int& index) {
        auto self = weak.lock();
        if (!self || index < 0 || index >= static_cast<int>(self->datasource_.size())) {
          return std::string();
        }
        return upperCased(self->datasource_[static_cast<std::size_t>(index)]);
      });
}

} // namespace dazizo
