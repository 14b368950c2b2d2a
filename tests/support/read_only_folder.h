#pragma once
// A folder whose files can be read but not written, nor can files be made in it, even by root:
// for root it is mounted on itself read-only, for anybody else its permissions say so.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace holdem::testing_files {

class ReadOnlyFolder {
public:
  // Makes the existing folder path read-only until this object ends; ok() says whether it could.
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    if (::geteuid() != 0) {
      ok_ = ::chmod(path_.c_str(), 0555) == 0;
      return;
    }
    mounted_ = ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    ok_ = mounted_ &&
          ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    if (mounted_)
      ::umount(path_.c_str());
    else
      ::chmod(path_.c_str(), 0755);
  }
  bool ok() const { return ok_; }

private:
  std::string path_;
  bool mounted_ = false;
  bool ok_ = false;
};

}  // namespace holdem::testing_files
