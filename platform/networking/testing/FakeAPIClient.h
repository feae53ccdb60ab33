// A scripted API client for unit tests: no server, no threads of its own.
//
//   auto client = std::make_shared<networking::testing::FakeAPIClient>();
//   client->stub(HTTPMethod::get, "/marketwatch/api/v1/watchlist", FakeReply::json(200, R"({"data": []})"));
//   client->stub(HTTPMethod::post, "/order/txn/v1/place/regular", FakeReply::timeout());
//   ... run the code under test ...
//   client->capturedRequests()[0].url   // the request as the real client would have sent it
//
// Replies go through the same status rules and handlers as the real client (401 reports the expired session,
// other errors decode into the response type, bodies that do not decode fail). By default a reply is delivered
// during `send`, on the caller's thread; with `setHoldReplies(true)` replies wait for `deliverPending()`, which
// may be called from any thread (e.g. to cancel first, or to answer off the main thread).
#pragma once

#include "platform/networking/APIClientExecutable.h"
#include "platform/networking/URLRequest.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace networking::testing {

/// One scripted outcome: a reply of any status, or a failure before any reply.
struct FakeReply {
  std::optional<APIResponse> response;
  std::optional<APIClientError> failure;

  static FakeReply json(int status, std::string jsonText);
  /// A reply without a body.
  static FakeReply empty(int status = 204);
  static FakeReply bytes(int status, foundation::Data body);
  static FakeReply error(APIClientError error);
  static FakeReply timeout() { return error(APIClientError::requestTimedOut()); }
  static FakeReply noConnection() { return error(APIClientError::noInternetConnection()); }
};

class FakeAPIClient : public APIClientExecutable, public APIClientMediaFetchable {
public:
  /// Every request to `path` (the URL's path; any host) with `method` gets `reply`; the latest stub wins.
  void stub(HTTPMethod method, std::string path, FakeReply reply);
  /// The next request with no stub gets the first queued reply; with none queued it gets a 404.
  void enqueue(FakeReply reply);

  void setHoldReplies(bool hold);
  /// Delivers every held reply whose task was not cancelled; returns how many were delivered.
  std::size_t deliverPending();
  std::size_t pendingCount() const;

  /// Every request that was sent (built as the real client builds it), oldest first.
  std::vector<URLRequest> capturedRequests() const;
  std::size_t cancelledCount() const;

  std::shared_ptr<URLSessionDataTask> send(const APIRequestable& request, APIResponseCompletion completion) override;
  std::shared_ptr<URLSessionDataTask> fetchMedia(const APIRequestable& request,
                                                 std::function<void(MediaResult)> completion) override;

private:
  class Task;
  struct Stub {
    std::string method;
    std::string path;
    FakeReply reply;
  };
  struct Pending {
    std::shared_ptr<Task> task;
    FakeReply reply;
    APIResponseCompletion completion;
  };
  FakeReply replyFor(const URLRequest& request);

  mutable std::mutex mutex_;
  std::vector<Stub> stubs_;
  std::deque<FakeReply> queue_;
  std::vector<URLRequest> captured_;
  std::deque<Pending> pending_;
  bool hold_ = false;
  std::uint64_t nextTask_ = 1;
  std::shared_ptr<std::atomic<std::size_t>> cancelled_ = std::make_shared<std::atomic<std::size_t>>(0);
};

} // namespace networking::testing
