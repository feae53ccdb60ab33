// Info.plist keys, the framework's own images and the login button style.
#include "Vorara/Configuration/ConfigKey.h"
#include "Vorara/Resources/DIRivurudAde.h"
#include "Vorara/Resources/LoginButtonStyle.h"
#include "platform/foundation/AppHome.h"
#include "platform/foundation/FileManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vorara;
namespace fs = std::filesystem;

namespace {

/// Points an environment variable somewhere for one test, and back afterwards.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name))
      previous_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (previous_)
      setenv(name_, previous_->c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> previous_;
};

/// What a development build writes on standard error for a configuration fault; release builds stay silent.
std::string diagnostic(const std::string& text) {
#ifdef NDEBUG
  (void)text;
  return "";
#else
  return text + "\n";
#endif
}

class InfoPlistTest : public ::testing::Test {
protected:
  void TearDown() override { foundation::Bundle::resetMainForTesting(); }
  /// Makes `json` the main bundle's information dictionary.
  std::unique_ptr<ScopedEnvironment> useInfo(const std::string& json) {
    const fs::path file = foundation::appHome() / "Info.json";
    EXPECT_TRUE(foundation::FileManager::defaultManager().writeAtomically(file, foundation::Data::fromString(json)));
    auto scope = std::make_unique<ScopedEnvironment>("DUDUV_BUNDLE", file.string());
    foundation::Bundle::resetMainForTesting();
    return scope;
  }
};

TEST(ConfigKeyTest, RawValuesAreTheInfoPlistKeys) {
  EXPECT_EQ(rawValue(ConfigKey::versionNumber), "CFBundleShortVersionString");
  EXPECT_EQ(rawValue(ConfigKey::buildNumber), "CFBundleVersion");
  EXPECT_EQ(configKeyFromRawValue("CFBundleVersion"), ConfigKey::buildNumber);
  EXPECT_EQ(configKeyFromRawValue("CFBundleShortVersionString"), ConfigKey::versionNumber);
  for (const char* other : {"cfbundleversion", "", "CFBundleVersion "})
    EXPECT_FALSE(configKeyFromRawValue(other).has_value()) << other;
}

TEST_F(InfoPlistTest, TextEntriesAreReadAsTheyAre) {
  auto scope = useInfo(R"({"CFBundleShortVersionString":"3.1","CFBundleVersion":"42"})");
  EXPECT_EQ(value(ConfigKey::versionNumber), "3.1");
  EXPECT_EQ(value(ConfigKey::buildNumber), "42");
}

TEST_F(InfoPlistTest, AnEntryThatIsNotATextGivesTheEmptyTextAndTheDiagnostic) {
  auto scope = useInfo(R"({"CFBundleShortVersionString":"3.1","CFBundleVersion":42})");
  ::testing::internal::CaptureStderr();
  const std::string build = value(ConfigKey::buildNumber);
  const std::string diagnostics = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(build, "");
  EXPECT_EQ(diagnostics, diagnostic("CFBundleVersion is not a valid KEY"));
  EXPECT_EQ(value(ConfigKey::versionNumber), "3.1") << "read afresh, the other key is unaffected";
}

class FrameworkImageTest : public ::testing::Test {
protected:
  void SetUp() override {
    resources = foundation::appHome() / "resources";
    fs::create_directories(resources / "Vorara");
    auto bitmap = std::make_shared<ui::Bitmap>(ui::Bitmap{4, 2, std::vector<std::uint32_t>(8, 0xFF004393u)});
    const auto png = ui::Image::fromBitmap(bitmap).pngData();
    ASSERT_TRUE(foundation::FileManager::defaultManager().writeAtomically(resources / "Vorara" / "wellDone@2x.png",
                                                                          foundation::Data(png)));
    scope = std::make_unique<ScopedEnvironment>("DUDUV_RESOURCES", resources.string());
  }
  void TearDown() override { ui::ImageRegistry::unregisterAll(); }

  fs::path resources;
  std::unique_ptr<ScopedEnvironment> scope;
};

TEST_F(FrameworkImageTest, ImagesComeFromTheFrameworksBundle) {
  ASSERT_TRUE(DIRivurudAde::bundle().has_value());
  EXPECT_EQ(DIRivurudAde::bundle()->resourcePath(), resources / "Vorara");
  const auto image = ui_image::wellDone();
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(image->hasPixels());
  EXPECT_DOUBLE_EQ(image->scale(), 2);
  EXPECT_DOUBLE_EQ(image->size().width, 2);
}

TEST(FrameworkAssetsTest, EveryNamedImageIsTheModulesOwnAsset) {
  struct Case {
    const char* name;
    std::optional<ui::Image> (*accessor)();
    ui::Size size; // in points, drawn at scale 2
  };
  const std::vector<Case> cases = {
      {"location20Access", ui_image::location20Access, {20, 20}},
      {"access20Denied", ui_image::access20Denied, {20, 20}},
      {"close_icon", ui_image::close_icon, {24, 24}},
      {"wellDone", ui_image::wellDone, {120, 120}},
      {"appIconWithName", ui_image::appIconWithName, {120, 40}},
      {"appThemeIllustration", ui_image::appThemeIllustration, {300, 200}},
      {"SetPasscode", ui_image::SetPasscode, {120, 120}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStderr();
    const auto image = c.accessor();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ""); // found: no missing-asset diagnostic
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(image->hasPixels());
    EXPECT_DOUBLE_EQ(image->scale(), 2);
    EXPECT_EQ(image->size(), c.size);
    EXPECT_EQ(DIRivurudAdeUIImage::image(c.name)->size(), c.size);
  }
}

TEST_F(FrameworkImageTest, AMissingImageIsNoneWithTheDiagnosticEvenWhenTheHostHasIt) {
  ui::ImageRegistry::registerImage("", "SetPasscode", ui::Image::empty({10, 10}));
  for (const char* name : {"SetPasscode", "close_icon"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(DIRivurudAdeUIImage::image(name).has_value()) << name;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              diagnostic(std::string("Missing Asset in DIRivurudAde with name: ") + name));
  }
}

TEST(LoginButtonStyleTest, IsLatoBoldOnIndigoWithWhiteTitleAndNoBorder) {
  const auto style = button_styleable::eqLoginButton();
  const auto again = button_styleable::eqLoginButton();
  EXPECT_NE(style, again) << "a new style per read";
  EXPECT_EQ(std::get<dazizo::EQFont>(style->customFont().face()), dazizo::EQFont::latoBold);
  EXPECT_EQ(style->customFont().size(), dazizo::ZMFontSizes::fontSize16);
  EXPECT_EQ(style->backgroundColor(), dazizo::Colors::eq(dazizo::EQColors::mainIndigo));
  EXPECT_EQ(style->titleTextColor(), dazizo::Colors::eq(dazizo::EQColors::white));
  EXPECT_EQ(style->disabledColor(), dazizo::Colors::eq(dazizo::EQColors::labels));
  EXPECT_FALSE(style->borderColor().has_value());
  EXPECT_EQ(again->backgroundColor(), style->backgroundColor());
  EXPECT_EQ(again->disabledColor(), style->disabledColor());
}

} // namespace
