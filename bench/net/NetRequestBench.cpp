// 1,000 sequential GETs to the in-process sandbox over loopback, through the API client and through a raw
// libcurl easy handle doing the same requests (same URL, same headers, connection kept alive), in one run.
//
//   APIClient   execute() with JSONDecodingHandler into an enveloped record, waiting for each completion
//   Transport   the HTTP transport under the client alone (one multi handle on its I/O thread)
//   RawCurl     curl_easy_perform on one reused handle, body collected, no decoding
//
// After both run, the program prints requests/s, p50 and p99 latency of each and the ratio of their rates.
#include "platform/networking/APIClient.h"
#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

using namespace networking;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int requestCount = 1000;
// Untimed requests first, so connection set-up and cold caches stay out of the figures.
constexpr int warmUpCount = 50;

struct Quote {
  std::optional<std::string> symbol;
  std::optional<double> lastPrice;
  std::optional<double> previousClose;
  static Quote decode(foundation::KeyedDecodingContainer& c) {
    return Quote{c.decodeIfPresent<std::string>("symbol"), c.decodeIfPresent<double>("lastPrice"),
                 c.decodeIfPresent<double>("previousClose")};
  }
};

struct QuoteRouter : APIRequestable {
  std::string endpoint() const override { return "/bench/quote"; }
  APIRequestType requestType() const override {
    return APIRequestType::queryParameters({{"exchange", "NSE"}, {"symbol", "ARVCEM"}});
  }
};

struct Backend {
  Backend() : sandbox(*sandbox::loadFixtures(sandbox::defaultFixturesFolder())) {
    sandbox.routeWithSession("GET", "/bench/quote", [](const sandbox::Request&) {
      return sandbox::success(R"({"symbol":"ARVCEM","lastPrice":1063.3,"previousClose":1033.6})");
    });
    port = sandbox.start();
  }
  sandbox::Sandbox sandbox;
  std::uint16_t port = 0;
};

Backend& backend() {
  static Backend shared;
  return shared;
}

std::map<std::string, std::vector<double>> latencies; // microseconds, per benchmark

void record(const std::string& name, std::vector<double> samples) {
  latencies[name] = std::move(samples);
}

void APIClientRequests(benchmark::State& state) {
  auto& server = backend();
  URLSessionConfiguration configuration;
  configuration.hostMap["api.duduv.test"] = HostRoute{"127.0.0.1", server.port};
  APIClient client(std::make_shared<URLSession>(configuration));
  client.setup(APIClientConfig("1.0", "", "", "", "", "", "", "", "", "http", "ios", "",
                               APIClientEnvironment::production, "bench"),
               nullptr);
  const auto& user = server.sandbox.fixtures().demoUser;
  client.setUserMeta(UserMeta{user.accessToken, user.userID});
  QuoteRouter router;
  std::vector<double> samples;
  samples.reserve(requestCount);
  std::mutex mutex;
  std::condition_variable done;
  auto once = [&] {
    bool finished = false;
    bool ok = false;
    client.execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                   [&](std::expected<APIClientResponseModel<Quote>, APIClientError> result) {
                     std::lock_guard lock(mutex);
                     ok = result.has_value() && result->data && result->data->lastPrice;
                     finished = true;
                     done.notify_one();
                   });
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return finished; });
    return ok;
  };
  for (int i = 0; i < warmUpCount; ++i) {
    once();
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool ok = once();
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start);
    state.SetIterationTime(elapsed.count());
    samples.push_back(elapsed.count() * 1e6);
    if (!ok) {
      state.SkipWithError("request failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  record("APIClient", std::move(samples));
}

// The transport alone (no request building, no decoding): shows what the layers above it cost.
void TransportRequests(benchmark::State& state) {
  auto& server = backend();
  HTTPTransportConfiguration configuration;
  configuration.hostMap["api.duduv.test"] = HostRoute{"127.0.0.1", server.port};
  HTTPTransport transport(configuration);
  const auto& user = server.sandbox.fixtures().demoUser;
  std::vector<double> samples;
  samples.reserve(requestCount);
  std::mutex mutex;
  std::condition_variable done;
  auto once = [&] {
    HTTPRequest request;
    request.url = "http://api.duduv.test/bench/quote?exchange=NSE&symbol=ARVCEM";
    request.headers = {{"Authorization", "Bearer " + user.accessToken}, {"X-User-Id", std::to_string(user.userID)}};
    bool finished = false;
    bool ok = false;
    transport.send(std::move(request), [&](HTTPResult result) {
      std::lock_guard lock(mutex);
      ok = result && result->statusCode == 200;
      finished = true;
      done.notify_one();
    });
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return finished; });
    return ok;
  };
  for (int i = 0; i < warmUpCount; ++i) {
    once();
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool ok = once();
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start);
    state.SetIterationTime(elapsed.count());
    samples.push_back(elapsed.count() * 1e6);
    if (!ok) {
      state.SkipWithError("request failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  record("Transport", std::move(samples));
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

void RawCurlRequests(benchmark::State& state) {
  auto& server = backend();
  const auto& user = server.sandbox.fixtures().demoUser;
  CURL* curl = curl_easy_init();
  const std::string url = "http://api.duduv.test/bench/quote?exchange=NSE&symbol=ARVCEM";
  const std::string connectTo = "api.duduv.test:80:127.0.0.1:" + std::to_string(server.port);
  curl_slist* connect = curl_slist_append(nullptr, connectTo.c_str());
  curl_slist* headers = curl_slist_append(nullptr, ("Authorization: Bearer " + user.accessToken).c_str());
  headers = curl_slist_append(headers, ("X-User-Id: " + std::to_string(user.userID)).c_str());
  std::string body;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connect);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  std::vector<double> samples;
  samples.reserve(requestCount);
  for (int i = 0; i < warmUpCount; ++i) {
    body.clear();
    curl_easy_perform(curl);
  }
  for (auto _ : state) {
    body.clear();
    const auto start = Clock::now();
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const auto elapsed = std::chrono::duration<double>(Clock::now() - start);
    state.SetIterationTime(elapsed.count());
    samples.push_back(elapsed.count() * 1e6);
    if (code != CURLE_OK || status != 200) {
      state.SkipWithError("request failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  curl_slist_free_all(headers);
  curl_slist_free_all(connect);
  curl_easy_cleanup(curl);
  record("RawCurl", std::move(samples));
}

BENCHMARK(APIClientRequests)->Iterations(requestCount)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TransportRequests)->Iterations(requestCount)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RawCurlRequests)->Iterations(requestCount)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct Summary {
  double rate = 0;
  double p50 = 0;
  double p99 = 0;
};

Summary summarise(std::vector<double> samples) {
  Summary s;
  if (samples.empty()) {
    return s;
  }
  double total = 0;
  for (double v : samples) {
    total += v;
  }
  std::sort(samples.begin(), samples.end());
  s.rate = static_cast<double>(samples.size()) / (total / 1e6);
  s.p50 = samples[samples.size() / 2];
  s.p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  return s;
}

} // namespace

int main(int argc, char** argv) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%-10s %12s %10s %10s\n", "", "requests/s", "p50 us", "p99 us");
  std::map<std::string, Summary> summaries;
  for (const auto& [name, samples] : latencies) {
    summaries[name] = summarise(samples);
    const Summary& s = summaries[name];
    std::printf("%-10s %12.0f %10.1f %10.1f\n", name.c_str(), s.rate, s.p50, s.p99);
  }
  if (summaries.count("APIClient") && summaries.count("RawCurl") && summaries["APIClient"].rate > 0) {
    std::printf("raw curl / APIClient throughput ratio: %.2fx (goal: within 1.5x)\n",
                summaries["RawCurl"].rate / summaries["APIClient"].rate);
  }
  curl_global_cleanup();
  return 0;
}
