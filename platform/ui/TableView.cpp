#include "platform/ui/TableView.h"

#include "platform/ui/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

void reportLayoutProblem(const std::string& message);

namespace {
constexpr Float kDefaultRowHeight = 44;
constexpr Float kDefaultEstimate = 44;
constexpr Float kTitledHeaderHeight = 28;
constexpr Float kGroupedGapHeight = 18;
constexpr Float kCellHorizontalInset = 16;
} // namespace

// ---- cell ----

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : style_(style), reuseIdentifier_(std::move(reuseIdentifier)), contentView_(std::make_shared<View>()),
      textLabel_(std::make_shared<Label>()), imageView_(std::make_shared<ImageView>()) {
  if (style != TableViewCellStyle::defaultStyle) {
    detailTextLabel_ = std::make_shared<Label>();
    detailTextLabel_->setFont(Font::systemFont(style == TableViewCellStyle::subtitle ? 12 : 17));
    detailTextLabel_->setTextColor(Color::secondaryLabel());
  }
  setBackgroundColor(Color::systemBackground());
}

void TableViewCell::attachContent() {
  if (weak_from_this().expired()) {
    return;
  }
  if (contentView_->superviewPointer() != this) {
    insertSubview(contentView_, backgroundView ? 1 : 0);
  }
  // The standard labels join the content view once they have text, so custom cells stay untouched.
  if (!textLabel_->text().empty() && textLabel_->superviewPointer() != contentView_.get()) {
    contentView_->addSubview(textLabel_);
  }
  if (detailTextLabel_ && !detailTextLabel_->text().empty() &&
      detailTextLabel_->superviewPointer() != contentView_.get()) {
    contentView_->addSubview(detailTextLabel_);
  }
  if (imageView_->image() && imageView_->superviewPointer() != contentView_.get()) {
    contentView_->addSubview(imageView_);
  }
  if (accessoryView && accessoryView->superviewPointer() != this) {
    addSubview(accessoryView);
  }
}

void TableViewCell::didMoveToSuperview() {
  attachContent();
}

void TableViewCell::setSelected(bool selected, bool) {
  selected_ = selected;
  textLabel_->setNeedsDisplay();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
  highlighted_ = highlighted;
}

void TableViewCell::prepareForReuse() {
  selected_ = false;
  highlighted_ = false;
}

Float TableViewCell::fittingHeight(Float width) {
  attachContent();
  const Float accessory = accessoryView ? accessoryView->bounds().width() : 0;
  const Float contentWidth = std::max<Float>(0, width - accessory);
  contentView_->setFrame(Rect(0, 0, contentWidth, contentView_->bounds().height()));
  bool constrained = false;
  for (const auto& s : contentView_->subviews()) {
    if (!s->translatesAutoresizingMaskIntoConstraints()) {
      constrained = true;
      break;
    }
  }
  if (constrained) {
    const Size s = contentView_->systemLayoutSizeFitting({contentWidth, 0}, layout_priority::required,
                                                         layout_priority::fittingSizeLevel);
    if (s.height > 0) {
      return std::ceil(s.height * 3 - 1e-6) / 3; // whole device pixels
    }
  }
  // The standard labels stacked with the platform's margins.
  Float h = 0;
  if (!textLabel_->text().empty()) {
    h += textLabel_->sizeThatFits({contentWidth - 2 * kCellHorizontalInset, 0}).height;
  }
  if (detailTextLabel_ && !detailTextLabel_->text().empty() && style_ == TableViewCellStyle::subtitle) {
    h += detailTextLabel_->sizeThatFits({contentWidth - 2 * kCellHorizontalInset, 0}).height;
  }
  return std::max(kDefaultRowHeight, std::ceil(h + 22));
}

void TableViewCell::placeContentView() {
  const Rect b = bounds();
  const Float accessory = accessoryView ? accessoryView->bounds().width() : 0;
  contentView_->setFrame(Rect(0, 0, std::max<Float>(0, b.width() - accessory), b.height()));
}

void TableViewCell::setFrame(const Rect& frame) {
  View::setFrame(frame);
  // The content view follows at once, so the cell's next layout pass solves its content at the final size.
  placeContentView();
}

void TableViewCell::layoutSubviews() {
  View::layoutSubviews();
  attachContent();
  const Rect b = bounds();
  placeContentView();
  if (accessoryView) {
    const Size s = accessoryView->bounds().size;
    accessoryView->setFrame(Rect(b.width() - s.width, (b.height() - s.height) / 2, s.width, s.height));
  }
  if (backgroundView) {
    backgroundView->setFrame(b);
  }
  // Standard labels (frames, not constraints).
  const Rect c = contentView_->bounds().insetBy(kCellHorizontalInset, 0);
  Float x = c.minX();
  if (imageView_->image() && imageView_->superviewPointer()) {
    const Size s = imageView_->image()->size();
    imageView_->setFrame(Rect(x, (c.height() - s.height) / 2, s.width, s.height));
    x += s.width + kCellHorizontalInset;
  }
  const Rect text(x, c.minY(), std::max<Float>(0, c.maxX() - x), c.height());
  if (textLabel_->superviewPointer() && textLabel_->translatesAutoresizingMaskIntoConstraints()) {
    if (detailTextLabel_ && detailTextLabel_->superviewPointer() && style_ == TableViewCellStyle::subtitle) {
      const Float th = textLabel_->sizeThatFits({text.width(), 0}).height;
      const Float dh = detailTextLabel_->sizeThatFits({text.width(), 0}).height;
      const Float top = (text.height() - th - dh) / 2;
      textLabel_->setFrame(Rect(text.minX(), top, text.width(), th));
      detailTextLabel_->setFrame(Rect(text.minX(), top + th, text.width(), dh));
    } else if (detailTextLabel_ && detailTextLabel_->superviewPointer()) {
      const Float dw = std::min(text.width(), detailTextLabel_->sizeThatFits({0, 0}).width);
      textLabel_->setFrame(Rect(text.minX(), text.minY(), text.width() - dw, text.height()));
      detailTextLabel_->setFrame(Rect(text.maxX() - dw, text.minY(), dw, text.height()));
    } else {
      textLabel_->setFrame(text);
    }
  }
}

// ---- table ----

TableView::TableView(TableViewStyle style) : TableView(Rect::zero(), style) {}

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
  if (style != TableViewStyle::plain) {
    setBackgroundColor(Color::secondarySystemBackground());
  } else {
    setBackgroundColor(Color::systemBackground());
  }
}

TableView::~TableView() = default;

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& d) {
  tableDelegate_ = d;
  delegate = d;
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
  if (tableHeaderView_) {
    tableHeaderView_->removeFromSuperview();
  }
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) {
    addSubview(tableHeaderView_);
  }
  setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
  if (tableFooterView_) {
    tableFooterView_->removeFromSuperview();
  }
  tableFooterView_ = std::move(view);
  if (tableFooterView_) {
    addSubview(tableFooterView_);
  }
  setNeedsLayout();
}

void TableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
  factories_[reuseIdentifier] = std::move(factory);
}

void TableView::registerNib(const Nib& nib, const std::string& reuseIdentifier) {
  registerCell(reuseIdentifier, [nib](const std::string& id) -> std::shared_ptr<TableViewCell> {
    auto cell = std::dynamic_pointer_cast<TableViewCell>(nib.instantiate());
    if (!cell) {
      reportLayoutProblem("the interface file '" + nib.name() + "' holds no table cell");
      return nullptr;
    }
    cell->reuseIdentifier_ = id;
    return cell;
  });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier) {
  auto it = pool_.find(reuseIdentifier);
  if (it == pool_.end() || it->second.empty()) {
    return nullptr;
  }
  auto cell = it->second.back();
  it->second.pop_back();
  cell->prepareForReuse();
  return cell;
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath&) {
  if (auto cell = dequeueReusableCell(reuseIdentifier)) {
    return cell;
  }
  const auto f = factories_.find(reuseIdentifier);
  if (f == factories_.end()) {
    reportLayoutProblem("no cell class registered for the reuse identifier '" + reuseIdentifier + "'");
    return nullptr;
  }
  return f->second(reuseIdentifier);
}

void TableView::enqueue(const std::shared_ptr<TableViewCell>& cell) {
  if (!cell) {
    return;
  }
  cell->removeFromSuperview();
  cell->setSelected(false, false);
  auto& queue = pool_[cell->reuseIdentifier()];
  if (std::find(queue.begin(), queue.end(), cell) == queue.end()) {
    queue.push_back(cell);
  }
}

int TableView::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) {
    return 0;
  }
  return static_cast<int>(sections_[static_cast<std::size_t>(section)].heights.size());
}

std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& p) {
  auto ds = dataSource.lock();
  std::shared_ptr<TableViewCell> cell = ds ? ds->cellForRow(*this, p) : nullptr;
  if (!cell) {
    cell = std::make_shared<TableViewCell>();
  }
  return cell;
}

Float TableView::measure(TableViewCell& cell) {
  const Float w = bounds().width();
  cell.setFrame(Rect(0, cell.frame().minY(), w, cell.bounds().height()));
  return cell.fittingHeight(w);
}

Float TableView::rowHeightFor(const IndexPath& p, bool* measured) {
  *measured = true;
  auto d = tableDelegate_.lock();
  if (d) {
    if (auto h = d->heightForRow(*this, p); h && *h >= 0) {
      return *h;
    }
  }
  if (rowHeight >= 0) {
    return rowHeight;
  }
  // Self-sizing: an estimate until the row is shown, unless estimating is off.
  std::optional<Float> estimate;
  if (d) {
    estimate = d->estimatedHeightForRow(*this, p);
  }
  if (!estimate && estimatedRowHeight != 0) {
    estimate = estimatedRowHeight > 0 ? estimatedRowHeight : kDefaultEstimate;
  }
  if (estimate && *estimate > 0) {
    *measured = false;
    return *estimate;
  }
  auto cell = makeCell(p);
  const Float h = measure(*cell);
  enqueue(cell);
  return h;
}

void TableView::loadSectionChrome(int s, Section& sec) {
  auto ds = dataSource.lock();
  auto d = tableDelegate_.lock();
  const auto titled = [&](const std::optional<std::string>& title, bool footer) -> std::shared_ptr<View> {
    if (!title) {
      return nullptr;
    }
    auto label = std::make_shared<Label>();
    label->setText(*title);
    if (footer && style_ != TableViewStyle::plain) {
      label->setFont(Font::systemFont(13));
      label->setTextColor(Color::secondaryLabel());
      label->setNumberOfLines(0);
    } else {
      label->setFont(Font::boldSystemFont(17));
    }
    return label;
  };
  std::shared_ptr<View> header = d ? d->viewForHeader(*this, s) : nullptr;
  if (!header && ds) {
    header = titled(ds->titleForHeader(*this, s), false);
  }
  sec.headerView = header;
  std::optional<Float> hh = d ? d->heightForHeader(*this, s) : std::nullopt;
  if (!hh || *hh < 0) {
    if (header) {
      hh = sectionHeaderHeight >= 0 ? sectionHeaderHeight : kTitledHeaderHeight;
    } else {
      hh = style_ == TableViewStyle::plain ? 0 : kGroupedGapHeight;
    }
  }
  sec.header = *hh;
  std::shared_ptr<View> footer = d ? d->viewForFooter(*this, s) : nullptr;
  if (!footer && ds) {
    footer = titled(ds->titleForFooter(*this, s), true);
  }
  sec.footerView = footer;
  std::optional<Float> fh = d ? d->heightForFooter(*this, s) : std::nullopt;
  if (!fh || *fh < 0) {
    fh = footer ? (sectionFooterHeight >= 0 ? sectionFooterHeight : kTitledHeaderHeight) : 0;
  }
  sec.footer = *fh;
}

void TableView::loadCounts() {
  auto ds = dataSource.lock();
  const int n = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
  for (auto& s : sections_) {
    for (const auto* v : {&s.headerView, &s.footerView}) {
      if (*v && (*v)->superviewPointer() == this) {
        (*v)->removeFromSuperview();
      }
    }
  }
  sections_.assign(static_cast<std::size_t>(n), Section{});
  for (int s = 0; s < n; ++s) {
    auto& sec = sections_[static_cast<std::size_t>(s)];
    const int rows = std::max(0, ds->numberOfRows(*this, s));
    sec.heights.resize(static_cast<std::size_t>(rows));
    sec.measured.resize(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
      bool measured = true;
      sec.heights[static_cast<std::size_t>(r)] = rowHeightFor({r, s}, &measured);
      sec.measured[static_cast<std::size_t>(r)] = measured;
    }
    loadSectionChrome(s, sec);
  }
  recomputeOffsets();
}

void TableView::recomputeOffsets() {
  Float y = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
  sectionTops_.assign(sections_.size(), 0);
  rowTops_.assign(sections_.size(), {});
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    sectionTops_[s] = y;
    y += sections_[s].header;
    auto& tops = rowTops_[s];
    tops.resize(sections_[s].heights.size());
    for (std::size_t r = 0; r < tops.size(); ++r) {
      tops[r] = y;
      y += sections_[s].heights[r];
    }
    y += sections_[s].footer;
  }
  if (tableFooterView_) {
    y += tableFooterView_->frame().height();
  }
  contentHeight_ = y;
}

Float TableView::rowTop(const IndexPath& p) const {
  return rowTops_.at(static_cast<std::size_t>(p.section)).at(static_cast<std::size_t>(p.row));
}

void TableView::reloadData() {
  for (auto& [p, cell] : std::map(visible_)) {
    if (auto d = tableDelegate_.lock()) {
      d->didEndDisplaying(*this, *cell, p);
    }
    enqueue(cell);
  }
  visible_.clear();
  selected_.clear();
  loadCounts();
  loaded_ = true;
  setNeedsLayout();
}

Float TableView::sectionBottom(std::size_t s) const {
  const auto& sec = sections_[s];
  const Float rowsEnd = sec.heights.empty() ? sectionTops_[s] + sec.header : rowTops_[s].back() + sec.heights.back();
  return rowsEnd + sec.footer;
}

void TableView::placeHeaders(const Rect& visible) {
  const Float width = bounds().width();
  // Plain tables pin a header to the top of the visible content while its section is under it.
  const Float pinTop = visible.minY() + adjustedContentInset().top;
  const auto place = [&](const std::shared_ptr<View>& view, Rect r) {
    if (!view) {
      return;
    }
    if (r.height() > 0 && r.intersects(visible)) {
      if (view->superviewPointer() != this) {
        addSubview(view);
      }
      if (dynamic_cast<Label*>(view.get())) {
        view->setFrame(r.insetBy(kCellHorizontalInset, 0));
      } else {
        view->setFrame(r);
      }
    } else if (view->superviewPointer() == this) {
      view->removeFromSuperview();
    }
  };
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const auto& sec = sections_[s];
    const Float bottom = sectionBottom(s);
    Float headerTop = sectionTops_[s];
    if (style_ == TableViewStyle::plain && sec.header > 0 &&
        Rect(0, headerTop, width, bottom - headerTop).intersects(visible)) {
      headerTop = std::max(headerTop, std::min(pinTop, bottom - sec.header));
    }
    place(sec.headerView, Rect(0, headerTop, width, sec.header));
    place(sec.footerView, Rect(0, bottom - sec.footer, width, sec.footer));
  }
}

void TableView::layoutSubviews() {
  ScrollView::layoutSubviews();
  if (!loaded_) {
    loadCounts();
    loaded_ = true;
  }
  const Float width = bounds().width();
  if (tableHeaderView_) {
    tableHeaderView_->setFrame(Rect(0, 0, width, tableHeaderView_->frame().height()));
  }
  recomputeOffsets();
  const Rect visible = bounds();
  auto d = tableDelegate_.lock();
  // Rows that left the viewport give their cells back first, so the rows coming in can reuse them.
  for (auto it = visible_.begin(); it != visible_.end();) {
    const auto& [p, cell] = *it;
    const auto s = static_cast<std::size_t>(p.section);
    const auto r = static_cast<std::size_t>(p.row);
    if (s < sections_.size() && r < sections_[s].heights.size() &&
        Rect(0, rowTops_[s][r], width, sections_[s].heights[r]).intersects(visible)) {
      ++it;
      continue;
    }
    if (d) {
      d->didEndDisplaying(*this, *cell, p);
    }
    enqueue(cell);
    it = visible_.erase(it);
  }
  std::map<IndexPath, std::shared_ptr<TableViewCell>> next;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    auto& sec = sections_[s];
    if (sectionTops_[s] > visible.maxY()) {
      break;
    }
    for (std::size_t r = 0; r < sec.heights.size(); ++r) {
      const IndexPath p{static_cast<int>(r), static_cast<int>(s)};
      Float top = rowTops_[s][r];
      if (top >= visible.maxY()) {
        break;
      }
      if (top + sec.heights[r] <= visible.minY() && sec.measured[r]) {
        continue;
      }
      std::shared_ptr<TableViewCell> cell;
      bool fresh = false;
      if (auto it = visible_.find(p); it != visible_.end()) {
        cell = it->second;
      } else {
        cell = makeCell(p);
        fresh = true;
      }
      if (!sec.measured[r]) {
        sec.heights[r] = measure(*cell);
        sec.measured[r] = true;
        recomputeOffsets();
        top = rowTops_[s][r];
        if (top + sec.heights[r] <= visible.minY()) {
          enqueue(cell);
          continue;
        }
      }
      cell->setFrame(Rect(0, top, width, sec.heights[r]));
      cell->setSelected(selected_.contains(p), false);
      if (fresh || cell->superviewPointer() != this) {
        insertSubview(cell, 0);
        if (d) {
          d->willDisplay(*this, *cell, p);
        }
      }
      next[p] = cell;
    }
  }
  for (auto& [p, cell] : visible_) {
    const auto it = next.find(p);
    if (it == next.end() || it->second != cell) {
      if (d) {
        d->didEndDisplaying(*this, *cell, p);
      }
      enqueue(cell);
    }
  }
  visible_ = std::move(next);
  placeHeaders(visible);
  if (tableFooterView_) {
    tableFooterView_->setFrame(
        Rect(0, contentHeight_ - tableFooterView_->frame().height(), width, tableFooterView_->frame().height()));
  }
  setContentSize({width, contentHeight_});
  for (auto& [p, cell] : visible_) {
    cell->layoutIfNeeded();
  }
}

// ---- updates ----

void TableView::beginUpdates() {
  if (updateDepth_++ == 0) {
    updatesValid_ = true;
  }
}

void TableView::endUpdates() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) {
    updatesValid_ = applyUpdates(std::exchange(pending_, {})) && updatesValid_;
  }
}

void TableView::performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion) {
  beginUpdates();
  if (updates) {
    updates();
  }
  endUpdates();
  if (completion) {
    completion(updatesValid_);
  }
}

void TableView::queue(const std::vector<Update>& updates) {
  pending_.insert(pending_.end(), updates.begin(), updates.end());
  if (updateDepth_ == 0) {
    updatesValid_ = applyUpdates(std::exchange(pending_, {}));
  }
}

namespace {
template <class T, class F>
std::vector<T> mapped(const std::vector<int>& sections, F f) {
  std::vector<T> out;
  for (int s : sections) {
    out.push_back(f(s));
  }
  return out;
}
} // namespace

void TableView::reloadRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  std::vector<Update> u;
  for (const auto& p : paths) {
    u.push_back({Update::reloadRow, p, {}});
  }
  queue(u);
}

void TableView::insertRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  std::vector<Update> u;
  for (const auto& p : paths) {
    u.push_back({Update::insertRow, p, {}});
  }
  queue(u);
}

void TableView::deleteRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  std::vector<Update> u;
  for (const auto& p : paths) {
    u.push_back({Update::deleteRow, p, {}});
  }
  queue(u);
}

void TableView::moveRow(const IndexPath& from, const IndexPath& to) {
  queue({{Update::moveRow, from, to}});
}

void TableView::insertSections(const std::vector<int>& sections, TableViewRowAnimation) {
  queue(mapped<Update>(sections, [](int s) { return Update{Update::insertSection, {0, s}, {}}; }));
}

void TableView::deleteSections(const std::vector<int>& sections, TableViewRowAnimation) {
  queue(mapped<Update>(sections, [](int s) { return Update{Update::deleteSection, {0, s}, {}}; }));
}

void TableView::reloadSections(const std::vector<int>& sections, TableViewRowAnimation) {
  queue(mapped<Update>(sections, [](int s) { return Update{Update::reloadSection, {0, s}, {}}; }));
}

void TableView::moveSection(int section, int newSection) {
  queue({{Update::moveSection, {0, section}, {0, newSection}}});
}

namespace {

struct Fault {
  std::string message;
  template <class... Args>
  void operator()(const char* format, Args... args) {
    if (message.empty()) {
      char buf[240];
      std::snprintf(buf, sizeof buf, format, static_cast<int>(args)...);
      message = buf;
    }
  }
  explicit operator bool() const { return !message.empty(); }
};

constexpr int kUnassigned = -2;
constexpr int kFresh = -1;

} // namespace

namespace {

enum class Fate { kept, deleted, moved };

} // namespace

/// Where every section and row of a batch update comes from, checked against the data source's new counts as the
/// phone checks them; the first inconsistency is kept in `fault`.
class TableUpdatePlan {
public:
  struct Origin {
    int section = kUnassigned; // kFresh: inserted
    int row = 0;
  };

  TableUpdatePlan(TableView& table, TableViewDataSource* ds, int oldCount, int newCount)
      : oldCount(oldCount), newCount(newCount),
        fate(static_cast<std::size_t>(oldCount), Fate::kept),
        reloadedSection(static_cast<std::size_t>(oldCount), false),
        source(static_cast<std::size_t>(std::max(0, newCount)), kUnassigned), table_(table), ds_(ds) {}

  /// Sections: what became of each old one, and where each new one comes from.
  void planSections(const std::vector<TableView::Update>& updates) {
    using Update = TableView::Update;
    int inserted = 0, deleted = 0;
    for (const auto& u : updates) {
      const int s = u.path.section;
      switch (u.kind) {
      case Update::deleteSection:
      case Update::reloadSection:
      case Update::moveSection:
        if (s < 0 || s >= oldCount) {
          fault("section %d does not exist before the update (%d sections)", s, oldCount);
          continue;
        }
        break;
      case Update::insertSection:
        if (s < 0 || s >= newCount) {
          fault("section %d inserted, but there are %d sections after the update", s, newCount);
          continue;
        }
        break;
      default:
        continue;
      }
      const auto i = static_cast<std::size_t>(s);
      if (u.kind == Update::deleteSection) {
        if (fate[i] == Fate::moved || reloadedSection[i]) {
          fault("section %d is deleted and also moved or reloaded", s);
        } else if (fate[i] == Fate::kept) {
          fate[i] = Fate::deleted;
          ++deleted;
        }
      } else if (u.kind == Update::reloadSection) {
        if (fate[i] != Fate::kept) {
          fault("section %d is reloaded and also deleted or moved", s);
        }
        reloadedSection[i] = true;
      } else if (u.kind == Update::insertSection) {
        if (source[i] >= 0) {
          fault("section %d is both inserted and the destination of a move", s);
        } else if (source[i] == kUnassigned) {
          source[i] = kFresh;
          ++inserted;
        }
      } else { // move
        const int to = u.to.section;
        if (to < 0 || to >= newCount) {
          fault("section %d moved to %d, but there are %d sections after the update", s, to, newCount);
        } else if (fate[i] != Fate::kept || reloadedSection[i] || source[static_cast<std::size_t>(to)] != kUnassigned) {
          fault("section move %d -> %d clashes with another update of either section", s, to);
        } else {
          fate[i] = Fate::moved;
          source[static_cast<std::size_t>(to)] = s;
        }
      }
    }
    if (!fault && newCount != oldCount - deleted + inserted) {
      fault("%d sections after the update, but %d before, %d inserted and %d deleted", newCount, oldCount, inserted,
            deleted);
    }
  }

  /// Kept sections fill the free new places in order; then the new index of each old section (-1 when deleted)
  /// and whether a new section is filled afresh.
  void placeKeptSections() {
    if (!fault) {
      std::size_t next = 0;
      for (int s = 0; s < oldCount; ++s) {
        if (fate[static_cast<std::size_t>(s)] != Fate::kept) {
          continue;
        }
        while (source[next] != kUnassigned) {
          ++next;
        }
        source[next] = s;
      }
    }
    target.assign(static_cast<std::size_t>(oldCount), -1);
    fresh.assign(source.size(), true);
    if (!fault) {
      for (std::size_t n = 0; n < source.size(); ++n) {
        if (source[n] >= 0) {
          target[static_cast<std::size_t>(source[n])] = static_cast<int>(n);
          fresh[n] = reloadedSection[static_cast<std::size_t>(source[n])];
        }
      }
    }
  }

  /// Rows, per section: the fate of each old row and the origin of each new row.
  void planRows(const std::vector<TableView::Update>& updates) {
    using Update = TableView::Update;
    rowFate.resize(table_.sections_.size());
    reloadedRow.resize(table_.sections_.size());
    for (std::size_t s = 0; s < table_.sections_.size(); ++s) {
      rowFate[s].assign(table_.sections_[s].heights.size(), Fate::kept);
      reloadedRow[s].assign(table_.sections_[s].heights.size(), false);
    }
    origin.resize(source.size());
    for (std::size_t n = 0; !fault && n < source.size(); ++n) {
      if (!fresh[n]) {
        origin[n].resize(static_cast<std::size_t>(std::max(0, ds_->numberOfRows(table_, static_cast<int>(n)))));
      }
    }
    const auto oldRowValid = [&](const IndexPath& p) {
      if (p.section < 0 || p.section >= oldCount || p.row < 0 || p.row >= table_.numberOfRows(p.section)) {
        fault("row %d of section %d does not exist before the update", p.row, p.section);
        return false;
      }
      return true;
    };
    const auto newRowValid = [&](const IndexPath& p) {
      if (p.section < 0 || p.section >= newCount ||
          (!fresh[static_cast<std::size_t>(p.section)] &&
           (p.row < 0 || p.row >= static_cast<int>(origin[static_cast<std::size_t>(p.section)].size())))) {
        fault("row %d of section %d does not exist after the update", p.row, p.section);
        return false;
      }
      return true;
    };
    for (const auto& u : updates) {
      if (fault) {
        break;
      }
      const auto os = static_cast<std::size_t>(u.path.section);
      const auto orow = static_cast<std::size_t>(u.path.row);
      switch (u.kind) {
      case Update::deleteRow:
      case Update::reloadRow:
        if (!oldRowValid(u.path) || fate[os] == Fate::deleted || reloadedSection[os]) {
          break; // a row of a deleted or reloaded section goes with it
        }
        if (u.kind == Update::deleteRow) {
          if (rowFate[os][orow] == Fate::moved || reloadedRow[os][orow]) {
            fault("row %d of section %d is deleted and also moved or reloaded", u.path.row, u.path.section);
          }
          rowFate[os][orow] = Fate::deleted;
        } else {
          if (rowFate[os][orow] != Fate::kept) {
            fault("row %d of section %d is reloaded and also deleted or moved", u.path.row, u.path.section);
          }
          reloadedRow[os][orow] = true;
        }
        break;
      case Update::insertRow:
        if (newRowValid(u.path) && !fresh[static_cast<std::size_t>(u.path.section)]) {
          auto& o = origin[static_cast<std::size_t>(u.path.section)][static_cast<std::size_t>(u.path.row)];
          if (o.section >= 0) {
            fault("row %d of section %d is both inserted and the destination of a move", u.path.row, u.path.section);
          }
          o.section = kFresh;
        }
        break;
      case Update::moveRow: {
        if (!oldRowValid(u.path) || !newRowValid(u.to)) {
          break;
        }
        const auto ns = static_cast<std::size_t>(u.to.section);
        if (fate[os] == Fate::deleted || reloadedSection[os] || fresh[ns]) {
          fault("row move %d/%d -> %d/%d touches a deleted, inserted or reloaded section", u.path.section, u.path.row,
                u.to.section, u.to.row);
          break;
        }
        auto& o = origin[ns][static_cast<std::size_t>(u.to.row)];
        if (rowFate[os][orow] != Fate::kept || reloadedRow[os][orow] || o.section != kUnassigned) {
          fault("row move %d/%d -> %d/%d clashes with another update of either row", u.path.section, u.path.row,
                u.to.section, u.to.row);
          break;
        }
        rowFate[os][orow] = Fate::moved;
        o = {u.path.section, u.path.row};
        break;
      }
      default:
        break;
      }
    }
  }

  /// Kept rows fill the free places of their section's new position in order; the counts must add up.
  void placeKeptRows() {
    for (std::size_t n = 0; !fault && n < source.size(); ++n) {
      if (fresh[n]) {
        continue;
      }
      const auto os = static_cast<std::size_t>(source[n]);
      auto& o = origin[n];
      const auto kept = std::count(rowFate[os].begin(), rowFate[os].end(), Fate::kept);
      const auto free = std::count_if(o.begin(), o.end(), [](const Origin& x) { return x.section == kUnassigned; });
      if (kept != free) {
        const int before = table_.numberOfRows(static_cast<int>(os));
        fault("section %d has %d rows after the update; %d before, %d inserted or moved in, %d deleted or moved out",
              static_cast<int>(n), static_cast<int>(o.size()), before,
              static_cast<int>(static_cast<std::ptrdiff_t>(o.size()) - free), before - static_cast<int>(kept));
        break;
      }
      std::size_t slot = 0;
      for (std::size_t r = 0; r < rowFate[os].size(); ++r) {
        if (rowFate[os][r] == Fate::kept) {
          while (o[slot].section != kUnassigned) {
            ++slot;
          }
          o[slot] = {static_cast<int>(os), static_cast<int>(r)};
        }
      }
    }
  }

  const int oldCount;
  const int newCount;
  Fault fault;
  std::vector<Fate> fate;
  std::vector<bool> reloadedSection;
  std::vector<int> source;
  std::vector<int> target;
  std::vector<bool> fresh;
  std::vector<std::vector<Fate>> rowFate;
  std::vector<std::vector<bool>> reloadedRow;
  std::vector<std::vector<Origin>> origin;

private:
  TableView& table_;
  TableViewDataSource* ds_;
};

bool TableView::applyUpdates(const std::vector<Update>& updates) {
  if (!loaded_) {
    reloadData();
    return true;
  }
  auto ds = dataSource.lock();
  const int newCount = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
  TableUpdatePlan plan(*this, ds.get(), numberOfSections(), newCount);
  plan.planSections(updates);
  plan.placeKeptSections();
  plan.planRows(updates);
  plan.placeKeptRows();
  if (plan.fault) {
    reportLayoutProblem("invalid table update: " + plan.fault.message + "; reloading the data instead");
    reloadData();
    layoutIfNeeded();
    return false;
  }
  applyPlan(plan);
  return true;
}

void TableView::applyPlan(const TableUpdatePlan& plan) {
  // Carry heights, cells and selection of the rows that stay (a reloaded row keeps its selection only).
  std::map<IndexPath, IndexPath> moved; // old -> new
  std::set<IndexPath> reloaded;         // old
  std::vector<Section> next = carriedSections(plan, moved, reloaded);
  keepVisibleCells(moved, reloaded);
  keepSelection(moved);
  replaceSections(std::move(next));
}

std::vector<TableView::Section> TableView::carriedSections(const TableUpdatePlan& plan,
                                                           std::map<IndexPath, IndexPath>& moved,
                                                           std::set<IndexPath>& reloaded) {
  auto ds = dataSource.lock();
  const auto& source = plan.source;
  const auto& fresh = plan.fresh;
  const auto& origin = plan.origin;
  const auto& reloadedRow = plan.reloadedRow;
  std::vector<Section> next(source.size());
  for (std::size_t n = 0; n < source.size(); ++n) {
    auto& sec = next[n];
    if (fresh[n]) {
      const int rows = std::max(0, ds->numberOfRows(*this, static_cast<int>(n)));
      sec.heights.assign(static_cast<std::size_t>(rows), 0);
      sec.measured.assign(static_cast<std::size_t>(rows), false);
      continue;
    }
    const auto& o = origin[n];
    sec.heights.resize(o.size());
    sec.measured.resize(o.size());
    for (std::size_t r = 0; r < o.size(); ++r) {
      if (o[r].section < 0) {
        continue;
      }
      const auto os = static_cast<std::size_t>(o[r].section);
      const auto orow = static_cast<std::size_t>(o[r].row);
      sec.heights[r] = sections_[os].heights[orow];
      sec.measured[r] = sections_[os].measured[orow] && !reloadedRow[os][orow];
      moved[{o[r].row, o[r].section}] = {static_cast<int>(r), static_cast<int>(n)};
      if (reloadedRow[os][orow]) {
        reloaded.insert({o[r].row, o[r].section});
      }
    }
  }
  return next;
}

void TableView::keepVisibleCells(const std::map<IndexPath, IndexPath>& moved, const std::set<IndexPath>& reloaded) {
  auto d = tableDelegate_.lock();
  std::map<IndexPath, std::shared_ptr<TableViewCell>> keptCells;
  for (auto& [p, cell] : visible_) {
    if (const auto it = moved.find(p); it != moved.end() && !reloaded.contains(p)) {
      keptCells[it->second] = cell;
    } else {
      if (d) {
        d->didEndDisplaying(*this, *cell, p);
      }
      enqueue(cell);
    }
  }
  visible_ = std::move(keptCells);
}

void TableView::keepSelection(const std::map<IndexPath, IndexPath>& moved) {
  std::set<IndexPath> keptSelection;
  for (const auto& p : selected_) {
    if (const auto it = moved.find(p); it != moved.end()) {
      keptSelection.insert(it->second);
    }
  }
  selected_ = std::move(keptSelection);
}

void TableView::replaceSections(std::vector<Section> next) {
  for (auto& s : sections_) {
    for (const auto* v : {&s.headerView, &s.footerView}) {
      if (*v && (*v)->superviewPointer() == this) {
        (*v)->removeFromSuperview();
      }
    }
  }
  sections_ = std::move(next);
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    auto& sec = sections_[s];
    for (std::size_t r = 0; r < sec.heights.size(); ++r) {
      if (!sec.measured[r]) {
        bool measured = true;
        sec.heights[r] = rowHeightFor({static_cast<int>(r), static_cast<int>(s)}, &measured);
        sec.measured[r] = measured;
      }
    }
    loadSectionChrome(static_cast<int>(s), sec);
  }
  recomputeOffsets();
  setNeedsLayout();
  layoutIfNeeded();
}

// ---- geometry ----

Rect TableView::rectForRow(const IndexPath& p) {
  layoutIfNeeded();
  if (p.section < 0 || p.section >= numberOfSections() || p.row < 0 || p.row >= numberOfRows(p.section)) {
    return Rect();
  }
  return Rect(0, rowTop(p), bounds().width(),
              sections_[static_cast<std::size_t>(p.section)].heights[static_cast<std::size_t>(p.row)]);
}

Rect TableView::rectForHeader(int section) {
  layoutIfNeeded();
  if (section < 0 || section >= numberOfSections()) {
    return Rect();
  }
  return Rect(0, sectionTops_[static_cast<std::size_t>(section)], bounds().width(),
              sections_[static_cast<std::size_t>(section)].header);
}

Rect TableView::rectForFooter(int section) {
  layoutIfNeeded();
  if (section < 0 || section >= numberOfSections()) {
    return Rect();
  }
  const auto s = static_cast<std::size_t>(section);
  return Rect(0, sectionBottom(s) - sections_[s].footer, bounds().width(), sections_[s].footer);
}

std::optional<IndexPath> TableView::indexPathForRow(Point point) {
  layoutIfNeeded();
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    for (std::size_t r = 0; r < sections_[s].heights.size(); ++r) {
      const Float top = rowTops_[s][r];
      if (point.y >= top && point.y < top + sections_[s].heights[r] && point.x >= 0 && point.x < bounds().width()) {
        return IndexPath{static_cast<int>(r), static_cast<int>(s)};
      }
    }
  }
  return std::nullopt;
}

std::optional<IndexPath> TableView::indexPath(const TableViewCell& cell) const {
  for (const auto& [p, c] : visible_) {
    if (c.get() == &cell) {
      return p;
    }
  }
  return std::nullopt;
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& p) const {
  const auto it = visible_.find(p);
  return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
  std::vector<std::shared_ptr<TableViewCell>> out;
  for (const auto& [p, c] : visible_) {
    out.push_back(c);
  }
  return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
  std::vector<IndexPath> out;
  for (const auto& [p, c] : visible_) {
    out.push_back(p);
  }
  return out;
}

std::shared_ptr<View> TableView::headerView(int section) const {
  if (section < 0 || section >= numberOfSections()) {
    return nullptr;
  }
  return sections_[static_cast<std::size_t>(section)].headerView;
}

std::shared_ptr<View> TableView::footerView(int section) const {
  if (section < 0 || section >= numberOfSections()) {
    return nullptr;
  }
  return sections_[static_cast<std::size_t>(section)].footerView;
}

void TableView::scrollToRow(const IndexPath& p, TableViewScrollPosition position, bool animated) {
  const Rect r = rectForRow(p);
  if (r.isEmpty() && r.height() == 0) {
    return;
  }
  const Float h = bounds().height();
  Point target = contentOffset();
  switch (position) {
  case TableViewScrollPosition::top:
    target.y = r.minY();
    break;
  case TableViewScrollPosition::middle:
    target.y = r.midY() - h / 2;
    break;
  case TableViewScrollPosition::bottom:
    target.y = r.maxY() - h;
    break;
  case TableViewScrollPosition::none:
    scrollRectToVisible(r, animated);
    return;
  }
  const Point lo = minimumContentOffset();
  const Point hi = maximumContentOffset();
  target.y = std::clamp(target.y, lo.y, hi.y);
  setContentOffset(target, animated);
  layoutIfNeeded();
}

// ---- selection ----

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (selected_.empty()) {
    return std::nullopt;
  }
  return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
  return {selected_.begin(), selected_.end()};
}

void TableView::selectRow(std::optional<IndexPath> p, bool animated, TableViewScrollPosition position) {
  if (!allowsMultipleSelection || !p) {
    for (const auto& old : std::set(selected_)) {
      deselectRow(old, animated);
    }
  }
  if (!p || p->section < 0 || p->section >= numberOfSections() || p->row < 0 || p->row >= numberOfRows(p->section)) {
    return;
  }
  selected_.insert(*p);
  if (auto cell = cellForRow(*p)) {
    cell->setSelected(true, animated);
  }
  if (position != TableViewScrollPosition::none) {
    scrollToRow(*p, position, animated);
  }
}

void TableView::deselectRow(const IndexPath& p, bool animated) {
  if (selected_.erase(p) == 0) {
    return;
  }
  if (auto cell = cellForRow(p)) {
    cell->setSelected(false, animated);
  }
}

void TableView::simulateSelectRow(const IndexPath& p) {
  if (!allowsSelection || p.section < 0 || p.section >= numberOfSections() || p.row < 0 ||
      p.row >= numberOfRows(p.section)) {
    return;
  }
  auto d = tableDelegate_.lock();
  std::optional<IndexPath> target = d ? d->willSelectRow(*this, p) : std::optional<IndexPath>(p);
  if (!target) {
    return;
  }
  if (allowsMultipleSelection && selected_.contains(*target)) {
    deselectRow(*target, false);
    if (d) {
      d->didDeselectRow(*this, *target);
    }
    return;
  }
  if (!allowsMultipleSelection) {
    for (const auto& old : std::set(selected_)) {
      if (old != *target) {
        deselectRow(old, false);
        if (d) {
          d->didDeselectRow(*this, old);
        }
      }
    }
  }
  selected_.insert(*target);
  if (auto cell = cellForRow(*target)) {
    cell->setSelected(true, false);
  }
  if (d) {
    d->didSelectRow(*this, *target);
  }
}

void TableView::touchesEnded(const TouchSet& touches) {
  if (touches.empty() || isDragging()) {
    return;
  }
  if (auto p = indexPathForRow(touches.front()->location(this))) {
    simulateSelectRow(*p);
  }
}

} // namespace ui
