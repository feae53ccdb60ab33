#include "Dazizo/Composite/ImageNameTagLevelView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ImageNameTagLevelView::Model ImageNameTagLevelView::Model::withUrl(std::optional<std::string> imgUrl, std::string title,
                                                                   ui::Image placeholderImg, std::vector<Tag> tags) {
  return Model{std::move(imgUrl), std::nullopt, std::move(placeholderImg), std::move(title), std::move(tags)};
}

ImageNameTagLevelView::Model ImageNameTagLevelView::Model::withImage(ui::Image img, std::string title,
                                                                     std::vector<Tag> tags) {
  return Model{std::nullopt, img, img, std::move(title), std::move(tags)};
}

ImageNameTagLevelVM::Output ImageNameTagLevelVM::transform(const Input& input) const {
  const auto model = model_;
  const auto service = mediaFetchService_;
  const auto remote = rx::Driver<std::optional<std::string>>::just(model.imgUrl)
                          .skipNil()
                          .flatMapLatest([service, model](const std::string& url) {
                            return service->fetchImage(url, false, true)
                                .map([model](const std::optional<ui::Image>& image) {
                                  return image.value_or(model.placeholderImg);
                                })
                                .asDriverOnErrorJustReturn(model.placeholderImg);
                          });
  const auto direct = rx::Driver<std::optional<ui::Image>>::just(model.img).skipNil();
  const auto deeplinks = input.tagModelSelected.compactMap([](const Tag& tag) -> std::optional<std::string> {
    if (!tag.deeplink || tag.deeplink->empty()) {
      return std::nullopt;
    }
    return tag.deeplink;
  });
  return Output{rx::Driver<std::string>::just(model.title), rx::Driver<std::vector<Tag>>::just(model.tags),
                rx::merge(remote, direct), deeplinks};
}

ImageNameTagLevelView::ImageNameTagLevelView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), containerView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::backgroundColor)))),
      imageView_(ZMImageView::make(std::make_shared<UIKitMediaFetchService>(), ZMImageView::ViewType::borderedSquircle)),
      titleAndTagView_(makeStyled<ZMView>()),
      title_(makeStyled<ZMTextView>(LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize14),
                                               Colors::mf(MFColors::dark), Colors::mf(MFColors::white)))),
      tagScrollView_(std::make_shared<ui::ScrollView>()),
      scrollContentView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)))),
      tagStackView_(std::make_shared<ui::StackView>()), viewStyle_(style.backgroundColor()) {}

std::shared_ptr<ImageNameTagLevelView> ImageNameTagLevelView::self() {
  return std::static_pointer_cast<ImageNameTagLevelView>(shared_from_this());
}

void ImageNameTagLevelView::commonInit() {
  ZMView::commonInit();
  title_->isScrollEnabled = false;
  title_->isEditable = false;
  title_->setTextContainerInset({});
  title_->isUserInteractionEnabled = false;
  tagScrollView_->showsVerticalScrollIndicator = false;
  tagScrollView_->showsHorizontalScrollIndicator = false;
  tagScrollView_->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
  tagStackView_->setAxis(ui::LayoutAxis::horizontal);
  tagStackView_->setDistribution(ui::StackView::Distribution::fill);
  tagStackView_->setAlignment(ui::StackView::Alignment::fill);
  tagStackView_->setSpacing(8);
  buildHierarchy();
  setStyle(viewStyle_);
}

void ImageNameTagLevelView::buildHierarchy() {
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{containerView_, imageView_, title_,
                                                                          tagScrollView_}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  addSubview(containerView_);
  leadingConstraint_ = containerView_->leadingAnchor().constraint(leadingAnchor());
  trailingConstraint_ = containerView_->trailingAnchor().constraint(trailingAnchor());
  containerView_->addSubview(imageView_);
  containerView_->addSubview(titleAndTagView_);
  ui::LayoutConstraint::activate({
      containerView_->topAnchor().constraint(topAnchor()),
      containerView_->bottomAnchor().constraint(bottomAnchor()),
      leadingConstraint_,
      trailingConstraint_,
      imageView_->leadingAnchor().constraint(containerView_->leadingAnchor()),
      imageView_->topAnchor().constraint(containerView_->topAnchor()),
      imageView_->widthAnchor().constraintEqualToConstant(50),
      imageView_->heightAnchor().constraintEqualToConstant(50),
  });
  view_ext::pinEdges(*titleAndTagView_, *containerView_);
  titleAndTagView_->heightAnchor().constraintGreaterThanOrEqual(imageView_->heightAnchor())->setActive(true);
  containerView_->bringSubviewToFront(imageView_.get());
  titleAndTagView_->addSubview(title_);
  titleAndTagView_->addSubview(tagScrollView_);
  tagCollectionHeightConstraint_ = tagScrollView_->heightAnchor().constraintEqualToConstant(0);
  ui::LayoutConstraint::activate({
      title_->topAnchor().constraint(titleAndTagView_->topAnchor()),
      title_->leadingAnchor().constraint(titleAndTagView_->leadingAnchor()),
      title_->trailingAnchor().constraint(titleAndTagView_->trailingAnchor()),
      tagScrollView_->leadingAnchor().constraint(title_->leadingAnchor()),
      tagScrollView_->trailingAnchor().constraint(title_->trailingAnchor()),
      tagScrollView_->bottomAnchor().constraint(titleAndTagView_->bottomAnchor()),
      tagScrollView_->topAnchor().constraint(title_->bottomAnchor(), 8),
      tagCollectionHeightConstraint_,
  });
  tagScrollView_->addSubview(scrollContentView_);
  scrollContentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  const auto& content = tagScrollView_->contentLayoutGuide();
  ui::LayoutConstraint::activate({scrollContentView_->topAnchor().constraint(content->topAnchor()),
                                  scrollContentView_->leadingAnchor().constraint(content->leadingAnchor()),
                                  scrollContentView_->bottomAnchor().constraint(content->bottomAnchor()),
                                  scrollContentView_->trailingAnchor().constraint(content->trailingAnchor())});
  scrollContentView_->addSubview(tagStackView_);
  view_ext::pinEdges(*tagStackView_, *scrollContentView_);
}

void ImageNameTagLevelView::setStyle(const UIViewStyleable& style) {
  viewStyle_ = UIViewStyle(style.backgroundColor());
  applyViewStyle();
}

void ImageNameTagLevelView::applyViewStyle() {
  containerView_->applyStyle(viewStyle_);
  titleAndTagView_->applyStyle(viewStyle_);
  title_->setBackgroundColor(viewStyle_.backgroundColor().uiColor());
  tagScrollView_->setBackgroundColor(viewStyle_.backgroundColor().uiColor());
  scrollContentView_->applyStyle(viewStyle_);
  for (const auto& subview : tagStackView_->subviews()) {
    if (auto chip = std::dynamic_pointer_cast<TagView>(subview)) {
      chip->applyStyle(viewStyle_);
    }
  }
}

void ImageNameTagLevelView::configure(const AnyViewModel& viewModel) {
  const auto output = viewModel.transform(Input{didSelectTag_.asDriverOrEmpty()});
  std::weak_ptr<ImageNameTagLevelView> weak = self();
  output.title
      .drive([weak](const std::string& text) {
        if (auto view = weak.lock()) {
          view->title_->setText(text);
        }
      })
      .disposed(disposeBag_);
  output.tagData
      .drive([weak](const std::vector<Tag>& tags) {
        if (auto view = weak.lock()) {
          view->addChips(tags);
        }
      })
      .disposed(disposeBag_);
  output.image.map([](const ui::Image& image) { return std::optional<ui::Image>(image); })
      .drive(rxui::image(std::static_pointer_cast<ui::ImageView>(imageView_)))
      .disposed(disposeBag_);
  output.navigateToDeeplink
      .drive([weak](const std::string& deeplink) {
        auto view = weak.lock();
        if (!view) {
          return;
        }
        if (auto receiver = view->delegate.lock()) {
          receiver->navigateToDeeplink(deeplink);
        }
      })
      .disposed(disposeBag_);
  setNeedsLayout();
  layoutIfNeeded();
  tagCollectionHeightConstraint_->setConstant(tagScrollView_->contentSize().height);
  // The row moved: the next pass places the tag row's inset for where it now starts.
  setNeedsLayout();
}

void ImageNameTagLevelView::addChips(const std::vector<Tag>& tags) {
  std::weak_ptr<ImageNameTagLevelView> weak = self();
  for (const auto& tag : tags) {
    auto chip = makeStyled<TagView>(tag, viewStyle_);
    chip->didTapOnView = [weak](const Tag& tapped) {
      if (auto view = weak.lock()) {
        view->didSelectTag_.onNext(tapped);
      }
    };
    tagStackView_->addArrangedSubview(chip);
  }
}

void ImageNameTagLevelView::updateConstraints(int leading, int trailing) {
  if (leadingConstraint_->constant() != leading) {
    leadingConstraint_->setConstant(leading);
  }
  if (trailingConstraint_->constant() != -trailing) {
    trailingConstraint_->setConstant(-trailing);
  }
}

void ImageNameTagLevelView::prepareForReuse() {
  view_ext::removeSubviews(*tagStackView_);
  disposeBag_ = rx::DisposeBag();
  imageView_->setImage(std::optional<ui::Image>());
}

void ImageNameTagLevelView::layoutSubviews() {
  ZMView::layoutSubviews();
  imageView_->layoutIfNeeded();
  excludeImageFromTitle();
  tagScrollView_->layoutIfNeeded();
  const ui::Float padding = title_->lineFragmentPadding;
  const bool belowImage = tagScrollView_->frame().minY() >= imageView_->frame().maxY();
  tagScrollView_->setContentInset({0, belowImage ? padding : imageView_->bounds().size.width + padding, 0, 0});
}

void ImageNameTagLevelView::excludeImageFromTitle() {
  const ui::Rect imageArea{{0, 0}, imageView_->bounds().size};
  const auto& paths = title_->textContainer().exclusionPaths();
  if (paths.size() == 1 && paths.front().bounds() == imageArea) {
    return;
  }
  title_->textContainer().setExclusionPaths({ui::BezierPath::rect(imageArea)});
}

ImageNameTagLevelArrowView::ImageNameTagLevelArrowView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), containerView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)))),
      tagLevelView_(makeStyled<ImageNameTagLevelView>()),
      forwardArrow_(std::make_shared<ui::ImageView>(kit_image::forwardArrow())) {}

void ImageNameTagLevelArrowView::commonInit() {
  ZMView::commonInit();
  forwardArrow_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  forwardArrow_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  addSubview(containerView_);
  view_ext::pinEdges(*containerView_, *this);
  containerView_->addSubview(tagLevelView_);
  containerView_->addSubview(forwardArrow_);
  tagLevelView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  forwardArrow_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      tagLevelView_->topAnchor().constraint(containerView_->topAnchor()),
      tagLevelView_->leadingAnchor().constraint(containerView_->leadingAnchor()),
      tagLevelView_->bottomAnchor().constraint(containerView_->bottomAnchor()),
      forwardArrow_->topAnchor().constraint(containerView_->topAnchor()),
      forwardArrow_->trailingAnchor().constraint(containerView_->trailingAnchor()),
      forwardArrow_->leadingAnchor().constraint(tagLevelView_->trailingAnchor(), 15),
  });
}

void ImageNameTagLevelArrowView::configure(const ImageNameTagLevelView::AnyViewModel& viewModel) {
  tagLevelView_->configure(viewModel);
}

void ImageNameTagLevelArrowView::prepareForReuse() {
  tagLevelView_->prepareForReuse();
}

void ImageNameTagLevelArrowView::setDelegate(std::weak_ptr<ImageNameTagLevelViewDelegate> delegate) {
  tagLevelView_->delegate = std::move(delegate);
}

} // namespace dazizo
