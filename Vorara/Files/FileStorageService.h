// Scratch files (KYC documents) in named subdirectories of the app's temporary directory.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/foundation/URL.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorara {

/// The subdirectories of the temporary directory; the raw value is the folder's name on disk.
enum class FileStorageSubdirectories { kyc };
inline constexpr std::array<FileStorageSubdirectories, 1> allFileStorageSubdirectories{FileStorageSubdirectories::kyc};
std::string_view rawValue(FileStorageSubdirectories subDirectory);
std::optional<FileStorageSubdirectories> fileStorageSubdirectoriesFromRawValue(std::string_view text);

class FileStorageServiceable {
public:
  virtual ~FileStorageServiceable() = default;
  virtual std::optional<foundation::URL> saveFile(FileStorageSubdirectories subDirectory,
                                                  const std::optional<foundation::Data>& fileData,
                                                  const std::optional<std::string>& fileNameWithExtension) const = 0;
  virtual void deleteSubdirectory(FileStorageSubdirectories subDirectory) const = 0;
};

/// Keeps no state: every call works on the file system alone, and no failure reaches the caller.
class FileStorageService final : public FileStorageServiceable {
public:
  FileStorageService() = default;

  /// Writes the bytes atomically, readable by the owner only, as `fileNameWithExtension` (or a new upper-case
  /// UUID text without extension) in the subdirectory, which is created when missing. Returns the file's
  /// address, or nothing when there are no bytes, when the name is not a plain file name (empty, "." or "..",
  /// or holding "/" or NUL: it would leave the subdirectory) or when the file could not be written.
  std::optional<foundation::URL> saveFile(FileStorageSubdirectories subDirectory,
                                          const std::optional<foundation::Data>& fileData,
                                          const std::optional<std::string>& fileNameWithExtension) const override;
  /// Removes the subdirectory and everything in it; a missing one is no failure.
  void deleteSubdirectory(FileStorageSubdirectories subDirectory) const override;
};

} // namespace vorara
