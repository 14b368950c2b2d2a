#pragma once
// SIGTERM, SIGHUP and SIGINT end the driver cleanly: the handler only notes the signal and wakes
// a read of the script waiting for input; the program finishes the command it is running, keeps
// every finished hand and ends with the status of the signal.
#include <string>

namespace holdem::cli {

// Installs the handlers; after it, the signals no longer end the program at once.
void catchStopSignals();

// The stop signal received, 0 before any.
int stopSignal();

// A descriptor that becomes readable once a stop signal has come, for poll.
int stopWakeDescriptor();

// Raised where the run stops for a signal; caught where the program ends, once everything
// it holds (the hand history above all) has been closed.
struct StopRequested {};

// Throws StopRequested once a stop signal has come.
void stopIfSignalled();

// The exit status of a run ended by the signal: 128 + its number, as a shell reports it.
int stoppedExitStatus(int signal);

// "ended by SIGTERM".
std::string stoppedMessage(int signal);

}  // namespace holdem::cli
