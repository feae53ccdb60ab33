// Collection views with a subclassable layout and the flow layout: items and supplementary views in sections,
// reusable cells (self-sized each on its own), selection and updates applied at once.
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/Nib.h"
#include "platform/ui/ScrollView.h"

#include <functional>
#include <map>
#include <set>

namespace ui {

class CollectionView;

enum class CollectionElementCategory { cell, supplementaryView };
enum class CollectionViewScrollDirection { vertical, horizontal };
enum class CollectionViewScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };

namespace collection_element_kind {
inline const std::string sectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string sectionFooter = "UICollectionElementKindSectionFooter";
} // namespace collection_element_kind

struct CollectionViewLayoutAttributes {
  IndexPath indexPath;
  CollectionElementCategory representedElementCategory = CollectionElementCategory::cell;
  /// The kind of a supplementary view (empty for cells).
  std::string representedElementKind;
  Rect frame;
  Transform3D transform3D;
  Float alpha = 1;
  int zIndex = 0;
  bool isHidden = false;

  Point center() const { return {frame.midX(), frame.midY()}; }
  void setCenter(Point c) { frame.origin = {c.x - frame.width() / 2, c.y - frame.height() / 2}; }
  Size size() const { return frame.size; }
  void setSize(Size s) {
    const Point c = center();
    frame.size = s;
    setCenter(c);
  }
};

/// A reusable view of a collection: cells and supplementary views.
class CollectionReusableView : public View {
public:
  CollectionReusableView() = default;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  virtual void prepareForReuse() {}
  /// The attributes the view wants; by default the estimate's size replaced by what the view's constraints give.
  virtual CollectionViewLayoutAttributes preferredLayoutAttributesFitting(const CollectionViewLayoutAttributes& a);
  virtual void apply(const CollectionViewLayoutAttributes& /*attributes*/) {}
  bool isLayoutRoot() const override { return true; }

private:
  friend class CollectionView;
  std::string reuseIdentifier_;
};

class CollectionViewCell : public CollectionReusableView {
public:
  CollectionViewCell();
  const std::shared_ptr<View>& contentView() const { return contentView_; }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  std::shared_ptr<View> backgroundView;
  std::shared_ptr<View> selectedBackgroundView;

  void prepareForReuse() override;
  /// The content view's constraints solved near the target (the target itself when nothing inside is
  /// constrained); subclasses may answer their own size.
  Size systemLayoutSizeFitting(Size targetSize,
                               LayoutPriority horizontalFittingPriority = layout_priority::fittingSizeLevel,
                               LayoutPriority verticalFittingPriority = layout_priority::fittingSizeLevel) override;
  /// The estimate's size replaced by `systemLayoutSizeFitting`, rounded up to the screen's pixels.
  CollectionViewLayoutAttributes preferredLayoutAttributesFitting(const CollectionViewLayoutAttributes& a) override;
  void layoutSubviews() override;
  void didMoveToSuperview() override;
  void attachContent();

private:
  std::shared_ptr<View> contentView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

class CollectionViewLayout {
public:
  virtual ~CollectionViewLayout() = default;
  CollectionView* collectionView() const { return collectionView_; }

  /// Computes the layout; called before attributes are asked for after an invalidation.
  virtual void prepare() {}
  virtual Size collectionViewContentSize() const { return {}; }
  virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const Rect& rect) const;
  virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const;
  virtual std::optional<CollectionViewLayoutAttributes>
  layoutAttributesForSupplementaryView(const std::string& kind, const IndexPath& indexPath) const;
  /// Whether a change of the visible rectangle (scrolling or resizing) needs a new layout.
  virtual bool shouldInvalidateLayout(const Rect& newBounds) const;
  virtual void invalidateLayout();
  bool isValid() const { return valid_; }

private:
  friend class CollectionView;
  CollectionView* collectionView_ = nullptr;
  bool valid_ = false;
};

class CollectionViewDataSource {
public:
  virtual ~CollectionViewDataSource() = default;
  virtual int numberOfSections(CollectionView& /*collectionView*/) { return 1; }
  virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
  virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& collectionView,
                                                          const IndexPath& indexPath) = 0;
  virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView& /*collectionView*/,
                                                                              const std::string& /*kind*/,
                                                                              const IndexPath& /*indexPath*/) {
    return nullptr;
  }
};

/// The collection delegate, with the flow layout's optional answers (none: the layout's own setting).
class CollectionViewDelegate : public ScrollViewDelegate {
public:
  virtual bool shouldSelectItem(CollectionView& /*collectionView*/, const IndexPath& /*indexPath*/) { return true; }
  virtual void didSelectItem(CollectionView& /*collectionView*/, const IndexPath& /*indexPath*/) {}
  virtual void didDeselectItem(CollectionView& /*collectionView*/, const IndexPath& /*indexPath*/) {}
  virtual void willDisplay(CollectionView& /*collectionView*/, CollectionViewCell& /*cell*/,
                           const IndexPath& /*indexPath*/) {}
  virtual void didEndDisplaying(CollectionView& /*cv*/, CollectionViewCell& /*cell*/, const IndexPath& /*indexPath*/) {}

  virtual std::optional<Size> sizeForItem(CollectionView& /*cv*/, const IndexPath& /*indexPath*/) {
    return std::nullopt;
  }
  virtual std::optional<EdgeInsets> insetForSection(CollectionView& /*cv*/, int /*section*/) { return std::nullopt; }
  virtual std::optional<Float> minimumLineSpacing(CollectionView& /*cv*/, int /*section*/) { return std::nullopt; }
  virtual std::optional<Float> minimumInteritemSpacing(CollectionView& /*cv*/, int /*section*/) { return std::nullopt; }
  virtual std::optional<Size> referenceSizeForHeader(CollectionView& /*cv*/, int /*section*/) { return std::nullopt; }
  virtual std::optional<Size> referenceSizeForFooter(CollectionView& /*cv*/, int /*section*/) { return std::nullopt; }
};

/// Lines of items: rows that wrap (vertical scrolling) or columns that wrap (horizontal). Items of a full line
/// are spread to its width, the last line keeps the minimum spacing, a lone item is centred on its line, and
/// items are centred across their line.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
  /// Marks `estimatedItemSize` as "size each cell by its content".
  static constexpr Size automaticSize{-1, -1};

  Size itemSize{50, 50};
  /// Non-zero: items are measured by their cells, starting from this estimate.
  Size estimatedItemSize;
  Float minimumLineSpacing = 10;
  Float minimumInteritemSpacing = 10;
  CollectionViewScrollDirection scrollDirection = CollectionViewScrollDirection::vertical;
  EdgeInsets sectionInset;
  Size headerReferenceSize;
  Size footerReferenceSize;

  void prepare() override;
  Size collectionViewContentSize() const override { return contentSize_; }
  std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const Rect& rect) const override;
  std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const override;
  std::optional<CollectionViewLayoutAttributes>
  layoutAttributesForSupplementaryView(const std::string& kind, const IndexPath& indexPath) const override;
  /// Only a change of size matters to a flow layout.
  bool shouldInvalidateLayout(const Rect& newBounds) const override;
  void invalidateLayout() override;

private:
  std::vector<CollectionViewLayoutAttributes> items_;
  std::vector<CollectionViewLayoutAttributes> supplementary_;
  std::map<IndexPath, std::size_t> itemIndex_;
  std::map<IndexPath, Size> measured_;
  Size contentSize_;
};

class CollectionView : public ScrollView {
public:
  explicit CollectionView(std::shared_ptr<CollectionViewLayout> layout);
  CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
  ~CollectionView() override;

  const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);
  std::weak_ptr<CollectionViewDataSource> dataSource;
  std::weak_ptr<CollectionViewDelegate> collectionDelegate() const { return collectionDelegate_; }
  /// Sets the collection delegate, which is also the scroll delegate.
  void setDelegate(const std::shared_ptr<CollectionViewDelegate>& d);
  bool allowsSelection = true;
  bool allowsMultipleSelection = false;

  using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
  using SupplementaryFactory = std::function<std::shared_ptr<CollectionReusableView>()>;
  void registerCell(const std::string& reuseIdentifier, CellFactory factory);
  template <class Cell>
  void registerCellClass(const std::string& reuseIdentifier) {
    registerCell(reuseIdentifier, [] { return std::make_shared<Cell>(); });
  }
  /// Cells made from an interface file (`Nib`): each new cell is the file's view, which must be a collection cell.
  void registerNib(const Nib& nib, const std::string& reuseIdentifier);
  void registerSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                 SupplementaryFactory factory);
  template <class V>
  void registerSupplementaryViewClass(const std::string& kind, const std::string& reuseIdentifier) {
    registerSupplementaryView(kind, reuseIdentifier, [] { return std::make_shared<V>(); });
  }
  /// A queued cell (prepared for reuse) or a new one of the registered class; null when never registered.
  std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                          const IndexPath& indexPath);
  std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                           const std::string& reuseIdentifier,
                                                                           const IndexPath& indexPath);

  int numberOfSections();
  int numberOfItems(int section);
  void reloadData();
  void reloadItems(const std::vector<IndexPath>& indexPaths);
  void insertItems(const std::vector<IndexPath>& indexPaths);
  void deleteItems(const std::vector<IndexPath>& indexPaths);
  void performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion = {});

  std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath& indexPath) const;
  std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
  std::vector<IndexPath> indexPathsForVisibleItems() const;
  std::optional<IndexPath> indexPath(const CollectionViewCell& cell) const;
  std::optional<IndexPath> indexPathForItem(Point point);
  std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath);
  std::shared_ptr<CollectionReusableView> supplementaryView(const std::string& kind, const IndexPath& indexPath) const;
  void scrollToItem(const IndexPath& indexPath, CollectionViewScrollPosition position, bool animated);

  std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
  void selectItem(std::optional<IndexPath> indexPath, bool animated, CollectionViewScrollPosition position);
  void deselectItem(const IndexPath& indexPath, bool animated);
  /// As a tap on the item: asks shouldSelect, then deselects and selects with the delegate told.
  void simulateSelectItem(const IndexPath& indexPath);

  /// For layouts that size items by their cells: a cell for the item measured from the estimate.
  Size measureItem(const IndexPath& indexPath, const CollectionViewLayoutAttributes& estimate);

  void layoutSubviews() override;
  void setBounds(const Rect& bounds) override;
  void touchesEnded(const TouchSet& touches) override;

protected:
  void didChangeContentOffset() override { setNeedsLayout(); }

private:
  void ensureLayout();
  void enqueueCell(const std::shared_ptr<CollectionViewCell>& cell);
  void enqueueSupplementary(const std::shared_ptr<CollectionReusableView>& view);
  std::shared_ptr<CollectionViewCell> makeCell(const IndexPath& p);

  std::shared_ptr<CollectionViewLayout> layout_;
  std::weak_ptr<CollectionViewDelegate> collectionDelegate_;
  std::map<std::string, CellFactory> cellFactories_;
  std::map<std::string, SupplementaryFactory> supplementaryFactories_;
  std::map<std::string, std::vector<std::shared_ptr<CollectionViewCell>>> cellPool_;
  std::map<std::string, std::vector<std::shared_ptr<CollectionReusableView>>> supplementaryPool_;
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
  std::map<std::pair<std::string, IndexPath>, std::shared_ptr<CollectionReusableView>> visibleSupplementary_;
  std::set<IndexPath> selected_;
  std::vector<int> counts_;
  bool countsLoaded_ = false;
};

} // namespace ui
