// The one-digit boxes of OTP and passcode entry as streams: repeats and absent values dropped, then the latest
// text of every box once each has reported one. And the resend countdown that follows a request for a new OTP.
#pragma once

#include "platform/rx/Rx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorara {

using BoxText = rx::Driver<std::optional<std::string>>;

/// The latest texts of four boxes, in box order, on every change once all four have reported a text.
rx::Driver<std::vector<std::string>> latestBoxTexts(const BoxText& one, const BoxText& two, const BoxText& three,
                                                    const BoxText& four);
/// The same for six boxes.
rx::Driver<std::vector<std::string>> latestBoxTexts(const BoxText& one, const BoxText& two, const BoxText& three,
                                                    const BoxText& four, const BoxText& five, const BoxText& six);

/// The texts joined in order, with no separator.
std::string joinedBoxTexts(const std::vector<std::string>& texts);
/// True when no text is empty.
bool allBoxesFilled(const std::vector<std::string>& texts);
/// Exactly four characters that read as a base-10 integer (an optional sign, then digits only).
bool isValidPasscode(const std::string& text);

/// The 15-second countdown after each resend: every trigger restarts it at 15.
struct OTPCountdown {
  /// "15 Seconds" ... "2 Seconds", "1 Second", "0 Second".
  rx::Driver<std::string> timerHint;
  /// True on the last tick.
  rx::Driver<bool> timerLabelState;
  /// "Didn’t receive OTP?" at once and when run out, "Waiting for OTP:" while counting.
  rx::Driver<std::string> otpActionHint;
  /// False at once and when run out, true while counting.
  rx::Driver<bool> resendOTPButtonState;

  explicit OTPCountdown(const rx::Driver<rx::Unit>& trigger);
};

} // namespace vorara
