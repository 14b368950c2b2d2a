#include "cli/simulate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <string_view>
#include <variant>

#include "cli/match_event_check.h"
#include "cli/user_policies.h"
#include "core/match_end.h"
#include "core/options.h"
#include "json/json_writer.h"
#include "opponents/ai_level.h"

namespace holdem::cli {

namespace {

// Texts the random user types into the boxes: accepted, refused and not numbers at all.
constexpr std::string_view kTypedValues[] = {"1200",    "500", "100", "1000000", "99",
                                             "2000000", "abc", "",    " 300",    "0x3E8",
                                             "-5",      "0",   "5e2", "800 "};

// Counts the hands dealt and how they ended, from the match events.
class HandCount : public MatchListener {
public:
  void onMatchEvent(const MatchEvent& event) override {
    if (std::holds_alternative<HandStartedEvent>(event)) ++dealt;
    const auto* ended = std::get_if<HandEndedEvent>(&event);
    if (!ended || ended->ending == HandEnding::Abandoned) return;
    showdowns += ended->ending == HandEnding::Showdown;
    std::array<bool, kSeatCount> won{};
    for (int i = 0; i < ended->potCount; ++i)
      for (int seat = 0; seat < kSeatCount; ++seat) won[seat] |= ended->pots[i].won[seat] > 0;
    for (int seat = 0; seat < kSeatCount; ++seat) wins[seat] += won[seat];
  }
  std::int64_t dealt = 0, showdowns = 0;
  std::array<std::int64_t, kSeatCount> wins{};
};

class Simulator {
public:
  Simulator(Session& s, Policy policy, std::uint64_t seed, bool checkMoney)
      : s_(s), policy_(policy), rng_(seed), checkMoney_(checkMoney) {
    s_.events.add(count_);
    if (checkMoney_) s_.events.add(events_);
  }
  ~Simulator() {
    s_.events.remove(count_);
    s_.events.remove(events_);
  }

  SimulationSummary run(std::int64_t deals) {
    runSimulation(summary_, deals, [this] { step(); });
    summary_.showdowns = count_.showdowns;
    summary_.wins = count_.wins;
    return summary_;
  }

private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void deal() {
    act([this] { s_.match->deal(s_.settings, aiLevelOfItem(s_.controls.levelItem)); });
  }
  void newMatch(bool answer) {
    act([this] { s_.match->newMatch(s_.controls.initialCashText); }, answer);
  }
  void user(void (Match::*command)()) {
    act([this, command] { (*s_.match.*command)(); });
  }

  // What the chart-playing users see at their turn: the raises of the round where the rules keep
  // them, else whether an opponent's raise waits.
  UserSpot spotOfUser() const {
    const TableState& ts = s_.ts();
    UserSpot spot{ts.hole[You], ts.board, ts.stage, 0, 0, ts.actions.raise};
    if (ts.actions.caption == CheckOrCall::Call) spot.toCall = ts.toCall;
    if (const auto betting = s_.match->betting())
      spot.raises = std::max(betting->bets - 1, 0);
    else
      spot.raises = waitingRaiser(ts) != 0 ? 1 : 0;
    return spot;
  }

  void step() {
    const TableState& ts = s_.ts();
    if (s_.match->matchOver()) {
      if (below(2) == 0) s_.controls.initialCashText = "1200";
      newMatch(true);
      return;
    }
    if (!s_.match->handRuns()) {
      if (policy_ == Policy::Random && below(10) == 0) return randomOption();
      deal();
      return;
    }
    switch (policy_) {
      case Policy::Passive:
        user(&Match::checkOrCall);
        return;
      case Policy::Aggressive:
        if (ts.actions.raise && ts.cash[You] >= 2)
          user(&Match::raise);
        else
          user(&Match::checkOrCall);
        return;
      case Policy::Random:
        break;
      case Policy::Solid:
      case Policy::TopTwenty:
        switch (policy_ == Policy::Solid ? solidMove(spotOfUser()) : topTwentyMove(spotOfUser())) {
          case UserMove::CheckOrCall:
            return user(&Match::checkOrCall);
          case UserMove::BetOrRaise:
            return user(ts.cash[You] >= 2 ? &Match::raise : &Match::checkOrCall);
          case UserMove::Fold:
            return user(&Match::fold);
        }
        return;
    }
    const int roll = below(100);
    if (roll < 45)
      user(&Match::checkOrCall);
    else if (roll < 75 && ts.actions.raise)
      user(&Match::raise);
    else if (roll < 85)
      user(&Match::fold);
    else
      randomOption();
  }

  void randomOption() {
    Controls& c = s_.controls;
    Match& match = *s_.match;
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
          act([&match, step] { match.applyBettingLimit(step); });
        }
        break;
      case 3:
        c.initialCashText = typed();
        act([&] { match.applyInitialCash(s_.settings, c.initialCashText); });
        break;
      case 4:
        c.untilText = typed();
        act([&] { match.applyPlayUntil(s_.settings, c.untilText); });
        break;
      case 5: {
        const int item = below(4);
        act([&, item] { match.applyBackground(s_.settings, item); });
        break;
      }
      case 6: {
        const int item = below(2);
        act([&, item] { match.applyCardBack(s_.settings, item); });
        break;
      }
      default:
        c.initialCashText = typed();
        break;
    }
  }

  template <typename Handler>
  void act(Handler&& handler, bool answer = false) {
    s_.desktop.messages.clear();
    s_.desktop.answer = answer;
    const std::int64_t dealtBefore = count_.dealt;
    dispatch(s_, handler);
    // One match end per action, however many seats its boxes name.
    summary_.matches +=
        std::any_of(s_.desktop.messages.begin(), s_.desktop.messages.end(),
                    [](const ShownMessage& m) { return m.caption == kMatchOverCaption; });
    summary_.deals += count_.dealt - dealtBefore;
    check();
  }

  void fail(const std::string& what) {
    if (summary_.violation.empty())
      summary_.violation = what + " after action " + std::to_string(summary_.actions);
  }

  void check() {
    if (!s_.match->invariantsHold()) fail("invariants");
    // Buttons as the moments of a hand leave them, and as the match says where it stands.
    const UserActions& a = s_.ts().actions;
    const bool usersTurn = s_.match->handRuns() && s_.match->seatToAct() == You;
    if (a.checkOrCall != usersTurn) fail("Check/Call offered out of the user's turn");
    if (a.deal == (s_.match->handRuns() || s_.match->matchOver())) fail("Deal out of its phase");
    if (s_.match->handRuns() && s_.match->matchOver()) fail("hand runs after the match");
    if (a.checkOrCall != a.fold) fail("Check/Call and Fold disagree");
    if (a.checkOrCall && a.deal) fail("Deal enabled while a hand runs");
    if (!a.checkOrCall && a.raise) fail("Raise enabled after the hand");
    if (a.caption == CheckOrCall::Unset) fail("caption");
    // Every hand adds up from its events: the chips put in, the pots, the cash after.
    if (!events_.violation.empty()) fail(events_.violation);
  }

  Session& s_;
  Policy policy_;
  std::mt19937_64 rng_;
  bool checkMoney_;
  SimulationSummary summary_;
  HandCount count_;
  MatchEventCheck events_;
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
// A rate with two decimals, as the summary prints rates ("-12.34").
std::string twoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

void appendInterval(json::Writer& out, const WinRate& rate) {
  out.beginArray().raw(twoDecimals(rate.low)).raw(twoDecimals(rate.high)).endArray();
}
}  // namespace

std::string summaryLine(const SimulationSummary& summary) {
  json::Writer out;
  out.beginObject()
      .key("deals")
      .value(summary.deals)
      .key("showdowns")
      .value(summary.showdowns)
      .key("matches")
      .value(summary.matches)
      .key("actions")
      .value(summary.actions)
      .key("wins")
      .beginArray();
  for (std::int64_t wins : summary.wins) out.value(wins);
  out.endArray();
  if (summary.winRates) {
    out.key("bbPer100").beginArray();
    for (const WinRate& rate : *summary.winRates) out.raw(twoDecimals(rate.bbPer100));
    out.endArray().key("bbPer100Ci").beginArray();
    for (const WinRate& rate : *summary.winRates) appendInterval(out, rate);
    out.endArray();
    if (summary.strongSeats) {
      out.key("strongSeatsBbPer100").raw(twoDecimals(summary.strongSeats->bbPer100));
      out.key("strongSeatsBbPer100Ci");
      appendInterval(out, *summary.strongSeats);
    }
  }
  out.key("handsPerSecond").value(static_cast<std::int64_t>(summary.handsPerSecond));
  out.key("violation");
  if (summary.violation.empty())
    out.null();
  else
    out.value(summary.violation);
  out.endObject();
  return out.take();
}

}  // namespace holdem::cli
