#include "engine/serial/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxAsideSlots = 1000;

std::string Reason() { return std::strerror(errno); }

// Makes a finished rename durable; a failure here loses nothing that was there before, so it is ignored.
void SyncFolder(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileCalls FileCalls::System() {
  return FileCalls{[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
                   [](int fd) { return ::fsync(fd); },
                   [](const char* from, const char* to) { return std::rename(from, to); }};
}

SafeFile::SafeFile(FileCalls calls) : calls_(std::move(calls)) {}

std::filesystem::path SafeFile::TemporaryPath(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

bool SafeFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path temporary = TemporaryPath(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("SafeFile@Write: cannot create " + temporary.string() + ": " + Reason());
    return false;
  }
  std::size_t written = 0;
  bool ok = true;
  while (written < bytes.size()) {
    const ssize_t step = calls_.write(fd, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      Log::Error("SafeFile@Write: writing " + temporary.string() + " failed: " + (step < 0 ? Reason() : "no progress"));
      ok = false;
      break;
    }
    written += static_cast<std::size_t>(step);
  }
  if (ok && calls_.sync(fd) != 0) {
    Log::Error("SafeFile@Write: flushing " + temporary.string() + " failed: " + Reason());
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    Log::Error("SafeFile@Write: closing " + temporary.string() + " failed: " + Reason());
    ok = false;
  }
  if (ok && calls_.rename(temporary.c_str(), path.c_str()) != 0) {
    Log::Error("SafeFile@Write: replacing " + path.string() + " failed: " + Reason());
    ok = false;
  }
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  SyncFolder(path);
  return true;
}

std::optional<std::vector<std::uint8_t>> SafeFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != std::ifstream::traits_type::eof()) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::filesystem::path> SafeFile::MoveAside(const std::filesystem::path& path) {
  for (int n = 1; n <= kMaxAsideSlots; ++n) {
    std::filesystem::path aside = path;
    aside += ".bad-" + std::to_string(n);
    // link() refuses an existing target, so nothing is ever overwritten.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        Log::Error("SafeFile@MoveAside: cannot remove " + path.string() + ": " + Reason());
        ::unlink(aside.c_str());
        return std::nullopt;
      }
      SyncFolder(path);
      Log::Warning("SafeFile@MoveAside: moved " + path.string() + " to " + aside.string());
      return aside;
    }
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != ENOTSUP && errno != EXDEV) {
      Log::Error("SafeFile@MoveAside: cannot move " + path.string() + ": " + Reason());
      return std::nullopt;
    }
    // A file system without hard links: check, then rename.
    std::error_code error;
    if (std::filesystem::exists(aside, error) || error) continue;
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    Log::Error("SafeFile@MoveAside: cannot move " + path.string() + ": " + Reason());
    return std::nullopt;
  }
  Log::Error("SafeFile@MoveAside: no free slot beside " + path.string());
  return std::nullopt;
}

}  // namespace engine
