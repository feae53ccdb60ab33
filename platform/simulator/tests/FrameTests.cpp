// Frames: PNG tiles that decode to the drawn pixels, only what changed, and nothing while nothing changes.
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/DeviceHost.h"
#include "platform/simulator/FrameEncoder.h"
#include "platform/simulator/PngEncoder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace simulator;

namespace {

// Decodes a PNG through the UI layer's reader (Cairo's), for comparing with what was encoded.
ui::Bitmap decode(const std::vector<std::uint8_t>& png) {
  const auto file = std::filesystem::path(std::getenv("DUDUV_HOME")) / "tile.png";
  std::FILE* f = std::fopen(file.c_str(), "wb");
  std::fwrite(png.data(), 1, png.size(), f);
  std::fclose(f);
  auto image = ui::Image::fromPNGFile(file);
  return image && image->bitmap() ? *image->bitmap() : ui::Bitmap{};
}

struct Tile {
  PixelRect rect;
  std::vector<std::uint8_t> png;
};

// Reads a frame message back (the layout the page reads).
std::vector<Tile> tilesOf(const std::vector<std::uint8_t>& m, bool* whole = nullptr) {
  const auto u16 = [&](std::size_t at) { return m[at] | (m[at + 1] << 8); };
  const auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
  EXPECT_EQ(m.at(0), 'F');
  if (whole) {
    *whole = m[1] == 1;
  }
  std::vector<Tile> tiles;
  std::size_t at = 12;
  for (int i = 0; i < u16(2); ++i) {
    Tile t{{u16(at), u16(at + 2), u16(at + 4), u16(at + 6)}, {}};
    const std::uint32_t n = u32(at + 8);
    at += 12;
    t.png.assign(m.begin() + static_cast<std::ptrdiff_t>(at), m.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
    tiles.push_back(std::move(t));
  }
  EXPECT_EQ(at, m.size());
  return tiles;
}

ui::Bitmap solid(int w, int h, std::uint32_t argb) {
  return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb)};
}

TEST(PngEncoder, TilesDecodeToTheirPixelsIncludingTranslucentOnes) {
  ui::Bitmap b = solid(40, 30, 0xff2060a0);
  b.pixels[5 * 40 + 7] = 0x80400000; // half-transparent dark red (premultiplied)
  b.pixels[6 * 40 + 8] = 0x00000000; // transparent
  const PixelRect r{3, 2, 20, 10};
  const ui::Bitmap back = decode(encodePNG(b, r));
  ASSERT_EQ(back.width, 20);
  ASSERT_EQ(back.height, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      const std::uint32_t want = b.pixels[static_cast<std::size_t>(y + 2) * 40 + static_cast<std::size_t>(x + 3)];
      const std::uint32_t got = back.pixels[static_cast<std::size_t>(y) * 20 + static_cast<std::size_t>(x)];
      for (int shift : {0, 8, 16, 24}) {
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((want >> shift) & 0xff), 1)
            << x << "," << y;
      }
    }
  }
  EXPECT_THROW(encodePNG(b, {30, 0, 20, 10}), std::invalid_argument);
}

TEST(FrameEncoder, SendsTheFirstFrameWholeThenOnlyTheChangedPixels) {
  FrameEncoder encoder;
  ui::Bitmap frame = solid(100, 200, 0xffffffff);
  bool whole = false;
  auto first = encoder.encode(frame, {});
  ASSERT_TRUE(first);
  // A whole frame comes in horizontal strips that cover it exactly.
  int row = 0;
  for (const Tile& strip : tilesOf(first->message, &whole)) {
    EXPECT_EQ(strip.rect, (PixelRect{0, row, 100, strip.rect.height}));
    EXPECT_EQ(decode(strip.png).height, strip.rect.height);
    row += strip.rect.height;
  }
  EXPECT_EQ(row, 200);
  EXPECT_TRUE(whole);

  EXPECT_FALSE(encoder.encode(frame, {{0, 0, 100, 200}})) << "nothing changed";

  // One changed block inside a larger candidate: the tile shrinks to the pixels that differ.
  for (int y = 50; y < 60; ++y) {
    for (int x = 10; x < 30; ++x) {
      frame.pixels[static_cast<std::size_t>(y) * 100 + static_cast<std::size_t>(x)] = 0xff00aa00;
    }
  }
  auto second = encoder.encode(frame, {{0, 40, 100, 40}});
  ASSERT_TRUE(second);
  const auto tiles = tilesOf(second->message, &whole);
  EXPECT_FALSE(whole);
  ASSERT_EQ(tiles.size(), 1U);
  EXPECT_EQ(tiles.front().rect, (PixelRect{10, 50, 20, 10}));
  EXPECT_EQ(decode(tiles.front().png).pixels.front(), 0xff00aa00U);

  // Most of the frame changed: one whole frame instead of tiles.
  frame = solid(100, 200, 0xff000000);
  auto third = encoder.encode(frame, {{0, 0, 100, 150}, {0, 150, 100, 50}});
  ASSERT_TRUE(third);
  tilesOf(third->message, &whole);
  EXPECT_TRUE(whole);

  encoder.resendWhole();
  auto again = encoder.encode(frame, {{0, 0, 1, 1}});
  ASSERT_TRUE(again) << "a page that connected gets the frame even without a change";
  EXPECT_TRUE(again->whole);
}

class HostFrames : public testing::Test {
protected:
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  std::shared_ptr<ui::Label> row = ui::View::make<ui::Label>();
  std::vector<std::vector<std::uint8_t>> sent;
  void SetUp() override {
    window->setBackgroundColor(ui::Color::white());
    row->setFrame(ui::Rect(16, 300, 343, 44));
    row->setText("INFY 1,530.20");
    window->addSubview(row);
  }
};

TEST_F(HostFrames, FramesGoOnlyWhenSomethingChangedAndAtMostSixtyASecond) {
  DeviceHost host(window, {.scale = 2});
  host.setSinks([](std::string) {}, [&](std::vector<std::uint8_t> m) { sent.push_back(std::move(m)); });
  using namespace std::chrono_literals;
  foundation::Nanos t = 1000s;
  ASSERT_TRUE(host.pushFrameIfDue(t));
  bool whole = false;
  tilesOf(sent.back(), &whole);
  EXPECT_TRUE(whole) << "the first frame";

  EXPECT_FALSE(host.pushFrameIfDue(t + 1s)) << "no change, no frame";

  row->setText("INFY 1,531.00");
  EXPECT_TRUE(host.pushFrameIfDue(t + 1s));
  const auto tiles = tilesOf(sent.back(), &whole);
  EXPECT_FALSE(whole);
  ASSERT_FALSE(tiles.empty());
  for (const Tile& tile : tiles) {
    EXPECT_GE(tile.rect.y, 300 * 2);
    EXPECT_LE(tile.rect.y + tile.rect.height, 344 * 2) << "only the row's pixels";
  }
  // The kept frame equals a fresh full drawing.
  EXPECT_EQ(host.frame().pixels, ui::renderImage(*window, 2).bitmap()->pixels);

  // The next change waits for its turn: frames are at least a sixtieth of a second apart.
  row->setText("INFY 1,529.75");
  EXPECT_FALSE(host.pushFrameIfDue(t + 1s + 5ms));
  EXPECT_TRUE(host.pushFrameIfDue(t + 1s + 17ms));
  EXPECT_FALSE(host.pushFrameIfDue(t + 2s));
}

} // namespace

namespace {

TEST_F(HostFrames, AnotherScaleSendsTheWholeScreenAtThatScale) {
  DeviceHost host(window, {.scale = 2});
  std::vector<std::string> texts;
  host.setSinks([&](std::string m) { texts.push_back(std::move(m)); },
                [&](std::vector<std::uint8_t> m) { sent.push_back(std::move(m)); });
  using namespace std::chrono_literals;
  ASSERT_TRUE(host.pushFrameIfDue(100s));
  host.handleMessage(R"({"type":"scale","value":3})");
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts.back().find(R"("scale":3)"), std::string::npos) << "the page learns the new scale";
  ASSERT_TRUE(host.pushFrameIfDue(101s)) << "a new scale is a change";
  const auto& m = sent.back();
  EXPECT_EQ(m[8] | (m[9] << 8), 1125);
  EXPECT_EQ(m[10] | (m[11] << 8), 2436);
  host.handleMessage(R"({"type":"scale","value":7})");
  EXPECT_EQ(host.scale(), 3) << "only 1, 2 and 3";
}

} // namespace
