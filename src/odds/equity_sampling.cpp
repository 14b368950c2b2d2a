// Sampled equity. One sample: a combination for each range player, drawn uniformly and the whole
// draw thrown back when two of them share a card (so every deal of the ranges that uses no card
// twice is equally likely, whatever the blocked combinations); then the random players' cards and
// the missing board cards from the cards left. The threads take chunks of samples, each with its
// own generator stream for each chunk of samples; the chunks are counted in order and the error
// checked after each, so that a seed gives the same answer at every run and any thread count.
#include <algorithm>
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
      randomPlayers_ += q.random[p] ? 1 : 0;
      randomSeat_[p] = q.random[p];
    }
    shuffled_ = deck_;
  }

  // A new generator stream, and the deck back in its first order, so that a chunk's samples
  // depend on its seed alone and not on the chunks this thread sampled before.
  void reseed(std::uint64_t seed) {
    random_ = SampleRandom(seed);
    std::copy(deck_.begin(), deck_.end(), shuffled_.begin());
  }

  void run(std::uint64_t samples, Tally& tally) {
    if (rangePlayers_.empty())
      q_.players == 2 ? runUnranged<2>(samples, tally) : runUnranged<0>(samples, tally);
    else
      runRanged(samples, tally);
  }

private:
  // No range players: the random players' cards, then the missing board cards, are the front of
  // a partial Fisher-Yates shuffle of the cards left, with no draw ever thrown back. Players is 2
  // for the heads-up case, whose tally needs no loop, or 0 for any number. The samples go in
  // batches: first every deal of the batch, then every rank, so that the table look-ups of many
  // samples are in flight at once rather than each waiting on the deal before it.
  template <int Players>
  void runUnranged(std::uint64_t samples, Tally& tally) {
    constexpr std::uint64_t kBatch = 32;
    const int players = Players > 0 ? Players : q_.players;
    std::array<std::array<Hand, kMaxPlayers>, kBatch> hands;
    std::array<std::array<HandRank, kMaxPlayers>, kBatch> ranks{};
    CardIndex* deck = shuffled_.data();
    const auto deckSize = static_cast<std::uint32_t>(deck_.size());
    const auto dealt = static_cast<std::uint32_t>(2 * randomPlayers_ + missing_);
    for (std::uint64_t first = 0; first < samples; first += kBatch) {
      const std::uint64_t batch = std::min(kBatch, samples - first);
      for (std::uint64_t b = 0; b < batch; ++b) {
        for (std::uint32_t i = 0; i < dealt; i += 2) {
          // Two bounded draws from one 64-bit output.
          const std::uint64_t bits = random_.next();
          std::swap(deck[i], deck[i + SampleRandom::scaled(bits >> 32, deckSize - i)]);
          if (i + 1 < dealt)
            std::swap(deck[i + 1],
                      deck[i + 1 + SampleRandom::scaled(bits & 0xFFFFFFFFu, deckSize - i - 1)]);
        }
        Hand board = board_;
        for (int i = 0; i < missing_; ++i) board += deck[2 * randomPlayers_ + i];
        for (int p = 0, next = 0; p < players; ++p)
          if (randomSeat_[p]) {
            hands[b][p] = board + deck[next] + deck[next + 1];
            next += 2;
          } else {
            hands[b][p] = board + fixedHoles_[p];
          }
      }
      for (std::uint64_t b = 0; b < batch; ++b)
        for (int p = 0; p < players; ++p) ranks[b][p] = RankTables::rank(hands[b][p]);
      for (std::uint64_t b = 0; b < batch; ++b) {
        if constexpr (Players == 2) {
          const unsigned winners = static_cast<unsigned>(ranks[b][0] >= ranks[b][1]) |
                                   static_cast<unsigned>(ranks[b][1] >= ranks[b][0]) << 1;
          ++tally.byWinners[winners];
        } else {
          tally.add(ranks[b].data(), players, 1);
        }
      }
      if constexpr (Players == 2) tally.total += batch;
    }
  }

  void runRanged(std::uint64_t samples, Tally& tally) {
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
  std::vector<CardIndex> deck_;      // the cards left, in order
  std::vector<CardIndex> shuffled_;  // the same cards as the current chunk has shuffled them
  int randomPlayers_ = 0;
  std::array<bool, kMaxPlayers> randomSeat_{};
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
