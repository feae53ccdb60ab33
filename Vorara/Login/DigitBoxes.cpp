#include "Vorara/Login/DigitBoxes.h"

#include <chrono>

namespace vorara {

using namespace std::chrono_literals;

namespace {

rx::Driver<std::string> cleaned(const BoxText& box) {
  return box.distinctUntilChanged().skipNil();
}

constexpr std::int64_t lastTick = 15;
constexpr const char* didNotReceive = "Didn\u2019t receive OTP?";
constexpr const char* waiting = "Waiting for OTP:";

} // namespace

rx::Driver<std::vector<std::string>> latestBoxTexts(const BoxText& one, const BoxText& two, const BoxText& three,
                                                    const BoxText& four) {
  return rx::combineLatest(cleaned(one), cleaned(two), cleaned(three), cleaned(four),
                           [](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
                             return std::vector<std::string>{a, b, c, d};
                           });
}

rx::Driver<std::vector<std::string>> latestBoxTexts(const BoxText& one, const BoxText& two, const BoxText& three,
                                                    const BoxText& four, const BoxText& five, const BoxText& six) {
  return rx::combineLatest(cleaned(one), cleaned(two), cleaned(three), cleaned(four), cleaned(five), cleaned(six),
                           [](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& e,
                              const std::string& f) { return std::vector<std::string>{a, b, c, d, e, f}; });
}

std::string joinedBoxTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    joined += text;
  }
  return joined;
}

bool allBoxesFilled(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text.empty()) {
      return false;
    }
  }
  return true;
}

bool isValidPasscode(const std::string& text) {
  if (text.size() != 4) {
    return false;
  }
  const std::size_t first = (text.front() == '+' || text.front() == '-') ? 1 : 0;
  for (std::size_t i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
  }
  return true;
}

OTPCountdown::OTPCountdown(const rx::Driver<rx::Unit>& trigger) {
  const auto ticks = trigger.flatMapLatest([](rx::Unit) {
    // Tick 0 at once, then one a second up to the last.
    return rx::Observable<std::int64_t>::timer(1s, 1s)
        .map([](std::int64_t n) { return n + 1; })
        .take(lastTick)
        .startWith(0)
        .asDriverOnErrorJustReturn(0);
  });
  timerHint = ticks.map([](std::int64_t tick) {
    const std::int64_t remaining = lastTick - tick;
    return std::to_string(remaining) + (remaining < 2 ? " Second" : " Seconds");
  });
  timerLabelState = ticks.map([](std::int64_t tick) { return tick == lastTick; });
  otpActionHint = ticks.map([](std::int64_t tick) { return std::string(tick == lastTick ? didNotReceive : waiting); })
                      .startWith(didNotReceive);
  resendOTPButtonState = ticks.map([](std::int64_t tick) { return tick != lastTick; }).startWith(false);
}

} // namespace vorara
