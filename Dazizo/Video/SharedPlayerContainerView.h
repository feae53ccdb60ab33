// The rounded, shadowed card a video player sits in. It stamps itself (when made for a position) and every
// untagged subview added to it with the container's view tag, which the floating window's hit test reads.
#pragma once

#include "Dazizo/Controllers/ViewTags.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"

namespace dazizo {

class SharedPlayerContainerView : public RoundedShadowView {
public:
  /// Tagged with the container's tag.
  explicit SharedPlayerContainerView(StyledCreation creation, CellPosition type = CellPosition::normal);
  /// Untagged itself; its untagged subviews are still stamped.
  SharedPlayerContainerView(StyledCreation creation, const UIViewStyleable& style);

  static int tagIdentifier() { return view_tags::rawValue(ViewTags::sharedPlayerContainerView); }

  /// A subview that arrives with tag 0 takes the container's tag; one with a tag keeps it.
  void didAddSubview(ui::View* subview) override;
};

static_assert(TagIdentifiable<SharedPlayerContainerView>);

} // namespace dazizo
