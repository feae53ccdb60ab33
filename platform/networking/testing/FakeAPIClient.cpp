#include "platform/networking/testing/FakeAPIClient.h"

#include <atomic>

namespace networking::testing {

FakeReply FakeReply::json(int status, std::string jsonText) {
  return FakeReply{APIResponse{status, {{"Content-Type", "application/json"}}, foundation::Data::fromString(jsonText)},
                   std::nullopt};
}

FakeReply FakeReply::empty(int status) {
  return FakeReply{APIResponse{status, {}, {}}, std::nullopt};
}

FakeReply FakeReply::bytes(int status, foundation::Data body) {
  return FakeReply{APIResponse{status, {}, std::move(body)}, std::nullopt};
}

FakeReply FakeReply::error(APIClientError error) {
  return FakeReply{std::nullopt, std::move(error)};
}

class FakeAPIClient::Task final : public URLSessionDataTask {
public:
  Task(std::shared_ptr<std::atomic<std::size_t>> cancelled, std::uint64_t identifier)
      : cancelled_(std::move(cancelled)), identifier_(identifier) {}
  void cancel() override {
    if (!done_.exchange(true)) {
      ++*cancelled_;
    }
  }
  std::uint64_t taskIdentifier() const override { return identifier_; }
  // True for the one caller that may complete the task.
  bool claim() { return !done_.exchange(true); }

private:
  std::shared_ptr<std::atomic<std::size_t>> cancelled_;
  std::uint64_t identifier_;
  std::atomic<bool> done_{false};
};

void FakeAPIClient::stub(HTTPMethod method, std::string path, FakeReply reply) {
  std::lock_guard lock(mutex_);
  stubs_.push_back(Stub{std::string(rawValue(method)), std::move(path), std::move(reply)});
}

void FakeAPIClient::enqueue(FakeReply reply) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(reply));
}

void FakeAPIClient::setHoldReplies(bool hold) {
  std::lock_guard lock(mutex_);
  hold_ = hold;
}

std::size_t FakeAPIClient::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

std::vector<URLRequest> FakeAPIClient::capturedRequests() const {
  std::lock_guard lock(mutex_);
  return captured_;
}

std::size_t FakeAPIClient::cancelledCount() const {
  return *cancelled_;
}

FakeReply FakeAPIClient::replyFor(const URLRequest& request) {
  const auto url = foundation::URL::fromString(request.url);
  const std::string path = url ? url->path() : std::string();
  for (auto stub = stubs_.rbegin(); stub != stubs_.rend(); ++stub) {
    if (stub->method == request.httpMethod && stub->path == path) {
      return stub->reply;
    }
  }
  if (!queue_.empty()) {
    FakeReply reply = std::move(queue_.front());
    queue_.pop_front();
    return reply;
  }
  return FakeReply::json(404, R"({"meta":{"code":"404","message":"No scripted reply"}})");
}

namespace {
void complete(const FakeReply& reply, const APIResponseCompletion& completion) {
  if (!completion) {
    return;
  }
  if (reply.failure) {
    completion(std::unexpected(*reply.failure));
  } else {
    completion(reply.response.value_or(APIResponse{}));
  }
}
} // namespace

std::shared_ptr<URLSessionDataTask> FakeAPIClient::send(const APIRequestable& request,
                                                        APIResponseCompletion completion) {
  auto built = makeURLRequest(request);
  if (!built) {
    if (completion) {
      completion(std::unexpected(std::move(built.error())));
    }
    return nullptr;
  }
  std::shared_ptr<Task> task;
  FakeReply reply;
  bool hold = false;
  {
    std::lock_guard lock(mutex_);
    reply = replyFor(*built);
    captured_.push_back(std::move(*built));
    task = std::make_shared<Task>(cancelled_, nextTask_++);
    hold = hold_;
    if (hold) {
      pending_.push_back(Pending{task, reply, completion});
    }
  }
  if (!hold && task->claim()) {
    complete(reply, completion);
  }
  return task;
}

std::size_t FakeAPIClient::deliverPending() {
  std::deque<Pending> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(pending_);
  }
  std::size_t delivered = 0;
  for (Pending& entry : due) {
    if (entry.task->claim()) {
      complete(entry.reply, entry.completion);
      ++delivered;
    }
  }
  return delivered;
}

std::shared_ptr<URLSessionDataTask> FakeAPIClient::fetchMedia(const APIRequestable& request,
                                                              std::function<void(MediaResult)> completion) {
  return send(request, [completion = std::move(completion)](APIResponseResult result) {
    if (completion) {
      completion(detail::mediaResult(std::move(result)));
    }
  });
}

} // namespace networking::testing
