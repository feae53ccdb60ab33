#include "Razeve/Infrastructure/FileStorageManager.h"

#include "platform/networking/Logger.h"

#include <system_error>

namespace razeve {

namespace {

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace

std::optional<std::filesystem::path> FileStorageManager::filePath(std::string_view fileName) {
  if (!isPlainFileName(fileName)) {
    return std::nullopt;
  }
  const auto caches = foundation::FileManager::defaultManager().cachesDirectory();
  if (caches.empty()) {
    return std::nullopt;
  }
  return caches / std::string(fileName);
}

bool FileStorageManager::writeFile(const std::filesystem::path& path, const std::string& json) {
  if (!foundation::FileManager::defaultManager().writeAtomically(path, foundation::Data::fromString(json))) {
    logFailure("The file \"" + path.filename().string() + "\" couldn't be saved.");
    return false;
  }
  return true;
}

std::optional<foundation::Data> FileStorageManager::readFile(std::string_view filename) {
  const auto path = filePath(filename);
  if (!path) {
    return std::nullopt;
  }
  return foundation::FileManager::defaultManager().contents(*path);
}

bool FileStorageManager::doesFileExist(std::string_view filename) {
  const auto path = filePath(filename);
  return path && foundation::FileManager::defaultManager().fileExists(*path);
}

bool FileStorageManager::removeFileUsing(std::string_view filename) {
  const auto path = filePath(filename);
  if (!path) {
    return false;
  }
  auto& files = foundation::FileManager::defaultManager();
  if (!files.fileExists(*path)) {
    logFailure("could not remove file: " + std::make_error_code(std::errc::no_such_file_or_directory).message());
    return false;
  }
  if (!files.removeItem(*path)) {
    logFailure("could not remove file: " + std::make_error_code(std::errc::io_error).message());
    return false;
  }
  return true;
}

void FileStorageManager::logFailure(std::string_view description) {
  networking::Logger::print(description, networking::LogType::info);
}

} // namespace razeve
