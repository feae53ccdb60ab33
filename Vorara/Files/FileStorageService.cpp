#include "Vorara/Files/FileStorageService.h"

#include "platform/foundation/FileManager.h"
#include "platform/foundation/UUID.h"

#include <filesystem>

namespace vorara {

std::string_view rawValue(FileStorageSubdirectories subDirectory) {
  switch (subDirectory) {
  case FileStorageSubdirectories::kyc:
    return "kyc";
  }
  return {};
}

std::optional<FileStorageSubdirectories> fileStorageSubdirectoriesFromRawValue(std::string_view text) {
  for (const auto subDirectory : allFileStorageSubdirectories) {
    if (rawValue(subDirectory) == text) {
      return subDirectory;
    }
  }
  return std::nullopt;
}

namespace {

std::filesystem::path subdirectoryPath(FileStorageSubdirectories subDirectory) {
  return foundation::FileManager::defaultManager().temporaryDirectory() / std::string(rawValue(subDirectory));
}

// A caller's name is one path component that stays inside the subdirectory.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

} // namespace

std::optional<foundation::URL>
FileStorageService::saveFile(FileStorageSubdirectories subDirectory, const std::optional<foundation::Data>& fileData,
                             const std::optional<std::string>& fileNameWithExtension) const {
  if (!fileData) {
    return std::nullopt;
  }
  if (fileNameWithExtension && !isPlainFileName(*fileNameWithExtension)) {
    return std::nullopt;
  }
  const auto& fileManager = foundation::FileManager::defaultManager();
  const auto directory = subdirectoryPath(subDirectory);
  if (!fileManager.fileExists(directory) && !fileManager.createDirectory(directory, true)) {
    return std::nullopt;
  }
  const std::string fileName = fileNameWithExtension ? *fileNameWithExtension : foundation::UUID().uuidString();
  const auto file = directory / fileName;
  if (!fileManager.writeAtomically(file, *fileData)) {
    return std::nullopt;
  }
  return foundation::URL::fileURL(file);
}

void FileStorageService::deleteSubdirectory(FileStorageSubdirectories subDirectory) const {
  foundation::FileManager::defaultManager().removeItem(subdirectoryPath(subDirectory));
}

} // namespace vorara
