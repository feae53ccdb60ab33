#include "Vorara/Resources/LoginButtonStyle.h"

namespace vorara::button_styleable {

std::shared_ptr<const dazizo::ButtonStyleable> eqLoginButton() {
  using namespace dazizo;
  return std::make_shared<const ButtonStyle>(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize16),
                                             Colors::eq(EQColors::mainIndigo), Colors::eq(EQColors::white),
                                             Colors::eq(EQColors::labels), std::nullopt);
}

} // namespace vorara::button_styleable
