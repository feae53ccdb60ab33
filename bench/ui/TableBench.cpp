// 200 self-sizing table rows (each cell solved on its own) against the same rows with fixed heights and frames.
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

using namespace ui;

namespace {

constexpr int kRows = 200;

class RowCell : public TableViewCell {
public:
  RowCell(TableViewCellStyle style, std::string id, bool constrained) : TableViewCell(style, std::move(id)) {
    title->setNumberOfLines(0);
    detail->setNumberOfLines(0);
    detail->setFont(Font::systemFont(12));
    contentView()->addSubview(title);
    contentView()->addSubview(detail);
    if (!constrained) {
      return;
    }
    const auto& c = contentView();
    for (const auto& l : {title, detail}) {
      l->setTranslatesAutoresizingMaskIntoConstraints(false);
      LayoutConstraint::activate({l->leadingAnchor().constraint(c->leadingAnchor(), 16),
                                  l->trailingAnchor().constraint(c->trailingAnchor(), -16)});
    }
    LayoutConstraint::activate({title->topAnchor().constraint(c->topAnchor(), 12),
                                detail->topAnchor().constraint(title->bottomAnchor(), 4),
                                detail->bottomAnchor().constraint(c->bottomAnchor(), -12)});
  }
  void layoutSubviews() override {
    TableViewCell::layoutSubviews();
    if (title->translatesAutoresizingMaskIntoConstraints()) {
      title->setFrame(Rect(16, 12, bounds().width() - 32, 20));
      detail->setFrame(Rect(16, 36, bounds().width() - 32, 14));
    }
  }
  std::shared_ptr<Label> title = std::make_shared<Label>();
  std::shared_ptr<Label> detail = std::make_shared<Label>();
};

struct Source : TableViewDataSource {
  std::vector<std::string> titles, details;
  Source() {
    for (int i = 0; i < kRows; ++i) {
      titles.push_back("Scrip " + std::to_string(i) +
                       (i % 3 == 0 ? " with a name long enough to wrap onto a second line" : ""));
      details.push_back("NSE " + std::to_string(1000 + i * 7) + (i % 4 == 0 ? " · traded volume and value today" : ""));
    }
  }
  int numberOfRows(TableView&, int) override { return kRows; }
  std::shared_ptr<TableViewCell> cellForRow(TableView& t, const IndexPath& p) override {
    auto cell = std::static_pointer_cast<RowCell>(t.dequeueReusableCell("Row", p));
    cell->title->setText(titles[static_cast<std::size_t>(p.row)]);
    cell->detail->setText(details[static_cast<std::size_t>(p.row)]);
    return cell;
  }
};

/// `freshTexts`: every pass shows texts never measured before (nothing comes from the shared text cache).
void run(benchmark::State& state, bool selfSizing, bool freshTexts) {
  auto window = std::make_shared<Window>(Rect(0, 0, 375, kRows * 100.0));
  auto table = std::make_shared<TableView>(Rect(0, 0, 375, kRows * 100.0), TableViewStyle::plain);
  table->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
  table->registerCell("Row", [selfSizing](const std::string& id) {
    return std::make_shared<RowCell>(TableViewCellStyle::defaultStyle, id, selfSizing);
  });
  auto source = std::make_shared<Source>();
  table->dataSource = source;
  if (selfSizing) {
    table->estimatedRowHeight = 0; // every row measured at load, each cell by its own solver
  } else {
    table->rowHeight = 62;
  }
  window->addSubview(table);
  int pass = 0;
  for (auto _ : state) {
    if (freshTexts) {
      state.PauseTiming();
      ++pass;
      for (int i = 0; i < kRows; ++i) {
        source->titles[static_cast<std::size_t>(i)] =
            "Pass " + std::to_string(pass) + " scrip " + std::to_string(i) +
            (i % 3 == 0 ? " with a name long enough to wrap onto two lines" : "");
      }
      state.ResumeTiming();
    }
    table->reloadData();
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(table->contentSize());
  }
  if (table->visibleCells().size() != kRows) {
    state.SkipWithError("not every row was laid out");
  }
}

void BM_SelfSizingRows200(benchmark::State& state) {
  run(state, true, false);
}
BENCHMARK(BM_SelfSizingRows200)->Unit(benchmark::kMillisecond);

void BM_FixedFrameRows200(benchmark::State& state) {
  run(state, false, false);
}
BENCHMARK(BM_FixedFrameRows200)->Unit(benchmark::kMillisecond);

void BM_SelfSizingRows200FreshTexts(benchmark::State& state) {
  run(state, true, true);
}
BENCHMARK(BM_SelfSizingRows200FreshTexts)->Unit(benchmark::kMillisecond);

void BM_FixedFrameRows200FreshTexts(benchmark::State& state) {
  run(state, false, true);
}
BENCHMARK(BM_FixedFrameRows200FreshTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
