#pragma once
// Where a settings write lands: the path with its symbolic links resolved one at a time, each
// checked by the rule of the kernel's protected_symlinks, so that a link planted by another user
// cannot steer a write (perhaps by root) onto a file of its choosing.
#include <string>

namespace holdem {

struct WriteTarget {
  std::string path;     // the file itself, no link in it; valid when refusal is empty
  std::string refusal;  // why the path may not be written, for the error's detail
};

// Refuses a path that names a folder (empty, ending in "/", "." or ".."), a link on the way that
// belongs to neither the running user nor root, a loop of links, a link that leads into a folder
// that does not exist, and a target that exists but is not a regular file (a folder, a device, a
// pipe: nothing is opened, so nothing can block). A missing target or missing folders of the path
// as written are fine: the write creates them.
WriteTarget resolveWriteTarget(const std::string& path);

// The one rule of every file the program writes: resolveWriteTarget, then the missing folders of
// the file made (mode 0700). A folder that cannot be made is the refusal.
WriteTarget prepareWriteTarget(const std::string& path);

// The folder a file's path names it in: "." for a bare name.
std::string folderOf(const std::string& path);

}  // namespace holdem
