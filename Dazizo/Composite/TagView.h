// A small tag chip: a short text in a thin grey rounded frame that reports a tap with the tag it shows.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "platform/ui/GestureRecognizer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dazizo {

/// A tag: the text on the chip and the link reported with a tap.
struct Tag {
  std::string name;
  std::optional<std::string> deeplink;
  bool operator==(const Tag&) const = default;
};

class TagView : public ZMView {
public:
  /// A chip showing `tagData`, with `style` applied to its frame and text. Make it with
  /// `makeStyled<TagView>(tagData, style)`.
  TagView(StyledCreation creation, const Tag& tagData, const UIViewStyleable& style);
  /// An empty chip whose own background takes `style`; it ignores taps until configured.
  TagView(StyledCreation creation, const UIViewStyleable& style);
  void commonInit();

  /// The style's background on the frame and behind the text.
  void applyStyle(const UIViewStyleable& style) override;
  void configure(const Tag& tagData);
  /// Called with the shown tag on a tap of the frame.
  std::function<void(const Tag&)> didTapOnView;

  /// The frame's border (1 point, cool grey) and its 3-point corners, set as it is drawn.
  void draw(const ui::Rect& rect, ui::GraphicsContext& context) override;

  const std::shared_ptr<ZMView>& containerView() const { return containerView_; }
  const std::shared_ptr<ZMLabel>& tagLabel() const { return tagLabel_; }

private:
  void build();
  void handleTap();

  std::shared_ptr<ZMView> containerView_;
  std::shared_ptr<ZMLabel> tagLabel_;
  std::optional<Tag> tagData_;
  UIViewStyle style_;
  bool appliesStyle_ = false;
};

} // namespace dazizo
