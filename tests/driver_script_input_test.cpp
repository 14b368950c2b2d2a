// The script's lines as the driver reads them: split at each newline, the last one with or
// without its own, and every byte looked at once however long its line, so that a line of
// megabytes costs its length and not its length times the reads it took.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/script_input.h"

namespace holdem::cli {
namespace {

constexpr std::size_t kChunk = 1 << 16;           // what one read of the driver takes
constexpr std::size_t kLongLine = 8 * (1 << 20);  // 8 MB of digits: 128 reads for one line

// A descriptor reading text, from a file already removed.
int descriptorOf(const std::string& text) {
  char name[] = "/tmp/holdem-script-XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return -1;
  ::unlink(name);
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

TEST(ScriptInput, SplitsLinesAndLooksAtEachByteOnce) {
  const std::string longLine(kLongLine, '7');
  const std::string atChunkEdge(kChunk - 1, 'x');  // its newline is the last byte of a read
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } kRows[] = {
      {"nothing", "", {}},
      {"the last line without its newline", "deal\nfold", {"deal", "fold"}},
      {"blank lines", "\n\ndeal\n", {"", "", "deal"}},
      {"a line of 8 MB", "money " + longLine + "\ndeal\n", {"money " + longLine, "deal"}},
      {"a newline at the end of a read", atChunkEdge + "\nraise\n", {atChunkEdge, "raise"}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    const int fd = descriptorOf(row.text);
    ASSERT_GE(fd, 0);
    ScriptInput input(fd);
    std::vector<std::string> lines;
    std::string line;
    ScriptInput::Next next;
    while ((next = input.next(line)) == ScriptInput::Next::Line) lines.push_back(line);
    ::close(fd);
    EXPECT_EQ(next, ScriptInput::Next::End) << input.error();
    EXPECT_EQ(lines, row.lines);
    EXPECT_EQ(input.searchedBytes(), row.text.size());
  }
}

}  // namespace
}  // namespace holdem::cli
