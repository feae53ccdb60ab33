// Whether the signed-in user may use the equity module now, must open an equity account first, or must upgrade the
// subscription plan first. Read from the user's readiness buckets; a user once found in order ("ShouldBlockUser"
// false) is not asked about again until the cache is cleared at logout. The stream never fails: no session, a
// failed request or an unusable reply give (nothing, nothing).
#pragma once

#include "Vevirir/EQKYC/EQKYCBucketsResponseModel.h"
#include "Vorara/Session/AuthUserData.h"
#include "Vorara/Storage/UserDefaultStorage.h"

#include "platform/networking/APIClientExecutable.h"
#include "platform/rx/Rx.h"

#include <memory>
#include <optional>
#include <utility>

namespace razeve {

enum class UserMiniAppStatus { block, upgrade, unblock };

/// The block flag as stored and the status to act on.
using MiniAppStatusAnswer = std::pair<std::optional<bool>, std::optional<UserMiniAppStatus>>;

/// What a readiness reply decides: the flag to store, and the answer to emit.
struct PlanDecision {
  bool shouldBlockUser = false;
  MiniAppStatusAnswer answer;
};

/// The rules on the first cash entry: pending and cross-onboarded blocks; active and cross-onboarded with a
/// subscription-fee step decides by its plan (2 is in order, any other asks for an upgrade); anything else is in
/// order. No cash entry, or one without a readiness status, answers (nothing, nothing) with the flag false.
PlanDecision evaluatePlan(const vevirir::EQKYCBucketsResponseModel& buckets);

class SubscriptionPlanManager : public std::enable_shared_from_this<SubscriptionPlanManager> {
public:
  static constexpr const char* shouldBlockUserKey = "ShouldBlockUser";

  /// The process's manager: its own client over the shared session, and the shared session store.
  static std::shared_ptr<SubscriptionPlanManager> shared();
  static std::shared_ptr<SubscriptionPlanManager> make(std::shared_ptr<networking::APIClientExecutable> apiClient,
                                                       std::shared_ptr<vorara::AuthUserDataService> authUserData);

  /// Cold: each subscription runs the check once, emits one answer and completes. Disposing does not cancel a
  /// request already sent.
  rx::Observable<MiniAppStatusAnswer> userMiniAppStatus();
  /// Forgets the block flag, so the next subscription asks the back-end again.
  void clearCache();

private:
  SubscriptionPlanManager(std::shared_ptr<networking::APIClientExecutable> apiClient,
                          std::shared_ptr<vorara::AuthUserDataService> authUserData);

  void check(const std::function<void(MiniAppStatusAnswer)>& answer);

  std::shared_ptr<networking::APIClientExecutable> apiClient_;
  std::shared_ptr<vorara::AuthUserDataService> authUserData_;
  vorara::OptionalUserDefaultStorage<bool> shouldBlockUser_{shouldBlockUserKey};
};

} // namespace razeve
