#include "cli/simulate.h"

#include <chrono>
#include <numeric>
#include <random>
#include <string_view>

#include "cli/json.h"
#include "cli/user_policies.h"
#include "flow/deal.h"
#include "flow/match.h"
#include "flow/options.h"
#include "flow/user_actions.h"

namespace holdem::cli {

namespace {

// Texts the random user types into the boxes: accepted, refused and not numbers at all.
constexpr std::string_view kTypedValues[] = {"1200",    "500", "100", "1000000", "99",
                                             "2000000", "abc", "",    " 300",    "0x3E8",
                                             "-5",      "0",   "5e2", "800 "};

bool handRuns(const TableState& ts) { return ts.actions.checkOrCall; }

bool matchOver(const TableState& ts) { return !ts.actions.deal && !ts.actions.checkOrCall; }

std::int64_t cashTotal(const TableState& ts) {
  return std::accumulate(ts.cash.begin(), ts.cash.end(), std::int64_t{0});
}

// Money on the table: the seats' cash, and the pot while the hand that holds it still runs.
std::int64_t moneyOnTable(const TableState& ts) {
  return cashTotal(ts) + (handRuns(ts) ? ts.pot : 0);
}

class Simulator {
public:
  Simulator(Session& s, Policy policy, std::uint64_t seed, bool checkMoney)
      : s_(s), policy_(policy), rng_(seed), checkMoney_(checkMoney) {}

  SimulationSummary run(std::int64_t deals) {
    runSimulation(summary_, deals, [this] { step(); });
    return summary_;
  }

private:
  enum class Kind { Deal, Check, Raise, Fold, NewGame, Options };

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // The handlers as the user's clicks run them, with the controls as they stand.
  void deal() {
    act(Kind::Deal, [this] {
      dealNextHand(s_.ts, s_.desktop, s_.settings, aiLevelOfItem(s_.controls.levelItem));
    });
  }
  void newMatch(bool answer) {
    act(
        Kind::NewGame, [this] { startNewMatch(s_.ts, s_.desktop, s_.controls.initialCashText); },
        answer);
  }
  void user(Kind kind, void (*action)(TableState&, Desktop&)) {
    act(kind, [this, action] { action(s_.ts, s_.desktop); });
  }

  void step() {
    TableState& ts = s_.ts;
    if (matchOver(ts)) {
      if (below(2) == 0) s_.controls.initialCashText = "1200";
      newMatch(true);
      return;
    }
    if (!handRuns(ts)) {
      if (policy_ == Policy::Random && below(10) == 0) return randomOption();
      deal();
      return;
    }
    switch (policy_) {
      case Policy::Passive:
        user(Kind::Check, userCheckOrCall);
        return;
      case Policy::Aggressive:
        if (ts.actions.raise && ts.cash[You] >= 2)
          user(Kind::Raise, userRaise);
        else
          user(Kind::Check, userCheckOrCall);
        return;
      case Policy::Random:
        break;
      case Policy::Solid:
      case Policy::TopTwenty: {
        const bool raised = waitingRaiser(ts) != 0;
        const UserSpot spot{ts.hole[You],   ts.board,
                            ts.stage,       ts.actions.caption == CheckOrCall::Call ? ts.toCall : 0,
                            raised ? 1 : 0, ts.actions.raise && ts.cash[You] >= 2};
        switch (policy_ == Policy::Solid ? solidMove(spot) : topTwentyMove(spot)) {
          case UserMove::CheckOrCall:
            return user(Kind::Check, userCheckOrCall);
          case UserMove::BetOrRaise:
            return user(Kind::Raise, userRaise);
          case UserMove::Fold:
            return user(Kind::Fold, userFold);
        }
        return;
      }
    }
    const int roll = below(100);
    if (roll < 45)
      user(Kind::Check, userCheckOrCall);
    else if (roll < 75 && ts.actions.raise)
      user(Kind::Raise, userRaise);
    else if (roll < 85)
      user(Kind::Fold, userFold);
    else
      randomOption();
  }

  void randomOption() {
    Controls& c = s_.controls;
    TableState& ts = s_.ts;
    auto typed = [&] { return std::string(kTypedValues[below(std::size(kTypedValues))]); };
    switch (below(8)) {
      case 0:
        newMatch(below(2) == 0);
        break;
      case 1:
        c.levelItem = below(kAiLevelCount);
        break;
      case 2:
        if (const int step = c.limitStep + (below(2) ? 1 : -1);
            step >= kLowestLimitStep && step <= kHighestLimitStep) {
          c.limitStep = step;
          act(Kind::Options, [&ts, step] { applyBettingLimit(ts, step); });
        }
        break;
      case 3:
        c.initialCashText = typed();
        act(Kind::Options,
            [&] { applyInitialCash(ts, s_.desktop, s_.settings, c.initialCashText); });
        break;
      case 4:
        c.untilText = typed();
        act(Kind::Options, [&] { applyPlayUntil(ts, s_.desktop, s_.settings, c.untilText); });
        break;
      case 5: {
        const int item = below(4);
        act(Kind::Options, [&, item] { applyBackground(ts, s_.desktop, s_.settings, item); });
        break;
      }
      case 6: {
        const int item = below(2);
        act(Kind::Options, [&, item] { applyCardBack(ts, s_.desktop, s_.settings, item); });
        break;
      }
      default:
        c.initialCashText = typed();
        break;
    }
  }

  template <typename Handler>
  void act(Kind kind, Handler&& handler, bool answer = false) {
    TableState& ts = s_.ts;
    const TableState before = ts;
    const std::int64_t moneyBefore = moneyOnTable(ts);
    s_.desktop.messages.clear();
    s_.desktop.answer = answer;
    dispatch(s_, handler);
    // Deal deals unless it finds the match over; New game deals once confirmed and accepted.
    bool raised = false, gameOver = false;
    for (const auto& m : s_.desktop.messages) {
      raised |= m.caption == "Error";
      gameOver |= m.caption == "Game over";
    }
    const bool dealt =
        (kind == Kind::Deal && !matchOver(ts)) || (kind == Kind::NewGame && answer && !raised);
    check(kind, dealt, before, moneyBefore);
    count(dealt, gameOver, before);
  }

  void count(bool dealt, bool gameOver, const TableState& before) {
    const TableState& ts = s_.ts;
    summary_.deals += dealt;
    summary_.matches += gameOver;
    if (dealt || !handRuns(before) || handRuns(ts)) return;
    // The hand ended in this action: uncontested, or at a showdown whose winners are yellow.
    if (ts.result.outcome == Outcome::Uncontested) {
      ++summary_.wins[You];
    } else if (ts.stage == Stage::Showdown) {
      ++summary_.showdowns;
      for (int seat = 0; seat < kSeatCount; ++seat)
        summary_.wins[seat] += ts.status[seat].highlighted;
    }
  }

  void fail(const std::string& what) {
    if (summary_.violation.empty())
      summary_.violation = what + " after action " + std::to_string(summary_.actions);
  }

  void check(Kind kind, bool dealt, const TableState& before, std::int64_t moneyBefore) {
    const TableState& ts = s_.ts;
    if (!stateIsOk(ts)) fail("stateIsOk");
    // Buttons as the moments of a hand leave them.
    const UserActions& a = ts.actions;
    if (a.checkOrCall != a.fold) fail("Check/Call and Fold disagree");
    if (a.checkOrCall && a.deal) fail("Deal enabled while a hand runs");
    if (!a.checkOrCall && a.raise) fail("Raise enabled after the hand");
    if (a.checkOrCall && !a.raise && waitingRaiser(ts) == 0)
      fail("Raise disabled with no raise waiting");
    if (a.caption == CheckOrCall::Unset) fail("caption");

    if (!checkMoney_) return;
    if (kind == Kind::NewGame && dealt) return;                   // a new match: fresh cash
    if (kind == Kind::Options && ts.cash != before.cash) return;  // Enter's reset
    if (dealt) {
      // The pot holds both blinds; a blind seat without cash posted nothing.
      const int bigBlindSeat = seatOfPositionCode(ts.blindSeat);
      const int smallBlindSeat = smallBlindSeatOf(ts.blindSeat);
      std::int64_t unposted = 0;
      if (before.cash[smallBlindSeat] <= 0) unposted += ts.smallBlind;
      if (before.cash[bigBlindSeat] <= 0) unposted += ts.bigBlind;
      if (moneyOnTable(ts) != moneyBefore + unposted) fail("money at the deal");
      return;
    }
    // Within a hand the stage only grows, and money only moves between the seats and the pot;
    // a showdown with no seat left in the hand pays nobody.
    if (handRuns(before) && ts.stage < before.stage) fail("stage went back");
    const bool paidNobody = ts.stage == Stage::Showdown && ts.result.outcome == Outcome::None;
    if (moneyOnTable(ts) != moneyBefore && !paidNobody)
      fail("money changed from " + std::to_string(moneyBefore) + " to " +
           std::to_string(moneyOnTable(ts)));
  }

  Session& s_;
  Policy policy_;
  std::mt19937_64 rng_;
  bool checkMoney_;
  SimulationSummary summary_;
};

}  // namespace

void runSimulation(SimulationSummary& summary, std::int64_t deals,
                   const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  summary.deals = 1;  // the start-up hand
  const std::int64_t actionLimit = deals * 2000 + 1000;
  while (summary.deals < deals && summary.violation.empty()) {
    if (++summary.actions > actionLimit) {
      summary.violation = "no progress";
      break;
    }
    step();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  summary.handsPerSecond = seconds > 0 ? static_cast<double>(summary.deals) / seconds : 0;
}

SimulationSummary simulate(Session& s, std::int64_t deals, Policy policy, std::uint64_t policySeed,
                           bool checkMoney) {
  return Simulator(s, policy, policySeed, checkMoney).run(deals);
}

namespace {
void appendInterval(std::string& out, const WinRate& rate) {
  out += '[';
  out += jsonNumber(rate.low);
  out += ',';
  out += jsonNumber(rate.high);
  out += ']';
}
}  // namespace

std::string summaryLine(const SimulationSummary& summary) {
  std::string out = "{\"deals\":" + std::to_string(summary.deals) +
                    ",\"showdowns\":" + std::to_string(summary.showdowns) +
                    ",\"matches\":" + std::to_string(summary.matches) +
                    ",\"actions\":" + std::to_string(summary.actions) + ",\"wins\":[";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat) out += ',';
    out += std::to_string(summary.wins[seat]);
  }
  out += ']';
  if (summary.winRates) {
    const auto& rates = *summary.winRates;
    out += ",\"bbPer100\":[";
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat) out += ',';
      out += jsonNumber(rates[seat].bbPer100);
    }
    out += "],\"bbPer100Ci\":[";
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat) out += ',';
      appendInterval(out, rates[seat]);
    }
    out += ']';
    if (summary.strongSeats) {
      out += ",\"strongSeatsBbPer100\":";
      out += jsonNumber(summary.strongSeats->bbPer100);
      out += ",\"strongSeatsBbPer100Ci\":";
      appendInterval(out, *summary.strongSeats);
    }
  }
  out += ",\"handsPerSecond\":" + std::to_string(static_cast<std::int64_t>(summary.handsPerSecond));
  out += ",\"violation\":";
  out += summary.violation.empty() ? "null" : "\"" + summary.violation + "\"";
  out += '}';
  return out;
}

}  // namespace holdem::cli
