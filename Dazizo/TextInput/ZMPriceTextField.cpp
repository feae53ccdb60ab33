#include "Dazizo/TextInput/ZMPriceTextField.h"

#include "Dazizo/Formatting/StringConversion.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ZMPriceTextField::ZMPriceTextField(StyledCreation, bool acceptDecimalCurrency)
    : acceptDecimalCurrency_(acceptDecimalCurrency) {}

namespace {

/// The field's amount: rupee text ("₹5,000") or plain digits with optional grouping ("5000", "5,000").
std::optional<std::int64_t> wholeRupees(const std::string& text) {
  if (const auto amount = string_ext::getInt64Value(text)) {
    return amount;
  }
  std::string digits;
  for (char c : text) {
    if (c == ',') {
      continue;
    }
    if (c < '0' || c > '9' || digits.size() >= 18) {
      return std::nullopt;
    }
    digits += c;
  }
  return digits.empty() ? std::nullopt : std::optional<std::int64_t>(std::stoll(digits));
}

} // namespace

rx::Driver<std::int64_t> price_text_field_rx::amountInInt64(const std::shared_ptr<ZMPriceTextField>& field) {
  std::weak_ptr<ZMPriceTextField> weak = field;
  return rxui::editingDidEnd(field)
      .map([weak](const rx::Unit&) -> std::int64_t {
        auto f = weak.lock();
        return f ? wholeRupees(f->text()).value_or(0) : 0;
      })
      .asDriverOrEmpty();
}

} // namespace dazizo
