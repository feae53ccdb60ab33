#include "tools/kit-gallery/Gallery.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <cctype>

namespace gallery {

namespace {

/// The table's rows are the screens; a selected row pushes its screen.
class ListScreen : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
  explicit ListScreen(std::vector<Screen> screens) : screens_(std::move(screens)) { setTitle("Components"); }

  void loadView() override {
    // The table starts below the status bar (the navigation bar is hidden).
    auto root = ui::View::make(ui::Rect(0, 0, 375, 812));
    root->setBackgroundColor(ui::Color::systemBackground());
    table_ = ui::View::make<ui::TableView>(ui::Rect(0, 0, 375, 812), ui::TableViewStyle::plain);
    table_->registerCellClass<ui::TableViewCell>("screen");
    table_->rowHeight = 48;
    auto header = ui::View::make(ui::Rect(0, 0, 375, 64));
    auto title = makeTitleLabel(this->title());
    title->setFrame(ui::Rect(20, 16, 335, 40));
    header->addSubview(title);
    table_->setTableHeaderView(header);
    table_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(table_);
    ui::LayoutConstraint::activate({
        table_->topAnchor().constraint(root->safeAreaLayoutGuide()->topAnchor()),
        table_->leadingAnchor().constraint(root->leadingAnchor()),
        table_->trailingAnchor().constraint(root->trailingAnchor()),
        table_->bottomAnchor().constraint(root->bottomAnchor()),
    });
    setView(root);
  }

  void viewDidLoad() override {
    auto self = std::static_pointer_cast<ListScreen>(shared_from_this());
    table_->dataSource = std::static_pointer_cast<ui::TableViewDataSource>(self);
    table_->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  }

  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(screens_.size()); }

  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& path) override {
    auto cell = table.dequeueReusableCell("screen", path);
    const Screen& screen = screens_.at(static_cast<std::size_t>(path.row));
    cell->textLabel()->setText(screen.name);
    cell->accessoryType = ui::TableViewCellAccessoryType::disclosureIndicator;
    cell->isAccessibilityElement = true;
    cell->accessibilityLabel = screen.name;
    return cell;
  }

  void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override {
    table.deselectRow(path, true);
    const Screen& screen = screens_.at(static_cast<std::size_t>(path.row));
    auto controller = screen.make();
    controller->setTitle(screen.name);
    if (auto nav = navigationController()) {
      nav->pushViewController(controller, true);
    }
  }

private:
  std::vector<Screen> screens_;
  std::shared_ptr<ui::TableView> table_;
};

} // namespace

std::shared_ptr<ui::ViewController> makeListScreen(const Registry& registry) {
  return std::make_shared<ListScreen>(registry.screens());
}

std::shared_ptr<ui::ViewController> makeRootController(const Registry& registry) {
  auto nav = std::make_shared<ui::NavigationController>(makeListScreen(registry));
  nav->setNavigationBarHidden(true, false); // the screens draw their own headers
  return nav;
}

std::string slug(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!out.empty() && out.back() != '-') {
      out += '-';
    }
  }
  while (!out.empty() && out.back() == '-') {
    out.pop_back();
  }
  return out;
}

} // namespace gallery
