#include "platform/simulator/DeviceHost.h"

#include "platform/device/LocalAuthentication.h"
#include "platform/device/Reachability.h"
#include "platform/foundation/Check.h"
#include "platform/simulator/AppClock.h"
#include "platform/simulator/ViewQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayChanges.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Render.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace simulator {

using nlohmann::json;

struct DeviceHost::Prompt {
  std::mutex mutex;
  std::function<void(device::LAOutcome)> pending;
  TextSink send;
};

namespace {

device::LAOutcome outcomeFor(BiometricAnswer answer) {
  switch (answer) {
  case BiometricAnswer::fail:
    return device::LAOutcome::failed(device::LAErrorCode::authenticationFailed);
  case BiometricAnswer::cancel:
    return device::LAOutcome::failed(device::LAErrorCode::userCancel);
  case BiometricAnswer::notEnrolled:
    return device::LAOutcome::failed(device::LAErrorCode::biometryNotEnrolled);
  case BiometricAnswer::ask:
  case BiometricAnswer::succeed:
    break;
  }
  return device::LAOutcome::succeeded();
}

std::optional<BiometricAnswer> answerNamed(const std::string& name) {
  static const std::pair<const char*, BiometricAnswer> names[] = {{"ask", BiometricAnswer::ask},
                                                                  {"succeed", BiometricAnswer::succeed},
                                                                  {"fail", BiometricAnswer::fail},
                                                                  {"cancel", BiometricAnswer::cancel},
                                                                  {"notEnrolled", BiometricAnswer::notEnrolled}};
  for (const auto& [n, a] : names) {
    if (name == n) {
      return a;
    }
  }
  return std::nullopt;
}

std::optional<ui::ContentSizeCategory> categoryNamed(const std::string& name) {
  using C = ui::ContentSizeCategory;
  static const std::pair<const char*, C> names[] = {
      {"extraSmall", C::extraSmall},
      {"small", C::small},
      {"medium", C::medium},
      {"large", C::large},
      {"extraLarge", C::extraLarge},
      {"extraExtraLarge", C::extraExtraLarge},
      {"extraExtraExtraLarge", C::extraExtraExtraLarge},
      {"accessibilityMedium", C::accessibilityMedium},
      {"accessibilityLarge", C::accessibilityLarge},
      {"accessibilityExtraLarge", C::accessibilityExtraLarge},
      {"accessibilityExtraExtraLarge", C::accessibilityExtraExtraLarge},
      {"accessibilityExtraExtraExtraLarge", C::accessibilityExtraExtraExtraLarge}};
  for (const auto& [n, c] : names) {
    if (name == n) {
      return c;
    }
  }
  return std::nullopt;
}

// The text inputs of the window in reading order (depth first), for Tab.
void collectTextInputs(ui::View& view, std::vector<ui::View*>& out) {
  if (view.isHidden()) {
    return;
  }
  if (dynamic_cast<ui::TextField*>(&view) || dynamic_cast<ui::TextView*>(&view)) {
    out.push_back(&view);
  }
  for (const auto& sub : view.subviews()) {
    collectTextInputs(*sub, out);
  }
}

// A rectangle of points as the pixels it touches at `scale`.
PixelRect toPixels(const ui::Rect& r, ui::Float scale) {
  const int x0 = static_cast<int>(std::floor(r.minX() * scale));
  const int y0 = static_cast<int>(std::floor(r.minY() * scale));
  const int x1 = static_cast<int>(std::ceil(r.maxX() * scale));
  const int y1 = static_cast<int>(std::ceil(r.maxY() * scale));
  return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

DeviceHost::DeviceHost(std::shared_ptr<ui::Window> window, HostOptions options)
    : window_(std::move(window)), options_(options), touches_(*window_), prompt_(std::make_shared<Prompt>()) {
  DUDUV_DCHECK_MAIN_THREAD();
  // A fresh device has no face or finger enrolled, so nothing unlocks by biometrics until the panel enrols one.
  setBiometricAnswer(BiometricAnswer::notEnrolled);
}

DeviceHost::~DeviceHost() {
  device::LocalAuthenticationDevice::shared().setInteractivePrompt(nullptr);
}

void DeviceHost::setSinks(TextSink text, BinarySink binary) {
  sendText_ = std::move(text);
  sendBinary_ = std::move(binary);
  std::lock_guard lock(prompt_->mutex);
  prompt_->send = sendText_;
}

// ---- input ----

void DeviceHost::pointer(PointerPhase phase, ui::Point point) {
  DUDUV_DCHECK_MAIN_THREAD();
  switch (phase) {
  case PointerPhase::down:
    if (finger_) {
      touches_.cancel(*finger_); // a second press without a release: the first finger is gone
    }
    finger_ = touches_.begin(point);
    fingerAt_ = point;
    break;
  case PointerPhase::move:
    if (finger_ && point != fingerAt_) {
      touches_.move(*finger_, point);
      fingerAt_ = point;
    }
    break;
  case PointerPhase::up:
  case PointerPhase::cancel:
    if (finger_) {
      if (point != fingerAt_) {
        touches_.move(*finger_, point); // where the finger left the screen
      }
      phase == PointerPhase::up ? touches_.end(*finger_) : touches_.cancel(*finger_);
      finger_.reset();
    }
    break;
  }
}

bool DeviceHost::key(Key key, const std::string& text) {
  DUDUV_DCHECK_MAIN_THREAD();
  auto responder = window_->firstResponder();
  if (!responder) {
    return false;
  }
  auto* field = dynamic_cast<ui::TextField*>(responder.get());
  auto* textView = dynamic_cast<ui::TextView*>(responder.get());
  if (!field && !textView) {
    return false;
  }
  switch (key) {
  case Key::text:
    return field ? field->insertText(text) : textView->insertText(text);
  case Key::backspace:
    field ? field->deleteBackward() : textView->deleteBackward();
    return true;
  case Key::enter:
    if (field) {
      field->pressReturn();
      return true;
    }
    return textView->insertText("\n");
  case Key::tab: {
    std::vector<ui::View*> inputs;
    collectTextInputs(*window_, inputs);
    const auto at = std::find(inputs.begin(), inputs.end(), responder.get());
    if (at == inputs.end() || inputs.size() < 2) {
      return false;
    }
    ui::View* next = (at + 1 == inputs.end()) ? inputs.front() : *(at + 1);
    return next->becomeFirstResponder();
  }
  case Key::escape:
    return responder->resignFirstResponder();
  }
  return false;
}

bool DeviceHost::wheel(ui::Point point, ui::Float dx, ui::Float dy) {
  DUDUV_DCHECK_MAIN_THREAD();
  window_->layoutIfNeeded();
  for (auto view = window_->hitTest(point); view; view = view->superview()) {
    auto* scroll = dynamic_cast<ui::ScrollView*>(view.get());
    if (!scroll || !scroll->isScrollEnabled) {
      continue;
    }
    const ui::EdgeInsets inset = scroll->adjustedContentInset();
    const ui::Size content = scroll->contentSize();
    const ui::Size size = scroll->bounds().size;
    const ui::Float maxX = std::max(-inset.left, content.width + inset.right - size.width);
    const ui::Float maxY = std::max(-inset.top, content.height + inset.bottom - size.height);
    const ui::Point from = scroll->contentOffset();
    const ui::Point to{std::clamp(from.x + dx, -inset.left, maxX), std::clamp(from.y + dy, -inset.top, maxY)};
    if (to != from) {
      scroll->setContentOffset(to, false);
    }
    return true;
  }
  return false;
}

// ---- the side panel ----

void DeviceHost::applyTraits() {
  window_->setTraitOverrides(traits_);
}

void DeviceHost::setDarkMode(bool dark) {
  traits_.userInterfaceStyle = dark ? ui::UserInterfaceStyle::dark : ui::UserInterfaceStyle::light;
  applyTraits();
}

void DeviceHost::setContentSizeCategory(ui::ContentSizeCategory category) {
  traits_.preferredContentSizeCategory = category;
  applyTraits();
}

void DeviceHost::setNetworkReachable(bool reachable) {
  device::NetworkConditions::shared().setConnection(reachable ? device::Connection::wifi : device::Connection::none);
}

void DeviceHost::setBiometricAnswer(BiometricAnswer answer) {
  biometric_ = answer;
  auto& device = device::LocalAuthenticationDevice::shared();
  device.setAvailability(device::LAPolicy::deviceOwnerAuthenticationWithBiometrics,
                         answer == BiometricAnswer::notEnrolled
                             ? device::LAOutcome::failed(device::LAErrorCode::biometryNotEnrolled)
                             : device::LAOutcome::succeeded());
  if (answer != BiometricAnswer::ask) {
    device.setInteractivePrompt(nullptr);
    device.setDefaultEvaluationOutcome(outcomeFor(answer));
    return;
  }
  // The page shows the prompt and the person answers it.
  std::weak_ptr<Prompt> weak = prompt_;
  device.setInteractivePrompt(
      [weak](const device::LAEvaluation& evaluation, std::function<void(device::LAOutcome)> answer) {
        auto prompt = weak.lock();
        if (!prompt) {
          answer(device::LAOutcome::failed(device::LAErrorCode::systemCancel));
          return;
        }
        std::function<void(device::LAOutcome)> replaced;
        TextSink send;
        {
          std::lock_guard lock(prompt->mutex);
          replaced = std::exchange(prompt->pending, std::move(answer));
          send = prompt->send;
        }
        if (replaced) {
          replaced(device::LAOutcome::failed(device::LAErrorCode::systemCancel)); // a newer prompt replaces it
        }
        if (send) {
          send(json{{"type", "prompt"}, {"reason", evaluation.localizedReason}}.dump());
        }
      });
}

bool DeviceHost::answerPrompt(BiometricAnswer answer) {
  std::function<void(device::LAOutcome)> pending;
  {
    std::lock_guard lock(prompt_->mutex);
    pending = std::exchange(prompt_->pending, nullptr);
  }
  if (!pending) {
    return false;
  }
  pending(outcomeFor(answer));
  if (sendText_) {
    sendText_(json{{"type", "promptClosed"}}.dump());
  }
  return true;
}

bool DeviceHost::hasPendingPrompt() const {
  std::lock_guard lock(prompt_->mutex);
  return prompt_->pending != nullptr;
}

bool DeviceHost::advanceClock(double seconds) {
  if (!appClock_ || !(seconds > 0) || !std::isfinite(seconds)) {
    return false;
  }
  appClock_->advance(foundation::toNanos(seconds));
  return true;
}

// ---- messages ----

void DeviceHost::handleMessage(const std::string& text) {
  DUDUV_DCHECK_MAIN_THREAD();
  const json m = json::parse(text, nullptr, false);
  const auto str = [&](const char* k) { return m.contains(k) && m[k].is_string() ? m[k].get<std::string>() : ""; };
  const auto num = [&](const char* k) { return m.contains(k) && m[k].is_number() ? m[k].get<double>() : 0.0; };
  const auto flag = [&](const char* k) { return m.contains(k) && m[k].is_boolean() && m[k].get<bool>(); };
  const std::string type = m.is_object() ? str("type") : "";
  bool understood = true;
  if (type == "pointer") {
    static const std::pair<const char*, PointerPhase> phases[] = {{"down", PointerPhase::down},
                                                                  {"move", PointerPhase::move},
                                                                  {"up", PointerPhase::up},
                                                                  {"cancel", PointerPhase::cancel}};
    understood = false;
    for (const auto& [name, phase] : phases) {
      if (str("phase") == name) {
        pointer(phase, {num("x"), num("y")});
        understood = true;
      }
    }
  } else if (type == "key") {
    static const std::pair<const char*, Key> keys[] = {{"text", Key::text},
                                                       {"Backspace", Key::backspace},
                                                       {"Enter", Key::enter},
                                                       {"Tab", Key::tab},
                                                       {"Escape", Key::escape}};
    understood = false;
    for (const auto& [name, k] : keys) {
      if (str("key") == name) {
        key(k, str("text"));
        understood = true;
      }
    }
  } else if (type == "wheel") {
    wheel({num("x"), num("y")}, num("dx"), num("dy"));
  } else if (type == "scale") {
    const double s = num("value");
    understood = s == 1 || s == 2 || s == 3;
    if (understood) {
      setScale(s);
    }
  } else if (type == "query") {
    if (options_.testQueries && sendText_) {
      sendText_(R"({"type":"reply","id":)" + std::to_string(static_cast<long long>(num("id"))) + R"(,"state":)" +
                stateJSON(str("find")) + "}");
    }
  } else if (type == "panel") {
    const std::string action = str("action");
    auto& app = ui::Application::shared();
    if (action == "background") {
      app.simulateEnterBackground();
    } else if (action == "foreground") {
      app.simulateEnterForeground();
    } else if (action == "terminate") {
      terminate_ = true;
    } else if (action == "shake") {
      app.simulateShake();
    } else if (action == "dark") {
      setDarkMode(flag("on"));
    } else if (action == "network") {
      setNetworkReachable(flag("on"));
    } else if (action == "textSize" && categoryNamed(str("value"))) {
      setContentSizeCategory(*categoryNamed(str("value")));
    } else if (action == "biometric" && answerNamed(str("value"))) {
      setBiometricAnswer(*answerNamed(str("value")));
    } else if (action == "answerPrompt" && answerNamed(str("value"))) {
      answerPrompt(*answerNamed(str("value")));
    } else if (action == "advanceClock") {
      understood = advanceClock(num("seconds"));
    } else {
      understood = false;
    }
  } else {
    understood = false;
  }
  if (!understood && !reportedBadMessage_) {
    reportedBadMessage_ = true;
    std::fprintf(stderr, "simulator: ignored a message the host does not understand: %.200s\n", text.c_str());
  }
}

void DeviceHost::pageConnected() {
  if (sendText_) {
    const ui::Rect b = window_->bounds();
    sendText_(json{{"type", "hello"}, {"width", b.width()}, {"height", b.height()}, {"scale", options_.scale}}.dump());
  }
  encoder_.resendWhole();
  everDrawn_ = false; // the next frame is drawn and sent whatever changed
}

// ---- frames ----

foundation::Nanos DeviceHost::frameInterval() const {
  return std::chrono::duration_cast<foundation::Nanos>(
      std::chrono::duration<double>(1.0 / options_.maxFramesPerSecond));
}

void DeviceHost::setScale(ui::Float scale) {
  if (scale == options_.scale) {
    return;
  }
  options_.scale = scale;
  frame_ = {};
  everDrawn_ = false;
  encoder_.resendWhole();
  if (sendText_) {
    const ui::Rect b = window_->bounds();
    sendText_(json{{"type", "hello"}, {"width", b.width()}, {"height", b.height()}, {"scale", scale}}.dump());
  }
}

std::optional<EncodedFrame> DeviceHost::drawFrame() {
  DUDUV_DCHECK_MAIN_THREAD();
  window_->layoutIfNeeded();
  const auto rects = ui::DisplayChanges::takeDirtyRects(*window_);
  std::vector<PixelRect> candidates;
  if (!everDrawn_ || rects.empty()) {
    // First frame, or a change without a known place: draw all and compare all.
    ui::renderRegion(*window_, options_.scale, window_->bounds(), frame_);
  } else {
    for (const ui::Rect& r : rects) {
      ui::renderRegion(*window_, options_.scale, r, frame_);
      candidates.push_back(toPixels(r, options_.scale));
    }
  }
  everDrawn_ = true;
  drawnGeneration_ = ui::DisplayChanges::generation();
  return encoder_.encode(frame_, candidates);
}

bool DeviceHost::pushFrameIfDue(foundation::Nanos now) {
  if (everDrawn_ && ui::DisplayChanges::generation() == drawnGeneration_) {
    return false;
  }
  if (now < lastFrame_ + frameInterval()) {
    return false;
  }
  auto frame = drawFrame();
  if (!frame) {
    return false; // drawn again, but no pixel changed
  }
  lastFrame_ = now;
  if (sendBinary_) {
    sendBinary_(std::move(frame->message));
  }
  return true;
}

std::string DeviceHost::stateJSON(const std::string& find) {
  json state;
  if (!find.empty()) {
    window_->layoutIfNeeded();
    if (auto view = findView(*window_, find)) {
      const ui::Rect r = view->convertRect(view->bounds(), nullptr);
      state["found"] = {{"x", r.minX()}, {"y", r.minY()}, {"width", r.width()}, {"height", r.height()}};
    } else {
      state["found"] = nullptr;
    }
  }
  state["texts"] = visibleTexts(*window_);
  if (auto responder = window_->firstResponder()) {
    state["firstResponder"] = {{"identifier", responder->accessibilityIdentifier},
                               {"text", shownText(*responder).value_or("")}};
  } else {
    state["firstResponder"] = nullptr;
  }
  state["keyboard"] = ui::Keyboard::shared().isVisible();
  state["frames"] = encoder_.framesSent();
  state["prompt"] = hasPendingPrompt();
  return state.dump();
}

} // namespace simulator
