// The login API's reply records from realistic JSON.
#include "Vorara/Login/AuthResponseModels.h"
#include "Vorara/Login/SignupResponseModels.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

template <class T>
std::optional<T> decoded(std::string_view json) {
  auto result = foundation::JSONDecoder::decode<T>(foundation::Data::fromString(json));
  return result ? std::optional<T>(std::move(*result)) : std::nullopt;
}

template <class T>
std::string encoded(const T& value) {
  return foundation::JSONEncoder::encode(value).value();
}

TEST(AuthResponseModelsTest, AuthoriseRepliesDecodeAsTheServerSendsThem) {
  const auto otp = decoded<AuthorizeResponseModel>(
      R"({"state":"a1b2","statusCode":"01","displayMessage":"OTP sent to ******3210","extra":{"n":1}})");
  ASSERT_TRUE(otp);
  EXPECT_EQ(otp->state, "a1b2");
  EXPECT_EQ(otp->statusCode, "01");
  EXPECT_EQ(otp->code, std::nullopt);
  EXPECT_EQ(otp->errorDescription(), "OTP sent to ******3210");

  const auto empty = decoded<AuthorizeResponseModel>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->errorDescription(), "We have sent an OTP to your number");
  EXPECT_EQ(decoded<AuthorizeResponseModel>(R"({"displayMessage":""})")->errorDescription(), "");
  EXPECT_EQ(decoded<AuthorizeResponseModel>(R"({"code":null,"state":null})")->code, std::nullopt);
  EXPECT_FALSE(decoded<AuthorizeResponseModel>(R"({"code":12345})")) << "a number where text belongs fails the record";
  EXPECT_FALSE(decoded<VerifyOtpResponseModel>(R"({"code":12345})"));
  EXPECT_FALSE(decoded<AuthorizeResponseModel>("[]"));
}

TEST(AuthResponseModelsTest, OTPRepliesFallBackToTheGenericText) {
  const auto limit = decoded<VerifyOtpResponseModel>(
      R"({"status":"FAILURE","responseCode":"708","message":"Maximum attempts reached","code":"x"})");
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->responseCode, "708");
  EXPECT_EQ(limit->errorDescription(), "Maximum attempts reached");
  EXPECT_EQ(decoded<VerifyOtpResponseModel>("{}")->errorDescription(), "Something went wrong, please try again later");
  EXPECT_EQ(decoded<ResendOtpResponseModel>(R"({"status":"SUCCESS","message":"OTP resent","state":"s2"})")->message,
            "OTP resent");
  EXPECT_EQ(decoded<ResendOtpResponseModel>("{}")->errorDescription(), "Something went wrong, please try again later");
}

TEST(AuthResponseModelsTest, TokenTakesItsTokenOnlyFromAccessTokenAndExpiresAsAnyNumber) {
  const auto token = decoded<TokenModel>(
      R"({"access_token":"tok-1","resourceOwnerId":"1001","expires":90.5,"scope":"duduv","token_type":"bearer"})");
  ASSERT_TRUE(token);
  EXPECT_EQ(token->accessToken, "tok-1");
  EXPECT_EQ(token->resourceOwnerId, "1001");
  EXPECT_EQ(token->expires, 90.5);
  EXPECT_EQ(token->errorDescription(), "Something went wrong, please try again later");
  EXPECT_EQ(decoded<TokenModel>(R"({"accessToken":"tok-1"})")->accessToken, std::nullopt);
  EXPECT_EQ(decoded<TokenModel>(R"({"expires":3600})")->expires, 3600.0);
  EXPECT_FALSE(decoded<TokenModel>(R"({"expires":"3600"})"));
  EXPECT_FALSE(decoded<TokenResponseModel>(R"({"expires":90.5})"));
  EXPECT_EQ(decoded<TokenResponseModel>(R"({"expires":3600,"error":"invalid_token"})")->expires, 3600);
  EXPECT_EQ(decoded<TokenResponseModel>(R"({"error_description":"Token revoked"})")->errorDescription(),
            "Token revoked");
  EXPECT_EQ(TokenResponseModel().errorDescription(), "Something went wrong, please try again later");
}

TEST(AuthResponseModelsTest, EncodingLeavesAbsentMembersOutAndRoundTrips) {
  EXPECT_EQ(encoded(AuthorizeResponseModel{}), "{}");
  EXPECT_EQ(encoded(TokenResponseModel()), "{}");
  TokenModel token;
  token.accessToken = "tok-1";
  token.expires = 90.5;
  EXPECT_EQ(encoded(token), R"({"access_token":"tok-1","expires":90.5})");
  const auto back = decoded<TokenModel>(encoded(token));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->accessToken, "tok-1");
  EXPECT_EQ(back->expires, 90.5);
}

TEST(SignupResponseModelsTest, RecordsDecodeAllOrNothing) {
  const auto initiate = decoded<SignupInitiateResponseModel>(
      R"({"statusCode":"200","email":"a@b.in","mobile":9876543210,"signupToken":"st","Status":"ignored"})");
  ASSERT_TRUE(initiate);
  EXPECT_EQ(initiate->mobile, 9876543210);
  EXPECT_EQ(initiate->status, std::nullopt) << "keys differing in capitals name no member";
  EXPECT_FALSE(decoded<SignupInitiateResponseModel>(R"({"mobile":"9876543210"})"));
  EXPECT_FALSE(decoded<SignupInitiateResponseModel>(R"({"mobile":98.5})"));
  EXPECT_FALSE(decoded<SignupOtpVerifyResponseModel>(R"({"responseCode":200})"));
  EXPECT_EQ(decoded<ChangePasswordResponseModel>(R"({"message":""})")->message, "");

  const auto none = decoded<SignupCompleteResponseModel>(R"({"tokens":[]})");
  ASSERT_TRUE(none && none->tokens);
  EXPECT_TRUE(none->tokens->empty()) << "an empty list is present, not absent";
  const auto complete =
      decoded<SignupCompleteResponseModel>(R"({"tokens":[{"access_token":"t1"},{"access_token":"t2"}]})");
  ASSERT_TRUE(complete && complete->tokens);
  ASSERT_EQ(complete->tokens->size(), 2u);
  EXPECT_EQ((*complete->tokens)[1].accessToken, "t2");
  EXPECT_FALSE(decoded<SignupCompleteResponseModel>(R"({"tokens":{}})"));
  EXPECT_FALSE(decoded<SignupCompleteResponseModel>(R"({"tokens":[{"expires":"x"}]})"));
  EXPECT_EQ(decoded<SignupCompleteResponseModel>(R"({"tokens":null})")->tokens, std::nullopt);

  ForgotPasswordInfoResponseModel info;
  info.status = "OK";
  EXPECT_EQ(encoded(info), R"({"status":"OK"})");
}

} // namespace
} // namespace vorara
