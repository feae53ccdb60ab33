#include "Dazizo/Video/PipProtocols.h"
#include "Dazizo/Video/SharedAVPlayerManager.h"
#include "Dazizo/Video/VideoContainerView.h"
#include "platform/avfoundation/MediaRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

using namespace dazizo;

const std::vector<VideoModel>& sampleVideos() {
  static const std::vector<VideoModel> videos = {
      {"https://media.duduv.test/videos/market-basics.mp4", "Market basics", "", std::nullopt, 501},
      {"https://media.duduv.test/videos/what-is-a-sip.mp4", "What is a SIP", "", std::nullopt, 502},
      {"https://media.duduv.test/videos/reading-a-chart.mp4", "Reading a chart", "", std::nullopt, 503},
  };
  return videos;
}

void registerSampleVideos() {
  const std::vector<double> durations = {95, 150, 4000};
  for (std::size_t i = 0; i < sampleVideos().size(); ++i) {
    avfoundation::MediaRegistry::registerMedia(sampleVideos()[i].videoURL,
                                               {.duration = avfoundation::Time::seconds(durations[i], 600)});
  }
}

/// The container's owner: full screen in a player of its own, and the floating window on demand.
class VideoScreen : public StackScreen, public VideoContainerViewDelegate, public PictureInPictureAdopter {
public:
  VideoScreen()
      : StackScreen([](StackScreen& screen, ui::StackView& stack) { static_cast<VideoScreen&>(screen).fill(stack); }) {}

  void presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) override {
    showAVPlayerController(url, std::move(completionHandler));
  }
  void pipViewTapped() override { showFullScreen(weak_from_this()); }

private:
  void fill(ui::StackView& stack) {
    registerSampleVideos();
    stack.addArrangedSubview(kit::caption("A main video over a strip of thumbnails, and the description", 13));
    container_ = VideoContainerView::make();
    container_->delegate = std::dynamic_pointer_cast<VideoContainerViewDelegate>(shared_from_this());
    stack.addArrangedSubview(container_);
    stack.addArrangedSubview(
        kit::row({control("Play / pause", [this] { container_->videoPlayer()->playButton()->simulateTap(); }),
                  control("Seek +10 s", [] { seekBy(10); })}));
    // The description is cut at the label's laid-out width: lay the screen out before the content arrives.
    view()->layoutIfNeeded();
    container_->configure(VideoContainerViewModel(std::make_shared<VideoContainerModel>(
        sampleVideos(),
        "Three short lessons for new investors: how the market opens and closes, how a systematic investment plan "
        "buys units every month whatever the price, and how to read the candles of a price chart before you place "
        "an order. Each lesson takes a few minutes.",
        "DUDUV")));
    stack.addArrangedSubview(
        kit::row({control("Full screen", [this] { container_->videoPlayer()->fullScreenButton()->simulateTap(); }),
                  control("Picture in picture", [this] { togglePip(); })}));
  }

  static void seekBy(double seconds) {
    if (const auto player = SharedAVPlayerManager::player()) {
      const auto target = avfoundation::Time::seconds(player->currentTime().inSeconds() + seconds, 600);
      player->seek(target, avfoundation::Time::zero(), avfoundation::Time::zero());
    }
  }

  void togglePip() {
    if (pipManager) {
      removePipView();
    } else {
      addPipView(std::static_pointer_cast<VideoScreen>(shared_from_this()), [] {});
    }
  }

  static std::shared_ptr<ui::Button> control(const std::string& title, std::function<void()> action) {
    auto button = ui::View::make<ui::Button>(ui::ButtonType::system);
    button->setTitle(title);
    button->setTitleColor(ui::Color::systemBlue());
    button->accessibilityIdentifier = "video." + title;
    button->heightAnchor().constraintEqualToConstant(36)->setActive(true);
    button->addAction([action = std::move(action)](ui::Control&) { action(); }, ui::ControlEvents::touchUpInside);
    return button;
  }

  std::shared_ptr<VideoContainerView> container_;
};

} // namespace

std::shared_ptr<ui::ViewController> makeKitVideoScreen() {
  return std::make_shared<VideoScreen>();
}

} // namespace gallery
