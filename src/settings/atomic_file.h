#pragma once
// Whole-file reads and crash-safe, lock-serialised rewrites of one small text file.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace holdem {

// The largest settings file read or written. The real one is a few hundred bytes; the limit keeps
// a huge or endless file from taking the program's memory or time.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// How long a rewrite waits for another process to release the file's lock before it fails.
constexpr std::chrono::milliseconds kLockWait{3000};

struct FileText {
  enum class Status { Ok, Missing, Unreadable, TooLarge } status = Status::Missing;
  std::string text;
  mode_t mode = 0;  // permission bits (0777) of the file when Ok
};

// The whole text of the regular file at path. Anything that is not a regular file (a folder, a
// device, a pipe) is unreadable, so that a read never blocks or runs without end; a file above
// kMaxSettingsBytes is TooLarge and is not read.
FileText readFileText(const std::string& path);

// Replaces the file's text with edit(current text): under an exclusive flock on "PATH.lock", the
// file is re-read, the new text written to "PATH.tmp", flushed to disk and renamed over the file,
// so that the file is always the whole old or the whole new text. Missing folders are created.
// A symbolic link on the way is followed only when it belongs to the user or to root, and the
// file must be a regular file or missing. The lock is waited for at most lockWait.
// Any failure throws SettingsWriteError(path) with the reason as its detail, prints the reason
// on standard error and leaves the file as it was.
void rewriteFile(const std::string& path, const std::function<std::string(std::string_view)>& edit,
                 std::chrono::milliseconds lockWait = kLockWait);

}  // namespace holdem
