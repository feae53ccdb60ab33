#include "platform/foundation/AppHome.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileManager.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace foundation;
namespace fs = std::filesystem;

TEST(FileManager, DirectoriesLiveUnderTheAppHome) {
  auto& fm = FileManager::defaultManager();
  const fs::path files = appHome() / "files";
  EXPECT_EQ(fm.temporaryDirectory(), files / "tmp");
  EXPECT_EQ(fm.cachesDirectory(), files / "Library" / "Caches");
  EXPECT_EQ(fm.documentsDirectory(), files / "Documents");
  EXPECT_TRUE(fm.isDirectory(fm.documentsDirectory()));
  EXPECT_EQ(fs::status(fm.cachesDirectory()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(FileManager, AtomicWriteReadListRemove) {
  auto& fm = FileManager::defaultManager();
  const fs::path dir = fm.documentsDirectory() / "a" / "b";
  ASSERT_TRUE(fm.createDirectory(dir));
  EXPECT_FALSE(fm.createDirectory(fm.documentsDirectory() / "x" / "y", false));
  const fs::path file = dir / "note.bin";
  ASSERT_TRUE(fm.writeAtomically(file, Data::fromString("first")));
  ASSERT_TRUE(fm.writeAtomically(file, Data::fromString("second")));
  EXPECT_EQ(fm.contents(file), Data::fromString("second"));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fm.contentsOfDirectory(dir), std::vector<std::string>{"note.bin"});
  EXPECT_FALSE(fm.writeAtomically(dir / "missing" / "f", Data::fromString("x")));
  EXPECT_EQ(fm.contents(dir / "nothing"), std::nullopt);
  EXPECT_EQ(fm.contents(dir), std::nullopt);
  EXPECT_EQ(fm.contentsOfDirectory(dir / "nothing"), std::nullopt);
  EXPECT_TRUE(fm.removeItem(fm.documentsDirectory() / "a"));
  EXPECT_FALSE(fm.fileExists(file));
  EXPECT_FALSE(fm.removeItem(fm.documentsDirectory() / "a"));
}

TEST(Bundle, InfoDictionaryFromFileOverDefaults) {
  const fs::path info = appHome() / "Info.json";
  setenv("DUDUV_BUNDLE", info.c_str(), 1);

  Bundle::resetMainForTesting();
  EXPECT_EQ(Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString"), JSONValue("1.0"));
  EXPECT_EQ(Bundle::main().objectForInfoDictionaryKey("CFBundleVersion"), JSONValue("1"));

  std::ofstream(info) << R"({"CFBundleShortVersionString":"4.2.0","AppFlavor":"sandbox"})";
  Bundle::resetMainForTesting();
  EXPECT_EQ(Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString"), JSONValue("4.2.0"));
  EXPECT_EQ(Bundle::main().objectForInfoDictionaryKey("CFBundleVersion"), JSONValue("1"));
  EXPECT_EQ(Bundle::main().objectForInfoDictionaryKey("AppFlavor"), JSONValue("sandbox"));

  std::ofstream(info) << "{broken";
  Bundle::resetMainForTesting();
  EXPECT_EQ(Bundle::main().objectForInfoDictionaryKey("AppFlavor"), std::nullopt);
  unsetenv("DUDUV_BUNDLE");
  Bundle::resetMainForTesting();
}

TEST(Bundle, ModuleResourceFolders) {
  const fs::path resources = appHome() / "res";
  fs::create_directories(resources / "Razeve");
  std::ofstream(resources / "Razeve" / "logo.png") << "x";
  setenv("DUDUV_RESOURCES", resources.c_str(), 1);
  auto bundle = Bundle::module("Razeve");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->resourcePath(), resources / "Razeve");
  EXPECT_EQ(bundle->pathForResource("logo", "png"), resources / "Razeve" / "logo.png");
  EXPECT_EQ(bundle->pathForResource("missing", "png"), std::nullopt);
  EXPECT_EQ(bundle->pathForResource("../Razeve/logo", "png"), std::nullopt);
  EXPECT_EQ(Bundle::module("NoSuchModule"), std::nullopt);
  EXPECT_EQ(Bundle::module("../etc"), std::nullopt);
  unsetenv("DUDUV_RESOURCES");
}
