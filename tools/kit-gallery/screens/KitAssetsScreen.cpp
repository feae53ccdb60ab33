#include "Dazizo/Assets/ZMUIKit.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

std::shared_ptr<ui::View> tile(const ui::Image& image, const std::string& name) {
  auto stack = ui::View::make<ui::StackView>();
  stack->setAxis(ui::LayoutAxis::vertical);
  stack->setAlignment(ui::StackView::Alignment::center);
  auto view = ui::View::make<ui::ImageView>(image);
  view->contentMode = ui::ContentMode::scaleAspectFit;
  view->widthAnchor().constraintEqualToConstant(24)->setActive(true);
  view->heightAnchor().constraintEqualToConstant(24)->setActive(true);
  view->setBackgroundColor(ui::Color::secondarySystemBackground());
  stack->addArrangedSubview(view);
  auto label = kit::caption(name, 5);
  label->setNumberOfLines(1);
  stack->addArrangedSubview(label);
  return stack;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitAssetsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.setSpacing(3);
    std::vector<std::shared_ptr<ui::View>> tiles;
#define DAZIZO_GALLERY_TILE(accessor, name) tiles.push_back(tile(dazizo::kit_image::accessor(), #accessor));
    DAZIZO_KIT_ASSETS(DAZIZO_GALLERY_TILE)
#undef DAZIZO_GALLERY_TILE
    tiles.push_back(tile(dazizo::kit_image::backwardsArrow(), "backwardsArrow"));
    tiles.push_back(tile(dazizo::kit_image::backwardsArrowWhite(), "backwardsArrowWhite"));
    constexpr std::size_t perRow = 9;
    for (std::size_t start = 0; start < tiles.size(); start += perRow) {
      std::vector<std::shared_ptr<ui::View>> line;
      for (std::size_t i = start; i < start + perRow; ++i) {
        line.push_back(i < tiles.size() ? tiles[i] : ui::View::make<ui::View>());
      }
      stack.addArrangedSubview(kit::row(line, 2));
    }
  });
}

} // namespace gallery
