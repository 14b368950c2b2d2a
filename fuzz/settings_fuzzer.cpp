// libFuzzer target: the input is a holdem.ini. All twelve keys are read through the file, one key
// is written, and the round trip is checked: the key reads back, every other key reads as
// before, and every other line of the file is byte for byte the same. A file above the size
// limit reads as empty and is never replaced.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "errors.h"
#include "ini_round_trip.h"
#include "settings/atomic_file.h"
#include "settings/ini_settings.h"
#include "settings/integer_reader.h"

namespace {

using holdem::roundtrip::kKeys;

constexpr std::int32_t kAbsent = 0x5EED;  // the default of every read
constexpr std::array<std::int32_t, 6> kValues{0, -1, 1200, 1000000, INT32_MIN, INT32_MAX};
constexpr std::size_t kHashedBytes = 64;
constexpr std::uint32_t kFnvOffset = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

void fail(const std::string& what) {
  std::fprintf(stderr, "settings round trip: %s\n", what.c_str());
  std::abort();
}

// A private folder in memory where the system has one, removed at exit.
const std::string& scratchFolder() {
  static const std::string folder = [] {
    std::string base = std::filesystem::is_directory("/dev/shm")
                           ? std::string("/dev/shm")
                           : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/holdem-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fail("no scratch folder");
    return pattern;
  }();
  static const bool removal = [] {
    return std::atexit([] { std::filesystem::remove_all(folder); }) == 0;
  }();
  (void)removal;
  return folder;
}

void writeWhole(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) fail("cannot create the input file");
  for (std::size_t done = 0; done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) fail("cannot write the input file");
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Which key and value the write uses, chosen by the input so that the fuzzer steers it.
std::uint32_t choice(const std::string& text) {
  std::uint32_t hash = kFnvOffset ^ static_cast<std::uint32_t>(text.size());
  for (std::size_t i = 0; i < text.size() && i < kHashedBytes; ++i)
    hash = (hash ^ static_cast<unsigned char>(text[i])) * kFnvPrime;
  return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string before(reinterpret_cast<const char*>(data), size);

  // The integer reader on the raw bytes: whatever it accepts reads back from its decimal text.
  if (auto number = holdem::parseInteger(before))
    if (holdem::parseInteger(std::to_string(*number)) != number) fail("integer reader");

  const std::string path = scratchFolder() + "/holdem.ini";
  writeWhole(path, before);
  holdem::IniSettings settings(path);
  const bool oversized = before.size() > holdem::kMaxSettingsBytes;
  for (const auto& k : kKeys) {
    std::int32_t read = settings.readInteger(k.section, k.key, kAbsent);
    auto expected =
        oversized ? kAbsent : holdem::iniInteger(before, k.section, k.key).value_or(kAbsent);
    if (read != expected) fail("the file reads other than its text for " + std::string(k.key));
  }

  std::uint32_t pick = choice(before);
  const auto& key = kKeys[pick % kKeys.size()];
  std::int32_t value = kValues[(pick / kKeys.size()) % kValues.size()];
  try {
    settings.writeInteger(key.section, key.key, value);
  } catch (const holdem::SettingsWriteError&) {
    // Only a text over the limit, before or after the write, may be refused.
    std::string wanted = holdem::iniWithValue(before, key.section, key.key, std::to_string(value));
    if (!oversized && wanted.size() <= holdem::kMaxSettingsBytes) fail("a write was refused");
    if (readWhole(path) != before) fail("a refused write changed the file");
    return 0;
  }
  if (oversized) fail("a file above the size limit was replaced");

  holdem::FileText after = holdem::readFileText(path);
  if (after.status != holdem::FileText::Status::Ok) fail("the file cannot be read after a write");
  std::string problem = holdem::roundtrip::checkWrite(before, after.text, key, value);
  if (!problem.empty()) fail(problem + " writing " + std::string(key.key));
  if (settings.readInteger(key.section, key.key, kAbsent) != value) fail("no read back");
  return 0;
}
