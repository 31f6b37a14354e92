#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The system calls SafeFile makes while writing; tests replace them to inject failures.
struct FileCalls {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> sync;
  std::function<int(const char* from, const char* to)> rename;

  static FileCalls System();
};

// Files that survive a crash or a full disk mid-write.
class SafeFile {
 public:
  explicit SafeFile(FileCalls calls = FileCalls::System());

  // Replaces the file at `path` by `bytes`: writes "<path>.tmp" in the same folder, flushes it to the disk,
  // then renames it over `path`. On any failure the previous file stays as it was, the temporary file is
  // removed, a line is logged and the answer is false.
  bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const;

  // The whole file; nullopt when it is missing, unreadable or longer than maxBytes.
  static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxBytes);

  // Moves the file to "<path>.bad-<n>" with the smallest n from 1 that is free; never overwrites a file.
  // Returns the new path, or nullopt (and a log line) when the file could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

  static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

 private:
  FileCalls calls_;
};

}  // namespace engine
