#include "Dazizo/TextInput/ZMPriceTextField.h"

#include "Dazizo/Formatting/StringConversion.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ZMPriceTextField::ZMPriceTextField(StyledCreation, bool acceptDecimalCurrency)
    : acceptDecimalCurrency_(acceptDecimalCurrency) {}

rx::Driver<std::int64_t> price_text_field_rx::amountInInt64(const std::shared_ptr<ZMPriceTextField>& field) {
  std::weak_ptr<ZMPriceTextField> weak = field;
  return rxui::editingDidEnd(field)
      .map([weak](const rx::Unit&) -> std::int64_t {
        auto f = weak.lock();
        return f ? string_ext::getInt64Value(f->text()).value_or(0) : 0;
      })
      .asDriverOrEmpty();
}

} // namespace dazizo
