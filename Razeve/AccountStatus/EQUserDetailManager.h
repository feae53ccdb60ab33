// The signed-in user's profile, stocks-account codes and personal record, each fetched once per user id and kept
// for the rest of the process. Screens read them as one-value driver streams that never fail: no session, a failed
// request or a reply without the record all give an absent value. Main thread only.
#pragma once

#include "Vevirir/UserProfile/EQPanResponseModel.h"
#include "Vevirir/UserProfile/EQUserProfileResponseModel.h"
#include "Vorara/Request/AnyService.h"
#include "Vorara/Session/AuthUserData.h"

#include "platform/rx/Rx.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace razeve {

class EQUserDetailManager : public std::enable_shared_from_this<EQUserDetailManager> {
public:
  /// The process's manager, over a new service and the shared session store.
  static std::shared_ptr<EQUserDetailManager> shared();
  /// A manager over the given service and session store (the shared one is made with the defaults).
  static std::shared_ptr<EQUserDetailManager> make(std::shared_ptr<const vorara::AnyServiceable> service,
                                                   std::shared_ptr<vorara::AuthUserDataService> authUserData);

  /// Display name, picture and names.
  rx::Driver<std::optional<vevirir::EQUserProfileResponseModel>> userDetails();
  /// The ucc, BO id, DP id and client id.
  rx::Driver<std::optional<vevirir::EQProfileData>> eqProfile();
  /// PAN, mobile, date of birth, gender and e-mail.
  rx::Driver<std::optional<vevirir::EQPanResponseModel>> eqPan();

private:
  /// A record and the user id it was fetched for.
  template <class Record>
  struct Kept {
    std::int64_t userID = 0;
    std::optional<Record> record;
  };

  EQUserDetailManager(std::shared_ptr<const vorara::AnyServiceable> service,
                      std::shared_ptr<vorara::AuthUserDataService> authUserData);

  /// Answers from `field` when it holds a record of the signed-in user; otherwise fetches with `route(userID)` and
  /// keeps what `extract(reply)` gives.
  template <class Reply, class Record, class Route, class Extract>
  rx::Driver<std::optional<Record>> fetch(std::optional<Kept<Record>> EQUserDetailManager::*field, Route route,
                                          Extract extract);

  std::shared_ptr<const vorara::AnyServiceable> service_;
  std::shared_ptr<vorara::AuthUserDataService> authUserData_;
  std::optional<Kept<vevirir::EQUserProfileResponseModel>> model_;
  std::optional<Kept<vevirir::EQProfileData>> eqProfileModel_;
  std::optional<Kept<vevirir::EQPanResponseModel>> eqPanResponse_;
};

} // namespace razeve
