#include "Dazizo/Video/SharedPlayerContainerView.h"
#include "Dazizo/Video/VideoTableViewCell.h"
#include "VideoTestSupport.h"

#include "platform/ui/Label.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

/// A view model whose video arrives when the test sends it.
struct LateVideoViewModel {
  using Input = VideoTableViewCellViewModelInput;
  using Output = VideoTableViewCellViewModelOutput;
  Output transform(const Input&) const { return {video.asObservable().asDriverOrEmpty()}; }
  rx::PublishSubject<VideoModel> video;
};

class FullScreenLog : public VideoTableViewCellDelegate {
public:
  void presentAVPlayerController(const std::string& url, std::function<void()>) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

struct VideoTableViewCellTest : VideoFixture {
  VideoTableViewCellTest() {
    cell->setFrame({0, 0, 375, 135});
    cell->layoutIfNeeded();
  }
  std::shared_ptr<VideoTableViewCell> cell = ui::View::make<VideoTableViewCell>();
};

} // namespace

TEST_F(VideoTableViewCellTest, ThePlayerFillsTheRowAt135Points) {
  ASSERT_FALSE(cell->subviews().empty());
  EXPECT_EQ(cell->subviews().back(), cell->player());
  EXPECT_EQ(cell->player()->frame().height(), 135);
  EXPECT_EQ(cell->layer()->cornerRadius, 4);
}

TEST_F(VideoTableViewCellTest, EachVideoConfiguresThePlayerWithTheRowAsHost) {
  auto log = std::make_shared<FullScreenLog>();
  cell->setDelegate(log);
  cell->configure(VideoTableViewCellViewModel(video(kFirstVideo)));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(cell->player()->layer()->sublayers().size(), 2u) << "configured once: the thumbnail is shown";
  cell->player()->fullScreenButton()->simulateTap();
  foundation::RunLoop::main().drain();
  EXPECT_EQ(log->urls, std::vector<std::string>{kFirstVideo});
}

TEST_F(VideoTableViewCellTest, AVideoStillInFlightAfterReuseNeverReachesThePlayer) {
  LateVideoViewModel late;
  cell->configure(late);
  cell->prepareForReuse();
  late.video.onNext(video(kFirstVideo));
  foundation::RunLoop::main().drain();
  EXPECT_EQ(cell->player()->layer()->sublayers().size(), 1u);
}

TEST_F(VideoTableViewCellTest, WithoutADelegateFullScreenIsDropped) {
  bool completed = false;
  cell->presentAVPlayerController(kFirstVideo, [&] { completed = true; });
  EXPECT_FALSE(completed);
}

TEST(SharedPlayerContainerViewTest, UntaggedSubviewsTakeTheContainersTag) {
  auto positioned = makeStyled<SharedPlayerContainerView>(CellPosition::normal);
  EXPECT_EQ(positioned->tag, 34);
  auto label = ui::View::make<ui::Label>();
  auto tagged = ui::View::make();
  tagged->tag = 7;
  positioned->addSubview(label);
  positioned->addSubview(tagged);
  EXPECT_EQ(label->tag, 34);
  EXPECT_EQ(tagged->tag, 7);

  auto styled = makeStyled<SharedPlayerContainerView>(UIViewStyle(Colors::mf(MFColors::white)));
  auto child = ui::View::make();
  styled->addSubview(child);
  EXPECT_EQ(styled->tag, 0);
  EXPECT_EQ(child->tag, 34);
}
