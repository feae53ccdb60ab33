#include "Razeve/AccountStatus/SubscriptionPlanManager.h"

#include "Vevirir/EQKYC/EQKYCAPIRouter.h"

#include "platform/networking/APIClient.h"
#include "platform/networking/APIClientResponseModel.h"
#include "platform/networking/APIResponseHandlers.h"

#include <algorithm>

namespace razeve {

using vevirir::EQKYCBucketsResponseModel;

namespace {

constexpr std::int64_t includedPlanId = 2;

/// The first element for which `matches` holds, in the server's order.
template <class T, class F>
const T* firstWhere(const std::optional<std::vector<T>>& list, F matches) {
  if (!list) {
    return nullptr;
  }
  const auto it = std::find_if(list->begin(), list->end(), matches);
  return it == list->end() ? nullptr : &*it;
}

/// The plan of the subscription-fee step of the first "EQ_ONB" bucket, when all of it is there.
std::optional<std::int64_t> subscriptionPlanId(const vevirir::BucketWiseSubproductIR& cash) {
  const auto* bucket = firstWhere(cash.buckets, [](const auto& b) { return b.code == "EQ_ONB"; });
  if (!bucket) {
    return std::nullopt;
  }
  const auto* step = firstWhere(bucket->steps, [](const auto& s) { return s.code == "SUBSCRIPTION_FEE"; });
  if (!step || !step->additionalData) {
    return std::nullopt;
  }
  return step->additionalData->planId;
}

} // namespace

PlanDecision evaluatePlan(const EQKYCBucketsResponseModel& buckets) {
  const auto* cash = firstWhere(buckets.bucketWiseSubproductIR, [](const auto& ir) { return ir.subProduct == "CASH"; });
  if (!cash || !cash->irStatus) {
    return {false, {std::nullopt, std::nullopt}};
  }
  const bool crossOnboarded = buckets.isCrossOnboarding.value_or(false);
  if (crossOnboarded && *cash->irStatus == "ACTIVE") {
    if (const auto plan = subscriptionPlanId(*cash)) {
      return *plan == includedPlanId ? PlanDecision{false, {false, UserMiniAppStatus::unblock}}
                                     : PlanDecision{true, {true, UserMiniAppStatus::upgrade}};
    }
  }
  if (crossOnboarded && *cash->irStatus == "PENDING") {
    return {true, {true, UserMiniAppStatus::block}};
  }
  return {false, {false, UserMiniAppStatus::unblock}};
}

std::shared_ptr<SubscriptionPlanManager> SubscriptionPlanManager::shared() {
  static const auto instance = make(std::make_shared<networking::APIClient>(networking::APIClient::sharedURLSession()),
                                    vorara::AuthUserData::shared());
  return instance;
}

std::shared_ptr<SubscriptionPlanManager>
SubscriptionPlanManager::make(std::shared_ptr<networking::APIClientExecutable> apiClient,
                              std::shared_ptr<vorara::AuthUserDataService> authUserData) {
  return std::shared_ptr<SubscriptionPlanManager>(
      new SubscriptionPlanManager(std::move(apiClient), std::move(authUserData)));
}

SubscriptionPlanManager::SubscriptionPlanManager(std::shared_ptr<networking::APIClientExecutable> apiClient,
                                                 std::shared_ptr<vorara::AuthUserDataService> authUserData)
    : apiClient_(std::move(apiClient)), authUserData_(std::move(authUserData)) {}

rx::Observable<MiniAppStatusAnswer> SubscriptionPlanManager::userMiniAppStatus() {
  return rx::Single<MiniAppStatusAnswer>::create([weak = weak_from_this()](
                                                     const rx::SingleObserver<MiniAppStatusAnswer>& observer) {
           if (const auto self = weak.lock()) {
             self->check([observer](MiniAppStatusAnswer answer) { observer.onSuccess(answer); });
           } else {
             observer.onSuccess({std::nullopt, std::nullopt});
           }
           return rx::Disposable();
         })
      .asObservable();
}

void SubscriptionPlanManager::clearCache() { shouldBlockUser_.set(std::nullopt); }

void SubscriptionPlanManager::check(const std::function<void(MiniAppStatusAnswer)>& answer) {
  if (shouldBlockUser_.get() == false) {
    answer({false, UserMiniAppStatus::unblock});
    return;
  }
  const auto user = authUserData_->fetch();
  if (!user) {
    answer({std::nullopt, std::nullopt});
    return;
  }
  using Reply = networking::APIClientResponseModel<EQKYCBucketsResponseModel>;
  apiClient_->execute(vevirir::EQKYCAPIRouter::eqBuckets(user->userID), std::type_identity<Reply>{},
                      networking::JSONDecodingHandler(),
                      [weak = weak_from_this(), answer](std::expected<Reply, networking::APIClientError> reply) {
                        const auto self = weak.lock();
                        if (!self || !reply || !reply->data) {
                          answer({std::nullopt, std::nullopt});
                          return;
                        }
                        const auto decision = evaluatePlan(*reply->data);
                        self->shouldBlockUser_.set(decision.shouldBlockUser);
                        answer(decision.answer);
                      });
}

} // namespace razeve
