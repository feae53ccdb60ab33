#include "Vevirir/UserProfile/EQPanResponseModel.h"
#include "Vevirir/UserProfile/EQUserProfileAPIRouter.h"
#include "Vevirir/UserProfile/EQUserProfileResponseModel.h"
#include "Vevirir/tests/Support/SentRequests.h"

#include <gtest/gtest.h>

using namespace vevirir;
using namespace vevirir::test;
using networking::HTTPMethod;

namespace {
class UserProfileRouter : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};
} // namespace

TEST_F(UserProfileRouter, ProfileAndPersonalDetailsGoToTheClientsOwnHost) {
  using R = EQUserProfileAPIRouter;
  const std::pair<R, ExpectedRequest> cases[] = {
      {R::userProfile(42), {HTTPMethod::get, "/zm/api/v1/users/42"}},
      {R::userProfile(-1), {HTTPMethod::get, "/zm/api/v1/users/-1"}},
      {R::personalDetails(7), {HTTPMethod::get, "/kyc/v1/user-detail/7", "panNumber=true&personal=true"}},
  };
  for (const auto& [router, expected] : cases) {
    SCOPED_TRACE(expected.path);
    expectSentAsDescribed(router, expected, kClientHosts);
    for (const auto& environment : kEnvironments) {
      setEnvironment(environment);
      EXPECT_EQ(router.customHost(), "");
    }
  }
}

TEST_F(UserProfileRouter, FormDataIsAPostOnThePrimaryHostWithDevelopOnStaging) {
  expectSentAsDescribed(EQUserProfileAPIRouter::eqProfile(7), {HTTPMethod::post, "/backoffice/user/v1/aof/7"},
                        kPrimaryHostsStagingForDevelop);
}

TEST_F(UserProfileRouter, RepliesDecodeAsTheManagerReadsThem) {
  const auto profile = answer<EQUserProfileResponseModel>(
      EQUserProfileAPIRouter::userProfile(4242),
      R"({"displayPicLocation":"https://media.duduv.test/u/4242.jpg","displayName":null,"firstName":"aSHA",)"
      R"("lastName":"rAO"})");
  ASSERT_TRUE(profile) << profile.error().what();
  EXPECT_EQ(profile->data->displayPicLocation, "https://media.duduv.test/u/4242.jpg");
  EXPECT_EQ(profile->data->getName(), "Asha Rao");

  const auto pan = answer<EQPanResponseModel>(
      EQUserProfileAPIRouter::personalDetails(4242),
      R"({"panNumber":"ABCDE1234F","personal":{"mobile":"9876543210","dob":"1990-04-01","gender":"F",)"
      R"("email":"asha@example.test"}})");
  ASSERT_TRUE(pan) << pan.error().what();
  EXPECT_EQ(pan->data->getDisplayPan(), "******234F");
  EXPECT_EQ(pan->data->getDisplayMobile(), "987 654 3210");

  // The form data comes without the envelope.
  setEnvironment(networking::APIClientEnvironment::production);
  networking::testing::FakeAPIClient client;
  client.enqueue(networking::testing::FakeReply::json(
      200, R"({"data":{"ucc":"U4242","boid":"1208160000004242","dpid":"12081600"},"success":true})"));
  std::optional<std::expected<EQProfileResponseModel, networking::APIClientError>> form;
  client.execute(EQUserProfileAPIRouter::eqProfile(4242), std::type_identity<EQProfileResponseModel>{},
                 networking::JSONDecodingHandler(), [&form](auto value) { form = std::move(value); });
  ASSERT_TRUE(form && *form);
  EXPECT_EQ((*form)->data->boid, "1208160000004242");
  EXPECT_FALSE((*form)->data->clientId);
}
