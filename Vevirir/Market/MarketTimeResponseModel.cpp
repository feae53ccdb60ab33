#include "Vevirir/Market/MarketTimeResponseModel.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

MarketTimeDetailModel MarketTimeDetailModel::decode(foundation::KeyedDecodingContainer& c) {
  MarketTimeDetailModel m;
  m.exchange = c.decodeIfPresent<std::string>("exchange");
  m.segment = c.decodeIfPresent<std::string>("segment");
  m.product = c.decodeIfPresent<std::string>("product");
  m.currentEpoch = c.decodeIfPresent<double>("cur_date_time");
  m.tradingHoliday = c.decodeIfPresent<bool>("trading_holiday");
  m.marketOpenTime = c.decodeIfPresent<std::string>("mkt_open_time");
  m.openCountDownTime = c.decodeIfPresent<std::int64_t>("open_count_down_time");
  m.openMessage = c.decodeIfPresent<std::string>("open_msg");
  m.marketCloseTime = c.decodeIfPresent<std::string>("mkt_close_time");
  m.closeCountDownTime = c.decodeIfPresent<std::int64_t>("close_count_down_time");
  m.closeMessage = c.decodeIfPresent<std::string>("close_msg");
  m.squareOffTime = c.decodeIfPresent<std::string>("square_off_time");
  m.squareOffCountDownTime = c.decodeIfPresent<std::int64_t>("square_off_count_down_time");
  m.squareOffMessage = c.decodeIfPresent<std::string>("square_off_timer_msg");
  return m;
}

MarketTimeResponseModel MarketTimeResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  MarketTimeResponseModel m;
  m.openTimeConfig = c.decodeIfPresent<std::vector<MarketTimeDetailModel>>("mkt_status_timer_config");
  m.squareOffTimeConfig = c.decodeIfPresent<std::vector<MarketTimeDetailModel>>("square_off_timer_config");
  return m;
}

} // namespace vevirir
