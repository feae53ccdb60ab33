// Any failure as an `APIClientError`, and a failed call as one failure value on the main thread.
#include "Vorara/Request/APIClientErrorConversion.h"
#include "Vorara/tests/Request/RequestTestSupport.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/testing/FakeAPIClient.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vorara;
using namespace vorara::test;
using networking::APIClientError;

namespace {

struct ValidationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(APIClientErrorConversionTest, AnAPIClientErrorOfAnyCaseComesBackUnchanged) {
  const auto wrapped = APIClientError::apiClientError(std::make_exception_ptr(ValidationError("inner")));
  for (const APIClientError& original :
       {APIClientError::requestTimedOut(), APIClientError::message("Low funds"), APIClientError::tokenExpired(),
        APIClientError::underlyingError(std::make_exception_ptr(ValidationError("x"))), wrapped}) {
    const APIClientError converted = apiClientError(std::make_exception_ptr(original));
    EXPECT_EQ(converted.kind(), original.kind()) << original.what();
    EXPECT_STREQ(converted.what(), original.what());
    EXPECT_EQ(converted.underlying(), original.underlying()) << "not wrapped a second time";
  }
}

TEST(APIClientErrorConversionTest, AnyOtherErrorIsCarriedInsideTheWrappingCase) {
  const auto error = std::make_exception_ptr(ValidationError("quantity must be a whole number"));
  const APIClientError converted = apiClientError(error);
  EXPECT_EQ(converted.kind(), APIClientError::Kind::apiClientError);
  EXPECT_EQ(converted.underlying(), error);

  const APIClientError fromValue = apiClientError(ValidationError("price"));
  ASSERT_EQ(fromValue.kind(), APIClientError::Kind::apiClientError);
  EXPECT_THROW(std::rethrow_exception(fromValue.underlying()), ValidationError);
}

TEST(APIClientErrorConversionTest, EachDriverEmitsOneFailureValueOnTheMainThreadAndCompletes) {
  auto driver = apiClientError<QuoteReply>(std::make_exception_ptr(APIClientError::noInternetConnection()));
  for (int subscription = 0; subscription < 2; ++subscription) {
    std::vector<APIResult<QuoteReply>> values;
    bool completed = false;
    bool onMain = true;
    driver.drive(
        [&](const APIResult<QuoteReply>& v) {
          onMain = onMain && foundation::isMainThread();
          values.push_back(v);
        },
        [&] { completed = true; });
    foundation::RunLoop::main().drain();
    ASSERT_EQ(values.size(), 1u);
    ASSERT_FALSE(values[0].has_value());
    EXPECT_EQ(values[0].error().kind(), APIClientError::Kind::noInternetConnection);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(onMain);
  }
}

TEST(APIClientErrorConversionTest, AFailedRequestEndsAsAFailureValueOnTheMainThread) {
  networking::APIClient::resetForTesting();
  networking::APIClient(std::make_shared<networking::URLSession>()).setup(testConfig(), nullptr);
  auto fake = std::make_shared<networking::testing::FakeAPIClient>();
  fake->setHoldReplies(true);
  fake->stub(networking::HTTPMethod::get, "/quote", networking::testing::FakeReply::timeout());
  AnyService service(fake);

  std::vector<APIResult<networking::APIClientResponseModel<Quote>>> values;
  bool onMain = true;
  auto subscription =
      service.executeRequest<QuoteReply>(GetRouter{})
          .asObservable()
          .asDriverOnErrorRecover([](std::exception_ptr e) { return apiClientResponseModelError<Quote>(e); })
          .drive([&](const auto& v) {
            onMain = onMain && foundation::isMainThread();
            values.push_back(v);
          });
  std::thread([&] { fake->deliverPending(); }).join();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return !values.empty(); }));
  ASSERT_EQ(values.size(), 1u);
  ASSERT_FALSE(values[0].has_value());
  EXPECT_EQ(values[0].error().kind(), APIClientError::Kind::requestTimedOut);
  EXPECT_TRUE(onMain);
  networking::APIClient::resetForTesting();
}

} // namespace
