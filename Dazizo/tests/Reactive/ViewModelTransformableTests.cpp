// The view-model protocol's box and the weak holder.
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Reactive/WeakObjectReferenceHolder.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct CounterInput {
  int step = 0;
};
struct CounterOutput {
  int total = 0;
};

/// A class-typed view model that remembers every input it saw.
class CountingViewModel {
public:
  using Input = CounterInput;
  using Output = CounterOutput;
  Output transform(const Input& input) const { return Output{total_ += input.step}; }

private:
  mutable int total_ = 0;
};

/// A value-typed view model.
struct DoublingViewModel {
  using Input = CounterInput;
  using Output = CounterOutput;
  Output transform(const Input& input) const { return Output{input.step * 2}; }
};

static_assert(UIKitViewModelTransformable<CountingViewModel>);
static_assert(UIKitViewModelTransformable<UIKitAnyViewModelTransformable<CounterInput, CounterOutput>>);
static_assert(!UIKitViewModelTransformable<CounterInput>);

TEST(ViewModelTransformableTest, BoxOfAClassReachesTheSameInstanceAndKeepsItAlive) {
  auto viewModel = std::make_shared<CountingViewModel>();
  std::weak_ptr<CountingViewModel> weak = viewModel;
  UIKitAnyViewModelTransformable<CounterInput, CounterOutput> box(viewModel);
  viewModel.reset();
  EXPECT_EQ(box.transform({2}).total, 2);
  auto copy = box;
  EXPECT_EQ(copy.transform({3}).total, 5);
  EXPECT_FALSE(weak.expired());
}

TEST(ViewModelTransformableTest, BoxOfAValueTransformsThroughItsCopy) {
  UIKitAnyViewModelTransformable<CounterInput, CounterOutput> box(DoublingViewModel{});
  EXPECT_EQ(box.transform({4}).total, 8);
}

TEST(WeakObjectReferenceHolderTest, EveryCopySeesTheRelease) {
  auto object = std::make_shared<int>(7);
  WeakObjectReferenceHolder<int> holder(object);
  auto copy = holder;
  EXPECT_EQ(*copy.get(), 7);
  object.reset();
  EXPECT_EQ(holder.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
  auto other = std::make_shared<int>(9);
  copy.value = other;
  EXPECT_EQ(*copy.get(), 9);
}

} // namespace
