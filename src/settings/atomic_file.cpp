#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

#include "errors.h"

namespace holdem {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr mode_t kNewFolderMode = 0700;
constexpr mode_t kPermissionBits = 07777;
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kTempSuffix = ".tmp";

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
struct WriteFailed {};

void require(bool ok) {
  if (!ok) throw WriteFailed{};
}

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folder and any missing parents.
void makeFolders(const std::string& folder) {
  for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    require(::mkdir(part.c_str(), kNewFolderMode) == 0 || errno == EEXIST);
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  require(::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// The file the path names: a symbolic link is followed, so that the rename replaces its target
// and not the link.
std::string resolveTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  require(real != nullptr);
  return real.get();
}

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    require(n > 0);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

Fd lockBeside(const std::string& target) {
  std::string lockPath = target + std::string(kLockSuffix);
  Fd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (!lock.ok() && errno == EACCES) lock = Fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC));
  require(lock.ok());
  int rc = 0;
  while ((rc = ::flock(lock.get(), LOCK_EX)) != 0 && errno == EINTR) {
  }
  require(rc == 0);
  return lock;
}

// Writes text to a fresh temporary file beside target, flushed to disk, and renames it over the
// target. The temporary is removed when anything fails.
void replaceWith(const std::string& target, std::string_view text, const FileText& old) {
  std::string temp = target + std::string(kTempSuffix);
  ::unlink(temp.c_str());  // left by a writer that died; we hold the lock, so it is no one's now
  Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  require(out.ok());
  try {
    if (old.status == FileText::Status::Ok) require(::fchmod(out.get(), old.mode) == 0);
    writeAll(out.get(), text);
    require(::fsync(out.get()) == 0);
    require(out.close());
    require(::rename(temp.c_str(), target.c_str()) == 0);
  } catch (const WriteFailed&) {
    ::unlink(temp.c_str());
    throw;
  }
  // Make the rename itself durable; a file system that cannot sync a folder still has the file.
  Fd folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.ok()) ::fsync(folder.get());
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
  }
  result.status = FileText::Status::Ok;
  return result;
}

void rewriteFile(const std::string& path,
                 const std::function<std::string(std::string_view)>& edit) {
  try {
    // The file itself (through a link), its folder, and the lock beside it.
    std::string target = resolveTarget(path);
    makeFolders(folderOf(target));
    Fd lock = lockBeside(target);

    // The text as it stands now, so that other writers' keys are kept. A file that
    // exists but cannot be read or written is not replaced: its text would be lost.
    FileText old = readFileText(target);
    require(old.status != FileText::Status::Unreadable);
    if (old.status == FileText::Status::Ok)
      require(::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0);

    // The new text, whole, in place of the old.
    replaceWith(target, edit(old.text), old);
  } catch (const WriteFailed&) {
    throw SettingsWriteError(path);
  }
}

}  // namespace holdem
