#include "Razeve/MarketTimer/EQMarketStatusAppHandler.h"

#include "Razeve/LivePrice/StockManager.h"
#include "Vevirir/Orders/OrderAPIRouter.h"
#include "Vorara/Request/APIClientErrorConversion.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/rx/Notifications.h"
#include "platform/ui/Application.h"

namespace razeve {

using vevirir::MarketResModel;

MarketStatusList MarketStatusList::decode(foundation::SingleValueDecodingContainer& c) {
  MarketStatusList reply;
  reply.list = c.decode<std::vector<MarketResModel>>();
  return reply;
}

std::shared_ptr<EQMarketStatusAppHandler> EQMarketStatusAppHandler::shared() {
  static const auto instance = make(std::make_shared<vorara::AnyService>(),
                                    foundation::NotificationCenter::defaultCenter(),
                                    StockManager::sharedInstance()->marketStatusStream());
  return instance;
}

std::shared_ptr<EQMarketStatusAppHandler>
EQMarketStatusAppHandler::make(std::shared_ptr<const vorara::AnyServiceable> service,
                               foundation::NotificationCenter& center, rx::Observable<rx::Unit> feedMarketStatus) {
  auto handler = std::shared_ptr<EQMarketStatusAppHandler>(new EQMarketStatusAppHandler(std::move(service)));
  handler->bindNotificationTriggers(center);
  handler->bindRefreshPipeline();
  handler->bindFeedTrigger(feedMarketStatus);
  return handler;
}

EQMarketStatusAppHandler::EQMarketStatusAppHandler(std::shared_ptr<const vorara::AnyServiceable> service)
    : service_(std::move(service)) {}

void EQMarketStatusAppHandler::didFinishLaunchingWithOptions() { refreshStatus_.onNext(rx::Unit{}); }

rx::Observable<std::vector<MarketResModel>> EQMarketStatusAppHandler::marketStatusStream() const {
  return marketStatusSubject_.asObservable().share(1);
}

void EQMarketStatusAppHandler::bindNotificationTriggers(foundation::NotificationCenter& center) {
  for (const auto& name : {loginSuccessfulNotification, ui::Application::willEnterForegroundNotification}) {
    rx::notification(center, name)
        .mapToUnit()
        .subscribe([refresh = refreshStatus_](rx::Unit) { refresh.onNext(rx::Unit{}); })
        .disposed(disposeBag_);
  }
}

void EQMarketStatusAppHandler::bindRefreshPipeline() {
  const auto results = refreshStatus_.asObservable()
                           .observeOn(rx::MainScheduler::instance())
                           .flatMapLatest([weak = weak_from_this()](rx::Unit) {
                             const auto self = weak.lock();
                             return self ? self->refresh() : rx::Observable<vorara::APIResult<MarketStatusList>>::empty();
                           })
                           .share(1);
  results
      .subscribe([weak = weak_from_this()](const vorara::APIResult<MarketStatusList>& result) {
        const auto self = weak.lock();
        if (self && result) {
          self->marketStatusSubject_.onNext(result->list);
        }
      })
      .disposed(disposeBag_);
}

void EQMarketStatusAppHandler::bindFeedTrigger(const rx::Observable<rx::Unit>& feedMarketStatus) {
  feedMarketStatus.asDriverOrEmpty()
      .throttle(std::chrono::duration_cast<foundation::Nanos>(feedThrottle), true)
      .drive([weak = weak_from_this()](rx::Unit) {
        if (const auto self = weak.lock()) {
          self->refreshStatus_.onNext(rx::Unit{});
        }
      })
      .disposed(disposeBag_);
}

rx::Observable<vorara::APIResult<MarketStatusList>> EQMarketStatusAppHandler::refresh() const {
  return service_->executeRequest<MarketStatusList>(vevirir::OrderAPIRouter::marketStatus())
      .retry(attemptsPerRefresh)
      .asObservable()
      .catchError([](std::exception_ptr error) {
        return rx::Observable<vorara::APIResult<MarketStatusList>>::just(
            std::unexpected(vorara::apiClientError(std::move(error))));
      });
}

} // namespace razeve
