#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "errors.h"
#include "settings/write_target.h"

namespace holdem {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
// Only the permission bits are kept: a setuid, setgid or sticky bit never passes to the new file.
constexpr mode_t kPermissionBits = 0777;
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::chrono::milliseconds kFirstLockPause{1};
constexpr std::chrono::milliseconds kLongestLockPause{50};

// A file descriptor closed when it goes out of scope.
class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

// Raised inside this file on any failure; rewriteFile turns it into the user's message.
struct WriteFailed {
  std::string reason;
};

[[noreturn]] void fail(std::string reason) { throw WriteFailed{std::move(reason)}; }

// Fails with the step that went wrong and the system's reason, when ok is false.
void require(bool ok, std::string_view step) {
  if (!ok) fail(std::string(step) + ": " + std::strerror(errno));
}

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    require(n > 0, "cannot write the new text");
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Takes the exclusive lock beside target, waiting at most wait for another holder to let go:
// a copy of the game stopped while it holds the lock must not freeze this one.
Fd lockBeside(const std::string& target, std::chrono::milliseconds wait) {
  std::string lockPath = target + std::string(kLockSuffix);
  Fd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (!lock.ok() && errno == EACCES)
    lock = Fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  require(lock.ok(), "cannot open the lock " + lockPath);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = kFirstLockPause;
  for (;;) {
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EINTR) continue;
    require(errno == EWOULDBLOCK, "cannot lock " + lockPath);
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) fail("locked by another process (" + lockPath + ")");
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, kLongestLockPause);
  }
}

// Writes text to a fresh temporary file beside target, flushed to disk, and renames it over the
// target. The temporary is removed when anything fails.
void replaceWith(const std::string& target, std::string_view text, const FileText& old) {
  std::string temp = target + std::string(kTempSuffix);
  ::unlink(temp.c_str());  // left by a writer that died; we hold the lock, so it is no one's now
  Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  require(out.ok(), "cannot create " + temp);
  try {
    if (old.status == FileText::Status::Ok)
      require(::fchmod(out.get(), old.mode) == 0, "cannot set the permissions of " + temp);
    writeAll(out.get(), text);
    require(::fsync(out.get()) == 0, "cannot flush the new text to disk");
    require(out.close(), "cannot write the new text");
    require(::rename(temp.c_str(), target.c_str()) == 0, "cannot replace the file");
  } catch (const WriteFailed&) {
    ::unlink(temp.c_str());
    throw;
  }
  // Make the rename itself durable; a file system that cannot sync a folder still has the file.
  Fd folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.ok()) ::fsync(folder.get());
}

std::string tooLarge(const std::string& path) {
  return path + " is larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
}

}  // namespace

FileText readFileText(const std::string& path) {
  FileText result;
  Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!in.ok()) {
    bool missing = errno == ENOENT || errno == ENOTDIR;
    result.status = missing ? FileText::Status::Missing : FileText::Status::Unreadable;
    return result;
  }
  result.status = FileText::Status::Unreadable;
  struct stat st {};
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return result;
  result.mode = st.st_mode & kPermissionBits;
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > kMaxSettingsBytes) {
    result.status = FileText::Status::TooLarge;
    return result;
  }
  result.text.reserve(static_cast<std::size_t>(st.st_size));
  std::unique_ptr<char[]> buffer(new char[kReadChunk]);
  for (;;) {
    ssize_t n = ::read(in.get(), buffer.get(), kReadChunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.text.clear();
      return result;
    }
    if (n == 0) break;
    result.text.append(buffer.get(), static_cast<std::size_t>(n));
    if (result.text.size() > kMaxSettingsBytes) {  // the file grew while it was read
      result.text.clear();
      result.status = FileText::Status::TooLarge;
      return result;
    }
  }
  result.status = FileText::Status::Ok;
  return result;
}

void rewriteFile(const std::string& path, const std::function<std::string(std::string_view)>& edit,
                 std::chrono::milliseconds lockWait) {
  try {
    // The file itself (through links that may be trusted), its folder, and the lock.
    WriteTarget target = prepareWriteTarget(path);
    if (!target.refusal.empty()) fail(target.refusal);
    Fd lock = lockBeside(target.path, lockWait);

    // The text as it stands now, so that other writers' keys are kept. A file that
    // exists but cannot be read or written is not replaced: its text would be lost.
    FileText old = readFileText(target.path);
    if (old.status == FileText::Status::Unreadable) fail(target.path + " cannot be read");
    if (old.status == FileText::Status::TooLarge) fail(tooLarge(target.path));
    if (old.status == FileText::Status::Ok)
      require(::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) == 0,
              "cannot write " + target.path);

    // The new text, whole, in place of the old.
    std::string text = edit(old.text);
    if (text.size() > kMaxSettingsBytes) fail(tooLarge(target.path));
    replaceWith(target.path, text, old);
  } catch (const WriteFailed& failed) {
    std::fprintf(stderr, "%s: unable to write to %s: %s\n", program_invocation_short_name,
                 path.c_str(), failed.reason.c_str());
    throw SettingsWriteError(path, failed.reason);
  }
}

}  // namespace holdem
