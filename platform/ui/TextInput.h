// Settings shared by text fields and text views: keyboard, return key, capitalisation, content type.
#pragma once

#include <string>

namespace ui {

enum class KeyboardType {
  defaultType,
  asciiCapable,
  numbersAndPunctuation,
  URL,
  numberPad,
  phonePad,
  namePhonePad,
  emailAddress,
  decimalPad,
  twitter,
  webSearch,
  asciiCapableNumberPad
};
enum class ReturnKeyType {
  defaultType,
  go,
  google,
  join,
  next,
  route,
  search,
  send,
  yahoo,
  done,
  emergencyCall,
  continueType
};
enum class TextAutocapitalizationType { none, words, sentences, allCharacters };
enum class TextAutocorrectionType { defaultType, no, yes };

/// What the text is, for autofill; the platform's own values.
namespace text_content_type {
inline const std::string username = "username";
inline const std::string password = "password";
inline const std::string newPassword = "new-password";
inline const std::string oneTimeCode = "one-time-code";
inline const std::string emailAddress = "email";
inline const std::string telephoneNumber = "tel";
inline const std::string name = "name";
} // namespace text_content_type

/// The keyboard's height for a keyboard type (pads are shorter).
double keyboardHeight(KeyboardType type);

/// The UTF-16 range of the user-perceived character (grapheme) that ends at the UTF-16 index `caret`:
/// what a backspace removes.
struct TextRange;
TextRange graphemeRangeBefore(const std::string& text, std::size_t caret);

} // namespace ui
