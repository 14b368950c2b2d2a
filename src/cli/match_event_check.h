#pragma once
// An independent check of a match's event stream, from the events alone: the hands open and
// close in order, only seats dealt in and still in act, each all-in flag agrees with the chips
// the events account for, the pots hold what went in, each pot goes only to seats that could win
// it, and every seat's cash at the end is its cash at the start less what it put in plus what it
// won and got back. Under the standard rules each betting round also closes with every seat that
// can still bet at the highest bet, within the cap of bets unless the round began with two seats
// in the hand. It counts what it saw, so that a test
// can tell that its cases came up. The simulator and the tests run it.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "events.h"
#include "standard/standard_table.h"
#include "table/stage.h"

namespace holdem::cli {

struct EventCounts {
  int hands = 0, showdowns = 0, uncontested = 0, abandoned = 0;
  int sidePots = 0, splitPots = 0, allIns = 0, shortBigBlinds = 0, headsUp = 0, redeals = 0;
};

class MatchEventCheck : public MatchListener {
public:
  void onMatchEvent(const MatchEvent& event) override {
    ++index_;
    // A hand dealt before the check listened is not followed.
    following_ = following_ || std::holds_alternative<MatchStartedEvent>(event) ||
                 std::holds_alternative<HandStartedEvent>(event);
    if (following_) std::visit([this](const auto& e) { check(e); }, event);
  }

  std::string violation;  // the first fault found, empty when none
  EventCounts counts;

private:
  // Cash near the 32-bit limits saturates instead of adding up: such hands are not summed.
  static constexpr std::int64_t kExactCash = std::int64_t{1} << 30;

  void fail(const std::string& what) {
    if (violation.empty()) violation = "event " + std::to_string(index_) + ": " + what;
  }
  static bool isSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

  void check(const MatchStartedEvent& e) {
    rules_ = e.rules;
    if (handOpen_) fail("a match started inside a hand");
  }

  void check(const HandStartedEvent& e) {
    if (handOpen_) fail("a hand started inside a hand");
    handOpen_ = true;
    ++counts.hands;
    rules_ = e.rules;
    start_ = e;
    street_ = Stage::PreFlop;
    putIn_ = {};
    folded_ = {};
    exact_ = true;
    int dealt = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      chips_[seat] = e.cash[seat];
      dealt += e.dealtIn[seat];
      if (std::llabs(e.cash[seat]) >= kExactCash) exact_ = false;
    }
    if (!isSeat(e.button) || !isSeat(e.smallBlindSeat) || !isSeat(e.bigBlindSeat))
      return fail("a hand without its button and blinds");
    if (e.rules == RuleSet::Standard) {
      if (!e.dealtIn[e.button] || !e.dealtIn[e.smallBlindSeat] || !e.dealtIn[e.bigBlindSeat])
        fail("a standard button or blind on a seat not dealt in");
      if (dealt < 2) fail("a standard hand with fewer than two seats");
      if (dealt == 2) {
        ++counts.headsUp;
        if (e.button != e.smallBlindSeat) fail("heads-up, the button is not the small blind");
      }
    }
    startRound();
    post(e.smallBlindSeat, e.smallBlindPosted, e.smallBlind, e.smallBlindAllIn);
    post(e.bigBlindSeat, e.bigBlindPosted, e.bigBlind, e.bigBlindAllIn);
    // The big blind is the round's first bet, whatever the seat could pay of it.
    highest_ = e.bigBlind;
    bets_ = 1;
    if (e.bigBlindPosted < e.bigBlind && e.bigBlindPosted > 0) ++counts.shortBigBlinds;
  }

  void post(int seat, std::int32_t posted, std::int32_t blind, bool allIn) {
    const std::int64_t before = chips_[seat];
    const std::int64_t expected =
        before > 0 ? (rules_ == RuleSet::Standard ? std::min<std::int64_t>(blind, before) : blind)
                   : 0;
    if (exact_ && posted != expected) fail("blind posted " + std::to_string(posted));
    pay(seat, posted, allIn, "blind");
  }

  // A payment from the seat, with the all-in flag it was reported with.
  void pay(int seat, std::int32_t amount, bool allIn, const char* what) {
    if (amount < 0) fail(std::string(what) + " of a negative amount");
    const std::int64_t before = chips_[seat];
    chips_[seat] -= amount;
    putIn_[seat] += amount;
    round_[seat] += amount;
    const bool wentAllIn = amount > 0 && before > 0 && chips_[seat] <= 0;
    if (exact_ && allIn != wentAllIn)
      fail(std::string(what) + " of seat " + std::to_string(seat) + ": all-in flag " +
           (allIn ? "set" : "unset"));
    if (allIn) ++counts.allIns;
    if (rules_ == RuleSet::Standard && chips_[seat] < 0) fail("a standard seat below zero");
  }

  // The classic game sets the cash during a hand too; the hand goes on from the new cash.
  void check(const CashAdjustedEvent& e) {
    if (!isSeat(e.seat)) return fail("a cash set for no seat");
    chips_[e.seat] = e.cash;
    if (std::llabs(e.cash) >= kExactCash) exact_ = false;
  }

  void check(const CardsDealtEvent&) {
    if (!handOpen_) fail("cards dealt outside a hand");
    ++counts.redeals;
  }

  void check(const ActionEvent& e) {
    if (!handOpen_) return fail("an action outside a hand");
    if (!isSeat(e.seat)) return fail("an action of no seat");
    if (!start_.dealtIn[e.seat] || folded_[e.seat])
      fail("seat " + std::to_string(e.seat) + " acts while out of the hand");
    if ((e.kind == ActionKind::Check || e.kind == ActionKind::Fold) && e.amount != 0)
      fail("a check or fold that pays");
    if (e.kind == ActionKind::Fold) folded_[e.seat] = true;
    pay(e.seat, e.amount, e.allIn, "action");
    if (rules_ != RuleSet::Standard || round_[e.seat] <= highest_) return;
    // A raise of half a bet or more counts as a full one.
    const std::int64_t bet = street_ >= Stage::Turn ? start_.bigBet : start_.smallBet;
    if (2 * (round_[e.seat] - highest_) >= bet) ++bets_;
    highest_ = round_[e.seat];
    if (capped_ && bets_ > standard::kBetCap) fail("more bets in a round than the cap");
  }

  void startRound() {
    round_ = {};
    highest_ = 0;
    bets_ = 0;
    int inHand = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) inHand += start_.dealtIn[seat] && !folded_[seat];
    capped_ = inHand > 2;
  }

  // Every seat still in with chips has matched the highest bet; an all-in seat put in no more.
  void closeRound() {
    if (rules_ != RuleSet::Standard) return;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!start_.dealtIn[seat] || folded_[seat]) continue;
      if (round_[seat] > highest_) fail("a bet above the highest");
      if (chips_[seat] > 0 && round_[seat] != highest_)
        fail("seat " + std::to_string(seat) + " left a round with its bet unmatched");
    }
  }

  void check(const StreetEvent& e) {
    if (!handOpen_) return fail("a street outside a hand");
    if (e.stage != nextStage(street_)) fail("streets out of order");
    closeRound();
    startRound();
    street_ = e.stage;
  }

  void check(const HandEndedEvent& e) {
    if (!handOpen_) return fail("a hand ended that was not open");
    handOpen_ = false;
    if (e.ending == HandEnding::Abandoned) {
      ++counts.abandoned;
      return;
    }
    (e.ending == HandEnding::Showdown ? counts.showdowns : counts.uncontested)++;
    if (e.ending == HandEnding::Showdown) closeRound();
    if (e.potCount < 1 || e.potCount > kMaxPots) return fail("no pot");
    std::int64_t pots = 0;
    std::array<std::int64_t, kSeatCount> gained{};
    for (int i = 0; i < e.potCount; ++i) {
      const PotResult& pot = e.pots[i];
      pots += pot.amount;
      std::int64_t won = 0;
      int winners = 0;
      for (int seat = 0; seat < kSeatCount; ++seat) {
        if (pot.won[seat] < 0) fail("a negative share");
        if (pot.won[seat] > 0 && !pot.eligible[seat]) fail("a pot won by a seat not in it");
        if (pot.eligible[seat] && (!start_.dealtIn[seat] || folded_[seat]))
          fail("a pot open to a seat out of the hand");
        if (pot.won[seat] > 0 && e.ending == HandEnding::Showdown && !e.shown[seat])
          fail("a showdown winner who showed nothing");
        won += pot.won[seat];
        winners += pot.won[seat] > 0;
        gained[seat] += pot.won[seat];
      }
      if (exact_ && won != pot.amount && winners > 0) fail("a pot not paid in full");
      if (winners > 1) ++counts.splitPots;
    }
    if (e.potCount > 1) ++counts.sidePots;
    std::int64_t in = 0, back = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      in += putIn_[seat];
      back += e.returned[seat];
      gained[seat] += e.returned[seat];
      if (e.ending == HandEnding::Uncontested && e.shown[seat]) fail("cards shown uncontested");
    }
    // The classic pot holds both blinds whether or not they were paid.
    const std::int64_t unpaid = rules_ == RuleSet::Classic
                                    ? std::int64_t{start_.smallBlind} + start_.bigBlind -
                                          start_.smallBlindPosted - start_.bigBlindPosted
                                    : 0;
    if (exact_ && pots + back != in + unpaid)
      fail("pots " + std::to_string(pots) + " and returned " + std::to_string(back) + " for " +
           std::to_string(in) + " put in");
    if (exact_)
      for (int seat = 0; seat < kSeatCount; ++seat)
        if (chips_[seat] + gained[seat] != e.cash[seat])
          fail("seat " + std::to_string(seat) + " ends with " + std::to_string(e.cash[seat]) +
               ", the events account for " + std::to_string(chips_[seat] + gained[seat]));
    if (rules_ == RuleSet::Standard) checkStandardEnding(e);
  }

  // Under the standard rules every seat still in shows at a showdown, and a hand is uncontested
  // exactly when one seat is left.
  void checkStandardEnding(const HandEndedEvent& e) {
    int left = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const bool in = start_.dealtIn[seat] && !folded_[seat];
      left += in;
      if (e.ending == HandEnding::Showdown && e.shown[seat] != in)
        fail("seat " + std::to_string(seat) + (in ? " in the showdown unshown" : " shown, not in"));
    }
    if ((left == 1) != (e.ending == HandEnding::Uncontested))
      fail("ending does not match the " + std::to_string(left) + " seats left");
  }

  int index_ = 0;
  bool following_ = false;
  RuleSet rules_ = RuleSet::Classic;
  bool handOpen_ = false;
  bool exact_ = true;
  HandStartedEvent start_;
  Stage street_ = Stage::PreFlop;
  std::array<std::int64_t, kSeatCount> chips_{};
  std::array<std::int64_t, kSeatCount> putIn_{};
  std::array<bool, kSeatCount> folded_{};
  std::array<std::int64_t, kSeatCount> round_{};  // put in during the betting round
  std::int64_t highest_ = 0;
  int bets_ = 0;
  bool capped_ = true;  // the round began with three or more seats in the hand
};

}  // namespace holdem::cli
