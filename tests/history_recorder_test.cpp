// The recorder on hands with chosen cards: each record, written out by hand, against the record
// the events make; the PokerStars-style text of one of them, line for line, and the Open Hand
// History JSON of another, character for character.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classic/classic_events.h"
#include "classic/match.h"
#include "classic/options.h"
#include "classic/user_actions.h"
#include "history/open_hand_history.h"
#include "history/pokerstars_text.h"
#include "history/record_columns.h"
#include "history/recorder.h"
#include "tests/support/game_fixture.h"

namespace holdem::testing {
namespace {

using history::HandRecord;

// Stands in for the history file: it copies each record as it arrives, so a test can play on and
// compare afterwards. Records come out in the order the hands ended.
struct ListSink : history::HandSink {
  void matchStarted(const history::MatchStart& m) override { matches.push_back(m); }
  void handFinished(const HandRecord& h) override { hands.push_back(h); }
  std::vector<history::MatchStart> matches;
  std::vector<HandRecord> hands;
};

// Stamps the records only; the desktop's own clock is set apart, in Game. Both export tests expect
// this moment, as 2026/01/02 03:04:05 in the text and 2026-01-02T03:04:05Z in the JSON.
constexpr std::int64_t kClock = 1767323045;  // 2026-01-02 03:04:05 UTC

// A started game whose start-up hand the user has folded, recorded from the start.
struct Game {
  // Leaves the table between two hands, with hand #1 already in the sink. That is why the next
  // hand in the cases is #2, and why Geek starts it with 1203 when the others still in have 1200.
  Game() {
    // Set before start-up so that each run is the same. One case expects the exact cards of a new
    // match's hand that no test stacks.
    desk.clock = 1;
    hub.add(desk);
    // The recorder has to join the hub before startUp, or it would miss the deal of the first
    // hand.
    hub.add(recorder);
    startUp(ts, play(), settings);
    userFold(ts, play());
  }
  // Deals the next hand with the cards chosen; the seats given have no cash and sit out.
  void deal(const ChosenDeal& cards, std::initializer_list<int> broke = {}) {
    // The chips are simply taken away, not paid to anyone, and this must come before the deal so
    // that the record's starting cash shows 0 for these seats.
    for (int seat : broke) ts.cash[static_cast<std::size_t>(seat)] = 0;
    // The deck must be stacked before dealNextHand, which deals from it.
    stackDeck(ts, cards);
    dealNextHand(ts, play(), settings, AiLevel::Amateur);
  }
  // The classic handlers' context: their reports are told as match events to the hub.
  ClassicContext play() { return {desk, events}; }

  // Members are built in this order and destroyed in reverse: hub has to stand before events, and
  // sink before recorder, because each is handed to the other's constructor.
  TableState ts;
  FakeDesktop desk;
  EventHub hub;
  ClassicEvents events{hub};
  RecordingSettings settings;
  ListSink sink;
  history::HandRecorder recorder{sink, [] { return kClock; }};
};

// The board plays for every seat: a royal flush that no hole card can better, so any showdown
// splits the pot among all the seats still in.
ChosenDeal royalBoard() {
  ChosenDeal d;
  d.hole[You] = holeCards("2c 3d");
  d.hole[Geek] = holeCards("As Ad");
  d.hole[Master] = holeCards("Ks Kd");
  d.board = boardCards("Ah Kh Qh Jh Th");
  return d;
}

// The user checks or calls until the hand is over.
void checkToTheEnd(Game& g) {
  while (g.ts.actions.checkOrCall) userCheckOrCall(g.ts, g.play());
}

// Geek and Master hold pairs high enough to play on; Geek's aces win.
ChosenDeal pairs() {
  // On this board the user has only ace high, Geek a pair of aces and Master a pair of kings, so
  // Geek wins any showdown he reaches.
  ChosenDeal d;
  d.hole[You] = holeCards("Ah Kd");
  d.hole[Geek] = holeCards("As Ac");
  d.hole[Master] = holeCards("Ks Kc");
  d.board = boardCards("2c 7d 9h Jc Qs");
  return d;
}

// Used for a hand that ends before the flop, so the board never decides it: Master would make two
// pair, sevens and twos, yet folds. The record still holds all five board cards.
ChosenDeal chosen() {
  ChosenDeal d;
  d.hole[You] = holeCards("Ah Kd");
  d.hole[Geek] = holeCards("As Kc");
  d.hole[Master] = holeCards("7h 2s");
  d.board = boardCards("2c 7d 9h Jc Qs");
  return d;
}

// The record in one line: its number in the match, how it ended, the actions (kind, seat, street:
// amount), the user's cards, the board, the cash at both ends, the seats shown and the result line.
std::string summary(const HandRecord& h) {
  // Seats count from 0 here, so r31:2 is Master putting in 2 by a raise on street 1, before the
  // flop. The user's two cards are the first five characters of the hole cards' text. The shown
  // seats are a bit mask: 9 is 1 + 8, You and Master; 13 is 1 + 4 + 8, with Geek as well.
  return "#" + std::to_string(h.number) + " " + std::string(history::handEndName(h.end)) + " | " +
         history::actionsText(h.actions) + " | " + history::holeCardsText(h.hole).substr(0, 5) +
         " | " + history::boardText(h.board) + " | " + history::seatNumbersText(h.startCash) +
         " -> " + history::seatNumbersText(h.endCash) + " | shown " +
         std::to_string(history::seatMask(h.shown)) + " | " + h.resultLine;
}

struct Case {
  const char* name;
  // Runs on a Game whose start-up hand is over, so it has to deal its own hand first.
  std::function<void(Game&)> play;
  std::vector<std::string> records;  // the summary of each record after the start-up hand's
};

const std::vector<Case>& cases() {
  // In the expected actions S and B are the blinds, k a check, c a call, r a bet or raise, f a
  // fold, a cash set by Enter and w a win. F, T and R mark the flop, turn and river; their seat
  // digit is always 0 and names no player.
  static const std::vector<Case> kCases{
      {"the seventh fold: Geek and Master fold to the user's big blind, the others sit out",
       [](Game& g) {
         // The user pays 2 and wins 3, the unpaid small blind being in the pot too: 1200 - 2 + 3 =
         // 1201.
         g.deal(chosen(), {Freak, Champ, Pinhead, Expert, Robot});
       },
       {"#2 uncontested | S71:0 B01:2 f21:0 f31:0 w01:3 | Ah Kd | 2c 7d 9h Jc Qs | "
        "1200 0 1203 1200 0 0 0 0 -> 1201 0 1203 1200 0 0 0 0 | shown 0 | you win    "}},
      {"New game after a hand; the new match's hand, dealt twice, leaves no record when the "
       "program ends before the user acts",
       [](Game& g) {
         // Both opponents fold at once, so this hand is over and recorded before the new match is
         // asked for.
         g.deal(chosen(), {Freak, Champ, Pinhead, Expert, Robot});
         g.desk.answers = {true};
         startNewMatch(g.ts, g.play(), "800");
         // Stands for the program's end. It has to be called here because the records are compared
         // while the Game is still alive.
         g.recorder.finish();
       },
       {"#2 uncontested | S71:0 B01:2 f21:0 f31:0 w01:3 | Ah Kd | 2c 7d 9h Jc Qs | "
        "1200 0 1203 1200 0 0 0 0 -> 1201 0 1203 1200 0 0 0 0 | shown 0 | you win    "}},
      {"a split pot: the board's royal flush plays for both seats at the showdown, and the odd "
       "chip goes to the first of them after the small blind",
       [](Game& g) {
         // The pot is 29: the user pays 10, Geek 6 and Master 12, and the unpaid small blind adds
         // 1. Split 15 and 14, it leaves the user 1200 - 10 + 15 = 1205 and Master 1200 - 12 + 14
         // = 1202.
         g.deal(royalBoard(), {Freak, Champ, Pinhead, Expert, Robot});
         checkToTheEnd(g);
       },
       {"#2 showdown | S71:0 B01:2 c21:2 c31:2 r31:2 c01:2 c21:2 c31:2 F02:0 k02:0 r22:2 c32:2 "
        "T03:0 c03:2 r33:4 R04:0 c04:4 f24:0 w04:15 w34:14 | 2c 3d | Ah Kh Qh Jh Th | "
        "1200 0 1203 1200 0 0 0 0 -> 1205 0 1197 1202 0 0 0 0 | shown 9 | You , Master win"}},
      {"Enter during a hand: every seat's cash is set, and the hand goes on to its end",
       [](Game& g) {
         g.deal(pairs(), {Freak, Champ, Pinhead, Expert, Robot});
         userCheckOrCall(g.ts, g.play());
         // The call before this ended the first round, so the eight a entries follow the flop
         // mark. Cash is replaced but the 15 already in the pot stays: Geek goes from 1000, less 2
         // and 4, plus the 29 won, to 1023.
         applyInitialCash(g.ts, g.play(), g.settings, "1000");
         checkToTheEnd(g);
       },
       {"#2 showdown | S71:0 B01:2 c21:2 c31:2 r31:2 c01:2 c21:2 c31:2 F02:0 a02:1000 a12:1000 "
        "a22:1000 a32:1000 a42:1000 a52:1000 a62:1000 a72:1000 k02:0 r22:2 c32:2 T03:0 c03:2 "
        "k33:0 R04:0 k04:0 r24:4 c34:4 w24:29 | Ah Kd | 2c 7d 9h Jc Qs | "
        "1200 0 1203 1200 0 0 0 0 -> 998 1000 1023 994 1000 1000 1000 1000 | shown 13 | "
        "Geek wins"}},
      {"New game in the middle of a hand: the hand is abandoned, the new match's hand is played",
       [](Game& g) {
         g.deal(pairs(), {Freak, Champ, Pinhead, Expert, Robot});
         // Once the user has acted, a hand cut short is recorded as abandoned. Its end cash lacks
         // the stakes and nobody is paid: the user has 1200 - 2 - 4 = 1194.
         userRaise(g.ts, g.play());
         g.desk.answers = {true};
         startNewMatch(g.ts, g.play(), "800");
         // This fold counts as the user's action, so the new match's hand is recorded, unlike the
         // one dealt and left in the case above. Numbering starts again at #1.
         userFold(g.ts, g.play());
       },
       {"#2 abandoned | S71:0 B01:2 c21:2 c31:2 r31:2 r01:4 c21:4 c31:4 F02:0 r22:2 c32:2 | "
        "Ah Kd | 2c 7d 9h Jc Qs | 1200 0 1203 1200 0 0 0 0 -> 1194 0 1195 1190 0 0 0 0 | "
        "shown 0 | ",
        "#1 showdown | S61:1 B71:2 f01:0 w51:3 | 4s 2s | Ah Qh 3s 4d 6s | "
        "800 800 800 800 800 800 800 800 -> 800 800 800 800 800 803 799 798 | shown 254 | "
        "Pinhead wins"}},
      {"New game answered No in the middle of a hand: the hand goes on and is recorded whole",
       [](Game& g) {
         g.deal(pairs(), {Freak, Champ, Pinhead, Expert, Robot});
         userRaise(g.ts, g.play());
         // With No as the answer, startNewMatch must leave no trace in the record: the cash still
         // starts at 1200 and 1203, not 800, and Geek ends with 1203 - 12 + 39 = 1230.
         g.desk.answers = {false};
         startNewMatch(g.ts, g.play(), "800");
         checkToTheEnd(g);
       },
       {"#2 showdown | S71:0 B01:2 c21:2 c31:2 r31:2 r01:4 c21:4 c31:4 F02:0 r22:2 c32:2 c02:2 "
        "k32:0 T03:0 k03:0 k23:0 r33:4 R04:0 c04:4 c24:4 w24:39 | Ah Kd | 2c 7d 9h Jc Qs | "
        "1200 0 1203 1200 0 0 0 0 -> 1188 0 1230 1186 0 0 0 0 | shown 13 | Geek wins"}},
  };
  return kCases;
}

// The parameter is an index into cases().
class RecorderCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RecorderCases, RecordsAreTheHandsAsPlayed) {
  const Case& c = cases()[GetParam()];
  Game g;
  // Skips what the sink holds from the start-up hand, so only the case's own records are compared.
  const std::size_t before = g.sink.hands.size();
  c.play(g);
  std::vector<std::string> got;
  for (std::size_t i = before; i < g.sink.hands.size(); ++i)
    got.push_back(summary(g.sink.hands[i]));
  // Whole lists are compared, so a record too many or too few fails as well as a wrong one. The
  // tests are known by index only; the name tells which case it was.
  EXPECT_EQ(got, c.records) << c.name;
}

// The range is taken from the table, so a row added to cases() is run without a change here.
INSTANTIATE_TEST_SUITE_P(Hands, RecorderCases, ::testing::Range<std::size_t>(0, cases().size()));

TEST(PokerStarsText, TheSeventhFoldReadsLineForLine) {
  Game g;
  g.deal(chosen(), {Freak, Champ, Pinhead, Expert, Robot});
  // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
  ASSERT_FALSE(g.sink.hands.empty());
  HandRecord h = g.sink.hands.back();
  // ListSink gives out no ids, so the copy gets one by hand; it appears as the hand number in the
  // first line. Seats in the text count from 1: the button, seat 6 in the record, is Seat #7.
  h.id = 42;
  // Robot's small blind is not paid: the pot still holds it, and the summary says so.
  EXPECT_EQ(history::pokerStarsText(h),
            R"(PokerStars Hand #42:  Hold'em Limit ($2/$4 USD) - 2026/01/02 03:04:05 UTC
Table 'holdem' 8-max Seat #7 is the button
Seat 1: You ($1200 in chips)
Seat 2: Freak ($0 in chips) is sitting out
Seat 3: Geek ($1203 in chips)
Seat 4: Master ($1200 in chips)
Seat 5: Champ ($0 in chips) is sitting out
Seat 6: Pinhead ($0 in chips) is sitting out
Seat 7: Expert ($0 in chips) is sitting out
Seat 8: Robot ($0 in chips) is sitting out
Robot: posts small blind $0
You: posts big blind $2
*** HOLE CARDS ***
Dealt to You [Ah Kd]
Geek: folds
Master: folds
You collected $3 from pot
You: doesn't show hand
*** SUMMARY ***
Total pot $3 | Rake $0
The game's rules put $1 into the pot for blinds that were not paid
Seat 1: You (big blind) collected ($3)
Seat 3: Geek folded before Flop (didn't bet)
Seat 4: Master folded before Flop (didn't bet)
)");
}

// Covers how actions are named and grouped: the first r of the flop, r22:2, becomes a Bet, while
// r33:4, after the user's call on the turn, is a Raise. Action numbers run on from one street to
// the next, and the showdown is a round of its own.
TEST(OpenHandHistory, TheSplitPotReadsCharacterForCharacter) {
  Game g;
  g.deal(royalBoard(), {Freak, Champ, Pinhead, Expert, Robot});
  checkToTheEnd(g);
  ASSERT_FALSE(g.sink.hands.empty());
  HandRecord h = g.sink.hands.back();
  // Appears as game_number, a string in the JSON. The amounts below add up to 28, which with the
  // blind of 1 makes the pot of 29.
  h.id = 7;
  // Robot's unpaid small blind is in the pot's 29 but in no action's amount.
  EXPECT_EQ(history::openHandHistoryJson(h),
            R"({"ohh":{"spec_version":"1.4.7","site_name":"holdem","network_name":"holdem",)"
            R"("internal_version":"1","tournament":false,"game_number":"7",)"
            R"("start_date_utc":"2026-01-02T03:04:05Z","table_name":"holdem","game_type":"Holdem",)"
            R"("bet_limit":{"bet_type":"FL"},"table_size":8,"currency":"USD","dealer_seat":7,)"
            R"("small_blind_amount":1,"big_blind_amount":2,"ante_amount":0,"hero_player_id":1,)"
            R"("flags":[],"players":[)"
            R"({"id":1,"seat":1,"name":"You","display":"You","starting_stack":1200},)"
            R"({"id":2,"seat":2,"name":"Freak","display":"Freak","starting_stack":0},)"
            R"({"id":3,"seat":3,"name":"Geek","display":"Geek","starting_stack":1203},)"
            R"({"id":4,"seat":4,"name":"Master","display":"Master","starting_stack":1200},)"
            R"({"id":5,"seat":5,"name":"Champ","display":"Champ","starting_stack":0},)"
            R"({"id":6,"seat":6,"name":"Pinhead","display":"Pinhead","starting_stack":0},)"
            R"({"id":7,"seat":7,"name":"Expert","display":"Expert","starting_stack":0},)"
            R"({"id":8,"seat":8,"name":"Robot","display":"Robot","starting_stack":0}],"rounds":[)"
            R"({"id":0,"street":"Preflop","cards":[],"actions":[)"
            R"({"action_number":1,"player_id":8,"action":"Post SB","amount":0,"is_allin":false},)"
            R"({"action_number":2,"player_id":1,"action":"Post BB","amount":2,"is_allin":false},)"
            R"({"action_number":3,"player_id":1,"action":"Dealt Cards","cards":["2c","3d"]},)"
            R"({"action_number":4,"player_id":3,"action":"Call","amount":2,"is_allin":false},)"
            R"({"action_number":5,"player_id":4,"action":"Call","amount":2,"is_allin":false},)"
            R"({"action_number":6,"player_id":4,"action":"Raise","amount":2,"is_allin":false},)"
            R"({"action_number":7,"player_id":1,"action":"Call","amount":2,"is_allin":false},)"
            R"({"action_number":8,"player_id":3,"action":"Call","amount":2,"is_allin":false},)"
            R"({"action_number":9,"player_id":4,"action":"Call","amount":2,"is_allin":false}]},)"
            R"({"id":1,"street":"Flop","cards":["Ah","Kh","Qh"],"actions":[)"
            R"({"action_number":10,"player_id":1,"action":"Check"},)"
            R"({"action_number":11,"player_id":3,"action":"Bet","amount":2,"is_allin":false},)"
            R"({"action_number":12,"player_id":4,"action":"Call","amount":2,"is_allin":false}]},)"
            R"({"id":2,"street":"Turn","cards":["Jh"],"actions":[)"
            R"({"action_number":13,"player_id":1,"action":"Call","amount":2,"is_allin":false},)"
            R"({"action_number":14,"player_id":4,"action":"Raise","amount":4,"is_allin":false}]},)"
            R"({"id":3,"street":"River","cards":["Th"],"actions":[)"
            R"({"action_number":15,"player_id":1,"action":"Call","amount":4,"is_allin":false},)"
            R"({"action_number":16,"player_id":3,"action":"Fold"}]},)"
            R"({"id":4,"street":"Showdown","cards":[],"actions":[)"
            R"({"action_number":17,"player_id":1,"action":"Shows Cards","cards":["2c","3d"]},)"
            R"({"action_number":18,"player_id":4,"action":"Shows Cards","cards":["Ks","Kd"]}]}],)"
            R"("pots":[{"number":0,"amount":29,"rake":0,"jackpot":0,"player_wins":[)"
            R"({"player_id":1,"win_amount":15,"contributed_rake":0},)"
            R"({"player_id":4,"win_amount":14,"contributed_rake":0}]}]}})");
}

}  // namespace
}  // namespace holdem::testing
