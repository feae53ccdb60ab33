#include "platform/device/Haptics.h"

#include <algorithm>
#include <mutex>

namespace device {

HapticsRecorder& HapticsRecorder::shared() {
  static HapticsRecorder instance;
  return instance;
}

std::vector<HapticEvent> HapticsRecorder::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<HapticEvent> HapticsRecorder::played() const {
  std::lock_guard lock(mutex_);
  std::vector<HapticEvent> result;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(result),
               [](const HapticEvent& e) { return e.call != HapticEvent::Call::prepare; });
  return result;
}

void HapticsRecorder::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

void HapticsRecorder::record(HapticEvent event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::uint64_t HapticsRecorder::nextGeneratorId() {
  std::lock_guard lock(mutex_);
  return ++lastGeneratorId_;
}

FeedbackGenerator::FeedbackGenerator(HapticGeneratorKind kind)
    : id_(HapticsRecorder::shared().nextGeneratorId()), kind_(kind) {}

HapticEvent FeedbackGenerator::event(HapticEvent::Call call) const {
  HapticEvent e;
  e.generatorId = id_;
  e.kind = kind_;
  e.call = call;
  return e;
}

void FeedbackGenerator::prepare() {
  HapticsRecorder::shared().record(event(HapticEvent::Call::prepare));
}

ImpactFeedbackGenerator::ImpactFeedbackGenerator(ImpactFeedbackStyle style)
    : FeedbackGenerator(HapticGeneratorKind::impact), style_(style) {}

HapticEvent ImpactFeedbackGenerator::event(HapticEvent::Call call) const {
  HapticEvent e = FeedbackGenerator::event(call);
  e.style = style_;
  return e;
}

void ImpactFeedbackGenerator::impactOccurred() {
  HapticsRecorder::shared().record(event(HapticEvent::Call::impactOccurred));
}

void ImpactFeedbackGenerator::impactOccurred(double intensity) {
  HapticEvent e = event(HapticEvent::Call::impactOccurred);
  e.intensity = std::clamp(intensity, 0.0, 1.0);
  HapticsRecorder::shared().record(std::move(e));
}

SelectionFeedbackGenerator::SelectionFeedbackGenerator() : FeedbackGenerator(HapticGeneratorKind::selection) {}

void SelectionFeedbackGenerator::selectionChanged() {
  HapticsRecorder::shared().record(event(HapticEvent::Call::selectionChanged));
}

NotificationFeedbackGenerator::NotificationFeedbackGenerator() : FeedbackGenerator(HapticGeneratorKind::notification) {}

void NotificationFeedbackGenerator::notificationOccurred(NotificationFeedbackType type) {
  HapticEvent e = event(HapticEvent::Call::notificationOccurred);
  e.feedbackType = type;
  HapticsRecorder::shared().record(std::move(e));
}

} // namespace device
