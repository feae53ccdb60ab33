#include "platform/networking/HTTPTransport.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace networking {

namespace {

char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

bool isLoopback(std::string host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  if (equalsIgnoringCase(host, "localhost")) {
    return true; // curl resolves it to loopback itself, never through DNS
  }
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

TransportError::Code codeFor(CURLcode result) {
  using Code = TransportError::Code;
  switch (result) {
  case CURLE_OPERATION_TIMEDOUT:
    return Code::timedOut;
  case CURLE_COULDNT_RESOLVE_HOST:
    return Code::cannotFindHost;
  case CURLE_COULDNT_CONNECT:
    return Code::cannotConnect;
  case CURLE_GOT_NOTHING:
  case CURLE_RECV_ERROR:
  case CURLE_SEND_ERROR:
  case CURLE_PARTIAL_FILE:
    return Code::connectionLost;
  case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    return Code::pinningFailed;
  case CURLE_PEER_FAILED_VERIFICATION:
  case CURLE_SSL_CONNECT_ERROR:
  case CURLE_SSL_CERTPROBLEM:
  case CURLE_SSL_CIPHER:
  case CURLE_SSL_CACERT_BADFILE:
  case CURLE_SSL_ISSUER_ERROR:
    return Code::secureConnectionFailed;
  case CURLE_URL_MALFORMAT:
  case CURLE_UNSUPPORTED_PROTOCOL:
    return Code::badURL;
  default:
    return Code::other;
  }
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct URLParts {
  std::string scheme;
  std::string host;
};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

/// The plain forms every request of ours takes ("http[s]://host[:port]" then "/", "?", "#" or the end), split
/// without curl's URL parser, which costs more than the rest of a request's set-up. Anything else (user info,
/// escapes, odd characters or ports) returns nothing and goes to curl's parser, so both always agree on the host.
std::optional<URLParts> splitPlainURL(std::string_view url) {
  URLParts parts;
  if (startsWithIgnoringCase(url, "https://")) {
    parts.scheme = "https";
    url.remove_prefix(8);
  } else if (startsWithIgnoringCase(url, "http://")) {
    parts.scheme = "http";
    url.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
  const auto plain = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == '~';
  };
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos ||
        !std::all_of(authority.begin() + 1, authority.begin() + static_cast<std::ptrdiff_t>(close),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; })) {
      return std::nullopt;
    }
    host = authority.substr(0, close + 1);
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) {
      return std::nullopt;
    }
    port = rest.empty() ? rest : rest.substr(1);
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty() || (!host.starts_with('[') && !std::all_of(host.begin(), host.end(), plain)) ||
      !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
      port.size() > 5 || (!port.empty() && std::stoul(std::string(port)) > 65535)) {
    return std::nullopt;
  }
  parts.host = std::string(host);
  return parts;
}

std::optional<URLParts> parseURL(const std::string& url) {
  if (auto plain = splitPlainURL(url)) {
    return plain;
  }
  CURLU* handle = curl_url();
  URLParts parts;
  bool ok = handle && curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    if (ok && curl_url_get(handle, part, &value, 0) == CURLUE_OK) {
      *out = value;
    } else {
      ok = false;
    }
    curl_free(value);
  }
  curl_url_cleanup(handle);
  if (!ok) {
    return std::nullopt;
  }
  std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return parts;
}

} // namespace

std::optional<std::string> headerValue(const HTTPHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (equalsIgnoringCase(key, name)) {
      return value;
    }
  }
  return std::nullopt;
}

namespace detail {

struct TaskState {
  std::uint64_t identifier = 0;
  std::weak_ptr<TransportCore> core;
  // Set by cancel(); read on the I/O thread just before the completion runs.
  std::mutex mutex;
  bool cancelled = false;
  bool completing = false;
};

/// One request on the I/O thread, from start to completion. The easy handle is lent by the core's pool.
struct Transfer {
  std::shared_ptr<TaskState> state;
  HTTPRequest request;
  HTTPCompletion completion;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HTTPResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() { curl_slist_free_all(headerList); }

  // Called once; true when the completion may report what happened, false when a cancel got there first.
  bool beginCompletion() {
    std::lock_guard lock(state->mutex);
    state->completing = true;
    return !state->cancelled;
  }

  void complete(HTTPResult result) {
    if (!beginCompletion()) {
      result = std::unexpected(TransportError{TransportError::Code::cancelled, "cancelled"});
    }
    auto done = std::move(completion);
    completion = nullptr;
    done(std::move(result));
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    auto& body = self->response.body;
    if (body.empty()) {
      curl_off_t length = -1;
      if (curl_easy_getinfo(self->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0 &&
          length <= (curl_off_t{1} << 26)) {
        body.reserve(static_cast<std::size_t>(length));
      }
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    body.insert(body.end(), bytes, bytes + size * count);
    return size * count;
  }

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const std::string_view line = trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
      // A new response begins (after 100 Continue, for one): only the final one's headers count.
      self->response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      self->response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
  }
};

struct TransportCore : std::enable_shared_from_this<TransportCore> {
  // Idle easy handles kept for the next requests; beyond this many, finished ones are freed.
  static constexpr std::size_t handlePoolLimit = 16;

  HTTPTransportConfiguration configuration;
  std::string pins;
  CURLM* multi = nullptr;

  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;
  bool stopping = false;
  // Raised by HTTPTask::cancel(), so the I/O thread only looks for cancelled transfers when there may be some.
  std::atomic<bool> cancelRequested{false};
  // Set by send() once a transfer waits in `incoming`; cleared by the I/O thread when it takes them.
  std::atomic<bool> hasIncoming{false};
  // True while the I/O thread is (about to be) asleep in curl_multi_poll: only then does send() wake it.
  std::atomic<bool> sleeping{false};

  // I/O thread only.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
  std::vector<CURL*> idleHandles;
  std::vector<std::unique_ptr<Transfer>> starting;
  std::string headerLine;
  // One curl connect-to list per mapped host, made once.
  std::map<std::string, curl_slist*> connectToLists;

  std::atomic<std::uint64_t> nextIdentifier{1};
  std::thread thread;

  explicit TransportCore(HTTPTransportConfiguration config) : configuration(std::move(config)) {
    initCurlOnce();
    for (const auto& pin : configuration.pinnedPublicKeys) {
      pins += (pins.empty() ? "" : ";") + pin;
    }
    multi = curl_multi_init();
    idleHandles.reserve(handlePoolLimit);
    for (const auto& [host, route] : configuration.hostMap) {
      const bool ipv6 = route.address.find(':') != std::string::npos && route.address.front() != '[';
      // curl matches the host name without regard to case.
      const std::string entry = host + "::" + (ipv6 ? "[" + route.address + "]" : route.address) + ":" +
                                (route.port ? std::to_string(*route.port) : std::string());
      connectToLists[host] = curl_slist_append(nullptr, entry.c_str());
    }
  }

  ~TransportCore() {
    for (CURL* easy : idleHandles) {
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
    for (auto& [host, list] : connectToLists) {
      curl_slist_free_all(list);
    }
  }

  void wake() { curl_multi_wakeup(multi); }

  CURL* acquireHandle() {
    if (idleHandles.empty()) {
      return curl_easy_init();
    }
    CURL* easy = idleHandles.back();
    idleHandles.pop_back();
    return easy;
  }

  // The handle forgets every option (connections stay in the multi handle's pool) and waits for the next request.
  void releaseHandle(CURL* easy) {
    if (idleHandles.size() < handlePoolLimit) {
      curl_easy_reset(easy);
      idleHandles.push_back(easy);
    } else {
      curl_easy_cleanup(easy);
    }
  }

  void run() {
    pthread_setname_np(pthread_self(), "duduv-http");
    for (;;) {
      bool stop = false;
      {
        std::lock_guard lock(mutex);
        starting.swap(incoming);
        hasIncoming = false;
        stop = stopping;
      }
      for (auto& transfer : starting) {
        begin(std::move(transfer));
      }
      starting.clear();
      if (stop) {
        break;
      }
      if (cancelRequested.exchange(false)) {
        reapCancelled();
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      reapFinished();
      // Sleeps until a socket is ready, a curl timer is due (curl shortens the wait to it) or curl_multi_wakeup()
      // (send, cancel, stop): an idle transport never wakes on its own.
      sleeping = true;
      if (!hasIncoming) {
        curl_multi_poll(multi, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
      }
      sleeping = false;
    }
    std::vector<std::unique_ptr<Transfer>> left;
    for (auto& [easy, transfer] : active) {
      curl_multi_remove_handle(multi, easy);
      releaseHandle(easy);
      transfer->easy = nullptr;
      left.push_back(std::move(transfer));
    }
    active.clear();
    for (auto& transfer : left) {
      transfer->complete(std::unexpected(TransportError{TransportError::Code::cancelled, "transport shut down"}));
    }
  }

  void fail(std::unique_ptr<Transfer> transfer, TransportError::Code code, std::string message) {
    transfer->complete(std::unexpected(TransportError{code, std::move(message)}));
  }

  void begin(std::unique_ptr<Transfer> transfer) {
    const HTTPRequest& request = transfer->request;
    const auto parts = parseURL(request.url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
      fail(std::move(transfer), TransportError::Code::badURL, "not an http or https address");
      return;
    }
    std::string_view target = parts->host;
    curl_slist* connectTo = nullptr;
    for (const auto& [host, route] : configuration.hostMap) {
      if (equalsIgnoringCase(host, parts->host)) {
        target = route.address;
        connectTo = connectToLists[host];
        break;
      }
    }
    if (parts->scheme == "http" && !isLoopback(std::string(target))) {
      fail(std::move(transfer), TransportError::Code::insecureConnectionRefused,
           "plain HTTP is allowed only to loopback addresses");
      return;
    }

    CURL* easy = acquireHandle();
    if (!easy) {
      fail(std::move(transfer), TransportError::Code::other, "cannot create a transfer");
      return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (connectTo) {
      curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo);
    }
    if (!pins.empty()) {
      curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, pins.c_str());
    }
    if (!configuration.trustedCertificatesFile.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, configuration.trustedCertificatesFile.c_str());
      curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }

    const std::string& method = request.method;
    const bool sendsBody = !request.body.empty() || method == "POST" || method == "PUT" || method == "PATCH";
    if (method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      static const char noBody[] = "";
      const void* fields = request.body.empty() ? static_cast<const void*>(noBody) : request.body.data();
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, fields);
      if (method != "POST") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
      }
    } else if (method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
      hasContentType = hasContentType || equalsIgnoringCase(name, "Content-Type");
      headerLine.assign(name);
      headerLine += value.empty() ? ";" : ": ";
      headerLine += value;
      transfer->headerList = curl_slist_append(transfer->headerList, headerLine.c_str());
    }
    // curl would add a form content type to every body and "Expect: 100-continue" to large ones.
    if (sendsBody && !hasContentType) {
      transfer->headerList = curl_slist_append(transfer->headerList, "Content-Type:");
    }
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      releaseHandle(easy);
      transfer->easy = nullptr;
      fail(std::move(transfer), TransportError::Code::other, "cannot start the transfer");
      return;
    }
    active.emplace(easy, std::move(transfer));
  }

  void reapCancelled() {
    std::vector<CURL*> cancelled;
    for (auto& [easy, transfer] : active) {
      std::lock_guard lock(transfer->state->mutex);
      if (transfer->state->cancelled) {
        cancelled.push_back(easy);
      }
    }
    for (CURL* easy : cancelled) {
      auto transfer = take(easy);
      transfer->complete(std::unexpected(TransportError{TransportError::Code::cancelled, "cancelled"}));
      releaseHandle(easy);
    }
  }

  // Completes every finished transfer; returns how many.
  int reapFinished() {
    int finished = 0;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      const CURLcode result = message->data.result;
      CURL* easy = message->easy_handle;
      long status = 0;
      if (result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      }
      auto transfer = take(easy); // `message` is gone from here on
      ++finished;
      if (result == CURLE_OK) {
        transfer->response.statusCode = static_cast<int>(status);
        transfer->complete(std::move(transfer->response));
      } else {
        std::string text = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
        transfer->complete(std::unexpected(TransportError{codeFor(result), std::move(text)}));
      }
      // Reset after the completion, so the caller hears of it first.
      releaseHandle(easy);
    }
    return finished;
  }

  // Ends `easy`'s transfer on curl's side; the caller gives the handle back to the pool once done with it.
  std::unique_ptr<Transfer> take(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    auto found = active.find(easy);
    auto transfer = std::move(found->second);
    active.erase(found);
    return transfer;
  }
};

} // namespace detail

HTTPTask::HTTPTask(std::shared_ptr<detail::TaskState> s) : state_(std::move(s)) {}

void HTTPTask::cancel() {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled || state_->completing) {
      return;
    }
    state_->cancelled = true;
  }
  if (auto core = state_->core.lock()) {
    core->cancelRequested = true;
    core->wake();
  }
}

std::uint64_t HTTPTask::taskIdentifier() const {
  return state_->identifier;
}

HTTPTransport::HTTPTransport(HTTPTransportConfiguration configuration)
    : core_(std::make_shared<detail::TransportCore>(std::move(configuration))) {
  core_->thread = std::thread([c = core_] { c->run(); });
}

HTTPTransport::~HTTPTransport() {
  {
    std::lock_guard lock(core_->mutex);
    core_->stopping = true;
  }
  core_->wake();
  if (std::this_thread::get_id() == core_->thread.get_id()) {
    // Released inside one of its own completions: the loop ends once that completion returns.
    core_->thread.detach();
  } else {
    core_->thread.join();
  }
}

std::shared_ptr<HTTPTask> HTTPTransport::send(HTTPRequest request, HTTPCompletion completion) {
  auto state = std::make_shared<detail::TaskState>();
  state->identifier = core_->nextIdentifier++;
  state->core = core_;
  auto transfer = std::make_unique<detail::Transfer>();
  transfer->state = state;
  transfer->request = std::move(request);
  transfer->completion = std::move(completion);
  {
    std::lock_guard lock(core_->mutex);
    core_->incoming.push_back(std::move(transfer));
    core_->hasIncoming = true;
  }
  if (core_->sleeping) {
    core_->wake();
  }
  return std::make_shared<HTTPTask>(std::move(state));
}

std::thread::id HTTPTransport::ioThreadID() const {
  return core_->thread.get_id();
}

} // namespace networking
