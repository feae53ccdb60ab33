// The API client against the in-process sandbox over real loopback HTTP.
#include "platform/networking/FormURLEncoding.h"
#include "platform/networking/Logger.h"
#include "platform/networking/tests/StalledReplies.h"
#include "platform/networking/tests/TestSupport.h"
#include "sandbox/Envelope.h"
#include "sandbox/Multipart.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

using namespace networking;
using namespace networking::test;

namespace {

class APIClientIntegrationTest : public ::testing::Test {
protected:
  void SetUp() override {
    APIClient::resetForTesting();
    port = backend.start();
    URLSessionConfiguration configuration;
    configuration.hostMap[std::string(APIClientConstants::defaultHost(APIClientEnvironment::production))] =
        HostRoute{"127.0.0.1", port};
    configuration.hostMap["accounts.duduv.test"] = HostRoute{"127.0.0.1", port};
    session = std::make_shared<URLSession>(configuration);
    client = std::make_shared<APIClient>(session);
    client->setup(testConfig(), std::make_shared<EQCertPinner>(EQCertPinner::PinSet{}));
    const auto& user = backend.fixtures().demoUser;
    client->setUserMeta(UserMeta{user.accessToken, user.userID});
  }
  void TearDown() override {
    releaseStalled();
    client.reset();
    session.reset();
    APIClient::resetForTesting();
  }

  // A route that answers only when the test says so.
  void addStallRoute(const std::string& path) {
    backend.server().routeAsync("GET", path, stalled.handler());
  }
  void releaseStalled() { stalled.releaseAll(sandbox::success("{}")); }

  sandbox::Request lastRequest() {
    auto log = backend.server().requestLog();
    return log.empty() ? sandbox::Request{} : log.back();
  }

  // Declared before the sandbox, whose thread fills it (a request can reach the route after the test is over),
  // so it outlives it.
  StalledReplies stalled;
  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::uint16_t port = 0;
  std::shared_ptr<URLSession> session;
  std::shared_ptr<APIClient> client;
};

TEST_F(APIClientIntegrationTest, GetWithQueryCarriesCredentialsAndDecodesTheEnvelopeOnTheIOThread) {
  backend.routeWithSession("GET", "/data/v1/quote", [](const sandbox::Request&) {
    return sandbox::success(R"({"symbol":"ARVCEM","lastPrice":1063.3})");
  });
  Router router;
  router.path = "/data/v1/quote";
  router.type = APIRequestType::queryParameters({{"symbol", "ARVCEM"}, {"exchange", "NSE"}, {"note", "a b&c=d"}});

  Outcome<APIClientResponseModel<Quote>> outcome;
  auto task = client->execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                              outcome.handler());
  ASSERT_NE(task, nullptr);
  const auto& result = outcome.wait();
  ASSERT_TRUE(result.has_value()) << result.error().what();
  EXPECT_EQ(result->meta->code, "200");
  EXPECT_EQ(result->data->symbol, "ARVCEM");
  EXPECT_DOUBLE_EQ(*result->data->lastPrice, 1063.3);
  EXPECT_NE(outcome.callingThread(), std::this_thread::get_id());

  const auto request = lastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/data/v1/quote");
  EXPECT_EQ(request.query, "exchange=NSE&note=a%20b%26c%3Dd&symbol=ARVCEM");
  EXPECT_EQ(request.header("Host"), "api.duduv.test");
  EXPECT_EQ(request.header("Authorization"), "Bearer " + backend.fixtures().demoUser.accessToken);
  EXPECT_EQ(request.header("X-User-Id"), std::to_string(backend.fixtures().demoUser.userID));
}

TEST_F(APIClientIntegrationTest, JSONPostSendsTheEncodedBodyByteForByte) {
  backend.routeWithSession("POST", "/order/txn/v1/place/regular",
                           [](const sandbox::Request&) { return sandbox::success(R"({"symbol":"ok"})"); });
  Router router;
  router.path = "/order/txn/v1/place/regular";
  router.verb = HTTPMethod::post;
  router.type = APIRequestType::body(OrderBody{"ARVCEM", 5, std::nullopt, "l\u00e4uft \"quoted\""},
                                     HTTPRequestBodyContentType::json);

  Outcome<APIClientResponseModel<Quote>> outcome;
  client->execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                  outcome.handler());
  ASSERT_TRUE(outcome.wait().has_value());
  const auto request = lastRequest();
  EXPECT_EQ(request.body, "{\"symbol\":\"ARVCEM\",\"quantity\":5,\"note\":\"l\u00e4uft \\\"quoted\\\"\"}");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
}

TEST_F(APIClientIntegrationTest, FormEncodedPostCarriesQueryAndForm) {
  backend.server().route("POST", "/oauth2/token",
                         [](const sandbox::Request&) { return sandbox::Response::json(200, R"({"error":null})"); });
  Router router;
  router.path = "/oauth2/token";
  router.host = "accounts.duduv.test";
  router.verb = HTTPMethod::post;
  router.type = APIRequestType::queryParametersAndBody(
      {{"client", "iosapp"}}, dictionary_encoding::formUrlEncodedString({{"code", "a b+c"}, {"grant_type", "x&y"}}),
      HTTPRequestBodyContentType::formURLEncoded);

  Outcome<LogoutReply> outcome;
  client->execute(router, std::type_identity<LogoutReply>{}, JSONDecodingHandler(), outcome.handler());
  ASSERT_TRUE(outcome.wait().has_value());
  const auto request = lastRequest();
  EXPECT_EQ(request.query, "client=iosapp");
  EXPECT_EQ(request.body, "code=a+b%2Bc&grant_type=x%26y");
  EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.header("Host"), "accounts.duduv.test");
}

TEST_F(APIClientIntegrationTest, MultipartUploadArrivesAsFieldsAndWholeFiles) {
  struct Echo {
    std::optional<std::vector<std::string>> parts;
    static Echo decode(foundation::KeyedDecodingContainer& c) {
      return Echo{c.decodeIfPresent<std::vector<std::string>>("parts")};
    }
  };
  std::vector<sandbox::FormPart> received;
  backend.routeWithSession("POST", "/kyc/v1/documents", [&received](const sandbox::Request& request) {
    auto parts = sandbox::parseMultipart(request);
    if (!parts) {
      return sandbox::envelope(400, "400", parts.error());
    }
    received = *parts;
    return sandbox::success("{}");
  });
  struct DocumentBody {
    std::string documentType;
    std::int64_t pages = 0;
    void encode(foundation::KeyedEncodingContainer& c) const {
      c.encode("documentType", documentType);
      c.encode("pages", pages);
    }
  };
  const std::string jpeg("\xFF\xD8\xFF\x00\r\n--not-a-boundary\r\n\xFF\xD9", 26);
  Router router;
  router.path = "/kyc/v1/documents";
  router.verb = HTTPMethod::post;
  router.type = APIRequestType::uploadWithQueryParameters(
      {{"isSigned", "true"}},
      Media{DocumentBody{"ADDRESS_PROOF", 2},
            {MediaCore{MediaType::jpeg, "front.jpg", foundation::Data::fromString(jpeg), "fileFront"},
             MediaCore{MediaType::pdf, "form \"A\".pdf", foundation::Data::fromString("%PDF-1.4"), "fileBack"}}});

  Outcome<APIClientResponseModel<foundation::JSONValue>> outcome;
  client->execute(router, std::type_identity<APIClientResponseModel<foundation::JSONValue>>{}, JSONDecodingHandler(),
                  outcome.handler());
  const auto& result = outcome.wait();
  ASSERT_TRUE(result.has_value()) << result.error().what();
  EXPECT_EQ(lastRequest().query, "isSigned=true");
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].name, "documentType");
  EXPECT_EQ(received[0].content, "ADDRESS_PROOF");
  EXPECT_EQ(received[1].name, "pages");
  EXPECT_EQ(received[1].content, "2");
  EXPECT_EQ(received[2].name, "fileFront");
  EXPECT_EQ(received[2].fileName, "front.jpg");
  EXPECT_EQ(received[2].contentType, "image/jpeg");
  EXPECT_EQ(received[2].content, jpeg);
  EXPECT_EQ(received[3].fileName, "form %22A%22.pdf");
  EXPECT_EQ(received[3].contentType, "application/pdf");
  EXPECT_EQ(received[3].content, "%PDF-1.4");
}

TEST_F(APIClientIntegrationTest, EmptyReplyBecomesTheDefaultValueOnlyWithTheEmptyOrJSONHandler) {
  backend.server().route("DELETE", "/oauth2/accessToken/abc/", [](const sandbox::Request&) {
    sandbox::Response response;
    response.status = 200;
    return response;
  });
  Router router;
  router.path = "/oauth2/accessToken/abc/";
  router.verb = HTTPMethod::delete_;

  Outcome<LogoutReply> lenient;
  client->execute(router, std::type_identity<LogoutReply>{}, EmptyOrJSONDecodingHandler(), lenient.handler());
  ASSERT_TRUE(lenient.wait().has_value());
  EXPECT_FALSE(lenient.wait()->error.has_value());

  Outcome<LogoutReply> strict;
  client->execute(router, std::type_identity<LogoutReply>{}, JSONDecodingHandler(), strict.handler());
  ASSERT_FALSE(strict.wait().has_value());
  EXPECT_EQ(strict.wait().error().kind(), APIClientError::Kind::underlyingError);
}

TEST_F(APIClientIntegrationTest, ServerErrorRepliesDecodeIntoTheirCase) {
  backend.server().route("POST", "/passcode/v2/user/1/validate", [](const sandbox::Request&) {
    return sandbox::envelope(422, "ZM_PC_EC_106", "Incorrect passcode");
  });
  backend.server().route("GET", "/gateway", [](const sandbox::Request&) {
    sandbox::Response response;
    response.status = 502;
    response.body = "<html>Bad gateway</html>";
    return response;
  });
  Router passcode;
  passcode.path = "/passcode/v2/user/1/validate";
  passcode.verb = HTTPMethod::post;
  Outcome<APIClientResponseModel<Quote>> outcome;
  client->execute(passcode, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                  outcome.handler());
  const auto& result = outcome.wait();
  ASSERT_FALSE(result.has_value());
  const APIClientError& error = result.error();
  EXPECT_EQ(error.kind(), APIClientError::Kind::serverError);
  EXPECT_EQ(error.statusCode(), 422);
  EXPECT_EQ(error.localizedDescription(), "Incorrect passcode");
  ASSERT_NE(error.serverReply<APIClientResponseModel<Quote>>(), nullptr);
  auto asText = error.decodeServerReply<APIClientResponseModel<std::string>>();
  ASSERT_TRUE(asText.has_value());
  EXPECT_EQ(asText->meta->code, "ZM_PC_EC_106");

  Router gateway;
  gateway.path = "/gateway";
  Outcome<APIClientResponseModel<Quote>> html;
  client->execute(gateway, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(), html.handler());
  ASSERT_FALSE(html.wait().has_value());
  EXPECT_EQ(html.wait().error().kind(), APIClientError::Kind::message);
  EXPECT_EQ(html.wait().error().localizedDescription(), "The server answered with status 502.");
}

TEST_F(APIClientIntegrationTest, RejectedSessionReachesTheDelegateWhichIsHeldWeakly) {
  backend.routeWithSession("GET", "/zm/api/v1/users/1", [](const sandbox::Request&) { return sandbox::success("{}"); });
  auto delegate = std::make_shared<RecordingDelegate>();
  APIClient::setSessionDelegate(delegate);
  client->setUserMeta(UserMeta{"stale-token", backend.fixtures().demoUser.userID});
  Router router;
  router.path = "/zm/api/v1/users/1";

  Outcome<APIClientResponseModel<Quote>> outcome;
  client->execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                  outcome.handler());
  ASSERT_FALSE(outcome.wait().has_value());
  EXPECT_EQ(outcome.wait().error().kind(), APIClientError::Kind::tokenExpired);
  EXPECT_EQ(delegate->count(), 1);
  EXPECT_NE(delegate->thread, std::this_thread::get_id());

  std::weak_ptr<RecordingDelegate> watch = delegate;
  delegate.reset();
  EXPECT_TRUE(watch.expired());
  Outcome<APIClientResponseModel<Quote>> again;
  client->execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(), again.handler());
  EXPECT_EQ(again.wait().error().kind(), APIClientError::Kind::tokenExpired);
}

TEST_F(APIClientIntegrationTest, SlowReplyTimesOut) {
  addStallRoute("/slow");
  Router router;
  router.path = "/slow";
  router.seconds = 0.2;
  Outcome<APIClientResponseModel<Quote>> outcome;
  client->execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                  outcome.handler());
  ASSERT_FALSE(outcome.wait().has_value());
  EXPECT_EQ(outcome.wait().error().kind(), APIClientError::Kind::requestTimedOut);
}

TEST_F(APIClientIntegrationTest, RefusedConnectionIsNoInternetConnection) {
  sandbox::Server closed;
  const auto closedPort = closed.start();
  closed.stop();
  URLSessionConfiguration configuration;
  configuration.hostMap["api.duduv.test"] = HostRoute{"127.0.0.1", closedPort};
  APIClient refused(std::make_shared<URLSession>(configuration));
  Router router;
  router.path = "/health";
  Outcome<APIClientResponseModel<Quote>> outcome;
  refused.execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                  outcome.handler());
  ASSERT_FALSE(outcome.wait().has_value());
  EXPECT_EQ(outcome.wait().error().kind(), APIClientError::Kind::noInternetConnection);
}

TEST_F(APIClientIntegrationTest, CancelledRequestNeverCompletes) {
  addStallRoute("/slow");
  backend.server().route("GET", "/fast", [](const sandbox::Request&) { return sandbox::success("{}"); });
  Router slow;
  slow.path = "/slow";
  Outcome<APIClientResponseModel<Quote>> cancelled;
  auto task = client->execute(slow, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                              cancelled.handler());
  ASSERT_TRUE(stalled.waitForCount(1));
  task->cancel();
  releaseStalled();

  // A later request on the same I/O thread completes after anything the cancelled one could still deliver.
  Router fast;
  fast.path = "/fast";
  Outcome<APIClientResponseModel<Quote>> later;
  client->execute(fast, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(), later.handler());
  ASSERT_TRUE(later.wait().has_value());
  EXPECT_EQ(cancelled.callCount(), 0);
}

TEST_F(APIClientIntegrationTest, ReplyThatDoesNotDecodeFailsWithTheDecodingError) {
  backend.server().route("GET", "/data/v1/quote",
                         [](const sandbox::Request&) { return sandbox::success(R"({"symbol":42})"); });
  Router router;
  router.path = "/data/v1/quote";
  Outcome<APIClientResponseModel<Quote>> outcome;
  client->execute(router, std::type_identity<APIClientResponseModel<Quote>>{}, JSONDecodingHandler(),
                  outcome.handler());
  ASSERT_FALSE(outcome.wait().has_value());
  const APIClientError& error = outcome.wait().error();
  ASSERT_EQ(error.kind(), APIClientError::Kind::underlyingError);
  try {
    std::rethrow_exception(error.underlying());
  } catch (const foundation::DecodingError& decoding) {
    EXPECT_EQ(decoding.codingPath, "data.symbol");
  } catch (...) {
    ADD_FAILURE() << "not a decoding error";
  }
}

TEST_F(APIClientIntegrationTest, MediaFetchSendsTheTokenOnlyWhenAskedAndIgnoresErrorReplies) {
  backend.server().route("GET", "/media/logo.png", [](const sandbox::Request&) {
    sandbox::Response response;
    response.headers = {{"Content-Type", "image/png"}};
    response.body = std::string("\x89PNG\r\n\x1A\n", 8);
    return response;
  });
  struct Case {
    const char* name;
    std::string path;
    bool tokenRequired;
    bool expectBytes;
  };
  for (const Case& c : std::vector<Case>{{"with token", "/media/logo.png", true, true},
                                         {"without token", "/media/logo.png", false, true},
                                         {"missing", "/media/none.png", false, false}}) {
    Router router;
    router.path = "";
    router.customURL = APIRequestCustom{foundation::URL::fromString(backend.baseURL() + c.path), c.tokenRequired};
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<MediaResult> result;
    client->fetchMedia(router, [&](MediaResult media) {
      std::lock_guard lock(mutex);
      result = std::move(media);
      changed.notify_all();
    });
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return result.has_value(); })) << c.name;
    EXPECT_EQ(result->data.has_value(), c.expectBytes) << c.name;
    if (c.expectBytes) {
      EXPECT_EQ(result->data->size(), 8u) << c.name;
    }
    EXPECT_EQ(lastRequest().header("Authorization").has_value(), c.tokenRequired) << c.name;
  }
}

TEST_F(APIClientIntegrationTest, LogsNeitherTokensNorQueries) {
  std::vector<std::string> lines;
  std::mutex mutex;
  Logger::setSinkForTesting([&](LogType, std::string_view line) {
    std::lock_guard lock(mutex);
    lines.emplace_back(line);
  });
  const std::string token = backend.fixtures().demoUser.accessToken;
  backend.server().route("DELETE", "/oauth2/accessToken/" + token + "/",
                         [](const sandbox::Request&) { return sandbox::Response::json(200, "{}"); });
  Router router;
  router.path = "/oauth2/accessToken/" + token + "/";
  router.verb = HTTPMethod::delete_;
  router.type = APIRequestType::queryParameters({{"secret", "query-secret"}});
  Outcome<LogoutReply> outcome;
  client->execute(router, std::type_identity<LogoutReply>{}, EmptyOrJSONDecodingHandler(), outcome.handler());
  ASSERT_TRUE(outcome.wait().has_value());
  Logger::setSinkForTesting(nullptr);

  std::lock_guard lock(mutex);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(line.find("query-secret"), std::string::npos) << line;
  }
  EXPECT_NE(lines.back().find("DELETE http://api.duduv.test/oauth2/accessToken/<token>/ -> 200"), std::string::npos)
      << lines.back();
}

} // namespace
