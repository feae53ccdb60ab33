// Haptic feedback generators. There is no motor here: every call is recorded so tests can see what was played.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace device {

enum class ImpactFeedbackStyle { light, medium, heavy, soft, rigid };
enum class NotificationFeedbackType { success, warning, error };

enum class HapticGeneratorKind { impact, selection, notification };

struct HapticEvent {
  enum class Call { prepare, impactOccurred, selectionChanged, notificationOccurred };

  /// Which generator object made the call (generators are numbered from 1 as they are made).
  std::uint64_t generatorId = 0;
  HapticGeneratorKind kind = HapticGeneratorKind::impact;
  Call call = Call::prepare;
  std::optional<ImpactFeedbackStyle> style;             // impact generators
  std::optional<double> intensity;                      // impactOccurred(intensity)
  std::optional<NotificationFeedbackType> feedbackType; // notificationOccurred

  bool operator==(const HapticEvent&) const = default;
};

/// Every haptic call of the process, in order. Thread-safe.
class HapticsRecorder {
public:
  static HapticsRecorder& shared();
  std::vector<HapticEvent> events() const;
  /// Events other than `prepare`: the feedback a user would have felt.
  std::vector<HapticEvent> played() const;
  void clear();

  void record(HapticEvent event);
  std::uint64_t nextGeneratorId();

private:
  HapticsRecorder() = default;
  mutable std::mutex mutex_;
  std::vector<HapticEvent> events_;
  std::uint64_t lastGeneratorId_ = 0;
};

class FeedbackGenerator {
public:
  virtual ~FeedbackGenerator() = default;
  /// Readies the motor so the next feedback is not delayed.
  void prepare();
  std::uint64_t generatorId() const { return id_; }
  HapticGeneratorKind kind() const { return kind_; }

protected:
  explicit FeedbackGenerator(HapticGeneratorKind kind);
  virtual HapticEvent event(HapticEvent::Call call) const;

private:
  std::uint64_t id_;
  HapticGeneratorKind kind_;
};

class ImpactFeedbackGenerator : public FeedbackGenerator {
public:
  explicit ImpactFeedbackGenerator(ImpactFeedbackStyle style = ImpactFeedbackStyle::medium);
  ImpactFeedbackStyle style() const { return style_; }
  void impactOccurred();
  /// `intensity` from 0 to 1; values outside are clamped.
  void impactOccurred(double intensity);

protected:
  HapticEvent event(HapticEvent::Call call) const override;

private:
  ImpactFeedbackStyle style_;
};

class SelectionFeedbackGenerator : public FeedbackGenerator {
public:
  SelectionFeedbackGenerator();
  void selectionChanged();
};

class NotificationFeedbackGenerator : public FeedbackGenerator {
public:
  NotificationFeedbackGenerator();
  void notificationOccurred(NotificationFeedbackType type);
};

} // namespace device
