// Placeholder until text input is built: the rupee amount field, only as far as the returns calculator needs it
// (its amount as a stream at the end of each edit).
#pragma once

#include "Dazizo/BaseViews/GenericStyleable.h"
#include "platform/rx/Driver.h"
#include "platform/ui/TextField.h"

#include <cstdint>

namespace dazizo {

class ZMPriceTextField : public ui::TextField {
public:
  ZMPriceTextField(StyledCreation, bool acceptDecimalCurrency = false);
  void commonInit() {}

  bool acceptDecimalCurrency() const { return acceptDecimalCurrency_; }

private:
  bool acceptDecimalCurrency_;
};

namespace price_text_field_rx {
/// At each editing-did-end event: the field's text (rupee text or plain digits) read as a whole number of
/// rupees, 0 when it holds none.
rx::Driver<std::int64_t> amountInInt64(const std::shared_ptr<ZMPriceTextField>& field);
} // namespace price_text_field_rx

} // namespace dazizo
