// The outlined information box on screen: the outline with its text and optional image, and a spacer after it.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/OutlinedInformation/OutlinedInformationViewModel.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/StackView.h"

#include <concepts>

namespace dazizo {

class OutlinedInformationView : public ui::StackView {
public:
  /// Reads the configurator once.
  static std::shared_ptr<OutlinedInformationView> make(const OutlinedInformationViewConfigurator& configurator);
  /// Use `make`, which also arranges the box.
  explicit OutlinedInformationView(const OutlinedInformationViewConfigurator& configurator);

  /// Binds the view to the view model; meant to be called once per view.
  template <class VM>
  requires std::same_as<typename VM::Input, OutlinedInformationViewModelInput> &&
      std::same_as<typename VM::Output, OutlinedInformationViewModelOutput>
  void configure(const VM& viewModel) { bind(viewModel.transform(OutlinedInformationViewModelInput{})); }

  const std::shared_ptr<ZMView>& outlineRootView() const { return outlineRootView_; }
  const std::shared_ptr<BaseStackView>& stackView() const { return stackView_; }
  const std::shared_ptr<ZMLabel>& infoLabel() const { return infoLabel_; }
  /// None before the first configuration.
  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }

private:
  void bind(const OutlinedInformationViewModelOutput& output);
  const std::shared_ptr<ZMImageView>& lazyImageView();
  void arrange(const OutlinedInformationViewType& type);

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMView> outlineRootView_;
  std::shared_ptr<BaseStackView> stackView_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ZMLabel> infoLabel_;
  std::shared_ptr<ZMView> spacerView_;
};

} // namespace dazizo
