#include "Dazizo/Cells/CustomTableViewCell.h"
#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/ScrollContainers/ZMConstraintReadyScrollView.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "Dazizo/Stacks/StackHelpers.h"
#include "Dazizo/TableHelpers/CellRegistration.h"
#include "Dazizo/TableHelpers/TableViewHelpers.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {
using namespace dazizo;

/// Three holdings, one row each, in the kit's cells.
class Holdings : public ui::TableViewDataSource {
public:
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(names_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& path) override {
    auto cell = table_ext::dequeueCell<CustomTableViewCell>(table, path);
    cell->textLabel()->setText(names_[static_cast<std::size_t>(path.row)]);
    cell->textLabel()->setTextColor(ui::Color::label());
    cell->textLabel()->setFont(ui::Font::namedOrFallback("Lato-Regular", 15));
    return cell;
  }

private:
  std::vector<std::string> names_{"NIFTYBEES · 10 shares", "TATASTEEL · 25 shares", "INFY · 4 shares"};
};

/// A card holding `content` with a margin.
std::shared_ptr<RoundedShadowView> cardWith(const std::shared_ptr<ui::View>& content, ui::Float margin = 12) {
  auto card = makeStyled<RoundedShadowView>();
  card->addSubview(content);
  view_ext::pinEdges(*content, *card, ui::EdgeInsets{margin, margin, margin, margin});
  return card;
}
} // namespace

std::shared_ptr<ui::ViewController> makeKitStacksScreen() {
  auto holdings = std::make_shared<Holdings>();
  return std::make_shared<StackScreen>([holdings](StackScreen& screen, ui::StackView& stack) {
    screen.view()->setBackgroundColor(Colors::mf(MFColors::backgroundColor).uiColor());
    stack.addArrangedSubview(kit::caption("Two columns of title over message", 13));
    auto titled = [](const std::string& text, bool title) {
      auto label = kit::caption(text, title ? 11 : 15);
      label->setTextColor(title ? ui::Color::secondaryLabel() : ui::Color::label());
      return label;
    };
    stack.addArrangedSubview(
        cardWith(stack_ext::getTwoColumnLayoutStackWithLabels(titled("Invested", true), titled("₹1,24,500.00", false),
                                                              titled("Current", true), titled("₹1,31,210.45", false))));

    stack.addArrangedSubview(kit::caption("A base stack filled in order", 13));
    auto chips = ui::View::make<BaseStackView>();
    stack_ext::makeHorizontal(*chips, stack_ext::Alignment::center, stack_ext::Distribution::fillEqually);
    chips->setSpacing(8);
    std::vector<std::shared_ptr<ui::View>> items;
    for (const char* text : {"1D", "1W", "1M", "1Y", "5Y"}) {
      auto chip = view_ext::getView<ui::View>(Colors::mf(MFColors::iceBlue), 28, std::nullopt);
      view_ext::roundCorners(*chip, 14);
      auto label = kit::caption(text, 12);
      label->setTextAlignment(ui::TextAlignment::center);
      chip->addSubview(label);
      view_ext::pinEdges(*label, *chip);
      items.push_back(chip);
    }
    stack_ext::addArrangedSubviewsInOrder(*chips, items);
    stack.addArrangedSubview(chips);

    stack.addArrangedSubview(kit::caption("A table that sizes itself to its rows, in a card", 13));
    auto table = ui::View::make<AutoSizingTableView>();
    table_ext::configureWith(
        *table, UITableViewConfigurator(44, std::nullopt, std::vector{TableCellType::of<CustomTableViewCell>()}));
    table->rowHeight = 44;
    table->setBackgroundColor(ui::Color::clear());
    view_ext::roundCorners(*table, 4); // the rows stay inside the card's corners
    table->setClipsToBounds(true);
    table->dataSource = holdings;
    table->reloadData();
    stack.addArrangedSubview(cardWith(table, 0));

    stack.addArrangedSubview(kit::caption("A self-sizing scroll container with its two colours", 13));
    auto scroll = ui::View::make<ZMConstraintReadyAutoSizingScrollView>(
        ScrollViewStyle{Colors::mf(MFColors::iceBlue), Colors::mf(MFColors::squash)});
    stack.addArrangedSubview(scroll);
    auto lines = ui::View::make<ui::StackView>();
    lines->setAxis(ui::LayoutAxis::vertical);
    lines->setSpacing(4);
    for (const char* text :
         {"Content laid out by constraints", "sets the content size,", "and the container follows it"}) {
      lines->addArrangedSubview(kit::caption(text, 12));
    }
    scroll->contentView()->addSubview(lines);
    view_ext::pinEdges(*lines, *scroll->contentView(), ui::EdgeInsets{8, 12, 8, 12});
  });
}

} // namespace gallery
