// The recorder on hands with chosen cards: each record, written out by hand, against the record
// the events make; and the PokerStars-style text of one of them, line for line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/match.h"
#include "flow/options.h"
#include "flow/user_actions.h"
#include "history/pokerstars_text.h"
#include "history/record_columns.h"
#include "history/recorder.h"
#include "support/game_fixture.h"

namespace holdem::testing {
namespace {

using history::HandRecord;

struct ListSink : history::HandSink {
  void matchStarted(const history::MatchStart& m) override { matches.push_back(m); }
  void handFinished(const HandRecord& h) override { hands.push_back(h); }
  std::vector<history::MatchStart> matches;
  std::vector<HandRecord> hands;
};

// The fake desktop that also passes the events on to the recorder.
struct ListeningDesktop : FakeDesktop {
  void report(const GameEvent& e, const TableState& ts) override {
    FakeDesktop::report(e, ts);
    if (listener) listener->onGameEvent(e, ts);
  }
  GameListener* listener = nullptr;
};

constexpr std::int64_t kClock = 1767323045;  // 2026-01-02 03:04:05 UTC

// A started game whose start-up hand the user has folded, recorded from the start.
struct Game {
  Game() {
    desk.clock = 1;
    desk.listener = &recorder;
    startUp(ts, desk, settings);
    userFold(ts, desk);
  }
  // Deals the next hand with the cards chosen; the seats given have no cash and sit out.
  void deal(const ChosenDeal& cards, std::initializer_list<int> broke = {}) {
    for (int seat : broke) ts.cash[static_cast<std::size_t>(seat)] = 0;
    stackDeck(ts, cards);
    dealNextHand(ts, desk, settings, AiLevel::Amateur);
    recorder.observe(ts);
  }
  TableState ts;
  ListeningDesktop desk;
  RecordingSettings settings;
  ListSink sink;
  history::HandRecorder recorder{sink, [] { return kClock; }};
};

ChosenDeal chosen() {
  ChosenDeal d;
  d.hole[You] = holeCards("Ah Kd");
  d.hole[Geek] = holeCards("As Kc");
  d.hole[Master] = holeCards("7h 2s");
  d.board = boardCards("2c 7d 9h Jc Qs");
  return d;
}

// The record in one line: how it ended, the actions (kind, seat, street: amount), the user's
// cards, the board, the cash at both ends, the seats shown and the result line.
std::string summary(const HandRecord& h) {
  return std::string(history::handEndName(h.end)) + " | " + history::actionsText(h.actions) +
         " | " + history::holeCardsText(h.hole).substr(0, 5) + " | " + history::boardText(h.board) +
         " | " + history::seatNumbersText(h.startCash) + " -> " +
         history::seatNumbersText(h.endCash) + " | shown " +
         std::to_string(history::seatMask(h.shown)) + " | " + h.resultLine;
}

struct Case {
  const char* name;
  std::function<void(Game&)> play;
  std::vector<std::string> records;  // the summary of each record after the start-up hand's
};

const std::vector<Case>& cases() {
  static const std::vector<Case> kCases{
      {"the seventh fold: Geek and Master fold to the user's big blind, the others sit out",
       [](Game& g) {
         g.deal(chosen(), {Freak, Champ, Pinhead, Expert, Robot});
       },
       {"uncontested | S71:0 B01:2 f21:0 f31:0 w01:3 | Ah Kd | 2c 7d 9h Jc Qs | "
        "1200 0 1203 1200 0 0 0 0 -> 1201 0 1203 1200 0 0 0 0 | shown 0 | you win    "}},
      {"New game after a hand; the new match's hand, dealt twice, is abandoned when the program "
       "ends",
       [](Game& g) {
         g.deal(chosen(), {Freak, Champ, Pinhead, Expert, Robot});
         g.desk.answers = {true};
         startNewMatch(g.ts, g.desk, "800");
         g.recorder.observe(g.ts);
         g.recorder.finish();
       },
       {"uncontested | S71:0 B01:2 f21:0 f31:0 w01:3 | Ah Kd | 2c 7d 9h Jc Qs | "
        "1200 0 1203 1200 0 0 0 0 -> 1201 0 1203 1200 0 0 0 0 | shown 0 | you win    ",
        "abandoned | S61:1 B71:2 | 5s 3s | Ah Qh 4s 3d 7s | "
        "800 800 800 800 800 800 800 800 -> 800 800 800 800 800 800 799 798 | shown 0 | "}},
  };
  return kCases;
}

class RecorderCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RecorderCases, RecordsAreTheHandsAsPlayed) {
  const Case& c = cases()[GetParam()];
  Game g;
  const std::size_t before = g.sink.hands.size();
  c.play(g);
  std::vector<std::string> got;
  for (std::size_t i = before; i < g.sink.hands.size(); ++i)
    got.push_back(summary(g.sink.hands[i]));
  EXPECT_EQ(got, c.records) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Hands, RecorderCases, ::testing::Range<std::size_t>(0, 2));

TEST(PokerStarsText, TheSeventhFoldReadsLineForLine) {
  Game g;
  g.deal(chosen(), {Freak, Champ, Pinhead, Expert, Robot});
  ASSERT_FALSE(g.sink.hands.empty());
  HandRecord h = g.sink.hands.back();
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

}  // namespace
}  // namespace holdem::testing
