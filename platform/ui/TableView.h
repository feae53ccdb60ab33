// Table views: sections of rows shown by reusable cells, sized by fixed, delegate or self-sizing heights (each
// cell solved on its own), with headers and footers, selection and animated updates applied at once.
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/ScrollView.h"

#include <functional>
#include <map>
#include <set>

namespace ui {

class TableView;
class TableUpdatePlan;

/// A row or section height that comes from the content (self-sizing).
inline constexpr Float kTableViewAutomaticDimension = -1;

enum class TableViewStyle { plain, grouped, insetGrouped };
enum class TableViewCellStyle { defaultStyle, value1, value2, subtitle };
enum class TableViewCellSelectionStyle { none, blue, gray, defaultStyle };
enum class TableViewCellAccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };
enum class TableViewCellSeparatorStyle { none, singleLine };
enum class TableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };
enum class TableViewScrollPosition { none, top, middle, bottom };

class TableViewCell : public View {
public:
  explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::defaultStyle, std::string reuseIdentifier = {});

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  TableViewCellStyle style() const { return style_; }
  /// Holds the cell's content; subviews and their constraints go here.
  const std::shared_ptr<View>& contentView() const { return contentView_; }
  const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
  /// Null for the default style, which has no detail.
  const std::shared_ptr<Label>& detailTextLabel() const { return detailTextLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

  TableViewCellSelectionStyle selectionStyle = TableViewCellSelectionStyle::defaultStyle;
  TableViewCellAccessoryType accessoryType = TableViewCellAccessoryType::none;
  std::shared_ptr<View> accessoryView;
  EdgeInsets separatorInset{0, 16, 0, 0};
  std::shared_ptr<View> backgroundView;
  std::shared_ptr<View> selectedBackgroundView;

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated);

  /// Called when the table takes the cell from the reuse queue; overrides call the base.
  virtual void prepareForReuse();

  /// The height the cell wants at a width: its content view's constraints solved on their own (the cell is
  /// its own layout root), or the standard 44 points when nothing inside sizes it.
  virtual Float fittingHeight(Float width);

  bool isLayoutRoot() const override { return true; }
  void setFrame(const Rect& frame) override;
  void layoutSubviews() override;
  void didMoveToSuperview() override;
  /// Puts the content view (and the labels in use) into the cell; done on first use, outside construction.
  void attachContent();

private:
  friend class TableView;
  void placeContentView();

  TableViewCellStyle style_;
  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> detailTextLabel_;
  std::shared_ptr<ImageView> imageView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

class TableViewDataSource {
public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSections(TableView& /*tableView*/) { return 1; }
  virtual int numberOfRows(TableView& tableView, int section) = 0;
  virtual std::shared_ptr<TableViewCell> cellForRow(TableView& tableView, const IndexPath& indexPath) = 0;
  virtual std::optional<std::string> titleForHeader(TableView& /*tableView*/, int /*section*/) { return std::nullopt; }
  virtual std::optional<std::string> titleForFooter(TableView& /*tableView*/, int /*section*/) { return std::nullopt; }
};

/// Optional answers: none means "not implemented", so the table's own setting applies.
class TableViewDelegate : public ScrollViewDelegate {
public:
  virtual std::optional<Float> heightForRow(TableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    return std::nullopt;
  }
  virtual std::optional<Float> estimatedHeightForRow(TableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    return std::nullopt;
  }
  virtual std::optional<Float> heightForHeader(TableView& /*tableView*/, int /*section*/) { return std::nullopt; }
  virtual std::optional<Float> heightForFooter(TableView& /*tableView*/, int /*section*/) { return std::nullopt; }
  virtual std::shared_ptr<View> viewForHeader(TableView& /*tableView*/, int /*section*/) { return nullptr; }
  virtual std::shared_ptr<View> viewForFooter(TableView& /*tableView*/, int /*section*/) { return nullptr; }
  virtual void willDisplay(TableView& /*tableView*/, TableViewCell& /*cell*/, const IndexPath& /*indexPath*/) {}
  virtual void didEndDisplaying(TableView& /*tableView*/, TableViewCell& /*cell*/, const IndexPath& /*indexPath*/) {}
  /// Return none to refuse the selection, or another index path to select instead.
  virtual std::optional<IndexPath> willSelectRow(TableView& /*tableView*/, const IndexPath& indexPath) {
    return indexPath;
  }
  virtual void didSelectRow(TableView& /*tableView*/, const IndexPath& /*indexPath*/) {}
  virtual void didDeselectRow(TableView& /*tableView*/, const IndexPath& /*indexPath*/) {}
};

class TableView : public ScrollView {
public:
  explicit TableView(TableViewStyle style = TableViewStyle::plain);
  TableView(const Rect& frame, TableViewStyle style);
  ~TableView() override;

  TableViewStyle style() const { return style_; }
  std::weak_ptr<TableViewDataSource> dataSource;
  std::weak_ptr<TableViewDelegate> tableDelegate() const { return tableDelegate_; }
  /// Sets the table delegate, which is also the scroll delegate.
  void setDelegate(const std::shared_ptr<TableViewDelegate>& d);

  Float rowHeight = kTableViewAutomaticDimension;
  /// 0 turns estimating off: every row is measured when the table loads.
  Float estimatedRowHeight = kTableViewAutomaticDimension;
  Float sectionHeaderHeight = kTableViewAutomaticDimension;
  Float sectionFooterHeight = kTableViewAutomaticDimension;
  Float estimatedSectionHeaderHeight = kTableViewAutomaticDimension;
  TableViewCellSeparatorStyle separatorStyle = TableViewCellSeparatorStyle::singleLine;
  std::optional<Color> separatorColor;
  EdgeInsets separatorInset{0, 16, 0, 0};
  bool allowsSelection = true;
  bool allowsMultipleSelection = false;

  const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(std::shared_ptr<View> view);
  const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(std::shared_ptr<View> view);

  // Cells.
  using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;
  void registerCell(const std::string& reuseIdentifier, CellFactory factory);
  template <class Cell>
  void registerCellClass(const std::string& reuseIdentifier) {
    registerCell(reuseIdentifier,
                 [](const std::string& id) { return std::make_shared<Cell>(TableViewCellStyle::defaultStyle, id); });
  }
  /// Cells made from an interface file (`Nib`): each new cell is the file's view, which must be a table cell.
  void registerNib(const Nib& nib, const std::string& reuseIdentifier);
  /// A queued cell with the identifier (prepared for reuse), else a new one of the registered class; null when
  /// the identifier was never registered.
  std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
  /// A queued cell, or null (never creates one).
  std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);

  // Data.
  void reloadData();
  int numberOfSections() const { return static_cast<int>(sections_.size()); }
  int numberOfRows(int section) const;
  void reloadRows(const std::vector<IndexPath>& indexPaths,
                  TableViewRowAnimation animation = TableViewRowAnimation::automatic);
  void insertRows(const std::vector<IndexPath>& indexPaths,
                  TableViewRowAnimation animation = TableViewRowAnimation::automatic);
  void deleteRows(const std::vector<IndexPath>& indexPaths,
                  TableViewRowAnimation animation = TableViewRowAnimation::automatic);
  void insertSections(const std::vector<int>& sections,
                      TableViewRowAnimation animation = TableViewRowAnimation::automatic);
  void deleteSections(const std::vector<int>& sections,
                      TableViewRowAnimation animation = TableViewRowAnimation::automatic);
  /// The sections' rows, header and footer come again from the data source; their cells are replaced.
  void reloadSections(const std::vector<int>& sections,
                      TableViewRowAnimation animation = TableViewRowAnimation::automatic);
  void moveSection(int section, int newSection);
  /// The row keeps its cell, height and selection.
  void moveRow(const IndexPath& indexPath, const IndexPath& newIndexPath);
  /// Deletions, reloads and move sources refer to the table before the updates; insertions and move
  /// destinations to the table after. Rows inserted into (or deleted from) sections that are themselves inserted,
  /// deleted or reloaded are covered by the section change. Cells, heights and selection of the other rows are
  /// kept. When the counts the data source reports afterwards do not add up, or an update is out of range or
  /// contradicts another, the fault is reported (stderr and `takeLayoutDiagnostics()`), the table reloads all
  /// its data instead and the completion receives false.
  void performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion = {});
  void beginUpdates();
  void endUpdates();

  // Geometry.
  Rect rectForRow(const IndexPath& indexPath);
  Rect rectForHeader(int section);
  Rect rectForFooter(int section);
  std::optional<IndexPath> indexPathForRow(Point point);
  std::optional<IndexPath> indexPath(const TableViewCell& cell) const;
  /// The visible cell of a row (null when off screen).
  std::shared_ptr<TableViewCell> cellForRow(const IndexPath& indexPath) const;
  /// The cells in the viewport, top to bottom.
  std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
  std::vector<IndexPath> indexPathsForVisibleRows() const;
  /// The section's header (the delegate's view, or a label for a titled header); in the plain style it stays
  /// pinned to the top of the visible area while its section scrolls under it.
  std::shared_ptr<View> headerView(int section) const;
  /// The section's footer (the delegate's view, or a label for a titled footer).
  std::shared_ptr<View> footerView(int section) const;
  void scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

  // Selection.
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;
  /// From code: no delegate calls, as on the platform.
  void selectRow(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position);
  void deselectRow(const IndexPath& indexPath, bool animated);
  /// As a tap on the row: asks willSelect, deselects the old selection (didDeselect) and selects (didSelect).
  void simulateSelectRow(const IndexPath& indexPath);

  void layoutSubviews() override;
  void touchesEnded(const TouchSet& touches) override;

protected:
  void didChangeContentOffset() override { setNeedsLayout(); }

private:
  friend class TableUpdatePlan;
  struct Section {
    std::vector<Float> heights;
    std::vector<bool> measured;
    Float header = 0;
    Float footer = 0;
    std::shared_ptr<View> headerView;
    std::shared_ptr<View> footerView;
  };
  struct Update {
    enum Kind { insertRow, deleteRow, reloadRow, moveRow, insertSection, deleteSection, reloadSection, moveSection };
    Kind kind;
    IndexPath path; // sections: path.section
    IndexPath to;   // moves
  };

  void loadCounts();
  Float rowHeightFor(const IndexPath& p, bool* measured);
  Float measure(TableViewCell& cell);
  void recomputeOffsets();
  Float rowTop(const IndexPath& p) const;
  void enqueue(const std::shared_ptr<TableViewCell>& cell);
  std::shared_ptr<TableViewCell> makeCell(const IndexPath& p);
  void loadSectionChrome(int section, Section& sec);
  void queue(const std::vector<Update>& updates);
  bool applyUpdates(const std::vector<Update>& updates);
  // The steps of applying a checked batch update.
  void applyPlan(const TableUpdatePlan& plan);
  /// The new sections with the heights of the rows that stay; `moved` maps old rows to new ones, `reloaded`
  /// lists the old rows that get a new cell.
  std::vector<Section> carriedSections(const TableUpdatePlan& plan, std::map<IndexPath, IndexPath>& moved,
                                       std::set<IndexPath>& reloaded);
  /// Cells of rows that stay move to their new places; the others go back to the reuse queue.
  void keepVisibleCells(const std::map<IndexPath, IndexPath>& moved, const std::set<IndexPath>& reloaded);
  void keepSelection(const std::map<IndexPath, IndexPath>& moved);
  /// Installs the new sections, measures rows that need it and loads headers and footers.
  void replaceSections(std::vector<Section> next);
  void placeHeaders(const Rect& visible);
  Float sectionBottom(std::size_t section) const;

  TableViewStyle style_;
  std::weak_ptr<TableViewDelegate> tableDelegate_;
  std::shared_ptr<View> tableHeaderView_, tableFooterView_;
  std::map<std::string, CellFactory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> pool_;
  std::vector<Section> sections_;
  std::vector<Float> sectionTops_;          // y of each section's header
  std::vector<std::vector<Float>> rowTops_; // y of each row
  Float contentHeight_ = 0;
  std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
  std::set<IndexPath> selected_;
  bool loaded_ = false;
  int updateDepth_ = 0;
  bool updatesValid_ = true;
  std::vector<Update> pending_;
};

} // namespace ui
