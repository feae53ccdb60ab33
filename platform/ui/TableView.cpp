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

void TableViewCell::layoutSubviews() {
  View::layoutSubviews();
  attachContent();
  const Rect b = bounds();
  const Float accessory = accessoryView ? accessoryView->bounds().width() : 0;
  contentView_->setFrame(Rect(0, 0, std::max<Float>(0, b.width() - accessory), b.height()));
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

void TableView::loadCounts() {
  auto ds = dataSource.lock();
  auto d = tableDelegate_.lock();
  const int n = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
  for (auto& s : sections_) {
    if (s.headerView) {
      s.headerView->removeFromSuperview();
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
    // Section header and footer.
    std::shared_ptr<View> header = d ? d->viewForHeader(*this, s) : nullptr;
    const auto title = ds->titleForHeader(*this, s);
    if (!header && title) {
      auto label = std::make_shared<Label>();
      label->setText(*title);
      label->setFont(Font::boldSystemFont(17));
      header = label;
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
    std::optional<Float> fh = d ? d->heightForFooter(*this, s) : std::nullopt;
    if (!fh || *fh < 0) {
      const bool footer = (d && d->viewForFooter(*this, s)) || ds->titleForFooter(*this, s);
      fh = footer ? (sectionFooterHeight >= 0 ? sectionFooterHeight : kTitledHeaderHeight) : 0;
    }
    sec.footer = *fh;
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

void TableView::placeHeaders(const Rect& visible) {
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    auto& view = sections_[s].headerView;
    if (!view) {
      continue;
    }
    const Rect r(0, sectionTops_[s], bounds().width(), sections_[s].header);
    if (r.intersects(visible) && r.height() > 0) {
      if (view->superviewPointer() != this) {
        addSubview(view);
      }
      if (auto* label = dynamic_cast<Label*>(view.get())) {
        label->setFrame(r.insetBy(kCellHorizontalInset, 0));
      } else {
        view->setFrame(r);
      }
    } else if (view->superviewPointer() == this) {
      view->removeFromSuperview();
    }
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
  ++updateDepth_;
}

void TableView::endUpdates() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) {
    applyUpdates(std::exchange(pending_, {}));
  }
}

void TableView::performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion) {
  beginUpdates();
  if (updates) {
    updates();
  }
  endUpdates();
  if (completion) {
    completion(true);
  }
}

void TableView::reloadRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  for (const auto& p : paths) {
    pending_.push_back({Update::reload, p});
  }
  if (updateDepth_ == 0) {
    applyUpdates(std::exchange(pending_, {}));
  }
}

void TableView::insertRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  for (const auto& p : paths) {
    pending_.push_back({Update::insert, p});
  }
  if (updateDepth_ == 0) {
    applyUpdates(std::exchange(pending_, {}));
  }
}

void TableView::deleteRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
  for (const auto& p : paths) {
    pending_.push_back({Update::remove, p});
  }
  if (updateDepth_ == 0) {
    applyUpdates(std::exchange(pending_, {}));
  }
}

void TableView::applyUpdates(std::vector<Update> updates) {
  if (!loaded_) {
    reloadData();
    return;
  }
  auto ds = dataSource.lock();
  const int sectionCount = ds ? ds->numberOfSections(*this) : 0;
  bool valid = sectionCount == numberOfSections();
  std::vector<std::vector<int>> inserts(sections_.size()), removes(sections_.size()), reloads(sections_.size());
  for (const auto& u : updates) {
    if (u.path.section < 0 || u.path.section >= numberOfSections()) {
      valid = false;
      break;
    }
    auto s = static_cast<std::size_t>(u.path.section);
    (u.kind == Update::insert ? inserts : u.kind == Update::remove ? removes : reloads)[s].push_back(u.path.row);
  }
  for (std::size_t s = 0; valid && s < sections_.size(); ++s) {
    const int before = static_cast<int>(sections_[s].heights.size());
    const int after = ds->numberOfRows(*this, static_cast<int>(s));
    std::sort(inserts[s].begin(), inserts[s].end());
    std::sort(removes[s].begin(), removes[s].end());
    inserts[s].erase(std::unique(inserts[s].begin(), inserts[s].end()), inserts[s].end());
    removes[s].erase(std::unique(removes[s].begin(), removes[s].end()), removes[s].end());
    const bool inRange =
        std::all_of(removes[s].begin(), removes[s].end(), [&](int r) { return r >= 0 && r < before; }) &&
        std::all_of(reloads[s].begin(), reloads[s].end(), [&](int r) { return r >= 0 && r < before; }) &&
        std::all_of(inserts[s].begin(), inserts[s].end(), [&](int r) { return r >= 0 && r < after; });
    if (!inRange || after != before - static_cast<int>(removes[s].size()) + static_cast<int>(inserts[s].size())) {
      char buf[200];
      std::snprintf(buf, sizeof buf,
                    "invalid update in section %zu: %d rows before, %d after, %zu inserted, %zu deleted; reloading", s,
                    before, after, inserts[s].size(), removes[s].size());
      reportLayoutProblem(buf);
      valid = false;
    }
  }
  if (!valid) {
    reloadData();
    return;
  }
  auto d = tableDelegate_.lock();
  // Old row -> new row, or -1 when deleted.
  auto mapRow = [&](std::size_t s, int r) {
    if (std::binary_search(removes[s].begin(), removes[s].end(), r)) {
      return -1;
    }
    int n = r - static_cast<int>(std::lower_bound(removes[s].begin(), removes[s].end(), r) - removes[s].begin());
    for (int i : inserts[s]) {
      if (i <= n) {
        ++n;
      }
    }
    return n;
  };
  std::map<IndexPath, std::shared_ptr<TableViewCell>> keptCells;
  for (auto& [p, cell] : visible_) {
    const auto s = static_cast<std::size_t>(p.section);
    const int n = mapRow(s, p.row);
    const bool reloaded = std::find(reloads[s].begin(), reloads[s].end(), p.row) != reloads[s].end();
    if (n < 0 || reloaded) {
      if (d) {
        d->didEndDisplaying(*this, *cell, p);
      }
      enqueue(cell);
    } else {
      keptCells[{n, p.section}] = cell;
    }
  }
  std::set<IndexPath> keptSelection;
  for (const auto& p : selected_) {
    const int n = mapRow(static_cast<std::size_t>(p.section), p.row);
    if (n >= 0) {
      keptSelection.insert({n, p.section});
    }
  }
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    auto& sec = sections_[s];
    for (int r : reloads[s]) {
      sec.measured[static_cast<std::size_t>(r)] = false;
    }
    for (auto it = removes[s].rbegin(); it != removes[s].rend(); ++it) {
      sec.heights.erase(sec.heights.begin() + *it);
      sec.measured.erase(sec.measured.begin() + *it);
    }
    for (int r : inserts[s]) {
      sec.heights.insert(sec.heights.begin() + r, 0);
      sec.measured.insert(sec.measured.begin() + r, false);
    }
    for (std::size_t r = 0; r < sec.heights.size(); ++r) {
      if (!sec.measured[r]) {
        bool measured = true;
        sec.heights[r] = rowHeightFor({static_cast<int>(r), static_cast<int>(s)}, &measured);
        sec.measured[r] = measured;
      }
    }
  }
  visible_ = std::move(keptCells);
  selected_ = std::move(keptSelection);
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
