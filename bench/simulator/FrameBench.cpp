// From a change on screen to the frame's bytes arriving at the page's socket, at scale 2: a watchlist of rows, one
// row's price label changed (a region frame), or the whole screen's appearance switched (a whole frame). A
// WebSocket client on loopback stands in for the page and stamps each frame as it arrives. Also times the PNG
// encode of one row's region against the whole frame's, on the same frame.
//   simulator_frame_bench [iterations]
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/DeviceHost.h"
#include "platform/simulator/HostServer.h"
#include "platform/simulator/PngEncoder.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

/// The page's side: reads frames and stamps their arrival.
class Receiver {
public:
  void run(std::uint16_t port, const std::string& token) {
    ws_.next_layer().connect({net::ip::make_address("127.0.0.1"), port});
    const std::string host = "127.0.0.1:" + std::to_string(port);
    ws_.set_option(websocket::stream_base::decorator(
        [host](websocket::request_type& r) { r.set(beast::http::field::origin, "http://" + host); }));
    ws_.handshake(host, "/ws?token=" + token);
    thread_ = std::thread([this] {
      beast::flat_buffer buffer;
      beast::error_code ec;
      while (!ec) {
        ws_.read(buffer, ec);
        const auto at = Clock::now();
        if (!ec && ws_.got_binary()) {
          std::lock_guard lock(mutex_);
          arrivals_.push_back({at, buffer.size()});
          arrived_.notify_all();
        }
        buffer.consume(buffer.size());
      }
    });
  }
  /// Waits for frame number `n` (from 1) and returns its arrival time and size.
  std::pair<Clock::time_point, std::size_t> waitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return arrivals_.size() >= n; });
    return arrivals_[n - 1];
  }
  void stop() {
    beast::error_code ignored;
    ws_.next_layer().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    ws_.next_layer().close(ignored);
    thread_.join();
  }

private:
  net::io_context ioc_;
  websocket::stream<net::ip::tcp::socket> ws_{ioc_};
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::pair<Clock::time_point, std::size_t>> arrivals_;
};

std::shared_ptr<ui::Label> label(const std::string& text, ui::Float x, ui::Float width, bool bold) {
  auto l = ui::View::make<ui::Label>();
  l->setFrame(ui::Rect(x, 14, width, 24));
  l->setFont(ui::Font::namedOrFallback(bold ? "Lato-Bold" : "Lato-Regular", 16));
  l->setTextColor(ui::Color::label());
  l->setText(text);
  return l;
}

} // namespace

int main(int argc, char** argv) {
  const int iterations = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
  ui::FontRegistry::registerAppFaces();
  auto window = std::make_shared<ui::Window>();
  window->setBackgroundColor(ui::Color::systemBackground());
  // A watchlist: 14 rows of 52 points under a header, each a scrip's name and its price.
  std::vector<std::shared_ptr<ui::Label>> prices;
  for (int i = 0; i < 14; ++i) {
    auto row = ui::View::make(ui::Rect(0, 88 + 52.0 * i, 375, 52));
    row->setBackgroundColor(ui::Color::secondarySystemBackground());
    row->addSubview(label("SCRIP " + std::to_string(i + 1), 16, 200, true));
    auto price = label("1,234.50", 235, 124, false);
    price->setTextAlignment(ui::TextAlignment::right);
    row->addSubview(price);
    window->addSubview(row);
    prices.push_back(price);
  }
  window->makeKeyAndVisible();

  simulator::HostServer server("<html></html>");
  const std::uint16_t port = server.start();
  simulator::DeviceHost host(window, {.scale = 2});
  host.setSinks([&](std::string text) { server.sendText(std::move(text)); },
                [&](std::vector<std::uint8_t> bytes) { server.sendBinary(std::move(bytes)); });
  Receiver page;
  page.run(port, server.token());
  foundation::RunLoop::main().runUntil([&] { return server.openClients() == 1; });
  server.takeIncoming();
  host.pageConnected();

  std::size_t frames = 0;
  const auto sendFrame = [&] {
    auto frame = host.drawFrame();
    if (!frame) {
      std::fprintf(stderr, "no frame drawn\n");
      std::exit(1);
    }
    server.sendBinary(std::move(frame->message));
    ++frames;
    return frame->whole;
  };
  sendFrame();
  page.waitFor(frames);

  // One row's price changes.
  std::vector<double> rowMs;
  std::size_t rowBytes = 0;
  for (int i = 0; i < iterations; ++i) {
    const auto start = Clock::now();
    prices[static_cast<std::size_t>(i) % prices.size()]->setText(std::to_string(1000 + i) + ".25");
    if (sendFrame()) {
      std::fprintf(stderr, "a one-row change went whole\n");
    }
    const auto [at, bytes] = page.waitFor(frames);
    rowMs.push_back(std::chrono::duration<double, std::milli>(at - start).count());
    rowBytes += bytes;
  }
  // The whole screen changes: dark and light appearance in turn.
  std::vector<double> fullMs;
  std::size_t fullBytes = 0;
  const int fullIterations = std::max(10, iterations / 3);
  for (int i = 0; i < fullIterations; ++i) {
    ui::TraitCollection traits;
    traits.userInterfaceStyle = i % 2 == 0 ? ui::UserInterfaceStyle::dark : ui::UserInterfaceStyle::light;
    const auto start = Clock::now();
    window->setTraitOverrides(traits);
    sendFrame();
    const auto [at, bytes] = page.waitFor(frames);
    fullMs.push_back(std::chrono::duration<double, std::milli>(at - start).count());
    fullBytes += bytes;
  }
  // The encodes alone, on the same frame: one row's region against the whole frame.
  const ui::Bitmap& frame = host.frame();
  const simulator::PixelRect rowRect{0, 2 * 88, frame.width, 2 * 52};
  const simulator::PixelRect all{0, 0, frame.width, frame.height};
  std::vector<double> regionEncode, fullEncode;
  for (int i = 0; i < 30; ++i) {
    auto t0 = Clock::now();
    const auto region = simulator::encodePNG(frame, rowRect);
    auto t1 = Clock::now();
    const auto whole = simulator::encodePNG(frame, all);
    auto t2 = Clock::now();
    regionEncode.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    fullEncode.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    if (region.empty() || whole.empty()) {
      return 1;
    }
  }
  page.stop();
  server.stop();

  std::printf("frames at scale 2 (%d x %d pixels), from the change to the bytes arriving at the page's socket\n",
              frame.width, frame.height);
  std::printf("one-row change    (%4d): p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms  mean %7.0f bytes\n", iterations,
              percentile(rowMs, 0.5), percentile(rowMs, 0.99), percentile(rowMs, 1.0),
              static_cast<double>(rowBytes) / iterations);
  std::printf("full-screen change(%4d): p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms  mean %7.0f bytes\n", fullIterations,
              percentile(fullMs, 0.5), percentile(fullMs, 0.99), percentile(fullMs, 1.0),
              static_cast<double>(fullBytes) / fullIterations);
  std::printf("encode of one row's region vs the whole frame: %.3f ms vs %.3f ms (p50), ratio %.3f\n",
              percentile(regionEncode, 0.5), percentile(fullEncode, 0.5),
              percentile(regionEncode, 0.5) / percentile(fullEncode, 0.5));
  return 0;
}
