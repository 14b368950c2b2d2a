#include "cli/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace holdem::cli {
namespace {

constexpr int kSignalStatusBase = 128;

struct StopSignal {
  int number;
  const char* name;
};
constexpr std::array<StopSignal, 3> kStopSignals{
    {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}};

volatile std::sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};

// Only async-signal-safe work: a flag and one byte into a non-blocking pipe.
extern "C" void noteStopSignal(int signal) {
  const int savedErrno = errno;
  if (received == 0) received = signal;
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe[1], &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

void catchStopSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    wakePipe[0] = wakePipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = noteStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write blocked on a full output is interrupted rather than kept waiting.
  action.sa_flags = 0;
  // A signal ignored by whoever started the program (nohup, a background job) stays ignored.
  for (const StopSignal& s : kStopSignals) {
    struct sigaction before {};
    if (::sigaction(s.number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(s.number, &action, nullptr);
  }
}

int stopSignal() { return received; }

int stopWakeDescriptor() { return wakePipe[0]; }

void stopIfSignalled() {
  if (received != 0) throw StopRequested{};
}

int stoppedExitStatus(int signal) { return kSignalStatusBase + signal; }

std::string stoppedMessage(int signal) {
  for (const StopSignal& s : kStopSignals)
    if (s.number == signal) return std::string("ended by ") + s.name;
  return "ended by signal " + std::to_string(signal);
}

}  // namespace holdem::cli
