// Sampled equity. One sample: a combination for each range player, drawn by its weight (uniformly
// when it has none), and the whole draw thrown back when two of them share a card (so every deal
// of the ranges that uses no card twice is as likely as the product of its weights, whatever the
// blocked combinations); then the random players' cards and the missing board cards from the cards
// left. The threads take chunks of samples, each with its own generator stream for each chunk of
// samples; the chunks are counted in order and the error checked after each, so that a seed gives
// the same answer at every run and any thread count.
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "odds/card_pick.h"
#include "odds/equity_work.h"
#include "odds/random.h"

namespace holdem::odds::detail {
namespace {

// Samples of one chunk: each chunk has its own generator stream, and the chunks are counted in
// order, so the answer does not depend on which thread sampled which chunk.
constexpr std::uint64_t kChunkSamples = 1024;
// About 0.8 ms of sampling each (a sample takes about 22 ns here): more threads gain nothing in a
// fresh process on this kind of machine, whose cores are shared.
constexpr std::uint64_t kChunksPerThread = 36;
constexpr int kBoardSize = 5;
// The chunks the caller samples alone before any helper joins: 4,096 samples.
constexpr std::uint64_t kCallerFirstChunks = 4;

std::uint64_t mixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// One thread's sampler: its generator and the hands of every range player's combinations.
class alignas(64) Sampler {
public:
  // Nothing is allocated unless some player has a range: a thread's first allocation costs it a
  // heap of its own, which is slow to set up.
  Sampler(const PreparedQuery& q, std::uint64_t seed) : q_(q), random_(seed) {
    for (CardIndex c = 0; c < kCards; ++c)
      if (!(q.known & bit(c))) deck_[deckSize_++] = c;
    board_ = handOf(q.board);
    missing_ = kBoardSize - static_cast<int>(q.board.size());
    for (int p = 0; p < q.players; ++p) {
      if (q.fixed[p]) fixedHoles_[p] = Hand{} + q.combos[p][0][0] + q.combos[p][0][1];
      if (!q.random[p] && !q.fixed[p]) rangePlayers_.push_back(p);
      randomPlayers_ += q.random[p] ? 1 : 0;
      randomSeat_[p] = q.random[p];
    }
    if (rangePlayers_.empty()) return;
    hands_.resize(static_cast<std::size_t>(q.players));
    sums_.resize(static_cast<std::size_t>(q.players));
    for (int p : rangePlayers_) {
      for (const Combo& c : q.combos[p]) hands_[p].push_back(Hand{} + c[0] + c[1]);
      double sum = 0;
      for (double w : q.weights[p]) sums_[p].push_back(sum += w);
    }
  }

  // A new generator stream, so that a chunk's samples depend on its seed alone and not on the
  // chunks this thread sampled before.
  void reseed(std::uint64_t seed) { random_ = SampleRandom(seed); }

  void run(std::uint64_t samples, Tally& tally) {
    if (!rangePlayers_.empty())
      runRanged(samples, tally);
    else if (hasFastBitDeposit())
      q_.players == 2 ? runUnrangedByDeposit<2>(samples, tally)
                      : runUnrangedByDeposit<0>(samples, tally);
    else
      q_.players == 2 ? runUnranged<2>(samples, tally, BySearch{})
                      : runUnranged<0>(samples, tally, BySearch{});
  }

private:
  struct BySearch {
    CardIndex operator()(CardMask cards, std::uint32_t n) const {
      return nthCardBySearch(cards, n);
    }
  };
  struct ByDeposit {
    [[gnu::target("bmi2")]] CardIndex operator()(CardMask cards, std::uint32_t n) const {
      return nthCardByDeposit(cards, n);
    }
  };

  // The same loop built for processors with a fast bit deposit, which it inlines.
  template <int Players>
  [[gnu::target("bmi2")]] void runUnrangedByDeposit(std::uint64_t samples, Tally& tally) {
    runUnranged<Players>(samples, tally, ByDeposit{});
  }

  // No range players: the random players' cards, then the missing board cards, each drawn from
  // the cards left (nthCard picks it from their mask), with no draw ever thrown back. Players is
  // 2 for the heads-up case, whose tally needs no loop, or 0 for any number. The samples go in
  // batches: first every deal of the batch, then every rank, so that the table look-ups of many
  // samples are in flight at once rather than each waiting on the deal before it.
  template <int Players, typename NthCard>
  [[gnu::always_inline]] void runUnranged(std::uint64_t samples, Tally& tally, NthCard nthCard) {
    constexpr std::uint64_t kBatch = 32;
    const int players = Players > 0 ? Players : q_.players;
    std::array<std::array<Hand, kMaxPlayers>, kBatch> hands;
    std::array<std::array<HandRank, kMaxPlayers>, kBatch> ranks{};
    std::array<CardIndex, kCards> deal{};
    const auto deckSize = static_cast<std::uint32_t>(deckSize_);
    const auto dealt = static_cast<std::uint32_t>(2 * randomPlayers_ + missing_);
    for (std::uint64_t first = 0; first < samples; first += kBatch) {
      const std::uint64_t batch = std::min(kBatch, samples - first);
      for (std::uint64_t b = 0; b < batch; ++b) {
        CardMask left = ~q_.known & ((CardMask{1} << kCards) - 1);
        for (std::uint32_t i = 0; i < dealt; i += 2) {
          // Two bounded draws from one 64-bit output.
          const std::uint64_t bits = random_.next();
          deal[i] = nthCard(left, SampleRandom::scaled(bits >> 32, deckSize - i));
          left ^= bit(deal[i]);
          if (i + 1 < dealt) {
            deal[i + 1] = nthCard(left, SampleRandom::scaled(bits & 0xFFFFFFFFu, deckSize - i - 1));
            left ^= bit(deal[i + 1]);
          }
        }
        Hand board = board_;
        for (int i = 0; i < missing_; ++i) board += deal[2 * randomPlayers_ + i];
        for (int p = 0, next = 0; p < players; ++p)
          if (randomSeat_[p]) {
            hands[b][p] = board + deal[next] + deal[next + 1];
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
    const auto deckSize = static_cast<std::uint32_t>(deckSize_);
    for (std::uint64_t n = 0; n < samples; ++n) {
      CardMask used = 0;
      // The range players, all again while two of them collide.
      for (bool clash = true; clash;) {
        clash = false;
        used = 0;
        for (int p : rangePlayers_) {
          if (clash) break;
          const auto& combos = q_.combos[p];
          const auto at = sums_[p].empty()
                              ? random_.below(static_cast<std::uint32_t>(combos.size()))
                              : byWeight(sums_[p]);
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
  // A combination's place drawn by weight from the running sums of the weights.
  std::size_t byWeight(const std::vector<double>& sums) {
    constexpr double kUnit = 1.0 / 9007199254740992.0;  // 2^-53
    const double x = static_cast<double>(random_.next() >> 11) * kUnit * sums.back();
    const auto it = std::upper_bound(sums.begin(), sums.end(), x);
    return std::min<std::size_t>(static_cast<std::size_t>(it - sums.begin()), sums.size() - 1);
  }

  const PreparedQuery& q_;
  SampleRandom random_;
  std::array<CardIndex, kCards> deck_{};  // the cards left, in order
  int deckSize_ = 0;
  int randomPlayers_ = 0;
  std::array<bool, kMaxPlayers> randomSeat_{};
  std::vector<std::vector<Hand>> hands_;
  std::vector<std::vector<double>> sums_;  // per weighted range player, its weights' running sums
  std::array<Hand, kMaxPlayers> fixedHoles_{};
  std::vector<int> rangePlayers_;  // the players with more than one combination
  Hand board_;
  int missing_ = 0;
};

// The sampling threads, kept for the whole process once started: on this kind of machine a
// thread's start and, more so, its end cost far more than a wait for the next job. One job at a
// time; a caller that finds the pool busy starts threads of its own.
class SamplingPool {
public:
  static SamplingPool& instance() {
    static SamplingPool* pool = new SamplingPool;  // never ended: its threads wait forever
    return *pool;
  }

  // Has the pool grow to `helpers` threads, without waiting: the caller starts one, unless one
  // is starting others already; each new thread starts any still missing, so that the caller pays
  // for one thread's start only and the rest start two, four, ... at a time.
  void grow(int helpers) {
    int index = -1, home = -1;
    {
      const std::lock_guard guard(lock_);
      target_ = std::max(target_, helpers);
      if (started_ < target_ && starters_ == 0) {
        index = started_++;
        ++starters_;
        home = home_ = sched_getcpu();
      }
    }
    if (index >= 0) startThread(index, home);
  }

  // Runs job on the caller and on `helpers` pool threads (any missing are started as grow()
  // does, while the caller samples); returns once no helper is in the job.
  // False, with nothing run, when another caller's job holds the pool.
  bool tryRun(int helpers, const std::function<void()>& job) {
    const std::unique_lock busy(busy_, std::try_to_lock);
    if (!busy) return false;
    {
      const std::lock_guard guard(lock_);
      job_ = &job;
      wanted_ = helpers;
    }
    wake_.notify_all();
    grow(helpers);
    job();
    {
      const std::lock_guard guard(lock_);
      wanted_ = 0;  // a helper not yet in the job stays out of it
      job_ = nullptr;
    }
    // The helpers leave within a chunk's time: spinning beats sleeping, whose wake-up can take
    // far longer on a shared machine.
    while (active_.load() != 0) std::this_thread::yield();
    return true;
  }

private:
  SamplingPool() {
    if (sched_getaffinity(0, sizeof cores_, &cores_) != 0) CPU_ZERO(&cores_);
  }

  // A new thread placed on a core of its own, the index-th after the caller's: placed by the
  // kernel, it often shares its starter's core, which then waits the better part of a millisecond
  // for it. It frees itself to move as soon as it runs.
  void startThread(int index, int home) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    cpu_set_t place;
    CPU_ZERO(&place);
    if (const int core = coreAfter(home, index); core >= 0) CPU_SET(core, &place);
    if (CPU_COUNT(&place) == 1) pthread_attr_setaffinity_np(&attributes, sizeof place, &place);
    pthread_t thread;
    const auto body = [](void* pool) -> void* {
      static_cast<SamplingPool*>(pool)->loop();
      return nullptr;
    };
    if (pthread_create(&thread, &attributes, body, this) == 0) {
      pthread_detach(thread);
    } else {
      const std::lock_guard guard(lock_);
      target_ = --started_;  // no more tries
      --starters_;
    }
    pthread_attr_destroy(&attributes);
  }

  // The index-th core (from 0, cyclically) after the caller's core `home`, which is left out;
  // -1 when there is no other.
  int coreAfter(int home, int index) const {
    const int others = CPU_COUNT(&cores_) - (home >= 0 && CPU_ISSET(home, &cores_) ? 1 : 0);
    if (home < 0 || others <= 0) return -1;
    for (int step = 1, left = index % others;; ++step) {
      const int core = (home + step) % CPU_SETSIZE;
      if (core != home && CPU_ISSET(core, &cores_) && left-- == 0) return core;
    }
  }

  void loop() {
    if (CPU_COUNT(&cores_) > 0) sched_setaffinity(0, sizeof cores_, &cores_);
    std::unique_lock guard(lock_);
    while (started_ < target_) {
      const int index = started_++, home = home_;
      ++starters_;
      guard.unlock();
      startThread(index, home);
      guard.lock();
    }
    --starters_;
    for (;;) {
      wake_.wait(guard, [&] { return wanted_ > 0; });
      --wanted_;
      ++active_;
      const std::function<void()>* job = job_;
      guard.unlock();
      (*job)();
      guard.lock();
      --active_;
    }
  }

  cpu_set_t cores_;  // the cores this process may run on
  std::mutex busy_;  // held by the caller of the job in hand
  std::mutex lock_;
  std::condition_variable wake_;
  const std::function<void()>* job_ = nullptr;
  int wanted_ = 0;              // helpers still to join the job
  std::atomic<int> active_{0};  // helpers in it
  int started_ = 0;             // threads started, or starting
  int target_ = 0;              // the most helpers any job asked for
  int starters_ = 0;            // threads on their way, or starting others
  int home_ = -1;               // the core of the caller that last started one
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

double playerError(const Tally& t, int player, ErrorOf of) {
  constexpr double kPseudo = 2;  // pseudo-samples of each kind
  const PlayerSums sums = playerSums(t, player);
  const double n = static_cast<double>(t.total) + 2 * kPseudo;
  // A whole pot alone counts 1 and anything else 0 for the win chance; a share is its fraction.
  const double unit = of == ErrorOf::Win ? 1 : static_cast<double>(kShareUnit);
  const double sum = static_cast<double>(of == ErrorOf::Win ? sums.win : sums.share);
  const double squares = static_cast<double>(of == ErrorOf::Win ? sums.win : sums.shareSquares);
  const double mean = (sum / unit + kPseudo) / n;
  const double square = (squares / (unit * unit) + kPseudo) / n;
  return std::sqrt(std::max(0.0, square - mean * mean) / n);
}

bool sampleEquity(const PreparedQuery& q, const EquityOptions& options, int threads,
                  std::uint64_t seed, Tally& tally, std::stop_token stop,
                  const std::function<void(const Tally&)>& progress, int& usedThreads) {
  const auto start = std::chrono::steady_clock::now();
  // Rounded up without the sum that would wrap for the largest counts.
  const std::uint64_t chunks =
      options.maxSamples / kChunkSamples + (options.maxSamples % kChunkSamples != 0 ? 1 : 0);
  // A share lies in [0, 1], so its variance is at most 1/4: the target error needs at most
  // 1/(4 e^2) samples, known before any is drawn, so every thread can start at once. Compared
  // as a double first: a tiny target needs more chunks than a whole number holds.
  const double target = options.targetError;
  const double neededChunks = 0.25 / (target * target) / static_cast<double>(kChunkSamples);
  const std::uint64_t boundChunks = target > 0 && neededChunks < static_cast<double>(chunks)
                                        ? static_cast<std::uint64_t>(neededChunks) + 1
                                        : chunks;
  // Each thread has about kChunksPerThread chunks: starting a thread costs more than a small job
  // gains from it. The answer does not depend on their number.
  usedThreads = static_cast<int>(std::clamp<std::uint64_t>(boundChunks / kChunksPerThread, 1,
                                                           static_cast<std::uint64_t>(threads)));
  std::mutex lock;
  // Chunks done but not yet counted (a later chunk than the next to count). Reserved here, so
  // that the threads seldom allocate: a thread's first allocation sets up a heap of its own.
  std::vector<std::pair<std::uint64_t, Tally>> finished;
  finished.reserve(static_cast<std::size_t>(usedThreads) * 4);
  std::uint64_t counted = 0;  // chunks 0 .. counted-1 are in the tally
  std::atomic<std::uint64_t> next{0};
  std::atomic<bool> done{false};
  std::atomic<bool> stopped{false};

  // Counts the finished chunks that follow the counted ones, checking after each whether to stop.
  const auto count = [&] {
    for (std::size_t i = 0; i < finished.size() && !done;) {
      if (finished[i].first != counted) {
        ++i;
        continue;
      }
      tally.merge(finished[i].second);
      finished[i] = finished.back();
      finished.pop_back();
      i = 0;
      ++counted;
      double error = 0;  // the largest error over the chunks counted
      for (int p = 0; p < q.players; ++p)
        if (options.errorPlayer < 0 || options.errorPlayer == p)
          error = std::max(error, playerError(tally, p, options.errorOf));
      const bool late = options.timeLimit.count() > 0 &&
                        std::chrono::steady_clock::now() - start >= options.timeLimit;
      stopped = stop.stop_requested();
      if (stopped || late || error <= target || counted == chunks) done = true;
      if (progress) progress(tally);
    }
  };
  // With no error to reach, no time limit and no one to tell of progress, every chunk is counted
  // and the order does not matter (the tally is of integers): each thread keeps its own and
  // merges it once at the end, with no lock while sampling.
  const bool everyChunk = target <= 0 && options.timeLimit.count() == 0 && !progress;
  const auto sampleChunk = [&](Sampler& sampler, std::uint64_t chunk, Tally& own) {
    sampler.reseed(mixed(seed) ^ mixed(chunk + 1));
    const std::uint64_t samples =
        std::min(kChunkSamples, options.maxSamples - chunk * kChunkSamples);
    if (everyChunk) {
      sampler.run(samples, own);
      if (stop.stop_requested()) stopped = done = true;
      return;
    }
    Tally chunkTally;
    sampler.run(samples, chunkTally);
    const std::lock_guard guard(lock);
    finished.emplace_back(chunk, chunkTally);
    count();
  };
  const auto mergeOwn = [&](const Tally& own) {
    if (!everyChunk) return;
    const std::lock_guard guard(lock);
    tally.merge(own);
  };
  const auto work = [&] {
    Sampler sampler(q, 0);
    Tally own;
    for (std::uint64_t chunk; !done && (chunk = next++) < chunks;) sampleChunk(sampler, chunk, own);
    mergeOwn(own);
  };
  // The caller alone first: a run that ends within these chunks (a chance near 0 or 1 soon
  // reaches its error) wakes no helper, which a loaded machine may leave waiting for a while.
  {
    Sampler sampler(q, 0);
    Tally own;
    while (!done && next < std::min(chunks, kCallerFirstChunks)) sampleChunk(sampler, next++, own);
    mergeOwn(own);
    if (everyChunk && next == chunks) done = true;
  }
  if (done) {
    usedThreads = 1;
    return !stopped;
  }
  const std::function<void()> job = work;
  if (usedThreads == 1 || !SamplingPool::instance().tryRun(usedThreads - 1, job)) {
    std::vector<std::jthread> own;
    for (int t = 1; t < usedThreads; ++t) own.emplace_back(work);
    work();
  }
  return !stopped;
}

}  // namespace holdem::odds::detail
