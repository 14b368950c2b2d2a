#pragma once
// The script's lines, read from a file descriptor (standard input or the --script file). A read
// waiting for input also wakes for a stop signal, so that no signal is lost between a check of
// it and a read that would block.
#include <string>

namespace holdem::cli {

class ScriptInput {
public:
  explicit ScriptInput(int descriptor) : descriptor_(descriptor) {}

  enum class Next { Line, End, Stopped, Failed };
  // The next line without its newline (the last one may lack it); Stopped once a stop signal
  // has come; Failed with error() set when the input cannot be read. A line too long for memory
  // raises std::bad_alloc.
  Next next(std::string& line);
  const std::string& error() const { return error_; }
  // The bytes looked at for line ends so far: each byte read once, however long its line.
  std::size_t searchedBytes() const { return searchedBytes_; }

private:
  int descriptor_;
  std::string buffer_;
  std::size_t start_ = 0;     // the first character of buffer_ not handed out yet
  std::size_t searched_ = 0;  // buffer_ holds no line end before this, from start_ on
  std::size_t searchedBytes_ = 0;
  bool ended_ = false;
  std::string error_;
};

}  // namespace holdem::cli
