#pragma once
// The user's chances against K unknown hands: exact enumeration when the cases are few enough,
// otherwise Monte-Carlo sampling until the win chance's standard error is small enough.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "odds/cards.h"

namespace holdem::odds {

constexpr int kMinOpponents = 1;
constexpr int kMaxOpponents = 7;
constexpr std::uint64_t kDefaultMaxSamples = 10'000'000;
constexpr double kDefaultTargetError = 0.001;
constexpr std::chrono::milliseconds kDefaultTimeLimit{40};

struct EquityRequest {
  std::array<CardIndex, 2> hole{};
  std::vector<CardIndex> board;  // 0, 3, 4 or 5 cards
  int opponents = 1;
  std::uint64_t maxSamples = kDefaultMaxSamples;
  double targetError = kDefaultTargetError;
  // Sampling also stops after this long; zero means no limit. A time limit makes the number of
  // samples depend on the machine, so a reproducible run (a fixed seed) sets it to zero.
  std::chrono::microseconds timeLimit = kDefaultTimeLimit;
  std::optional<std::uint64_t> seed;  // none: a fresh seed from std::random_device
  bool sampleAlways = false;          // sample even where enumerating is cheap (for checks)
};

enum class EquityMethod { Exact, Sampled };

struct EquityResult {
  double win = 0, tie = 0, lose = 0;
  EquityMethod method = EquityMethod::Exact;
  std::uint64_t trials = 0;  // cases enumerated, or samples drawn
  double standardError = 0;  // of the win chance; 0 when exact
  double ms = 0;             // wall time taken
  bool cancelled = false;    // the stop token asked to stop: the figures cover what was done
};

// True when the cards are valid and distinct, the board has 0, 3, 4 or 5 cards and there are
// 1 to 7 opponents.
bool isValidRequest(const EquityRequest& request);

// A request from card text (cards.h) as the driver's command line gives it; none when the text
// is not cards, the hole is not two cards, or the request is not valid.
std::optional<EquityRequest> equityRequestFromText(std::string_view hole, std::string_view board,
                                                   int opponents);

// Whether computeEquity would enumerate every case for this board size and opponent count.
bool isEnumerated(int boardCards, int opponents);

// Requires a valid request. The stop token is checked every few thousand cases or samples.
EquityResult computeEquity(const EquityRequest& request, std::stop_token stop = {});

// {"win":x,"tie":x,"lose":x,"method":"exact"|"sampled","trials":n,"stderr":x,"ms":x}
std::string equityJson(const EquityResult& result);

}  // namespace holdem::odds
