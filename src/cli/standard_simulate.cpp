/*
 * Drives a standard table with a scripted user and stops at the first broken rule. Each step looks
 * at which actions are offered, picks one and hands it to act, which runs it through dispatch and
 * compares the chips before and after. Meanwhile RoundChecker, registered as a listener of the
 * session's desktop, adds up the bets and wins from the events. After each step run copies its
 * first complaint into the summary, where runSimulation sees it.
 */
#include "cli/standard_simulate.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <string_view>

#include "cli/user_policies.h"
#include "flow/deal.h"
#include "flow/options.h"
#include "standard/standard_game.h"

namespace holdem::cli {

namespace {

using standard::StandardTable;

// Texts the random user types into the initial-cash box: accepted and refused.
constexpr std::string_view kTypedCash[] = {"1200", "500", "100", "99", "abc", "300"};

// Follows the events of each hand and checks them against the state they come with: every chip
// a seat puts in comes back as a win, each round ends with every seat that can still bet at the
// highest bet, and no round has more than the cap of bets.
class RoundChecker : public GameListener {
public:
  void onGameEvent(const GameEvent& e, const TableState& ts) override {
    // The hand dealt before the checker listened is not followed.
    if (e.kind == EventKind::HandStarted) following_ = true;
    // Without this, a hand joined halfway would reach HandEnded with wins counted but some of its
    // bets missing.
    if (!following_) return;
    switch (e.kind) {
      case EventKind::HandStarted:
        ++handsStarted;
        // The all-in marks last the whole hand, while startRound clears only the round's own
        // figures. A seat all-in before the flop therefore stays excused from matching bets on
        // later streets.
        allIn_.fill(false);
        putIn_ = paidOut_ = 0;
        startRound();
        break;
      case EventKind::PostSmallBlind:
        add(e, ts);
        break;
      case EventKind::PostBigBlind:
        add(e, ts);
        bets_ = 1;
        break;
      case EventKind::Call:
        add(e, ts);
        break;
      case EventKind::Raise:
        add(e, ts);
        if (round_[e.seat] > highest_) {
          if (2 * std::int64_t{round_[e.seat] - highest_} >= betOf(ts)) ++bets_;
          highest_ = round_[e.seat];
        }
        if (bets_ > standard::kBetCap) fail("more than the cap of bets");
        break;
      case EventKind::Flop:
      case EventKind::Turn:
      case EventKind::River:
        // The stage shown belongs to the next round; the round closed was the one before it.
        closeRound(ts);
        // Must follow closeRound, which reads the totals that this clears.
        startRound();
        break;
      case EventKind::Win:
        // No street event follows the last round, so the first win closes it. Later wins of the
        // same hand, from a split or a side pot, find closed_ set and only add to the payout.
        if (!closed_) closeRound(ts);
        closed_ = true;
        paidOut_ += e.amount;
        break;
      case EventKind::HandEnded:
        // Wins are summed over the whole hand: 120 put in may come back as 80 and 40, but not as
        // 80 alone.
        if (putIn_ != paidOut_)
          fail("paid in " + std::to_string(putIn_) + ", paid out " + std::to_string(paidOut_));
        break;
      case EventKind::Check:
      case EventKind::Fold:
      case EventKind::MatchStarted:
      case EventKind::Adjust:
        break;
    }
    // Runs after every followed event, so a shortfall shows up even if a later win would cover it.
    // Seats sitting out are exempt.
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (ts.cash[seat] < 0 && ts.sitsOut[seat] == 0) fail("a seat below zero");
  }

  std::string violation;
  std::int64_t handsStarted = 0;

private:
  std::int32_t betOf(const TableState& ts) const {
    return betsBig(ts.stage) ? ts.bigBet : ts.smallBet;
  }
  // The amount is what this event adds, not the seat's total: 20 followed by 40 makes 60 for the
  // round. The state is the one after the event, so zero cash means these were the seat's last
  // chips.
  void add(const GameEvent& e, const TableState& ts) {
    allIn_[e.seat] = ts.cash[e.seat] == 0;
    round_[e.seat] += e.amount;
    putIn_ += e.amount;
    highest_ = std::max(highest_, round_[e.seat]);
  }
  void startRound() {
    round_.fill(0);
    highest_ = 0;
    bets_ = 0;
    closed_ = false;
  }
  // A seat still in that is not all-in has matched the highest bet; an all-in seat has put in no
  // more.
  void closeRound(const TableState& ts) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      // With 40 as the highest bet, a seat at 40 passes, an all-in seat at 25 passes, and a seat
      // at 20 with chips left fails. Folded seats may stop at any amount.
      if (ts.folded[seat] == 1 || ts.sitsOut[seat] == 1) continue;
      if (round_[seat] > highest_) fail("a bet above the highest");
      if (!allIn_[seat] && round_[seat] != highest_) fail("a round closed with unmatched bets");
    }
  }
  // Keeps the first failure, since later ones may only follow from it.
  void fail(const std::string& what) {
    if (violation.empty()) violation = what;
  }

  std::array<std::int64_t, kSeatCount> round_{};
  std::array<bool, kSeatCount> allIn_{};  // the seat's last chips went in
  std::int64_t highest_ = 0, putIn_ = 0, paidOut_ = 0;
  int bets_ = 0;
  bool closed_ = false;
  bool following_ = false;
};

// The pot counts only while the hand runs. Afterwards the winners' cash holds those chips, and a
// pot figure left in the table would count them twice.
std::int64_t chipsOnTable(const StandardTable& st) {
  const std::int64_t cash =
      std::accumulate(st.table.cash.begin(), st.table.cash.end(), std::int64_t{0});
  return cash + (st.handRuns ? st.table.pot : 0);
}

class StandardSimulator {
public:
  StandardSimulator(Session& s, Policy policy, std::uint64_t seed)
      : s_(s), policy_(policy), rng_(seed) {
    // The desktop holds a pointer to a member of this object, so the simulator must not be copied
    // or moved while registered, and the destructor has to take the pointer out again.
    s_.desktop.listeners.push_back(&checker_);
  }
  ~StandardSimulator() { std::erase(s_.desktop.listeners, &checker_); }

  SimulationSummary run(std::int64_t deals) {
    runSimulation(summary_, deals, [this] {
      step();
      if (!checker_.violation.empty()) fail(checker_.violation);
    });
    return summary_;
  }

private:
  enum class Kind { Deal, User, NewGame, Options };

  // Gives 0 to n - 1, so n must be at least 1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void step() {
    StandardTable& st = s_.standard;
    const UserActions& a = st.table.actions;
    // With neither Deal nor Check offered, only a new match lets play go on. The cash box is set
    // as well, because the random user may have left other text in it.
    if (!a.deal && !a.checkOrCall) {
      s_.controls.initialCashText = "1200";
      return act(
          Kind::NewGame, [&] { standard::startNewMatch(st, s_.desktop, "1200"); }, true);
    }
    if (!a.checkOrCall) {
      // Between hands the random user tries an option one time in ten instead of dealing.
      if (policy_ == Policy::Random && below(10) == 0) return randomOption();
      return act(Kind::Deal, [&] {
        standard::dealNextHand(st, s_.desktop, s_.settings, aiLevelOfItem(s_.controls.levelItem));
      });
    }
    int roll = 0;  // below 45 check or call, below 80 bet or raise, else fold
    switch (policy_) {
      case Policy::Passive:
        roll = 0;
        break;
      case Policy::Aggressive:
        roll = 50;
        break;
      case Policy::Random:
        roll = below(100);
        break;
      case Policy::Solid:
      case Policy::TopTwenty:
        roll = rollOf(policyMove());
        break;
    }
    // A raise roll while raising is not offered passes the tests below and ends as check or call.
    // For the random user the bands give 45% check or call, 35% raise, 10% fold and 10% options;
    // the other policies never reach 90 and so never draw from rng_.
    if (roll >= 45 && roll < 80 && a.raise)
      return act(Kind::User, [&] { standard::userBetOrRaise(st, s_.desktop); });
    if (roll >= 80 && roll < 90)
      return act(Kind::User, [&] { standard::userFold(st, s_.desktop); });
    if (roll >= 90) return randomOption();
    act(Kind::User, [&] { standard::userCheckOrCall(st, s_.desktop); });
  }

  // The chart-playing users' move, as the roll that picks it.
  UserMove policyMove() const {
    // UserSpot counts raises over the first bet, so 3 bets become 2 raises, and both 0 and 1 bets
    // become 0.
    const StandardTable& st = s_.standard;
    const UserSpot spot{st.table.hole[You],      st.table.board,           st.table.stage,
                        standard::owed(st, You), std::max(st.bets - 1, 0), st.table.actions.raise};
    return policy_ == Policy::Solid ? solidMove(spot) : topTwentyMove(spot);
  }
  // Each value must lie inside the matching band in step; moving a band means checking these too.
  static int rollOf(UserMove move) {
    constexpr int kCheckRoll = 0, kRaiseRoll = 50, kFoldRoll = 85;
    switch (move) {
      case UserMove::CheckOrCall:
        return kCheckRoll;
      case UserMove::BetOrRaise:
        return kRaiseRoll;
      case UserMove::Fold:
        return kFoldRoll;
    }
    return kCheckRoll;
  }

  void randomOption() {
    StandardTable& st = s_.standard;
    Controls& c = s_.controls;
    switch (below(4)) {
      case 0:
        // Only the control changes, so there is nothing to check; the next deal reads it.
        c.levelItem = below(kAiLevelCount);
        break;
      case 1:
        // Moves the limit one step up or down; a step past either end is dropped and the control
        // keeps its value.
        if (const int step = c.limitStep + (below(2) ? 1 : -1);
            step >= kLowestLimitStep && step <= kHighestLimitStep) {
          c.limitStep = step;
          act(Kind::Options, [&st, step] { applyBettingLimit(st.table, step); });
        }
        break;
      case 2:
        c.initialCashText = std::string(kTypedCash[below(std::size(kTypedCash))]);
        act(Kind::Options,
            [&] { standard::applyInitialCash(st, s_.desktop, s_.settings, c.initialCashText); });
        break;
      default:
        // Half of these questions are answered no, and act then expects the chips to be unchanged.
        act(
            Kind::NewGame, [&] { standard::startNewMatch(st, s_.desktop, "1200"); }, below(2) == 0);
        break;
    }
  }

  // Runs one action and checks what it did. Everything compared later is read before dispatch, and
  // the old messages are cleared so that only this action's are counted.
  template <typename Handler>
  void act(Kind kind, Handler&& handler, bool answer = false) {
    StandardTable& st = s_.standard;
    const std::int64_t before = chipsOnTable(st);
    const auto cashBefore = st.table.cash;
    const bool pending = st.pendingCash.has_value();
    const bool ranBefore = st.handRuns;
    s_.desktop.messages.clear();
    s_.desktop.answer = answer;
    dispatch(s_, handler);
    if (!standard::standardStateIsOk(st)) fail("standardStateIsOk");
    const bool newMatch = kind == Kind::NewGame && answer;
    // The chip total may change in three cases: a new match answered yes, an option that altered
    // the seats' cash, and a deal with cash pending. Otherwise it must hold: with 9600 on the
    // table, a bet of 20 leaves 9580 in cash and 20 in the pot.
    const bool reset = newMatch || (kind == Kind::Options && st.table.cash != cashBefore);
    const bool cashSet = kind == Kind::Deal && pending;
    if (!reset && !cashSet && chipsOnTable(st) != before)
      fail("chips changed from " + std::to_string(before) + " to " +
           std::to_string(chipsOnTable(st)));
    if (st.handRuns && st.table.actions.checkOrCall && st.toAct != You) fail("turn");
    for (const auto& m : s_.desktop.messages) summary_.matches += m.caption == "Game over";
    // The 1 is the start-up hand, dealt before the checker listened; 25 hands heard since make 26.
    summary_.deals = 1 + checker_.handsStarted;
    if (ranBefore && !st.handRuns && st.table.stage == Stage::Showdown) ++summary_.showdowns;
    // A split pot gives a win to each winner. An uncontested outcome is credited to You even if
    // the winners do not mark that seat.
    if (ranBefore && !st.handRuns)
      for (int seat = 0; seat < kSeatCount; ++seat)
        summary_.wins[seat] += st.table.result.winners[seat] ||
                               (seat == You && st.table.result.outcome == Outcome::Uncontested);
  }

  void fail(const std::string& what) {
    if (summary_.violation.empty())
      summary_.violation = what + " after action " + std::to_string(summary_.actions);
  }

  Session& s_;
  Policy policy_;
  std::mt19937_64 rng_;
  RoundChecker checker_;
  SimulationSummary summary_;
};

}  // namespace

SimulationSummary simulateStandard(Session& s, std::int64_t deals, Policy policy,
                                   std::uint64_t policySeed) {
  // The temporary lives until the summary has been copied out, and its destructor then unregisters
  // the checker.
  return StandardSimulator(s, policy, policySeed).run(deals);
}

}  // namespace holdem::cli
