// Card headers: an icon in a light blue circle beside a title, and that header above a grey description.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"

#include <memory>
#include <string>

namespace dazizo {

class CardImageTextHeaderView : public ZMView {
public:
  struct Model {
    ui::Image image;
    std::string header;
  };

  /// Make it with `makeStyled<CardImageTextHeaderView>(style)`.
  explicit CardImageTextHeaderView(StyledCreation creation,
                                   const UIViewStyleable& style = UIViewStyle(Colors::mf(MFColors::white)));
  void commonInit();

  /// The icon cross-dissolves in; the title is set at once.
  void configure(const Model& model);
  /// The platform's layout, then the icon becomes a 30-point light blue circle.
  void layoutSubviews() override;

  const std::shared_ptr<ZMLabel>& headerLabel() const { return headerLabel_; }
  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }

private:
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ZMLabel> headerLabel_;
  UIViewStyle style_;
};

class CardDescriptiveHeaderView : public ZMView {
public:
  struct Model {
    ui::Image image;
    std::string header;
    std::string description;
  };

  /// Make it with `makeStyled<CardDescriptiveHeaderView>(style)`.
  CardDescriptiveHeaderView(StyledCreation creation, const UIViewStyleable& style);
  void commonInit();

  void configure(const Model& model);

  const std::shared_ptr<CardImageTextHeaderView>& imageTextHeaderView() const { return imageTextHeaderView_; }
  const std::shared_ptr<ZMLabel>& descriptionLabel() const { return descriptionLabel_; }

private:
  std::shared_ptr<CardImageTextHeaderView> imageTextHeaderView_;
  std::shared_ptr<ZMLabel> descriptionLabel_;
};

} // namespace dazizo
