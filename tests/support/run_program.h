#pragma once
// Runs a program as a child process with chosen standard input and output and resource limits,
// and collects what it prints and how it ended; the scratch folder named in a case's texts, and
// the summary of a driver simulation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace holdem::testing {

struct ProgramRun {
  int exitCode = -1;  // -1 when it ended by a signal
  int signal = 0;
  std::string out, err;  // out stays empty when standard output went to a file
};

struct ProgramSetup {
  std::string stdinPath = "/dev/null";
  // Instead of stdinPath: a pipe holding this text, kept open (a read after it waits) until the
  // program ends.
  std::optional<std::string> stdinText;
  std::string stdoutPath;                      // a file instead of the collected output
  std::vector<std::pair<int, rlim_t>> limits;  // setrlimit resource and its soft and hard value
  std::string workingFolder;                   // empty: the test's own
  // A signal sent once, when the output holds signalWhenOutputHas, or after signalDelay when
  // that is empty.
  int signal = 0;
  std::string signalWhenOutputHas;
  std::chrono::milliseconds signalDelay{0};
};

inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             const ProgramSetup& setup = {}) {
  ProgramRun run;
  int out[2], err[2], input[2] = {-1, -1};
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return run;
  if (setup.stdinText && ::pipe2(input, O_CLOEXEC) != 0) return run;
  pid_t pid = ::fork();
  if (pid == 0) {
    if (!setup.workingFolder.empty() && ::chdir(setup.workingFolder.c_str()) != 0) ::_exit(127);
    int in = setup.stdinText ? input[0] : ::open(setup.stdinPath.c_str(), O_RDONLY);
    int to = setup.stdoutPath.empty() ? out[1] : ::open(setup.stdoutPath.c_str(), O_WRONLY);
    if (in < 0 || to < 0 || ::dup2(in, 0) < 0 || ::dup2(to, 1) < 0 || ::dup2(err[1], 2) < 0)
      ::_exit(127);
    for (const auto& [resource, value] : setup.limits) {
      rlimit limit{value, value};
      if (::setrlimit(resource, &limit) != 0) ::_exit(127);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  if (setup.stdinText) {
    ::close(input[0]);
    // A short text: it fits the pipe, so the write does not wait for the child.
    [[maybe_unused]] const ssize_t written =
        ::write(input[1], setup.stdinText->data(), setup.stdinText->size());
  }
  const auto started = std::chrono::steady_clock::now();
  bool signalled = setup.signal == 0;
  // Both pipes are drained together, so that a child filling one never blocks on it.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&run.out, &run.err};
  for (int open = 2; open > 0;) {
    if (!signalled) {
      const bool due = setup.signalWhenOutputHas.empty()
                           ? std::chrono::steady_clock::now() - started >= setup.signalDelay
                           : run.out.find(setup.signalWhenOutputHas) != std::string::npos;
      if (due) {
        ::kill(pid, setup.signal);
        signalled = true;
      }
    }
    constexpr int kSignalPollMs = 10;
    if (::poll(fds, 2, signalled ? -1 : kSignalPollMs) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  const bool waited = pid >= 0 && ::waitpid(pid, &status, 0) == pid;
  if (setup.stdinText) ::close(input[1]);
  if (!waited) return run;
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// The text with every DIR in it replaced by the folder: how a case of arguments and outputs
// names the scratch folder the run gets.
inline std::string withFolder(std::string text, const std::string& folder) {
  for (auto at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at))
    text.replace(at, 3, folder), at += folder.size();
  return text;
}

// Runs the program on a command line of shell words, quotes and all, as a user would type it.
inline ProgramRun runCommandLine(const std::string& program, const std::string& arguments,
                                 const ProgramSetup& setup = {}) {
  return runProgram("/bin/sh", {"-c", "exec '" + program + "' " + arguments}, setup);
}

// The summary line of a simulation by the driver program, but for the speed it measures, which
// differs from run to run. The run is expected to succeed.
inline std::string simulationSummary(const std::string& program,
                                     const std::vector<std::string>& args) {
  ProgramRun run = runProgram(program, args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto speed = run.out.find(",\"handsPerSecond\":");
  const auto after = run.out.find(',', speed + 1);
  if (speed == std::string::npos || after == std::string::npos) return run.out;
  return run.out.erase(speed, after - speed);
}

}  // namespace holdem::testing
