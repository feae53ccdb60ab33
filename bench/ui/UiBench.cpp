// Layout, text and rendering costs of the UI stand-in, each beside a fixed-frame baseline where one applies.
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace ui;

namespace {

constexpr int kRows = 10;
constexpr int kPerRow = 4;

// Ten rows of a card with four children each: 50 views, about 250 constraints.
struct Screen {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::vector<std::shared_ptr<View>> views;

  void buildWithConstraints() {
    std::shared_ptr<View> previous;
    std::vector<ConstraintPtr> all;
    for (int r = 0; r < kRows; ++r) {
      auto row = View::make();
      row->setTranslatesAutoresizingMaskIntoConstraints(false);
      window->addSubview(row);
      views.push_back(row);
      all.push_back(row->leadingAnchor().constraint(window->leadingAnchor(), 16));
      all.push_back(row->trailingAnchor().constraint(window->trailingAnchor(), -16));
      all.push_back(previous ? row->topAnchor().constraint(previous->bottomAnchor(), 8)
                             : row->topAnchor().constraint(window->safeAreaLayoutGuide()->topAnchor(), 8));
      all.push_back(row->heightAnchor().constraintEqualToConstant(56));
      std::shared_ptr<View> left;
      for (int c = 0; c < kPerRow; ++c) {
        auto cell = View::make();
        cell->setTranslatesAutoresizingMaskIntoConstraints(false);
        row->addSubview(cell);
        views.push_back(cell);
        all.push_back(left ? cell->leadingAnchor().constraint(left->trailingAnchor(), 8)
                           : cell->leadingAnchor().constraint(row->leadingAnchor(), 12));
        all.push_back(cell->topAnchor().constraint(row->topAnchor(), 8));
        all.push_back(cell->bottomAnchor().constraint(row->bottomAnchor(), -8));
        all.push_back(left ? cell->widthAnchor().constraint(left->widthAnchor())
                           : cell->widthAnchor().constraintGreaterThanOrEqualToConstant(20));
        all.push_back(cell->widthAnchor().constraintEqualToConstant(60)->withPriority(250));
        if (c == kPerRow - 1) {
          all.push_back(cell->trailingAnchor().constraint(row->trailingAnchor(), -12));
        }
        left = cell;
      }
      previous = row;
    }
    LayoutConstraint::activate(all);
  }

  // The same geometry with frames computed by hand.
  void buildWithFrames(Float width) {
    for (int r = 0; r < kRows; ++r) {
      auto row = View::make();
      window->addSubview(row);
      views.push_back(row);
      for (int c = 0; c < kPerRow; ++c) {
        auto cell = View::make();
        row->addSubview(cell);
        views.push_back(cell);
      }
    }
    placeFrames(width);
  }

  void placeFrames(Float width) {
    const Float rowWidth = width - 32;
    const Float cellWidth = (rowWidth - 24 - 8 * (kPerRow - 1)) / kPerRow;
    for (int r = 0; r < kRows; ++r) {
      auto& row = views[static_cast<std::size_t>(r * (kPerRow + 1))];
      row->setFrame(Rect(16, 44 + 8 + r * 64, rowWidth, 56));
      for (int c = 0; c < kPerRow; ++c) {
        views[static_cast<std::size_t>(r * (kPerRow + 1) + 1 + c)]->setFrame(
            Rect(12 + c * (cellWidth + 8), 8, cellWidth, 40));
      }
    }
  }
};

void BM_BuildAndSolve50Views(benchmark::State& state) {
  for (auto _ : state) {
    Screen s;
    s.buildWithConstraints();
    s.window->layoutIfNeeded();
    benchmark::DoNotOptimize(s.views.back()->frame());
  }
}
BENCHMARK(BM_BuildAndSolve50Views)->Unit(benchmark::kMicrosecond);

void BM_BuildFixedFrames50Views(benchmark::State& state) {
  for (auto _ : state) {
    Screen s;
    s.buildWithFrames(375);
    benchmark::DoNotOptimize(s.views.back()->frame());
  }
}
BENCHMARK(BM_BuildFixedFrames50Views)->Unit(benchmark::kMicrosecond);

void BM_ResolveAfterWidthChange(benchmark::State& state) {
  Screen s;
  s.buildWithConstraints();
  s.window->layoutIfNeeded();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    s.window->setFrame(Rect(0, 0, wide ? 414 : 375, 812));
    s.window->layoutIfNeeded();
    benchmark::DoNotOptimize(s.views.back()->frame());
  }
}
BENCHMARK(BM_ResolveAfterWidthChange)->Unit(benchmark::kMicrosecond);

void BM_FixedFramesAfterWidthChange(benchmark::State& state) {
  Screen s;
  s.buildWithFrames(375);
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    s.window->setFrame(Rect(0, 0, wide ? 414 : 375, 812));
    s.placeFrames(wide ? 414 : 375);
    benchmark::DoNotOptimize(s.views.back()->frame());
  }
}
BENCHMARK(BM_FixedFramesAfterWidthChange)->Unit(benchmark::kMicrosecond);

void BM_Measure1000Labels(benchmark::State& state) {
  FontRegistry::registerAppFaces();
  const Font font = Font::namedOrFallback("Lato-Regular", 14);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < 1000; ++i) {
      Label label;
      label.setFont(font);
      label.setText("RELIANCE " + std::to_string(round) + " qty " + std::to_string(i * 7 + 1) + " @ ₹2,431.55");
      benchmark::DoNotOptimize(label.intrinsicContentSize());
    }
  }
}
BENCHMARK(BM_Measure1000Labels)->Unit(benchmark::kMillisecond);

void BM_Render375x812AtScale3(benchmark::State& state) {
  FontRegistry::registerAppFaces();
  Screen s;
  s.buildWithConstraints();
  s.window->setBackgroundColor(Color::white());
  for (std::size_t i = 0; i < s.views.size(); ++i) {
    auto& v = s.views[i];
    v->setBackgroundColor(i % (kPerRow + 1) == 0 ? Color::rgb255(242, 242, 247) : Color::white());
    v->layer()->cornerRadius = 8;
    v->layer()->borderWidth = 1;
    v->layer()->borderColor = Color::rgb255(220, 220, 228);
    if (i % (kPerRow + 1) == 1) {
      auto label = std::make_shared<Label>(Rect(4, 4, 52, 20));
      label->setFont(Font::namedOrFallback("Lato-Bold", 12));
      label->setText("₹2,431");
      v->addSubview(label);
    }
  }
  s.window->layoutIfNeeded();
  for (auto _ : state) {
    benchmark::DoNotOptimize(renderImage(*s.window, 3));
  }
}
BENCHMARK(BM_Render375x812AtScale3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
