// Scratch files in the "kyc" subdirectory of the temporary directory.
#include "Vorara/Files/FileStorageService.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/UUID.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vorara;
namespace fs = std::filesystem;

namespace {

class FileStorageServiceTest : public ::testing::Test {
protected:
  void SetUp() override { service.deleteSubdirectory(FileStorageSubdirectories::kyc); }
  void TearDown() override { service.deleteSubdirectory(FileStorageSubdirectories::kyc); }

  static fs::path temporary() { return foundation::FileManager::defaultManager().temporaryDirectory(); }
  static fs::path kyc() { return temporary() / "kyc"; }
  static std::string read(const foundation::URL& url) {
    auto data = foundation::FileManager::defaultManager().contents(url.path());
    return data ? std::string(data->stringView()) : "<unreadable>";
  }

  FileStorageService service;
};

TEST(FileStorageSubdirectoriesTest, RawValuesAreTheFolderNames) {
  EXPECT_EQ(rawValue(FileStorageSubdirectories::kyc), "kyc");
  EXPECT_EQ(fileStorageSubdirectoriesFromRawValue("kyc"), FileStorageSubdirectories::kyc);
  for (const char* other : {"KYC", "", "kyc/", "tmp"})
    EXPECT_FALSE(fileStorageSubdirectoriesFromRawValue(other).has_value()) << other;
}

TEST_F(FileStorageServiceTest, SavingWithoutBytesReturnsNothingAndCreatesNoFolder) {
  EXPECT_FALSE(service.saveFile(FileStorageSubdirectories::kyc, std::nullopt, "pan.jpg").has_value());
  EXPECT_FALSE(fs::exists(kyc()));
}

TEST_F(FileStorageServiceTest, SavedFilesLieInTheKycFolderReadableByTheOwnerOnly) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : {Case{"pan card.jpg", "\xFF\xD8\xFF"}, Case{"empty.pdf", ""}, Case{"a..b.pdf", "x"}}) {
    const auto url = service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString(c.bytes), c.name);
    ASSERT_TRUE(url.has_value()) << c.name;
    EXPECT_TRUE(url->isFileURL());
    EXPECT_EQ(fs::path(url->path()), kyc() / c.name);
    EXPECT_EQ(read(*url), c.bytes);
    struct stat st {};
    ASSERT_EQ(::stat(url->path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name;
  }
  EXPECT_EQ(foundation::FileManager::defaultManager().contentsOfDirectory(kyc()),
            (std::vector<std::string>{"a..b.pdf", "empty.pdf", "pan card.jpg"}))
      << "no temporary file is left behind";
}

TEST_F(FileStorageServiceTest, SavingUnderTheSameNameReplacesTheFileWhole) {
  const auto first =
      service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("first, longer"), "proof.pdf");
  const auto second =
      service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("second"), "proof.pdf");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->absoluteString(), second->absoluteString());
  EXPECT_EQ(read(*second), "second");
}

TEST_F(FileStorageServiceTest, WithoutANameEachFileGetsANewUUIDWithoutExtension) {
  const auto a = service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("a"), std::nullopt);
  const auto b = service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("b"), std::nullopt);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->absoluteString(), b->absoluteString());
  for (const auto& url : {*a, *b}) {
    const std::string name = fs::path(url.path()).filename().string();
    EXPECT_EQ(name.size(), 36u);
    ASSERT_TRUE(foundation::UUID::fromString(name).has_value()) << name;
    EXPECT_EQ(foundation::UUID::fromString(name)->uuidString(), name) << "upper case";
    EXPECT_EQ(fs::path(url.path()).parent_path(), kyc());
  }
}

TEST_F(FileStorageServiceTest, ANameThatWouldLeaveTheFolderIsRefused) {
  const std::vector<std::string> names{
      "../escape.pdf",           "../../escape.pdf", "docs/pan.pdf", "/tmp/escape.pdf", "..", ".", "",
      std::string("pan\0.sh", 7)};
  for (const auto& name : names) {
    EXPECT_FALSE(service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("x"), name).has_value())
        << name;
  }
  EXPECT_FALSE(fs::exists(temporary() / "escape.pdf"));
  EXPECT_FALSE(fs::exists(temporary().parent_path() / "escape.pdf"));
  EXPECT_FALSE(fs::exists(kyc() / "pan"));
}

TEST_F(FileStorageServiceTest, DeletingRemovesTheFolderAndTheNextSaveMakesItAgain) {
  service.deleteSubdirectory(FileStorageSubdirectories::kyc); // none there: nothing happens
  ASSERT_TRUE(service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("a"), "a.jpg"));
  ASSERT_TRUE(service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("b"), "b.jpg"));
  service.deleteSubdirectory(FileStorageSubdirectories::kyc);
  EXPECT_FALSE(fs::exists(kyc()));

  const auto again = service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("c"), "c.jpg");
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(read(*again), "c");
}

TEST_F(FileStorageServiceTest, APlainFileInTheFoldersPlaceMakesTheSaveFail) {
  ASSERT_TRUE(foundation::FileManager::defaultManager().writeAtomically(kyc(), foundation::Data::fromString("x")));
  EXPECT_FALSE(service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("a"), "a.jpg"));
  EXPECT_FALSE(service.saveFile(FileStorageSubdirectories::kyc, foundation::Data::fromString("a"), std::nullopt));
}

} // namespace
