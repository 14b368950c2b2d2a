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

}  // namespace

WriteTarget resolveWriteTarget(const std::string& path) {
  if (namesAFolder(path)) return refuse("the path names a folder, not a file");
  std::deque<std::string> rest = namesOf(path);
  std::string done = path.front() == '/' ? "/" : "";  // resolved so far; holds no link
  int links = 0;
  while (!rest.empty()) {
    std::string next = join(done, rest.front());
    rest.pop_front();
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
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
    std::deque<std::string> names = namesOf(to);
    rest.insert(rest.begin(), names.begin(), names.end());
  }
  struct stat st {};
  if (::lstat(done.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return refuse(done + " is not a regular file");
  return {done, {}};
}

}  // namespace holdem
