// The kit's view-model protocol: an input record of streams goes in, an output record of streams comes out; and
// the type-erased box that lets a view store a view model of an unknown concrete type.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace dazizo {

/// A view model with `Input` and `Output` records and `transform(input)`, which a view calls once per
/// configuration and whose output streams it binds.
template <class VM>
concept UIKitViewModelTransformable = requires(const VM& viewModel, const typename VM::Input& input) {
  typename VM::Input;
  typename VM::Output;
  { viewModel.transform(input) } -> std::same_as<typename VM::Output>;
};

/// A view model for a view whose own records are `In` and `Out` (what a view's `configure` accepts).
template <class VM, class In, class Out>
concept UIKitViewModelTransforming =
    UIKitViewModelTransformable<VM> && std::same_as<typename VM::Input, In> && std::same_as<typename VM::Output, Out>;

/// A type-erased view model over one input and one output record. Copies share the wrapped view model; a
/// class-typed view model stays alive for as long as any copy of the box lives.
template <class In, class Out>
class UIKitAnyViewModelTransformable {
public:
  using Input = In;
  using Output = Out;

  /// Wraps a class-typed view model: it is retained, and every `transform` reaches the same instance.
  template <class VM>
  requires UIKitViewModelTransforming<VM, In, Out>
  explicit UIKitAnyViewModelTransformable(std::shared_ptr<VM> viewModel)
      : transform_([viewModel = std::move(viewModel)](const In& input) { return viewModel->transform(input); }) {}

  /// Wraps a value-typed view model: it is copied into the box.
  template <class VM>
  requires UIKitViewModelTransforming<VM, In, Out>
  explicit UIKitAnyViewModelTransformable(VM viewModel)
      : transform_([viewModel = std::move(viewModel)](const In& input) { return viewModel.transform(input); }) {}

  /// Runs the wrapped view model's `transform` and returns its output unchanged.
  Out transform(const In& input) const { return transform_(input); }

private:
  std::function<Out(const In&)> transform_;
};

} // namespace dazizo
