// The match events of standard hands with chosen cards and scripted opponents: how each hand
// ended, the cards shown, every pot with the seats that could win it and each winner's share,
// the uncalled bets handed back, the button and blinds, and the all-in flags. Each hand's stream
// also passes the independent check of cli/match_event_check.h.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cli/match_event_check.h"
#include "standard/standard_texts.h"
#include "tests/support/standard_fixture.h"

namespace holdem::testing {
namespace {

using cli::EventCounts;
using cli::MatchEventCheck;

using standard::Choice;
using enum Choice;

enum class Move { Call, Raise, Fold, CheckDown };  // CheckDown: Check/Call until the hand ends

struct Turn {
  Move move;
  std::vector<Choice> opponents;  // the opponents' choices after it
};

using Seats = std::array<bool, kSeatCount>;
using Chips = std::array<std::int32_t, kSeatCount>;

struct ExpectedPot {
  std::int32_t amount;
  Seats eligible;
  Chips won;
};

struct AllIn {
  int seat;
  std::int32_t amount;
};

struct EventsCase {
  const char* name;
  Chips cash;
  int buttonBefore;
  std::array<const char*, kSeatCount> hole;  // by seat; "" or none for any
  const char* board;
  std::vector<Choice> beforeUser;  // the opponents' choices before the user's first turn
  std::vector<Turn> turns;
  int button, smallBlindSeat, bigBlindSeat;
  std::int32_t smallBlindPosted, bigBlindPosted;
  bool bigBlindAllIn;
  HandEnding ending;
  Seats shown;
  std::vector<ExpectedPot> pots;
  Chips returned;
  std::vector<AllIn> allIns;  // the actions flagged all-in, in order
  Chips cashAfter;
  const char* resultLine;
};

constexpr Seats kNone{};
constexpr Seats seats(std::initializer_list<int> list) {
  Seats s{};
  for (int seat : list) s[static_cast<std::size_t>(seat)] = true;
  return s;
}

const std::vector<EventsCase> kCases{
    {"the user folds and two opponents play on to a showdown",
     {100, 100, 100, 0, 0, 0, 0, 0},
     Robot,
     {"", "Kh Kd", "Qh Qd", ""},
     "2c 7d 9h Js 3s",
     {},
     {{Move::Fold, {}}},
     You,
     Freak,
     Geek,
     1,
     2,
     false,
     HandEnding::Showdown,
     seats({Freak, Geek}),
     {{4, seats({Freak, Geek}), {0, 4, 0, 0, 0, 0, 0, 0}}},
     {},
     {},
     {100, 102, 98, 0, 0, 0, 0, 0},
     "Freak wins"},
    {"the user folds and an opponent then wins uncontested",
     {100, 100, 100, 0, 0, 0, 0, 0},
     Robot,
     {"", "", "", ""},
     nullptr,
     {},
     {{Move::Fold, {BetOrRaise, Fold}}},
     You,
     Freak,
     Geek,
     1,
     2,
     false,
     HandEnding::Uncontested,
     kNone,
     {{4, seats({Freak}), {0, 4, 0, 0, 0, 0, 0, 0}}},
     {0, 2, 0, 0, 0, 0, 0, 0},  // Freak's raise to 4 is not called
     {},
     {100, 102, 98, 0, 0, 0, 0, 0},
     "Freak wins"},
    {"the user goes all-in short against a raise",
     {3, 100, 100, 0, 0, 0, 0, 0},
     Robot,
     {"As Ah", "Kc Kd", "Qc Qd", ""},
     "2c 7d 9h Js 3s",
     {},
     {{Move::Call, {BetOrRaise, CheckOrCall}}, {Move::Call, {}}, {Move::CheckDown, {}}},
     You,
     Freak,
     Geek,
     1,
     2,
     false,
     HandEnding::Showdown,
     seats({You, Freak, Geek}),
     {{9, seats({You, Freak, Geek}), {9, 0, 0, 0, 0, 0, 0, 0}},
      {2, seats({Freak, Geek}), {0, 2, 0, 0, 0, 0, 0, 0}}},
     {},
     {{You, 1}},
     {9, 98, 96, 0, 0, 0, 0, 0},
     "You win the main pot, Freak the side pot"},
    {"the user calls all-in with exactly the chips owed",
     {2, 100, 100, 0, 0, 0, 0, 0},
     Robot,
     {"As Ah", "Kc Kd", "Qc Qd", ""},
     "2c 7d 9h Js 3s",
     {},
     {{Move::Call, {}}},
     You,
     Freak,
     Geek,
     1,
     2,
     false,
     HandEnding::Showdown,
     seats({You, Freak, Geek}),
     {{6, seats({You, Freak, Geek}), {6, 0, 0, 0, 0, 0, 0, 0}}},
     {},
     {{You, 2}},
     {6, 98, 98, 0, 0, 0, 0, 0},
     "You win"},
    {"side pots on three levels and the top one split",
     {100, 3, 5, 100, 0, 0, 0, 0},
     Robot,
     {"Ac 3d", "Kh Kd", "Jh Jd", "Ad 3c"},
     "2c 7d 9h Js Ks",
     {BetOrRaise},
     {{Move::Raise, {CheckOrCall, CheckOrCall, CheckOrCall}}, {Move::CheckDown, {}}},
     You,
     Freak,
     Geek,
     1,
     2,
     false,
     HandEnding::Showdown,
     seats({You, Freak, Geek, Master}),
     {{12, seats({You, Freak, Geek, Master}), {0, 12, 0, 0, 0, 0, 0, 0}},
      {6, seats({You, Geek, Master}), {0, 0, 6, 0, 0, 0, 0, 0}},
      {2, seats({You, Master}), {1, 0, 0, 1, 0, 0, 0, 0}}},
     {},
     {{Freak, 2}, {Geek, 3}},
     {95, 12, 6, 95, 0, 0, 0, 0},
     "Freak wins the main pot, Geek the first side pot, You and Master the second side pot"},
    {"heads-up the button posts the small blind",
     {100, 0, 0, 0, 0, 100, 0, 0},
     Robot,
     {"As Ah", "", "", "", "", "Kc Kd"},
     "2c 7d 9h Js 3s",
     {},
     {{Move::Call, {}}, {Move::CheckDown, {}}},
     You,
     You,
     Pinhead,
     1,
     2,
     false,
     HandEnding::Showdown,
     seats({You, Pinhead}),
     {{4, seats({You, Pinhead}), {4, 0, 0, 0, 0, 0, 0, 0}}},
     {},
     {},
     {102, 0, 0, 0, 0, 98, 0, 0},
     "You win"},
    {"a short big blind is all-in and the calls above it make a side pot",
     {100, 100, 1, 0, 0, 0, 0, 0},
     Robot,
     {"Kc Kd", "Qc Qd", "As Ah", ""},
     "2c 7d 9h Js 3s",
     {},
     {{Move::Call, {}}, {Move::CheckDown, {}}},
     You,
     Freak,
     Geek,
     1,
     1,
     true,
     HandEnding::Showdown,
     seats({You, Freak, Geek}),
     {{3, seats({You, Freak, Geek}), {0, 0, 3, 0, 0, 0, 0, 0}},
      {2, seats({You, Freak}), {2, 0, 0, 0, 0, 0, 0, 0}}},
     {},
     {},
     {100, 98, 3, 0, 0, 0, 0, 0},
     "Geek wins the main pot, You the side pot"},
};

class StandardMatchEvents : public StandardFixture {
protected:
  void play(const EventsCase& c) {
    seat(c.cash, c.buttonBefore);
    ChosenDeal cards;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (c.hole[seat] && *c.hole[seat]) cards.hole[seat] = holeCards(c.hole[seat]);
    if (c.board) cards.board = boardCards(c.board);
    desktop.clearLog();
    deal(cards, c.beforeUser);
    for (const Turn& turn : c.turns) {
      script(turn.opponents);
      switch (turn.move) {
        case Move::Call:
          standard::userCheckOrCall(st, out);
          break;
        case Move::Raise:
          standard::userBetOrRaise(st, out);
          break;
        case Move::Fold:
          standard::userFold(st, out);
          break;
        case Move::CheckDown:
          while (standard::handRuns(st) && st.toAct == You) standard::userCheckOrCall(st, out);
          break;
      }
    }
  }

  template <typename Event>
  std::vector<Event> eventsOf() const {
    std::vector<Event> found;
    for (const MatchEvent& e : desktop.matchEvents)
      if (const auto* event = std::get_if<Event>(&e)) found.push_back(*event);
    return found;
  }
};

TEST_F(StandardMatchEvents, HandsTellTheirBlindsAllInsPotsAndEnding) {
  for (const EventsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    play(c);
    ASSERT_FALSE(standard::handRuns(st));
    MatchEventCheck check;
    check.onMatchEvent(MatchStartedEvent{RuleSet::Standard, 1000});
    for (const MatchEvent& e : desktop.matchEvents) check.onMatchEvent(e);
    EXPECT_EQ(check.violation, "");

    const auto started = eventsOf<HandStartedEvent>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].rules, RuleSet::Standard);
    EXPECT_EQ(started[0].button, c.button);
    EXPECT_EQ(started[0].smallBlindSeat, c.smallBlindSeat);
    EXPECT_EQ(started[0].bigBlindSeat, c.bigBlindSeat);
    EXPECT_EQ(started[0].smallBlindPosted, c.smallBlindPosted);
    EXPECT_EQ(started[0].bigBlindPosted, c.bigBlindPosted);
    EXPECT_EQ(started[0].bigBlindAllIn, c.bigBlindAllIn);
    EXPECT_EQ(started[0].cash, c.cash);

    std::vector<std::pair<int, std::int32_t>> allIns;
    for (const ActionEvent& a : eventsOf<ActionEvent>())
      if (a.allIn) allIns.emplace_back(a.seat, a.amount);
    std::vector<std::pair<int, std::int32_t>> expectedAllIns;
    for (const AllIn& a : c.allIns) expectedAllIns.emplace_back(a.seat, a.amount);
    EXPECT_EQ(allIns, expectedAllIns);

    const auto ended = eventsOf<HandEndedEvent>();
    ASSERT_EQ(ended.size(), 1u);
    const HandEndedEvent& e = ended[0];
    EXPECT_EQ(e.ending, c.ending);
    EXPECT_EQ(e.shown, c.shown);
    ASSERT_EQ(e.potCount, static_cast<int>(c.pots.size()));
    for (int i = 0; i < e.potCount; ++i) {
      SCOPED_TRACE("pot " + std::to_string(i));
      EXPECT_EQ(e.pots[i].amount, c.pots[i].amount);
      EXPECT_EQ(e.pots[i].eligible, c.pots[i].eligible);
      EXPECT_EQ(e.pots[i].won, c.pots[i].won);
    }
    EXPECT_EQ(e.returned, c.returned);
    EXPECT_EQ(e.cash, c.cashAfter);
    EXPECT_EQ(e.cash, st.table.cash);
    EXPECT_EQ(e.resultLine, c.resultLine);
    EXPECT_EQ(standard::standardTexts(st).table.result, c.resultLine);
  }
}

TEST_F(StandardMatchEvents, NewGameDuringAHandAbandonsItWithItsCash) {
  seat({100, 100, 100, 0, 0, 0, 0, 0}, Robot);
  deal({}, {});
  ASSERT_TRUE(standard::handRuns(st));
  const Chips during = st.table.cash;
  desktop.clearLog();
  desktop.answers = {true};
  standard::startNewMatch(st, out, "500");
  ASSERT_GE(desktop.matchEvents.size(), 3u);
  const auto* abandoned = std::get_if<HandEndedEvent>(&desktop.matchEvents[0]);
  ASSERT_NE(abandoned, nullptr);
  EXPECT_EQ(abandoned->ending, HandEnding::Abandoned);
  EXPECT_EQ(abandoned->cash, during);
  const auto* match = std::get_if<MatchStartedEvent>(&desktop.matchEvents[1]);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->initialCash, 500);
  EXPECT_TRUE(std::holds_alternative<HandStartedEvent>(desktop.matchEvents[2]));

  // Answered No, nothing ends.
  desktop.clearLog();
  desktop.answers = {false};
  standard::startNewMatch(st, out, "500");
  EXPECT_TRUE(desktop.matchEvents.empty());
}

}  // namespace
}  // namespace holdem::testing
