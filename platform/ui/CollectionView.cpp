#include "platform/ui/CollectionView.h"

#include "platform/ui/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

void reportLayoutProblem(const std::string& message);

// ---- reusable views and cells ----

namespace {

/// Puts a cell or supplementary view where its attributes say: size and centre (so a transform turns or scales it
/// about its centre), the 3-D transform, transparency, and the z index as its layer's z position.
void placeFromAttributes(CollectionReusableView& view, const CollectionViewLayoutAttributes& a) {
  view.setBounds(Rect(view.bounds().origin, a.size()));
  view.setCenter(a.center());
  if (!(view.layer()->transform() == a.transform3D)) {
    view.layer()->setTransform(a.transform3D);
  }
  view.setAlpha(a.alpha);
  view.layer()->zPosition = static_cast<Float>(a.zIndex);
}

} // namespace

CollectionViewLayoutAttributes
CollectionReusableView::preferredLayoutAttributesFitting(const CollectionViewLayoutAttributes& a) {
  CollectionViewLayoutAttributes out = a;
  const Size s =
      systemLayoutSizeFitting(a.size(), layout_priority::fittingSizeLevel, layout_priority::fittingSizeLevel);
  out.frame.size = s;
  return out;
}

CollectionViewCell::CollectionViewCell() : contentView_(std::make_shared<View>()) {}

void CollectionViewCell::attachContent() {
  if (!weak_from_this().expired() && contentView_->superviewPointer() != this) {
    insertSubview(contentView_, backgroundView ? 1 : 0);
  }
}

void CollectionViewCell::didMoveToSuperview() {
  attachContent();
}

void CollectionViewCell::prepareForReuse() {
  selected_ = false;
  highlighted_ = false;
}

Size CollectionViewCell::systemLayoutSizeFitting(Size targetSize, LayoutPriority horizontalFittingPriority,
                                                 LayoutPriority verticalFittingPriority) {
  attachContent();
  bool constrained = false;
  for (const auto& s : contentView_->subviews()) {
    constrained = constrained || !s->translatesAutoresizingMaskIntoConstraints();
  }
  if (!constrained) {
    return targetSize; // nothing inside sizes the cell: it keeps the size it is offered
  }
  contentView_->setFrame(Rect(Point{}, targetSize));
  return contentView_->systemLayoutSizeFitting(targetSize, horizontalFittingPriority, verticalFittingPriority);
}

CollectionViewLayoutAttributes
CollectionViewCell::preferredLayoutAttributesFitting(const CollectionViewLayoutAttributes& a) {
  CollectionViewLayoutAttributes out = a;
  const Size s = systemLayoutSizeFitting(a.size(), layout_priority::fittingSizeLevel, layout_priority::fittingSizeLevel);
  out.frame.size = {std::ceil(s.width * 3 - 1e-6) / 3, std::ceil(s.height * 3 - 1e-6) / 3};
  return out;
}

void CollectionViewCell::layoutSubviews() {
  CollectionReusableView::layoutSubviews();
  attachContent();
  contentView_->setFrame(bounds());
  if (backgroundView) {
    backgroundView->setFrame(bounds());
  }
}

// ---- layout base ----

std::vector<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForElements(const Rect&) const {
  return {};
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForItem(const IndexPath&) const {
  return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewLayout::layoutAttributesForSupplementaryView(const std::string&, const IndexPath&) const {
  return std::nullopt;
}

bool CollectionViewLayout::shouldInvalidateLayout(const Rect&) const {
  return false;
}

void CollectionViewLayout::invalidateLayout() {
  valid_ = false;
  if (collectionView_) {
    collectionView_->setNeedsLayout();
  }
}

// ---- flow layout ----

void CollectionViewFlowLayout::invalidateLayout() {
  measured_.clear();
  CollectionViewLayout::invalidateLayout();
}

bool CollectionViewFlowLayout::shouldInvalidateLayout(const Rect& newBounds) const {
  CollectionView* cv = collectionView();
  return cv && newBounds.size != cv->bounds().size;
}

void CollectionViewFlowLayout::prepare() {
  items_.clear();
  supplementary_.clear();
  itemIndex_.clear();
  contentSize_ = {};
  CollectionView* cv = collectionView();
  if (!cv) {
    return;
  }
  auto d = cv->collectionDelegate().lock();
  const bool vertical = scrollDirection == CollectionViewScrollDirection::vertical;
  const Size box = cv->bounds().size;
  const Float cross = vertical ? box.width : box.height;
  // Along: the scrolling axis; across: the other one. make() turns (along, across) rectangles into frames.
  auto make = [&](Float along, Float across, Float alongSize, Float acrossSize) {
    return vertical ? Rect(across, along, acrossSize, alongSize) : Rect(along, across, alongSize, acrossSize);
  };
  Float pos = 0;
  const int sections = cv->numberOfSections();
  for (int s = 0; s < sections; ++s) {
    const EdgeInsets inset = (d ? d->insetForSection(*cv, s) : std::nullopt).value_or(sectionInset);
    const Float lineSpacing = (d ? d->minimumLineSpacing(*cv, s) : std::nullopt).value_or(minimumLineSpacing);
    const Float interSpacing =
        (d ? d->minimumInteritemSpacing(*cv, s) : std::nullopt).value_or(minimumInteritemSpacing);
    const Size header = (d ? d->referenceSizeForHeader(*cv, s) : std::nullopt).value_or(headerReferenceSize);
    const Float headerExtent = vertical ? header.height : header.width;
    if (headerExtent > 0) {
      CollectionViewLayoutAttributes a;
      a.indexPath = {0, s};
      a.representedElementCategory = CollectionElementCategory::supplementaryView;
      a.representedElementKind = collection_element_kind::sectionHeader;
      a.frame = make(pos, 0, headerExtent, cross);
      supplementary_.push_back(a);
      pos += headerExtent;
    }
    pos += vertical ? inset.top : inset.left;
    const Float start = vertical ? inset.left : inset.top;
    const Float avail = std::max<Float>(0, cross - start - (vertical ? inset.right : inset.bottom));
    const int n = cv->numberOfItems(s);
    std::vector<Size> sizes;
    for (int i = 0; i < n; ++i) {
      const IndexPath p{i, s};
      std::optional<Size> size = d ? d->sizeForItem(*cv, p) : std::nullopt;
      if (!size && estimatedItemSize != Size{}) {
        if (auto it = measured_.find(p); it != measured_.end()) {
          size = it->second;
        } else {
          CollectionViewLayoutAttributes estimate;
          estimate.indexPath = p;
          estimate.frame.size = estimatedItemSize == automaticSize ? itemSize : estimatedItemSize;
          size = measured_[p] = cv->measureItem(p, estimate);
        }
      }
      sizes.push_back(size.value_or(itemSize));
    }
    // Fill lines greedily (at least one item each).
    std::size_t i = 0;
    bool firstLine = true;
    while (i < sizes.size()) {
      std::size_t j = i;
      Float used = 0;
      while (j < sizes.size()) {
        const Float w = vertical ? sizes[j].width : sizes[j].height;
        const Float next = used + (j > i ? interSpacing : 0) + w;
        if (j > i && next > avail + 1e-9) {
          break;
        }
        used = next;
        ++j;
      }
      const bool last = j == sizes.size();
      const std::size_t count = j - i;
      Float sum = 0;
      Float lineExtent = 0;
      for (std::size_t k = i; k < j; ++k) {
        sum += vertical ? sizes[k].width : sizes[k].height;
        lineExtent = std::max(lineExtent, vertical ? sizes[k].height : sizes[k].width);
      }
      if (!firstLine) {
        pos += lineSpacing;
      }
      firstLine = false;
      Float spacing = interSpacing;
      Float across = start;
      // A lone item is centred across its line, even on the last line.
      if (count == 1) {
        across = start + (avail - sum) / 2;
      } else if (!last) {
        spacing = (avail - sum) / static_cast<Float>(count - 1);
      }
      for (std::size_t k = i; k < j; ++k) {
        const Float w = vertical ? sizes[k].width : sizes[k].height;
        const Float h = vertical ? sizes[k].height : sizes[k].width;
        CollectionViewLayoutAttributes a;
        a.indexPath = {static_cast<int>(k), s};
        a.frame = make(pos + (lineExtent - h) / 2, across, h, w);
        itemIndex_[a.indexPath] = items_.size();
        items_.push_back(a);
        across += w + spacing;
      }
      pos += lineExtent;
      i = j;
    }
    pos += vertical ? inset.bottom : inset.right;
    const Size footer = (d ? d->referenceSizeForFooter(*cv, s) : std::nullopt).value_or(footerReferenceSize);
    const Float footerExtent = vertical ? footer.height : footer.width;
    if (footerExtent > 0) {
      CollectionViewLayoutAttributes a;
      a.indexPath = {0, s};
      a.representedElementCategory = CollectionElementCategory::supplementaryView;
      a.representedElementKind = collection_element_kind::sectionFooter;
      a.frame = make(pos, 0, footerExtent, cross);
      supplementary_.push_back(a);
      pos += footerExtent;
    }
  }
  contentSize_ = vertical ? Size{cross, pos} : Size{pos, cross};
}

std::vector<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForElements(const Rect& rect) const {
  std::vector<CollectionViewLayoutAttributes> out;
  for (const auto& v : {&supplementary_, &items_}) {
    for (const auto& a : *v) {
      if (a.frame.intersects(rect)) {
        out.push_back(a);
      }
    }
  }
  return out;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForItem(const IndexPath& p) const {
  const auto it = itemIndex_.find(p);
  if (it == itemIndex_.end()) {
    return std::nullopt;
  }
  return items_[it->second];
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForSupplementaryView(const std::string& kind, const IndexPath& p) const {
  for (const auto& a : supplementary_) {
    if (a.representedElementKind == kind && a.indexPath.section == p.section) {
      return a;
    }
  }
  return std::nullopt;
}

// ---- collection view ----

CollectionView::CollectionView(std::shared_ptr<CollectionViewLayout> layout)
    : CollectionView(Rect::zero(), std::move(layout)) {}

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {
  if (!layout_) {
    layout_ = std::make_shared<CollectionViewFlowLayout>();
  }
  layout_->collectionView_ = this;
}

CollectionView::~CollectionView() {
  if (layout_ && layout_->collectionView_ == this) {
    layout_->collectionView_ = nullptr;
  }
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
  if (!layout) {
    return;
  }
  if (layout_ && layout_->collectionView_ == this) {
    layout_->collectionView_ = nullptr;
  }
  layout_ = std::move(layout);
  layout_->collectionView_ = this;
  layout_->invalidateLayout();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& d) {
  collectionDelegate_ = d;
  delegate = d;
}

void CollectionView::registerCell(const std::string& id, CellFactory factory) {
  cellFactories_[id] = std::move(factory);
}

void CollectionView::registerNib(const Nib& nib, const std::string& reuseIdentifier) {
  registerCell(reuseIdentifier, [nib]() -> std::shared_ptr<CollectionViewCell> {
    auto cell = std::dynamic_pointer_cast<CollectionViewCell>(nib.instantiate());
    if (!cell) {
      reportLayoutProblem("the interface file '" + nib.name() + "' holds no collection cell");
    }
    return cell;
  });
}

void CollectionView::registerSupplementaryView(const std::string& kind, const std::string& id,
                                               SupplementaryFactory factory) {
  supplementaryFactories_[kind + "\n" + id] = std::move(factory);
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& id,
                                                                        const IndexPath& indexPath) {
  std::shared_ptr<CollectionViewCell> cell;
  if (auto& queue = cellPool_[id]; !queue.empty()) {
    cell = queue.back();
    queue.pop_back();
    cell->prepareForReuse();
  } else if (const auto f = cellFactories_.find(id); f != cellFactories_.end()) {
    cell = f->second();
    if (cell) {
      cell->reuseIdentifier_ = id;
    }
  } else {
    reportLayoutProblem("no cell class registered for the reuse identifier '" + id + "'");
    return nullptr;
  }
  // As on the phone, the cell comes with its place, so the data source configures it knowing its size.
  if (cell && layout_ && layout_->isValid()) {
    if (const auto a = layout_->layoutAttributesForItem(indexPath)) {
      placeFromAttributes(*cell, *a);
      cell->apply(*a);
    }
  }
  return cell;
}

std::shared_ptr<CollectionReusableView>
CollectionView::dequeueReusableSupplementaryView(const std::string& kind, const std::string& id, const IndexPath&) {
  const std::string key = kind + "\n" + id;
  auto& queue = supplementaryPool_[key];
  if (!queue.empty()) {
    auto view = queue.back();
    queue.pop_back();
    view->prepareForReuse();
    return view;
  }
  const auto f = supplementaryFactories_.find(key);
  if (f == supplementaryFactories_.end()) {
    reportLayoutProblem("no supplementary view registered for '" + kind + "' / '" + id + "'");
    return nullptr;
  }
  auto view = f->second();
  view->reuseIdentifier_ = key;
  return view;
}

void CollectionView::enqueueCell(const std::shared_ptr<CollectionViewCell>& cell) {
  cell->removeFromSuperview();
  auto& queue = cellPool_[cell->reuseIdentifier()];
  if (std::find(queue.begin(), queue.end(), cell) == queue.end()) {
    queue.push_back(cell);
  }
}

void CollectionView::enqueueSupplementary(const std::shared_ptr<CollectionReusableView>& view) {
  view->removeFromSuperview();
  auto& queue = supplementaryPool_[view->reuseIdentifier()];
  if (std::find(queue.begin(), queue.end(), view) == queue.end()) {
    queue.push_back(view);
  }
}

int CollectionView::numberOfSections() {
  if (!countsLoaded_) {
    counts_.clear();
    auto ds = dataSource.lock();
    const int n = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
    for (int s = 0; s < n; ++s) {
      counts_.push_back(std::max(0, ds->numberOfItems(*this, s)));
    }
    countsLoaded_ = true;
  }
  return static_cast<int>(counts_.size());
}

int CollectionView::numberOfItems(int section) {
  if (section < 0 || section >= numberOfSections()) {
    return 0;
  }
  return counts_[static_cast<std::size_t>(section)];
}

std::shared_ptr<CollectionViewCell> CollectionView::makeCell(const IndexPath& p) {
  auto ds = dataSource.lock();
  auto cell = ds ? ds->cellForItem(*this, p) : nullptr;
  return cell ? cell : std::make_shared<CollectionViewCell>();
}

Size CollectionView::measureItem(const IndexPath& p, const CollectionViewLayoutAttributes& estimate) {
  std::shared_ptr<CollectionViewCell> cell;
  if (auto it = visible_.find(p); it != visible_.end()) {
    cell = it->second;
  } else {
    cell = makeCell(p);
  }
  const Size s = cell->preferredLayoutAttributesFitting(estimate).size();
  if (!visible_.contains(p) || visible_[p] != cell) {
    enqueueCell(cell);
  }
  return s;
}

void CollectionView::ensureLayout() {
  if (!layout_->isValid()) {
    layout_->collectionView_ = this;
    layout_->prepare();
    layout_->valid_ = true;
  }
}

void CollectionView::setBounds(const Rect& b) {
  if (b != bounds() && layout_ && layout_->isValid() && layout_->shouldInvalidateLayout(b)) {
    ScrollView::setBounds(b);
    layout_->invalidateLayout();
    return;
  }
  ScrollView::setBounds(b);
}

void CollectionView::reloadData() {
  for (auto& [p, cell] : std::map(visible_)) {
    enqueueCell(cell);
  }
  for (auto& [k, v] : std::map(visibleSupplementary_)) {
    enqueueSupplementary(v);
  }
  visible_.clear();
  visibleSupplementary_.clear();
  selected_.clear();
  countsLoaded_ = false;
  layout_->invalidateLayout();
  setNeedsLayout();
}

void CollectionView::layoutSubviews() {
  ScrollView::layoutSubviews();
  ensureLayout();
  setContentSize(layout_->collectionViewContentSize());
  auto d = collectionDelegate_.lock();
  auto ds = dataSource.lock();
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> next;
  std::map<std::pair<std::string, IndexPath>, std::shared_ptr<CollectionReusableView>> nextSupplementary;
  for (const auto& a : layout_->layoutAttributesForElements(bounds())) {
    if (a.isHidden) {
      continue;
    }
    if (a.representedElementCategory == CollectionElementCategory::cell) {
      std::shared_ptr<CollectionViewCell> cell;
      bool fresh = false;
      if (auto it = visible_.find(a.indexPath); it != visible_.end()) {
        cell = it->second;
      } else {
        cell = makeCell(a.indexPath);
        fresh = true;
      }
      placeFromAttributes(*cell, a);
      cell->apply(a);
      // Only a change of selection reaches the cell: a layout pass never restyles it.
      if (const bool selected = selected_.contains(a.indexPath); cell->isSelected() != selected) {
        cell->setSelected(selected);
      }
      if (fresh || cell->superviewPointer() != this) {
        insertSubview(cell, 0);
        if (d) {
          d->willDisplay(*this, *cell, a.indexPath);
        }
      }
      next[a.indexPath] = cell;
    } else {
      const auto key = std::make_pair(a.representedElementKind, a.indexPath);
      std::shared_ptr<CollectionReusableView> view;
      if (auto it = visibleSupplementary_.find(key); it != visibleSupplementary_.end()) {
        view = it->second;
      } else if (ds) {
        view = ds->viewForSupplementaryElement(*this, a.representedElementKind, a.indexPath);
      }
      if (!view) {
        continue;
      }
      placeFromAttributes(*view, a);
      view->apply(a);
      if (view->superviewPointer() != this) {
        addSubview(view);
      }
      nextSupplementary[key] = view;
    }
  }
  for (auto& [p, cell] : visible_) {
    if (const auto it = next.find(p); it == next.end() || it->second != cell) {
      if (d) {
        d->didEndDisplaying(*this, *cell, p);
      }
      enqueueCell(cell);
    }
  }
  for (auto& [k, v] : visibleSupplementary_) {
    if (const auto it = nextSupplementary.find(k); it == nextSupplementary.end() || it->second != v) {
      enqueueSupplementary(v);
    }
  }
  visible_ = std::move(next);
  visibleSupplementary_ = std::move(nextSupplementary);
  for (auto& [p, cell] : visible_) {
    cell->layoutIfNeeded();
  }
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         const std::function<void(bool)>& completion) {
  if (updates) {
    updates();
  }
  // Items keep no identity across updates here: the visible cells are asked for again.
  for (auto& [p, cell] : std::map(visible_)) {
    enqueueCell(cell);
  }
  visible_.clear();
  countsLoaded_ = false;
  layout_->invalidateLayout();
  layoutIfNeeded();
  if (completion) {
    completion(true);
  }
}

void CollectionView::reloadItems(const std::vector<IndexPath>& paths) {
  performBatchUpdates([&] {
    for (const auto& p : paths) {
      if (auto it = visible_.find(p); it != visible_.end()) {
        enqueueCell(it->second);
        visible_.erase(it);
      }
    }
  });
}

void CollectionView::insertItems(const std::vector<IndexPath>& paths) {
  std::vector<IndexPath> sorted = paths;
  std::sort(sorted.begin(), sorted.end());
  std::set<IndexPath> next;
  for (IndexPath p : selected_) {
    for (const auto& i : sorted) {
      if (i.section == p.section && i.row <= p.row) {
        ++p.row;
      }
    }
    next.insert(p);
  }
  selected_ = std::move(next);
  performBatchUpdates({});
}

void CollectionView::deleteItems(const std::vector<IndexPath>& paths) {
  std::set<IndexPath> next;
  for (IndexPath p : selected_) {
    if (std::find(paths.begin(), paths.end(), p) != paths.end()) {
      continue;
    }
    int shift = 0;
    for (const auto& d : paths) {
      if (d.section == p.section && d.row < p.row) {
        ++shift;
      }
    }
    p.row -= shift;
    next.insert(p);
  }
  selected_ = std::move(next);
  performBatchUpdates({});
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath& p) const {
  const auto it = visible_.find(p);
  return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
  std::vector<std::shared_ptr<CollectionViewCell>> out;
  for (const auto& [p, c] : visible_) {
    out.push_back(c);
  }
  return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
  std::vector<IndexPath> out;
  for (const auto& [p, c] : visible_) {
    out.push_back(p);
  }
  return out;
}

std::optional<IndexPath> CollectionView::indexPath(const CollectionViewCell& cell) const {
  for (const auto& [p, c] : visible_) {
    if (c.get() == &cell) {
      return p;
    }
  }
  return std::nullopt;
}

std::optional<IndexPath> CollectionView::indexPathForItem(Point point) {
  ensureLayout();
  for (const auto& a : layout_->layoutAttributesForElements(Rect(point, {1, 1}))) {
    if (a.representedElementCategory == CollectionElementCategory::cell && a.frame.contains(point)) {
      return a.indexPath;
    }
  }
  return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(const IndexPath& p) {
  ensureLayout();
  return layout_->layoutAttributesForItem(p);
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryView(const std::string& kind,
                                                                          const IndexPath& p) const {
  const auto it = visibleSupplementary_.find({kind, p});
  return it == visibleSupplementary_.end() ? nullptr : it->second;
}

void CollectionView::scrollToItem(const IndexPath& p, CollectionViewScrollPosition position, bool animated) {
  const auto a = layoutAttributesForItem(p);
  if (!a) {
    return;
  }
  const Rect r = a->frame;
  const Size b = bounds().size;
  Point target = contentOffset();
  switch (position) {
  case CollectionViewScrollPosition::top:
    target.y = r.minY();
    break;
  case CollectionViewScrollPosition::centeredVertically:
    target.y = r.midY() - b.height / 2;
    break;
  case CollectionViewScrollPosition::bottom:
    target.y = r.maxY() - b.height;
    break;
  case CollectionViewScrollPosition::left:
    target.x = r.minX();
    break;
  case CollectionViewScrollPosition::centeredHorizontally:
    target.x = r.midX() - b.width / 2;
    break;
  case CollectionViewScrollPosition::right:
    target.x = r.maxX() - b.width;
    break;
  case CollectionViewScrollPosition::none:
    scrollRectToVisible(r, animated);
    return;
  }
  setContentSize(layout_->collectionViewContentSize());
  const Point lo = minimumContentOffset();
  const Point hi = maximumContentOffset();
  target = {std::clamp(target.x, lo.x, hi.x), std::clamp(target.y, lo.y, hi.y)};
  setContentOffset(target, animated);
  layoutIfNeeded();
}

void CollectionView::selectItem(std::optional<IndexPath> p, bool animated, CollectionViewScrollPosition position) {
  if (!allowsMultipleSelection || !p) {
    for (const auto& old : std::set(selected_)) {
      deselectItem(old, animated);
    }
  }
  if (!p) {
    return;
  }
  selected_.insert(*p);
  if (auto cell = cellForItem(*p)) {
    cell->setSelected(true);
  }
  if (position != CollectionViewScrollPosition::none) {
    scrollToItem(*p, position, animated);
  }
}

void CollectionView::deselectItem(const IndexPath& p, bool) {
  if (selected_.erase(p) > 0) {
    if (auto cell = cellForItem(p)) {
      cell->setSelected(false);
    }
  }
}

void CollectionView::simulateSelectItem(const IndexPath& p) {
  if (!allowsSelection || p.section < 0 || p.section >= numberOfSections() || p.row < 0 ||
      p.row >= numberOfItems(p.section)) {
    return;
  }
  auto d = collectionDelegate_.lock();
  if (d && !d->shouldSelectItem(*this, p)) {
    return;
  }
  if (allowsMultipleSelection && selected_.contains(p)) {
    deselectItem(p, false);
    if (d) {
      d->didDeselectItem(*this, p);
    }
    return;
  }
  if (!allowsMultipleSelection) {
    for (const auto& old : std::set(selected_)) {
      if (old != p) {
        deselectItem(old, false);
        if (d) {
          d->didDeselectItem(*this, old);
        }
      }
    }
  }
  selected_.insert(p);
  if (auto cell = cellForItem(p)) {
    cell->setSelected(true);
  }
  if (d) {
    d->didSelectItem(*this, p);
  }
}

void CollectionView::touchesEnded(const TouchSet& touches) {
  if (touches.empty() || isDragging()) {
    return;
  }
  if (auto p = indexPathForItem(touches.front()->location(this))) {
    simulateSelectItem(*p);
  }
}

} // namespace ui
