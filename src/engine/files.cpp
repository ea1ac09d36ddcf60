/*
 * Reads and writes files, and finds assets by joining their names to one folder, which threads
 * share under a mutex. That folder is worked out at the first lookup if none has been set. A
 * failed read comes back as an empty optional and a failed write as false.
 */
#include "engine/files.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::mutex folder_mutex;
std::string asset_folder;

std::string asset_path(std::string_view name) {
  const std::scoped_lock lock(folder_mutex);
  if (asset_folder.empty()) asset_folder = default_asset_folder();
  return (asset_folder + '/').append(name);
}

bool write_to_disk(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // The order matters: fsync cannot see bytes that are still in the C library's buffer, so fflush
  // has to hand them over first.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  // Closing stands first in the test, so that the file is closed even when the write failed.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::string default_asset_folder() {
  Dl_info library{};
  // The address of a variable in this library lets dladdr name the file that the library was
  // loaded from.
  if (dladdr(&asset_folder, &library) == 0) return "assets";
  std::error_code ignored;
  return fs::absolute(library.dli_fname, ignored).replace_filename("assets");
}

void set_asset_folder(std::string folder) {
  const std::scoped_lock lock(folder_mutex);
  asset_folder = std::move(folder);
}

std::optional<std::string> read_asset(std::string_view name, std::size_t limit) {
  return read(asset_path(name), limit);
}

bool is_folder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> read(const std::string& path, std::size_t limit) {
  std::error_code failure;
  const std::size_t size = fs::file_size(path, failure);
  if (failure) return std::nullopt;
  // A file of 100 bytes with a limit of 16 gives 16. If the file shrinks after it is measured, the
  // read comes up short and counts as a failure.
  std::string bytes(std::min(size, limit), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool write_atomically(const std::string& path, std::string_view bytes) {
  std::error_code failure;
  fs::create_directories(fs::path(path).parent_path(), failure);
  // Named for this process, so that two copies of the game never write into one draft.
  const std::string draft = path + '.' + std::to_string(getpid());
  // The draft lies in the same folder because rename replaces a file in one move only within one
  // file system.
  if (write_to_disk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  fs::remove(draft, failure);
  return false;
}

}  // namespace engine::files
