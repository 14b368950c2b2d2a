#include "settings/write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <string_view>

namespace holdem {
namespace {

constexpr int kMaxLinks = 40;  // the kernel's own limit on links followed in one lookup

// The names of a path, without empty and "." ones.
std::deque<std::string> namesOf(std::string_view path) {
  std::deque<std::string> names;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    if (!name.empty() && name != ".") names.emplace_back(name);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return names;
}

bool namesAFolder(std::string_view path) {
  if (path.empty() || path.back() == '/') return true;
  auto slash = path.find_last_of('/');
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return last == "." || last == "..";
}

std::string join(const std::string& folder, const std::string& name) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

WriteTarget refuse(std::string why) { return {{}, std::move(why)}; }

constexpr mode_t kNewFolderMode = 0700;

// Creates the folder and any missing parents; the reason when one cannot be made.
std::string makeFolders(const std::string& folder) {
  for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), kNewFolderMode) != 0 && errno != EEXIST)
      return "cannot create the folder " + part + ": " + std::strerror(errno);
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
    return "cannot reach the folder " + folder + ": " + std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  return {};
}

}  // namespace

WriteTarget resolveWriteTarget(const std::string& path) {
  if (namesAFolder(path)) return refuse("the path names a folder, not a file");
  std::deque<std::string> rest = namesOf(path);
  std::string done = path.front() == '/' ? "/" : "";  // resolved so far; holds no link
  int links = 0;
  // The link whose target is being walked, and how many names of the path follow that target:
  // a folder missing inside the target is the link's to make, never the writer's.
  std::string walkedLink;
  std::size_t afterLink = 0;
  while (!rest.empty()) {
    std::string next = join(done, rest.front());
    rest.pop_front();
    if (!walkedLink.empty() && rest.size() < afterLink) walkedLink.clear();
    struct stat st {};
    const bool found = ::lstat(next.c_str(), &st) == 0;
    if (!found || !S_ISLNK(st.st_mode)) {
      const bool missingFolder = !found && errno == ENOENT && !rest.empty();
      if (missingFolder && !walkedLink.empty())
        return refuse("the symbolic link " + walkedLink + " leads to " + next +
                      ", which does not exist");
      done = std::move(next);  // missing or unreachable: creating or opening it reports why
      continue;
    }
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
      return refuse("the symbolic link " + next + " belongs to another user (uid " +
                    std::to_string(st.st_uid) + ")");
    if (++links > kMaxLinks) return refuse("too many symbolic links");
    char text[PATH_MAX];
    ssize_t length = ::readlink(next.c_str(), text, sizeof text);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof text)
      return refuse("cannot read the symbolic link " + next);
    std::string_view to(text, static_cast<std::size_t>(length));
    if (rest.empty() && namesAFolder(to)) return refuse("the symbolic link names a folder");
    if (to.front() == '/') done.assign(1, '/');  // an absolute link starts again at the root
    if (walkedLink.empty()) {
      walkedLink = next;
      afterLink = rest.size();
    }
    std::deque<std::string> names = namesOf(to);
    rest.insert(rest.begin(), names.begin(), names.end());
  }
  struct stat st {};
  if (::lstat(done.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return refuse(done + " is not a regular file");
  return {done, {}};
}

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

WriteTarget prepareWriteTarget(const std::string& path) {
  WriteTarget target = resolveWriteTarget(path);
  if (!target.refusal.empty()) return target;
  if (std::string why = makeFolders(folderOf(target.path)); !why.empty()) return refuse(why);
  return target;
}

}  // namespace holdem
