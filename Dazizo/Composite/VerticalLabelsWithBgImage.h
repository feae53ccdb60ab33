// A headline (usually an amount) over a caption, both centred, on a background illustration filling the view.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "platform/rx/Driver.h"
#include "platform/ui/StackView.h"

#include <memory>
#include <string>

namespace dazizo {

class VerticalLabelsWithBgImagePresentable {
public:
  virtual ~VerticalLabelsWithBgImagePresentable() = default;
  virtual std::string headerText() const = 0;
  virtual std::string footerText() const = 0;
  virtual ui::Image image() const = 0;
};

struct VerticalLabelsWithBgImageModel final : VerticalLabelsWithBgImagePresentable {
  VerticalLabelsWithBgImageModel(std::string headerText, std::string footerText, ui::Image image)
      : headerText_(std::move(headerText)), footerText_(std::move(footerText)), image_(std::move(image)) {}
  std::string headerText() const override { return headerText_; }
  std::string footerText() const override { return footerText_; }
  ui::Image image() const override { return image_; }
  std::string headerText_;
  std::string footerText_;
  ui::Image image_;
};

class VerticalLabelsWithBgImageUIConfigurable {
public:
  virtual ~VerticalLabelsWithBgImageUIConfigurable() = default;
  virtual LabelStyle headerLabelStyle() const = 0;
  virtual LabelStyle footerLabelStyle() const = 0;
};

struct VerticalLabelsWithBgImageUIConfigurator final : VerticalLabelsWithBgImageUIConfigurable {
  VerticalLabelsWithBgImageUIConfigurator(LabelStyle headerLabelStyle, LabelStyle footerLabelStyle)
      : headerLabelStyle_(std::move(headerLabelStyle)), footerLabelStyle_(std::move(footerLabelStyle)) {}
  LabelStyle headerLabelStyle() const override { return headerLabelStyle_; }
  LabelStyle footerLabelStyle() const override { return footerLabelStyle_; }
  LabelStyle headerLabelStyle_;
  LabelStyle footerLabelStyle_;
};

class VerticalLabelsWithBgImage : public ZMView {
public:
  /// Make it with `makeStyled<VerticalLabelsWithBgImage>(presentable, configurator)`.
  VerticalLabelsWithBgImage(StyledCreation creation, const VerticalLabelsWithBgImagePresentable& presentable,
                            const VerticalLabelsWithBgImageUIConfigurable& configurator);
  void commonInit();

  /// The amount in rupees with two decimals, or "--" when it cannot be formatted.
  void setValues(double amount);
  void setValues(const std::string& text);
  /// Headline texts, on the main thread.
  rx::Binder<std::string> priceTextField();

  const std::shared_ptr<ZMLabel>& headerLabel() const { return headerLabel_; }
  const std::shared_ptr<ZMLabel>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<ZMImageView>& backgroundImage() const { return backgroundImage_; }

private:
  std::shared_ptr<ui::StackView> stackView_;
  std::shared_ptr<ZMLabel> headerLabel_;
  std::shared_ptr<ZMLabel> descriptionLabel_;
  std::shared_ptr<ZMImageView> backgroundImage_;
  std::string headerText_;
  std::string footerText_;
  ui::Image image_;
};

} // namespace dazizo
