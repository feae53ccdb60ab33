#include "Razeve/AccountStatus/EQUserDetailManager.h"

#include "Vevirir/UserProfile/EQUserProfileAPIRouter.h"
#include "Vorara/Login/RequestResult.h"

#include "platform/foundation/Check.h"
#include "platform/networking/APIClientResponseModel.h"

namespace razeve {

using vevirir::EQPanResponseModel;
using vevirir::EQProfileData;
using vevirir::EQProfileResponseModel;
using vevirir::EQUserProfileAPIRouter;
using vevirir::EQUserProfileResponseModel;

std::shared_ptr<EQUserDetailManager> EQUserDetailManager::shared() {
  static const auto instance = make(std::make_shared<vorara::AnyService>(), vorara::AuthUserData::shared());
  return instance;
}

std::shared_ptr<EQUserDetailManager>
EQUserDetailManager::make(std::shared_ptr<const vorara::AnyServiceable> service,
                          std::shared_ptr<vorara::AuthUserDataService> authUserData) {
  return std::shared_ptr<EQUserDetailManager>(new EQUserDetailManager(std::move(service), std::move(authUserData)));
}

EQUserDetailManager::EQUserDetailManager(std::shared_ptr<const vorara::AnyServiceable> service,
                                         std::shared_ptr<vorara::AuthUserDataService> authUserData)
    : service_(std::move(service)), authUserData_(std::move(authUserData)) {}

template <class Reply, class Record, class Route, class Extract>
rx::Driver<std::optional<Record>> EQUserDetailManager::fetch(std::optional<Kept<Record>> EQUserDetailManager::*field,
                                                             Route route, Extract extract) {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto user = authUserData_->fetch();
  if (!user) {
    return rx::Driver<std::optional<Record>>::just(std::nullopt);
  }
  auto& kept = this->*field;
  if (kept && kept->userID != user->userID) {
    kept.reset();
  }
  if (kept && kept->record) {
    return rx::Driver<std::optional<Record>>::just(kept->record);
  }
  const auto userID = user->userID;
  return vorara::requestResult<Reply>(service_, route(userID))
      .map([weak = weak_from_this(), field, userID, extract](const vorara::APIResult<Reply>& result) {
        const auto self = weak.lock();
        if (!self) {
          return std::optional<Record>();
        }
        auto& slot = self.get()->*field;
        if (result) {
          slot = Kept<Record>{userID, extract(*result)};
        }
        return slot && slot->userID == userID ? slot->record : std::nullopt;
      });
}

rx::Driver<std::optional<EQUserProfileResponseModel>> EQUserDetailManager::userDetails() {
  using Reply = networking::APIClientResponseModel<EQUserProfileResponseModel>;
  return fetch<Reply>(&EQUserDetailManager::model_, &EQUserProfileAPIRouter::userProfile,
                      [](const Reply& reply) { return reply.data; });
}

rx::Driver<std::optional<EQProfileData>> EQUserDetailManager::eqProfile() {
  return fetch<EQProfileResponseModel>(&EQUserDetailManager::eqProfileModel_, &EQUserProfileAPIRouter::eqProfile,
                                       [](const EQProfileResponseModel& reply) { return reply.data; });
}

rx::Driver<std::optional<EQPanResponseModel>> EQUserDetailManager::eqPan() {
  using Reply = networking::APIClientResponseModel<EQPanResponseModel>;
  return fetch<Reply>(&EQUserDetailManager::eqPanResponse_, &EQUserProfileAPIRouter::personalDetails,
                      [](const Reply& reply) { return reply.data; });
}

} // namespace razeve
