// How routers become wire requests, and the encodings they use. No network.
#include "platform/foundation/UserDefaults.h"
#include "platform/networking/FormURLEncoding.h"
#include "platform/networking/tests/TestSupport.h"

#include <gtest/gtest.h>

using namespace networking;
using namespace networking::test;

namespace {

class RequestBuildingTest : public ::testing::Test {
protected:
  void SetUp() override { APIClient::resetForTesting(); }
  void TearDown() override { APIClient::resetForTesting(); }
  APIClient client{std::make_shared<URLSession>()};
};

TEST_F(RequestBuildingTest, HostComesFromTheRouterOrTheConfiguredEnvironment) {
  struct Case {
    const char* name;
    std::optional<APIClientEnvironment> environment;
    std::string customHost;
    std::string endpoint;
    std::optional<std::string> url; // nothing: not built
  };
  const std::vector<Case> cases = {
      {"production default host", APIClientEnvironment::production, "", "/data/v1/peers",
       "https://api.duduv.test/data/v1/peers"},
      {"staging default host", APIClientEnvironment::staging, "", "/x", "https://api-staging.duduv.test/x"},
      {"develop default host", APIClientEnvironment::develop, "", "/x", "https://api-develop.duduv.test/x"},
      {"preprod default host", APIClientEnvironment::preprod, "", "/x", "https://api-preprod.duduv.test/x"},
      {"custom host wins", APIClientEnvironment::staging, "orders.duduv.test", "/order",
       "https://orders.duduv.test/order"},
      {"endpoint without slash", APIClientEnvironment::production, "", "x/y", "https://api.duduv.test/x/y"},
      {"spaces in the path are encoded", APIClientEnvironment::production, "", "/a b", "https://api.duduv.test/a%20b"},
      {"custom host before setup", std::nullopt, "orders.duduv.test", "/order", "https://orders.duduv.test/order"},
      {"no host before setup", std::nullopt, "", "/order", std::nullopt},
      {"host with a bad character", APIClientEnvironment::production, "bad host", "/x", std::nullopt},
  };
  for (const Case& c : cases) {
    APIClient::resetForTesting();
    if (c.environment) {
      client.setup(testConfig("https", *c.environment), nullptr);
    }
    Router router;
    router.path = c.endpoint;
    router.host = c.customHost;
    auto request = client.getURLRequest(router);
    ASSERT_EQ(request.has_value(), c.url.has_value()) << c.name;
    if (request) {
      EXPECT_EQ(request->url, *c.url) << c.name;
    }
  }
  APIClient::resetForTesting();
  Router router;
  router.path = "/order";
  auto failure = makeURLRequest(router);
  ASSERT_FALSE(failure.has_value());
  EXPECT_EQ(failure.error().kind(), APIClientError::Kind::apiClientConfigNotSetup);
}

TEST_F(RequestBuildingTest, CredentialsFollowTheSessionAndTheCustomURLFlag) {
  client.setup(testConfig("https"), nullptr);
  Router plain;
  plain.path = "/x";
  EXPECT_FALSE(client.getURLRequest(plain)->value("Authorization"));

  client.setUserMeta(UserMeta{"tok-1", 42});
  auto signedIn = *client.getURLRequest(plain);
  EXPECT_EQ(signedIn.value("authorization"), "Bearer tok-1");
  EXPECT_EQ(signedIn.value("X-User-Id"), "42");

  Router media;
  media.path = "";
  media.customURL = APIRequestCustom{foundation::URL::fromString("https://cdn.example.com/a.png?v=2"), false};
  media.type = APIRequestType::queryParameters({{"w", "10"}});
  auto anonymous = *client.getURLRequest(media);
  EXPECT_EQ(anonymous.url, "https://cdn.example.com/a.png?v=2&w=10");
  EXPECT_FALSE(anonymous.value("Authorization"));
  media.customURL->isSessionTokenRequired = true;
  EXPECT_EQ(client.getURLRequest(media)->value("Authorization"), "Bearer tok-1");

  Router ownAuthorization;
  ownAuthorization.path = "/x";
  ownAuthorization.extraHeaders = {{"Authorization", "HS256 vendor"}};
  auto own = *client.getURLRequest(ownAuthorization);
  EXPECT_EQ(own.value("Authorization"), "HS256 vendor");
  EXPECT_EQ(std::count_if(own.headers.begin(), own.headers.end(),
                          [](const auto& header) { return header.first == "Authorization"; }),
            1);

  EXPECT_EQ(client.invalidateSession(), (UserMeta{"tok-1", 42}));
  EXPECT_FALSE(client.getURLRequest(plain)->value("Authorization"));
  Router noURL;
  noURL.customURL = APIRequestCustom{};
  EXPECT_FALSE(client.getURLRequest(noURL));
}

TEST_F(RequestBuildingTest, BodiesAndTimeouts) {
  client.setup(testConfig("https"), nullptr);
  struct Case {
    const char* name;
    APIRequestType type;
    std::optional<std::string> contentType;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"plain", APIRequestType::plain(HTTPRequestBodyContentType::json), std::nullopt, ""},
      {"json record", APIRequestType::body(OrderBody{"A", 1, 2.5, ""}), "application/json",
       R"({"symbol":"A","quantity":1,"price":2.5,"note":""})"},
      {"array of records", APIRequestType::body(std::vector<OrderBody>{{"A", 1, {}, ""}, {"B", 2, {}, ""}}),
       "application/json", R"([{"symbol":"A","quantity":1,"note":""},{"symbol":"B","quantity":2,"note":""}])"},
      {"record as form",
       APIRequestType::body(OrderBody{"A B", 1, {}, "x&y"}, HTTPRequestBodyContentType::formURLEncoded),
       "application/x-www-form-urlencoded", "note=x%26y&quantity=1&symbol=A+B"},
      {"text as form", APIRequestType::body("a=1&b=2", HTTPRequestBodyContentType::formURLEncoded),
       "application/x-www-form-urlencoded", "a=1&b=2"},
  };
  for (const Case& c : cases) {
    Router router;
    router.path = "/x";
    router.type = c.type;
    auto request = client.getURLRequest(router);
    ASSERT_TRUE(request) << c.name;
    EXPECT_EQ(request->value("Content-Type"), c.contentType) << c.name;
    EXPECT_EQ(request->httpBody.stringView(), c.body) << c.name;
  }

  Router router;
  router.path = "/x";
  router.seconds = 2.5;
  EXPECT_EQ(client.getURLRequest(router)->timeoutInterval, std::chrono::milliseconds(2500));
  router.seconds = 0;
  EXPECT_EQ(client.getURLRequest(router)->timeoutInterval, std::chrono::milliseconds(60'000));

  Router textUpload;
  textUpload.path = "/x";
  textUpload.type = APIRequestType::upload(Media{"not an object", {}});
  EXPECT_EQ(makeURLRequest(textUpload).error().kind(), APIClientError::Kind::message);
}

TEST(RequestVocabularyTest, RawValuesAndPositions) {
  EXPECT_EQ(rawValue(HTTPMethod::get), "GET");
  EXPECT_EQ(rawValue(HTTPMethod::delete_), "DELETE");
  EXPECT_EQ(httpMethodFromRawValue("PUT"), HTTPMethod::put);
  EXPECT_EQ(httpMethodFromRawValue("put"), std::nullopt);
  EXPECT_EQ(rawValue(HTTPRequestBodyContentType::formURLEncoded), "application/x-www-form-urlencoded");
  EXPECT_EQ(mediaTypeFromRawValue("application/pdf"), MediaType::pdf);
  EXPECT_EQ(APIRequestType::plain().position(), 0u);
  EXPECT_EQ(APIRequestType::uploadWithQueryParameters({}, Media{"", {}}).position(), 5u);
  EXPECT_EQ(apiClientEnvironmentFromRawValue(3), APIClientEnvironment::preprod);
  EXPECT_EQ(apiClientEnvironmentFromRawValue(4), std::nullopt);
}

TEST(FormURLEncodingTest, EncodesPairsInKeyOrderAndRefusesNonText) {
  EXPECT_EQ(dictionary_encoding::formUrlEncodedString({}), "");
  EXPECT_EQ(dictionary_encoding::formUrlEncodedString({{"b", "x y"}, {"a", "1+1=2&3"}, {"c", "\u20b9*-._~"}}),
            "a=1%2B1%3D2%263&b=x+y&c=%E2%82%B9*-._%7E");
  EXPECT_THROW(dictionary_encoding::formUrlEncodedString({{"k", std::string("\xFF", 1)}}), FormURLEncodingError);

  foundation::JSONValue::Object any{{"do_not_redirect", true}, {"n", 12}, {"s", "a b"}, {"z", nullptr}};
  EXPECT_EQ(dictionary_encoding::toQueryParameterString(any), "do_not_redirect=true&n=12&s=a+b&z=");
}

TEST(APIRequestBodyTest, DictionaryOnlyForObjects) {
  auto fields = APIRequestBody(OrderBody{"A", 3, {}, "n"}).toDictionary();
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->at("quantity"), foundation::JSONValue(3));
  EXPECT_FALSE(APIRequestBody("a=1").toDictionary());
  EXPECT_FALSE(APIRequestBody(std::vector<OrderBody>{}).toDictionary());
}

TEST(ProcessStateTest, ConfigurationAndSessionApplyToEveryClient) {
  APIClient::resetForTesting();
  APIClient first(std::make_shared<URLSession>());
  APIClient second(std::make_shared<URLSession>());
  EXPECT_EQ(APIClient::getEnvironment(), std::nullopt);
  EXPECT_EQ(APIClient::getAuthorizationHeader(), std::nullopt);
  auto result = first.setup(testConfig("https", APIClientEnvironment::staging), std::make_shared<EQCertPinner>());
  EXPECT_EQ(result.appVersion, "4.2.0");
  EXPECT_EQ(APIClient::getEnvironment(), APIClientEnvironment::staging);
  EXPECT_EQ(APIClient::getAuthorizationHeader(), "dev-auth-header");
  EXPECT_EQ(APIClient::apiClientConfig()->getAuthenticationClientSecret(), "dev-secret-value");

  EXPECT_EQ(first.setUserMeta(UserMeta{"a", 1}), std::nullopt);
  EXPECT_EQ(second.setUserMeta(UserMeta{"b", 2}), (UserMeta{"a", 1}));
  EXPECT_EQ(first.getUserMeta(), (UserMeta{"b", 2}));
  EXPECT_EQ(first.invalidateSession(), (UserMeta{"b", 2}));
  EXPECT_EQ(second.getUserMeta(), std::nullopt);

  auto agent = foundation::JSONValue::parse(second.getUserAgentJson("4.2.0", 7));
  ASSERT_TRUE(agent);
  EXPECT_EQ(*agent->find("platform")->stringValue(), "ios");
  EXPECT_EQ(*agent->find("userId")->stringValue(), "7");
  APIClient::resetForTesting();
}

TEST(EnvelopeTest, DecodesMetaPayloadAndDescription) {
  auto full = foundation::JSONDecoder::decode<APIClientResponseModel<Quote>>(
      R"({"meta":{"code":"200","message":"OK","updateAvailable":true,
          "appUpdateInfo":{"latestVersion":"5.0","isForceUpdate":false}},"data":{"symbol":"A"}})");
  ASSERT_TRUE(full) << full.error().what();
  EXPECT_EQ(full->getMeta()->updateAvailable, true);
  EXPECT_EQ(full->getMeta()->appUpdateInfo->latestVersion, "5.0");
  EXPECT_EQ(full->data->symbol, "A");
  EXPECT_EQ(full->localizedDescription(), "OK");

  auto bare = foundation::JSONDecoder::decode<APIClientResponseModel<Quote>>(R"({"displayMessage":"Try later"})");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->getMeta());
  EXPECT_FALSE(bare->data);
  EXPECT_EQ(bare->localizedDescription(), "Try later");
  EXPECT_EQ(APIClientResponseModel<Quote>{}.localizedDescription(), "Something went wrong. Please try again.");

  EXPECT_FALSE(foundation::JSONDecoder::decode<APIClientResponseModel<Quote>>(R"({"data":{"symbol":1}})"));
  EXPECT_FALSE(foundation::JSONDecoder::decode<APIClientResponseModel<Quote>>(R"({"meta":{"code":200}})"));
}

TEST(APIClientErrorTest, WrapsForeignErrorsOnceAndDescribesEveryCase) {
  auto timeout = APIClientError::requestTimedOut();
  auto same = APIClientError::apiClientError(std::make_exception_ptr(timeout));
  EXPECT_EQ(same.kind(), APIClientError::Kind::requestTimedOut);
  auto wrapped = APIClientError::apiClientError(std::make_exception_ptr(std::runtime_error("disk full")));
  EXPECT_EQ(wrapped.kind(), APIClientError::Kind::apiClientError);
  EXPECT_STREQ(wrapped.what(), "disk full");
  EXPECT_EQ(APIClientError::message("m").localizedDescription(), "m");
  for (auto error :
       {APIClientError::apiClientConfigNotSetup(), APIClientError::securityBreached(),
        APIClientError::somethingWentWrong(), APIClientError::tokenExpired(), APIClientError::noInternetConnection()}) {
    EXPECT_FALSE(error.localizedDescription().empty()) << caseName(error.kind());
  }
}

TEST(EQCertPinnerTest, PinsApplyToTheirDomainAndComeFromTheSetting) {
  EQCertPinner pinner({{"duduv.test", {"sha256//A"}}, {"orders.duduv.test", {"sha256//B"}}});
  EXPECT_EQ(pinner.pinnedPublicKeys("api.duduv.test"), std::vector<std::string>{"sha256//A"});
  EXPECT_EQ(pinner.pinnedPublicKeys("DUDUV.test"), std::vector<std::string>{"sha256//A"});
  EXPECT_EQ(pinner.pinnedPublicKeys("x.orders.duduv.test"), std::vector<std::string>{"sha256//B"});
  EXPECT_TRUE(pinner.pinnedPublicKeys("notduduv.test").empty());
  EXPECT_TRUE(pinner.pinnedPublicKeys("cdn.example.com").empty());

  auto& defaults = foundation::UserDefaults::standard();
  EXPECT_EQ(EQCertPinner().pins(), EQCertPinner::builtInPins());
  defaults.setObject(EQCertPinner::settingKey,
                     foundation::JSONValue::Object{{"duduv.test", foundation::JSONValue::Array{"sha256//C"}}});
  EXPECT_EQ(EQCertPinner().pinnedPublicKeys("api.duduv.test"), std::vector<std::string>{"sha256//C"});
  defaults.setObject(EQCertPinner::settingKey, foundation::JSONValue::Object{{"duduv.test", "sha256//C"}});
  EXPECT_EQ(EQCertPinner().pins(), EQCertPinner::builtInPins());
  defaults.removeObjectForKey(EQCertPinner::settingKey);
}

TEST(NetworkingHelperTest, ReportsTheConfiguredSystem) {
  NetworkingHelper helper;
  EXPECT_EQ(helper.getOperatingSystem(), "iOS 16.0");
  EXPECT_EQ(helper.osVersion(), 16);
  EXPECT_EQ(NetworkingHelper("iOS", "beta").osVersion(), std::nullopt);
  EXPECT_EQ(helper.getUUID("VENDOR", "7"), "VENDOR7");
  EXPECT_EQ(helper.getUUID(std::nullopt, ""), helper.getUUID(std::nullopt, ""));
  EXPECT_EQ(helper.getUUID(std::nullopt, "").size(), 36u);
  EXPECT_FALSE(helper.getDeviceName().empty());
}

} // namespace
