#include "platform/analytics/ZASignal.h"

#include "platform/analytics/HTTPSignalDispatcher.h"
#include "platform/foundation/Timer.h"

#include <sodium.h>

#include <cstdio>
#include <sstream>

namespace analytics {
namespace {

using foundation::JSONValue;

const char* buildTypeName(ZABuildType type) {
  return type == ZABuildType::debug ? "debug" : "release";
}

std::string hmacHex(const std::string& key, const std::string& message) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_final(&state, mac);
  sodium_memzero(&state, sizeof state);
  char hex[crypto_auth_hmacsha256_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
  return hex;
}

void wipe(std::string& secret) {
  if (!secret.empty()) {
    sodium_memzero(secret.data(), secret.size());
  }
  secret.clear();
  secret.shrink_to_fit();
}

} // namespace

std::shared_ptr<ZASignalLog> ZASignalLog::make(std::string eventType, foundation::Nanos timestamp,
                                               SignalPayload payload, std::string deviceID,
                                               std::optional<std::string> customerID) {
  if (eventType.empty() || deviceID.empty()) {
    return nullptr;
  }
  std::shared_ptr<ZASignalLog> log(new ZASignalLog());
  log->eventType_ = std::move(eventType);
  log->timestamp_ = timestamp;
  log->payload_ = std::move(payload);
  log->deviceID_ = std::move(deviceID);
  log->customerID_ = std::move(customerID);
  if (!log->toJSONValue().serialized()) {
    return nullptr;
  }
  return log;
}

JSONValue ZASignalLog::toJSONValue() const {
  JSONValue::Object object;
  object.emplace("eventType", eventType_);
  object.emplace("timestamp", std::chrono::duration_cast<std::chrono::milliseconds>(timestamp_).count());
  object.emplace("deviceID", deviceID_);
  if (customerID_) {
    object.emplace("customerID", *customerID_);
  }
  if (deviceAdvertisementId_) {
    object.emplace("deviceAdvertisementId", *deviceAdvertisementId_);
  }
  object.emplace("payload", payload_);
  return object;
}

struct ZASignalManager::State : std::enable_shared_from_this<State> {
  using Logs = std::vector<JSONValue>;
  struct Outgoing {
    Logs logs;
    SignalBatch batch;
  };
  // Batches taken off the capture, with the dispatcher and session they were taken under.
  struct Sending {
    std::shared_ptr<SignalDispatcher> target;
    std::uint64_t session = 0;
    std::vector<Outgoing> batches;
  };

  mutable std::mutex mutex;
  std::optional<SignalSessionSettings> settings;
  std::string secretKey;
  std::deque<JSONValue> pending;
  std::size_t dropped = 0;
  std::shared_ptr<SignalDispatcher> dispatcher;
  bool dispatcherChosen = false;
  std::function<void(std::string_view)> sink;
  std::shared_ptr<foundation::Timer> timer;
  std::uint64_t session = 0; // completions of an ended session are ignored

  ~State() { wipe(secretKey); }

  std::size_t captureLimit() const {
    return settings ? static_cast<std::size_t>(settings->maxBatchSizeToCapture) : 2000;
  }

  // Caller holds the mutex.
  void logLine(const std::string& line) const {
    if (!settings || !settings->loggingEnabled) {
      return;
    }
    if (sink) {
      sink(line);
    } else {
      std::fprintf(stderr, "signal: %s\n", line.c_str());
    }
  }

  void dropOverflow() {
    while (pending.size() > captureLimit()) {
      pending.pop_front();
      ++dropped;
      logLine("capture full; dropped the oldest log");
    }
  }

  // Caller holds the mutex. Takes batches off the front; with `onlyFull` only batches of the full upload size.
  Sending takeBatches(bool onlyFull) {
    Sending out{dispatcher, session, {}};
    if (!settings || !dispatcher) {
      return out;
    }
    const auto size = static_cast<std::size_t>(settings->maxBatchSizeToUpload);
    while (!pending.empty() && (!onlyFull || pending.size() >= size)) {
      Outgoing next;
      while (!pending.empty() && next.logs.size() < size) {
        next.logs.push_back(std::move(pending.front()));
        pending.pop_front();
      }
      JSONValue::Object body;
      body.emplace("clientId", settings->clientId);
      body.emplace("buildType", buildTypeName(settings->buildType));
      body.emplace("logs", JSONValue::Array(next.logs));
      auto text = JSONValue(std::move(body)).serialized();
      if (!text) {
        // Only the session's own texts can fail here; the logs were checked when pushed.
        dropped += next.logs.size();
        logLine("a batch could not be encoded and was dropped");
        continue;
      }
      next.batch.endpoint = settings->signalEndpointDomain;
      next.batch.clientId = settings->clientId;
      next.batch.json = std::move(*text);
      next.batch.signature = hmacHex(secretKey, next.batch.json);
      next.batch.logCount = next.logs.size();
      std::ostringstream line;
      line << "sending " << next.logs.size() << " logs to " << settings->signalEndpointDomain;
      logLine(line.str());
      out.batches.push_back(std::move(next));
    }
    return out;
  }

  // Called without the mutex.
  void send(Sending sending) {
    const std::uint64_t sessionId = sending.session;
    for (auto& outgoing : sending.batches) {
      auto logs = std::make_shared<Logs>(std::move(outgoing.logs));
      sending.target->dispatch(outgoing.batch, [weak = weak_from_this(), logs, sessionId](bool delivered) {
        auto self = weak.lock();
        if (!self) {
          return;
        }
        std::lock_guard lock(self->mutex);
        if (self->session != sessionId) {
          return;
        }
        std::ostringstream line;
        line << "batch of " << logs->size() << (delivered ? " delivered" : " not delivered; kept for a later batch");
        self->logLine(line.str());
        if (!delivered) {
          self->pending.insert(self->pending.begin(), std::make_move_iterator(logs->begin()),
                               std::make_move_iterator(logs->end()));
          self->dropOverflow();
        }
      });
    }
  }
};

ZASignalManager& ZASignalManager::shared() {
  static ZASignalManager instance;
  return instance;
}

ZASignalManager::ZASignalManager() : state_(std::make_shared<State>()) {
  if (sodium_init() < 0) {
    std::fprintf(stderr, "signal: the crypto library could not start; batches cannot be signed\n");
  }
}

ZASignalManager::~ZASignalManager() = default;

void ZASignalManager::initializeSignalSession(std::string clientId, std::string secretKey,
                                              std::string signalEndpointDomain, bool loggingEnabled,
                                              DispatchStrategy dispatchStrategy, int maxBatchSizeToUpload,
                                              int maxBatchSizeToCapture, ZABuildType buildType) {
  std::shared_ptr<foundation::Timer> oldTimer;
  State::Sending ready;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->dispatcherChosen) {
      state_->dispatcher = std::make_shared<HTTPSignalDispatcher>();
      state_->dispatcherChosen = true;
    }
    SignalSessionSettings settings;
    settings.clientId = std::move(clientId);
    settings.signalEndpointDomain = std::move(signalEndpointDomain);
    settings.loggingEnabled = loggingEnabled;
    settings.dispatchStrategy = dispatchStrategy;
    settings.maxBatchSizeToUpload = std::max(1, maxBatchSizeToUpload);
    settings.maxBatchSizeToCapture = std::max(settings.maxBatchSizeToUpload, maxBatchSizeToCapture);
    settings.buildType = buildType;
    state_->settings = std::move(settings);
    wipe(state_->secretKey);
    state_->secretKey = std::move(secretKey);
    wipe(secretKey);
    ++state_->session;
    oldTimer = std::move(state_->timer);
    std::ostringstream line;
    line << "session started: client " << state_->settings->clientId << ", endpoint "
         << state_->settings->signalEndpointDomain << ", build " << buildTypeName(buildType) << ", interval "
         << dispatchStrategy.interval() << " s, upload " << state_->settings->maxBatchSizeToUpload << ", capture "
         << state_->settings->maxBatchSizeToCapture;
    state_->logLine(line.str());
    state_->dropOverflow();
    ready = state_->takeBatches(true);
  }
  if (oldTimer) {
    oldTimer->invalidate();
  }
  if (dispatchStrategy.interval() > 0) {
    auto timer = foundation::Timer::scheduledTimer(dispatchStrategy.interval(), true,
                                                   [weak = std::weak_ptr<State>(state_)](foundation::Timer&) {
                                                     if (auto state = weak.lock()) {
                                                       State::Sending due;
                                                       {
                                                         std::lock_guard lock(state->mutex);
                                                         due = state->takeBatches(false);
                                                       }
                                                       state->send(std::move(due));
                                                     }
                                                   });
    std::lock_guard lock(state_->mutex);
    state_->timer = std::move(timer);
  }
  state_->send(std::move(ready));
}

void ZASignalManager::push(std::shared_ptr<ZASignalLog> log) {
  if (!log) {
    return;
  }
  JSONValue entry = log->toJSONValue();
  const bool encodable = entry.serialized().has_value();
  State::Sending ready;
  {
    std::lock_guard lock(state_->mutex);
    if (!encodable) {
      ++state_->dropped;
      state_->logLine("a log with an advertising identifier that is not text was dropped");
      return;
    }
    state_->pending.push_back(std::move(entry));
    state_->dropOverflow();
    ready = state_->takeBatches(true);
  }
  state_->send(std::move(ready));
}

void ZASignalManager::flush() {
  State::Sending ready;
  {
    std::lock_guard lock(state_->mutex);
    ready = state_->takeBatches(false);
  }
  state_->send(std::move(ready));
}

std::optional<SignalSessionSettings> ZASignalManager::sessionSettings() const {
  std::lock_guard lock(state_->mutex);
  return state_->settings;
}

std::size_t ZASignalManager::pendingCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->pending.size();
}

std::size_t ZASignalManager::droppedCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->dropped;
}

void ZASignalManager::setDispatcher(std::shared_ptr<SignalDispatcher> dispatcher) {
  std::lock_guard lock(state_->mutex);
  state_->dispatcher = std::move(dispatcher);
  state_->dispatcherChosen = true;
}

void ZASignalManager::setLogSink(std::function<void(std::string_view line)> sink) {
  std::lock_guard lock(state_->mutex);
  state_->sink = std::move(sink);
}

void ZASignalManager::reset() {
  std::shared_ptr<foundation::Timer> timer;
  std::shared_ptr<SignalDispatcher> dispatcher;
  {
    std::lock_guard lock(state_->mutex);
    timer = std::move(state_->timer);
    dispatcher = std::move(state_->dispatcher); // released outside the lock: it may join its thread
    state_->settings.reset();
    wipe(state_->secretKey);
    state_->pending.clear();
    state_->dropped = 0;
    state_->dispatcherChosen = false;
    state_->sink = nullptr;
    ++state_->session;
  }
  if (timer) {
    timer->invalidate();
  }
}

} // namespace analytics
