// Sampled equity. One sample: a combination for each range player, drawn uniformly and the whole
// draw thrown back when two of them share a card (so every deal of the ranges that uses no card
// twice is equally likely, whatever the blocked combinations); then the random players' cards and
// the missing board cards from the cards left. The threads take chunks of samples, each with its
// own generator stream for each chunk of samples; the chunks are counted in order and the error
// checked after each, so that a seed gives the same answer at every run and any thread count.
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

#include "odds/equity_work.h"
#include "odds/random.h"

namespace holdem::odds::detail {
namespace {

// Samples of one chunk: each chunk has its own generator stream, and the chunks are counted in
// order, so the answer does not depend on which thread sampled which chunk.
constexpr std::uint64_t kChunkSamples = 1024;
constexpr std::uint64_t kProbeChunks = 4;
constexpr std::uint64_t kChunksPerThread = 24;  // about half a millisecond of sampling
constexpr int kBoardSize = 5;

std::uint64_t mixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// One thread's sampler: its generator and the hands of every range player's combinations.
class alignas(64) Sampler {
public:
  Sampler(const PreparedQuery& q, std::uint64_t seed) : q_(q), random_(seed) {
    for (CardIndex c = 0; c < kCards; ++c)
      if (!(q.known & bit(c))) deck_.push_back(c);
    board_ = handOf(q.board);
    missing_ = kBoardSize - static_cast<int>(q.board.size());
    hands_.resize(static_cast<std::size_t>(q.players));
    for (int p = 0; p < q.players; ++p)
      if (!q.random[p])
        for (const Combo& c : q.combos[p]) hands_[p].push_back(Hand{} + c[0] + c[1]);
    for (int p = 0; p < q.players; ++p) {
      if (q.fixed[p]) fixedHoles_[p] = hands_[p][0];
      if (!q.random[p] && !q.fixed[p]) rangePlayers_.push_back(p);
    }
  }

  void reseed(std::uint64_t seed) { random_ = SampleRandom(seed); }

  void run(std::uint64_t samples, Tally& tally) {
    std::array<HandRank, kMaxPlayers> ranks{};
    std::array<Hand, kMaxPlayers> holes = fixedHoles_;
    const auto deckSize = static_cast<std::uint32_t>(deck_.size());
    for (std::uint64_t n = 0; n < samples; ++n) {
      CardMask used = 0;
      // The range players, all again while two of them collide.
      for (bool clash = true; clash;) {
        clash = false;
        used = 0;
        for (int p : rangePlayers_) {
          if (clash) break;
          const auto& combos = q_.combos[p];
          const auto at = random_.below(static_cast<std::uint32_t>(combos.size()));
          const CardMask m = maskOf(combos[at]);
          clash = (used & m) != 0;
          used |= m;
          holes[p] = hands_[p][at];
        }
      }
      const auto draw = [&] {
        CardIndex c;
        do c = deck_[random_.below(deckSize)];
        while (used & bit(c));
        used |= bit(c);
        return c;
      };
      for (int p = 0; p < q_.players; ++p)
        if (q_.random[p]) {
          const CardIndex a = draw();
          holes[p] = Hand{} + a + draw();
        }
      Hand board = board_;
      for (int i = 0; i < missing_; ++i) board += draw();
      for (int p = 0; p < q_.players; ++p) ranks[p] = RankTables::rank(board + holes[p]);
      tally.add(ranks.data(), q_.players, 1);
    }
  }

private:
  const PreparedQuery& q_;
  SampleRandom random_;
  std::vector<CardIndex> deck_;
  std::vector<std::vector<Hand>> hands_;
  std::array<Hand, kMaxPlayers> fixedHoles_{};
  std::vector<int> rangePlayers_;  // the players with more than one combination
  Hand board_;
  int missing_ = 0;
};

}  // namespace

PlayerSums playerSums(const Tally& t, int player) {
  PlayerSums sums;
  for (unsigned m = 0; m < t.byWinners.size(); ++m) {
    if (!(m >> player & 1u) || t.byWinners[m] == 0) continue;
    const auto winners = static_cast<std::uint64_t>(std::popcount(m));
    const std::uint64_t unit = kShareUnit / winners, w = t.byWinners[m];
    (winners == 1 ? sums.win : sums.tie) += w;
    sums.share += w * unit;
    sums.shareSquares += w * unit * unit;
  }
  return sums;
}

double shareError(const Tally& t, int player) {
  constexpr double kPseudo = 2;  // pseudo-samples of each kind
  const PlayerSums sums = playerSums(t, player);
  const double n = static_cast<double>(t.total) + 2 * kPseudo;
  const double unit = static_cast<double>(kShareUnit);
  const double mean = (static_cast<double>(sums.share) / unit + kPseudo) / n;
  const double square = (static_cast<double>(sums.shareSquares) / (unit * unit) + kPseudo) / n;
  return std::sqrt(std::max(0.0, square - mean * mean) / n);
}

bool sampleEquity(const PreparedQuery& q, const EquityOptions& options, int threads,
                  std::uint64_t seed, Tally& tally, std::stop_token stop,
                  const std::function<void(const Tally&)>& progress, int& usedThreads) {
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t chunks = (options.maxSamples + kChunkSamples - 1) / kChunkSamples;
  std::mutex lock;
  std::map<std::uint64_t, Tally> finished;  // chunks done but not yet counted (a later one)
  std::uint64_t counted = 0;                // chunks 0 .. counted-1 are in the tally
  std::atomic<std::uint64_t> next{0};
  std::atomic<bool> done{false};
  bool stopped = false;
  double error = 1;  // the largest error over the chunks counted

  // Counts the finished chunks that follow the counted ones, checking after each whether to stop.
  const auto count = [&] {
    for (auto it = finished.begin(); it != finished.end() && it->first == counted && !done;
         it = finished.erase(it)) {
      tally.merge(it->second);
      ++counted;
      error = 0;
      for (int p = 0; p < q.players; ++p)
        if (options.errorPlayer < 0 || options.errorPlayer == p)
          error = std::max(error, shareError(tally, p));
      const bool late = options.timeLimit.count() > 0 &&
                        std::chrono::steady_clock::now() - start >= options.timeLimit;
      stopped = stop.stop_requested();
      if (stopped || late || error <= options.targetError || counted == chunks) done = true;
      if (progress) progress(tally);
    }
  };
  const auto work = [&](std::uint64_t until) {
    Sampler sampler(q, 0);
    for (std::uint64_t chunk; !done && (chunk = next++) < until;) {
      Tally chunkTally;
      sampler.reseed(mixed(seed) ^ mixed(chunk + 1));
      sampler.run(std::min(kChunkSamples, options.maxSamples - chunk * kChunkSamples), chunkTally);
      const std::lock_guard guard(lock);
      finished.emplace(chunk, chunkTally);
      count();
    }
  };
  // Step 1. A few chunks on this thread alone, to judge how many samples the error still needs.
  const std::uint64_t probe = std::min(chunks, kProbeChunks);
  work(probe);
  next = std::min<std::uint64_t>(next, probe);  // the chunk taken past the probe is left to do
  // Step 2. Threads for the rest, each with about kChunksPerThread chunks: starting a thread
  // costs more than a small job gains from it. The answer does not depend on their number.
  usedThreads = 1;
  if (!done) {
    const double ratio = options.targetError > 0 ? error / options.targetError : 1e9;
    const double needed = std::min(static_cast<double>(chunks), counted * ratio * ratio + 1);
    const auto left = static_cast<std::uint64_t>(needed) -
                      std::min<std::uint64_t>(counted, static_cast<std::uint64_t>(needed));
    usedThreads = static_cast<int>(
        std::clamp<std::uint64_t>(left / kChunksPerThread, 1, static_cast<std::uint64_t>(threads)));
    std::vector<std::jthread> pool;
    for (int t = 1; t < usedThreads; ++t) pool.emplace_back(work, chunks);
    work(chunks);
  }
  return !stopped;
}

}  // namespace holdem::odds::detail
