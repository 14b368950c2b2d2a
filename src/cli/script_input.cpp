#include "cli/script_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/stop_signals.h"

namespace holdem::cli {
namespace {

constexpr std::size_t kReadChunk = 1 << 16;

}  // namespace

ScriptInput::Next ScriptInput::next(std::string& line) {
  for (;;) {
    if (stopSignal() != 0) return Next::Stopped;
    // Only the bytes not searched yet are searched: a long line costs its length, once.
    const std::size_t from = std::max(start_, searched_);
    const auto end = buffer_.find('\n', from);
    searchedBytes_ += (end == std::string::npos ? buffer_.size() : end + 1) - from;
    if (end != std::string::npos) {
      line.assign(buffer_, start_, end - start_);
      start_ = searched_ = end + 1;
      return Next::Line;
    }
    searched_ = buffer_.size();
    if (ended_) {
      if (start_ >= buffer_.size()) return Next::End;
      line.assign(buffer_, start_);
      start_ = buffer_.size();
      return Next::Line;
    }
    // What was handed out goes, so that the buffer holds one line at most.
    buffer_.erase(0, start_);
    searched_ -= start_;
    start_ = 0;

    // Waits for input or a stop signal, whichever comes first.
    pollfd waits[2] = {{descriptor_, POLLIN, 0}, {stopWakeDescriptor(), POLLIN, 0}};
    const int count = waits[1].fd >= 0 ? 2 : 1;
    if (::poll(waits, count, -1) < 0) {
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      return Next::Failed;
    }
    if (count == 2 && waits[1].revents != 0) return Next::Stopped;

    const std::size_t had = buffer_.size();
    buffer_.resize(had + kReadChunk);
    const ssize_t n = ::read(descriptor_, buffer_.data() + had, kReadChunk);
    buffer_.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n == 0) ended_ = true;
    if (n < 0 && errno != EINTR && errno != EAGAIN) {
      error_ = std::strerror(errno);
      return Next::Failed;
    }
  }
}

}  // namespace holdem::cli
