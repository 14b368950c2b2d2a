#pragma once
// Paths that are not a regular file the program may write: a pipe, a device, a folder, and a
// link that leads into a folder that does not exist. Each write must refuse them without
// opening them (an open of a pipe would wait) and leave them as they were.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace holdem::testing_files {

struct NotAFile {
  const char* name;
  const char* reason;  // a part of the refusal
  // Makes the thing at path, in folder; false when this machine cannot (a device needs root).
  bool (*make)(const std::string& folder, const std::string& path);
  // It is still as it was made, and nothing was created along it.
  bool (*unchanged)(const std::string& folder, const std::string& path);
};

inline bool isKind(const std::string& path, mode_t kind) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// The kernel's zero device (major 1, minor 5), made anew where the test wants it.
constexpr unsigned kZeroMajor = 1, kZeroMinor = 5;

inline const NotAFile kNotAFile[] = {
    {"a pipe", "is not a regular file",
     [](const std::string&, const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
     [](const std::string&, const std::string& p) { return isKind(p, S_IFIFO); }},
    {"a device", "is not a regular file",
     [](const std::string&, const std::string& p) {
       return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(kZeroMajor, kZeroMinor)) == 0;
     },
     [](const std::string&, const std::string& p) { return isKind(p, S_IFCHR); }},
    {"a folder", "is not a regular file",
     [](const std::string&, const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; },
     [](const std::string&, const std::string& p) {
       return isKind(p, S_IFDIR) && std::filesystem::is_empty(p);
     }},
    {"a link into a missing folder", "does not exist",
     [](const std::string& folder, const std::string& p) {
       return ::symlink((folder + "/missing/x.ini").c_str(), p.c_str()) == 0;
     },
     [](const std::string& folder, const std::string& p) {
       return isKind(p, S_IFLNK) && !std::filesystem::exists(folder + "/missing");
     }},
};

}  // namespace holdem::testing_files
