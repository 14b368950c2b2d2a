// The listeners on match events written by hand: each hand is recorded as the events say (the
// button, the blinds as posted, all-in per action, the ending, each pot with its winners), comes
// back from the history file as it went in, and both exports, read back by the tests' own
// readers, tell the same hand; the log's sentences and the replayer name the pots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "history/card_text.h"
#include "history/event_words.h"
#include "history/hand_replay.h"
#include "history/history_store.h"
#include "history/open_hand_history.h"
#include "history/pokerstars_text.h"
#include "history/recorder.h"
#include "tests/support/match_events.h"
#include "tests/support/ohh_reader.h"
#include "tests/support/pokerstars_reader.h"

namespace holdem::testing {
namespace {

using history::HandRecord;
using K = ActionKind;
using Events = std::vector<MatchEvent>;

// The hand's events with its end appended.
Events ended(Events hand, HandEnding ending, std::vector<PotResult> pots,
             std::initializer_list<int> shown = {},
             std::initializer_list<std::pair<int, std::int32_t>> returned = {}) {
  // handEnded receives the events so far and is evaluated before the append, so it never sees its
  // own end event among them.
  hand.push_back(handEnded(hand, ending, std::move(pots), shown, returned));
  return hand;
}

// Four seats of 4, 8, 20 and 20: the user and Freak all-in at two levels, a side pot split.
Events sidePotsThreeLevelsAndASplit() {
  // Amounts are the chips an action adds, not the level it reaches: Freak's raise of 4 on top of
  // the blind of 2 makes 6. In all the user puts in 4, Freak 8, Geek and Master 12 each, which
  // gives pots of 4 x 4 = 16, 3 x 4 = 12 and 2 x 4 = 8. The winners are scripted rather than
  // ranked from the cards, so the listeners must report the split as told.
  return ended(
      {handStarted(RuleSet::Standard, cashOf({{You, 4}, {Freak, 8}, {Geek, 20}, {Master, 20}}),
                   {Master, You, Freak}),
       act(Geek, K::Raise, 4), act(Master, K::Call, 4), act(You, K::Call, 3, true),
       act(Freak, K::Raise, 4), act(Geek, K::Call, 2), act(Master, K::Call, 2), street(Stage::Flop),
       act(Freak, K::Raise, 2, true), act(Geek, K::Call, 2), act(Master, K::Call, 2),
       street(Stage::Turn), act(Geek, K::Raise, 4), act(Master, K::Call, 4), street(Stage::River),
       act(Geek, K::Check), act(Master, K::Check)},
      HandEnding::Showdown,
      {pot(16, {You, Freak, Geek, Master}, {{You, 16}}),
       pot(12, {Freak, Geek, Master}, {{Freak, 12}}),
       pot(8, {Geek, Master}, {{Geek, 4}, {Master, 4}})},
      {You, Freak, Geek, Master});
}

// Two seats: the user holds the button and posts the small blind, then folds to a flop bet.
Events headsUpButtonOnTheSmallBlind() {
  // The braces name the button, the small blind and the big blind, so You stands there twice. Both
  // seats have 2 in when the flop comes, hence the pot of 4; Geek's unanswered bet of 2 is handed
  // back and is not part of it.
  return ended({handStarted(RuleSet::Standard, cashOf({{You, 50}, {Geek, 50}}), {You, You, Geek}),
                act(You, K::Call, 1), act(Geek, K::Check), street(Stage::Flop),
                act(Geek, K::Raise, 2), act(You, K::Fold)},
               HandEnding::Uncontested, {pot(4, {Geek}, {{Geek, 4}})}, {}, {{Geek, 2}});
}

// Robot's big blind is all-in for 1 of 2; the user's call is half uncalled.
Events shortBigBlind() {
  // After the three seats come the small and big blind as posted and whether each was all-in. The
  // call is still for the full blind of 2, but Robot can match only 1: the pot is 1 + 1 + 1 = 3,
  // Expert's folded blind included, and 1 goes back to the user. The streets follow without
  // actions because nobody is left to bet against.
  return ended({handStarted(RuleSet::Standard, cashOf({{You, 100}, {Expert, 50}, {Robot, 1}}),
                            {You, Expert, Robot, 1, 1, false, true}),
                act(You, K::Call, 2), act(Expert, K::Fold), street(Stage::Flop),
                street(Stage::Turn), street(Stage::River)},
               HandEnding::Showdown, {pot(3, {You, Robot}, {{Robot, 3}})}, {You, Robot},
               {{You, 1}});
}

// The user calls the flop bet with the last 1 of 3: a main pot and Geek's side pot.
Events userAllInShort() {
  // The user puts in 3, Freak and Geek 4 each. The main pot takes 3 from each of the three, 9 in
  // all, and the 1 left from each opponent makes the side pot of 2.
  return ended(
      {handStarted(RuleSet::Standard, cashOf({{You, 3}, {Freak, 50}, {Geek, 50}}),
                   {You, Freak, Geek}),
       act(You, K::Call, 2), act(Freak, K::Call, 1), act(Geek, K::Check), street(Stage::Flop),
       act(Freak, K::Raise, 2), act(Geek, K::Call, 2), act(You, K::Call, 1, true),
       street(Stage::Turn), act(Freak, K::Check), act(Geek, K::Check), street(Stage::River),
       act(Freak, K::Check), act(Geek, K::Check)},
      HandEnding::Showdown,
      {pot(9, {You, Freak, Geek}, {{You, 9}}), pot(2, {Freak, Geek}, {{Geek, 2}})},
      {You, Freak, Geek});
}

// The user's raise to 4 takes exactly the user's 4.
Events userAllInExact() {
  // Both opponents match the 4 exactly, so 3 x 4 = 12 is a single pot. Being all-in alone must not
  // create a side pot, and the text must say "from pot" rather than "from main pot".
  return ended({handStarted(RuleSet::Standard, cashOf({{You, 4}, {Freak, 50}, {Geek, 50}}),
                            {You, Freak, Geek}),
                act(You, K::Raise, 4, true), act(Freak, K::Call, 3), act(Geek, K::Call, 2),
                street(Stage::Flop), act(Freak, K::Check), act(Geek, K::Check), street(Stage::Turn),
                act(Freak, K::Check), act(Geek, K::Check), street(Stage::River),
                act(Freak, K::Check), act(Geek, K::Check)},
               HandEnding::Showdown, {pot(12, {You, Freak, Geek}, {{You, 12}})},
               {You, Freak, Geek});
}

// Stops with Geek's flop bet unanswered, so that the two hands below can each add their own
// ending. Three seats have put in 2 each by then, which makes 6 before the bet.
Events foldedUserStart() {
  return {handStarted(RuleSet::Standard, cashOf({{You, 50}, {Freak, 50}, {Geek, 50}, {Master, 50}}),
                      {You, Freak, Geek}),
          act(Master, K::Call, 2),
          act(You, K::Fold),
          act(Freak, K::Call, 1),
          act(Geek, K::Check),
          street(Stage::Flop),
          act(Freak, K::Check),
          act(Geek, K::Raise, 2)};
}

// After the user's fold, Geek's flop bet takes the pot uncontested.
Events opponentWinsUncontestedAfterTheUsersFold() {
  Events hand = foldedUserStart();
  hand.insert(hand.end(), {act(Master, K::Fold), act(Freak, K::Fold)});
  // The pot stays at 6: nobody called the bet of 2, so it returns to Geek, and no seat is listed
  // as showing its cards.
  return ended(hand, HandEnding::Uncontested, {pot(6, {Geek}, {{Geek, 6}})}, {}, {{Geek, 2}});
}

// After the user's fold, Geek and Master show down.
Events twoOpponentsShowDownAfterTheUsersFold() {
  Events hand = foldedUserStart();
  // Master's call makes Geek's bet count, so the pot grows from 6 to 6 + 2 + 2 = 10 and nothing is
  // handed back.
  hand.insert(hand.end(), {act(Master, K::Call, 2), act(Freak, K::Fold), street(Stage::Turn),
                           act(Geek, K::Check), act(Master, K::Check), street(Stage::River),
                           act(Geek, K::Check), act(Master, K::Check)});
  return ended(hand, HandEnding::Showdown, {pot(10, {Geek, Master}, {{Master, 10}})},
               {Geek, Master});
}

// The classic pot holds both blinds whoever pays them: Expert has no cash to post.
Events classicUnpaidSmallBlind() {
  // The trailing 0 and 2 are the blinds as posted. Only 2 chips were paid in, yet the pot is 3, so
  // the exports have to account for one chip that came from no seat.
  return ended({handStarted(RuleSet::Classic, cashOf({{You, 100}, {Robot, 100}}),
                            {Pinhead, Expert, Robot, 0, 2}),
                act(You, K::Fold)},
               HandEnding::Uncontested, {pot(3, {Robot}, {{Robot, 3}})});
}

struct Case {
  const char* name;
  // A function rather than a list, so the events are built anew by each test that asks for them.
  std::function<Events()> events;
  std::vector<std::string> lines;    // lines the PokerStars-style text has
  std::vector<std::string> without;  // lines it has not
};

// The list is built on first use, so it is ready whenever the parameters are generated, whatever
// the order in which static objects are initialised.
const std::vector<Case>& cases() {
  static const std::vector<Case> kCases{
      {"side pots at three levels, the last one split",
       sidePotsThreeLevelsAndASplit,
       {"You: calls $3 and is all-in", "Freak: bets $2 and is all-in",
        "Master collected $4 from side pot-2", "Geek collected $4 from side pot-2",
        "Freak collected $12 from side pot-1", "You collected $16 from main pot",
        "Total pot $36 Main pot $16. Side pot-1 $12. Side pot-2 $8. | Rake $0",
        "Seat 4: Master (button) showed [Jd Jc] and won ($4) with One pair Fives"},
       {}},
      {"heads-up: the button posts the small blind",
       headsUpButtonOnTheSmallBlind,
       {"Table 'holdem' 8-max Seat #1 is the button", "Uncalled bet ($2) returned to Geek",
        "Geek collected $4 from pot", "Geek: doesn't show hand", "Total pot $4 | Rake $0",
        "Seat 1: You (button) (small blind) folded on the Flop",
        "Seat 3: Geek (big blind) collected ($4)"},
       {"*** SHOW DOWN ***"}},
      {"a short big blind",
       shortBigBlind,
       {"Robot: posts big blind $1 and is all-in", "Uncalled bet ($1) returned to You",
        "Robot collected $3 from pot", "Total pot $3 | Rake $0"},
       {"The game's rules put $1 into the pot for blinds that were not paid"}},
      {"the user all-in, short",
       userAllInShort,
       {"You: calls $1 and is all-in", "You collected $9 from main pot",
        "Geek collected $2 from side pot-1"},
       {}},
      {"the user all-in, exact",
       userAllInExact,
       {"You: raises $2 to $4 and is all-in", "You collected $12 from pot"},
       {"Freak: calls $3 and is all-in"}},
      {"after the user's fold an opponent wins uncontested",
       opponentWinsUncontestedAfterTheUsersFold,
       {"Geek: doesn't show hand", "Uncalled bet ($2) returned to Geek",
        "Seat 3: Geek (big blind) collected ($6)"},
       {"*** SHOW DOWN ***", "*** TURN *** [2h 7s Ks] [3d]"}},
      {"after the user's fold two opponents show down",
       twoOpponentsShowDownAfterTheUsersFold,
       {"*** SHOW DOWN ***", "Geek: shows [Qs Qh] (One pair Fours)",
        "Master: shows [Jd Jc] (One pair Fives)", "Master collected $10 from pot",
        "Seat 3: Geek (big blind) showed [Qs Qh] and lost with One pair Fours"},
       {"Geek: doesn't show hand", "Master: doesn't show hand"}},
      {"classic: the unpaid small blind is in the pot",
       classicUnpaidSmallBlind,
       {"Expert: posts small blind $0",
        "The game's rules put $1 into the pot for blinds that were not paid",
        "Total pot $3 | Rake $0", "Robot collected $3 from pot"},
       {}},
  };
  return kCases;
}

// Collects finished hands in memory in place of a history file. The start of a hand is left to the
// base class, since only the finished record is examined.
struct ListSink : history::HandSink {
  void matchStarted(const history::MatchStart&) override {}
  void handFinished(const HandRecord& h) override { hands.push_back(h); }
  std::vector<HandRecord> hands;
};

// Runs one hand's events through a new recorder. The clock is a constant, so the record does not
// depend on when the test runs.
HandRecord recorded(const Events& events) {
  ListSink sink;
  history::HandRecorder recorder(sink, [] { return std::int64_t{1767323045}; });
  for (const MatchEvent& e : events) recorder.onMatchEvent(e);
  // EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a value. The
  // test therefore goes on after a failure, and the line below must not call front() on an empty
  // list.
  EXPECT_EQ(sink.hands.size(), 1u);
  return sink.hands.empty() ? HandRecord{} : sink.hands.front();
}

// Blank lines inside the text are kept as empty strings, but a final newline adds none: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    // On a last line without a newline, end is npos and the count becomes huge; substr cuts it to
    // what is left of the text.
    out.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return out;
}

// What the exported hand must tell, taken from the events, not from the record.
struct Told {
  // Stays kNoSeat if the events hold no start of a hand.
  int button = kNoSeat;
  std::vector<ReadAction> actions;
  std::vector<ReadPot> pots;
  std::array<std::int64_t, kReadSeats> returned{};
  std::array<std::string, kReadSeats> shown{};
  bool showdown = false;
  std::array<std::int64_t, kReadSeats> endCash{};
};

// Walks the events once and builds the values the readers should find, without going through the
// recorder, so an error in the recorder cannot hide in the expectation too.
Told toldBy(const Events& events) {
  Told t;
  // Indexed by the value of ActionKind, so the words must stand in the enum's order.
  constexpr const char* kVerbs[] = {"check", "call", "raise", "fold"};
  std::array<std::int64_t, kSeatCount> onStreet{};
  bool betMade = false;
  HoleCards hole[kSeatCount]{};
  for (const MatchEvent& event : events) {
    if (const auto* s = std::get_if<HandStartedEvent>(&event)) {
      t.button = s->button;
      // The blinds become the first two actions, small before big, even when nothing was posted:
      // the classic case expects a post of 0 by Expert.
      t.actions.push_back({s->smallBlindSeat, "post", s->smallBlindPosted, s->smallBlindAllIn});
      t.actions.push_back({s->bigBlindSeat, "post", s->bigBlindPosted, s->bigBlindAllIn});
      // Kept for the end event, which says who showed but is not asked for the cards here.
      for (int seat = 0; seat < kSeatCount; ++seat) hole[seat] = s->hole[seat];
      betMade = true;  // the big blind opens the pre-flop betting
    } else if (const auto* a = std::get_if<ActionEvent>(&event)) {
      std::string verb = kVerbs[static_cast<int>(a->kind)];
      // The first raise of a street that has no bet yet is told as a bet. In the three-level hand
      // Geek's raise before the flop stays "raise", because the blind counts as a bet, while
      // Freak's 2 on the flop becomes "bet".
      if (a->kind == ActionKind::Raise && !betMade) verb = "bet";
      if (a->kind == ActionKind::Raise) betMade = true;
      onStreet[a->seat] += a->amount;
      t.actions.push_back({a->seat, verb, a->amount, a->allIn});
    } else if (std::holds_alternative<StreetEvent>(event)) {
      // A new street starts without a bet, so its first raise is a bet again.
      betMade = false;
    } else if (const auto* e = std::get_if<HandEndedEvent>(&event)) {
      t.showdown = e->ending == HandEnding::Showdown;
      // Only the first potCount entries are read; the pots are held in order, main pot first.
      for (int i = 0; i < e->potCount; ++i) {
        ReadPot& p = t.pots.emplace_back();
        p.amount = e->pots[i].amount;
        for (int seat = 0; seat < kSeatCount; ++seat) p.won[seat] = e->pots[i].won[seat];
      }
      for (int seat = 0; seat < kSeatCount; ++seat) {
        t.returned[seat] = e->returned[seat];
        t.endCash[seat] = e->cash[seat];
        if (e->shown[seat]) t.shown[seat] = history::cardsText(hole[seat], kHoleCardCount);
      }
    }
  }
  return t;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HistoryFromEvents : public ::testing::TestWithParam<Case> {};

TEST_P(HistoryFromEvents, BothExportsTellTheHandAsTheEventsSay) {
  const Events events = GetParam().events();
  HandRecord h = recorded(events);
  // No history file has numbered this record, so it gets an id here before it is exported.
  h.id = 7;
  const Told told = toldBy(events);

  const std::string text = history::pokerStarsText(h);
  const auto lines = linesOf(text);
  // Whole lines are compared, so "You collected $12 from pot" does not match a line that goes on
  // or says "main pot".
  for (const std::string& line : GetParam().lines)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  for (const std::string& line : GetParam().without)
    EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;

  const auto readText = readPokerStarsHands(text);
  const auto readJson = readOpenHandHistoryHands(history::openHandHistoryJson(h));
  // Fatal on purpose: the loop below takes element 0 of both lists.
  ASSERT_EQ(readText.size(), 1u);
  ASSERT_EQ(readJson.size(), 1u);
  // Both formats must agree with the events on these fields. The bets handed back and the end cash
  // are checked after the loop, for the text alone.
  for (const ReadHand& read : {readText[0], readJson[0]}) {
    for (const std::string& fault : read.faults) ADD_FAILURE() << fault << "\n" << text;
    EXPECT_EQ(read.button, told.button);
    EXPECT_EQ(read.actions, told.actions);
    EXPECT_EQ(read.pots, told.pots);
    EXPECT_EQ(read.shown, told.shown);
    EXPECT_EQ(read.showdown, told.showdown);
  }
  // The text also hands back the uncalled bets, so its cash comes out as the table's.
  EXPECT_EQ(readText[0].returned, told.returned);
  EXPECT_EQ(readText[0].endCash, told.endCash);
}

TEST_P(HistoryFromEvents, TheFileGivesBackTheRecordAsMade) {
  const HandRecord made = recorded(GetParam().events());
  const auto dir =
      std::filesystem::temp_directory_path() / ("holdem-events-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "history.sqlite3").string();
  std::filesystem::remove(path);
  std::optional<HandRecord> back;
  {
    history::HistoryStore store(path, nullptr);
    store.matchStarted({1, 50, "standard"});
    store.handStarted(made);
    store.handFinished(made);
    // Copies the record out, so that it outlives the store, which is closed at the end of this
    // block before its directory is removed.
    store.forEachFinishedHand([&](const HandRecord& h) { back = h; });
  }
  std::filesystem::remove_all(dir);
  // Checked after the directory is gone, so a failure here leaves no files behind.
  ASSERT_TRUE(back);
  HandRecord expected = made;
  // The file gives its own row and match ids; taking them over lets the comparison cover the
  // remaining fields exactly.
  expected.id = back->id;
  expected.matchId = back->matchId;
  EXPECT_EQ(*back, expected);
}

// The replayer ends on the cash the hand left, every chip of the pot paid out.
TEST_P(HistoryFromEvents, TheReplayEndsOnTheCashTheHandLeft) {
  const HandRecord h = recorded(GetParam().events());
  const auto steps = history::replaySteps(h, 0, 0);
  ASSERT_FALSE(steps.empty());
  // In the classic case this means 100 for the user and 98 + 3 = 101 for Robot: the replay has to
  // pay out the unposted chip as well.
  EXPECT_EQ(steps.back().table.cash, h.endCash);
  EXPECT_EQ(steps.back().table.pot, 0);
}

// Test names may hold only letters and digits, which the cases' descriptions do not keep to, so
// the index is used. Inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Hands, HistoryFromEvents, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The log tells the side pots by name, and each winner's hand.
TEST(LogWords, SidePotsNamedAtTheShowdown) {
  history::LogWords words;
  std::vector<std::string> lines;
  for (const MatchEvent& e : sidePotsThreeLevelsAndASplit())
    for (const history::LogLine& l : words.linesOf(e)) lines.push_back(l.text);
  // The showdown ends in four winner lines: one for the main pot, one for side pot 1 and two for
  // the split side pot 2.
  const std::vector<std::string> end(lines.end() - 4, lines.end());
  EXPECT_EQ(end, (std::vector<std::string>{
                     "You win 16 from the main pot with One pair Twos",
                     "Freak wins 12 from side pot 1 with One pair Threes",
                     "Geek wins 4 from side pot 2 with One pair Fours",
                     "Master wins 4 from side pot 2 with One pair Fives",
                 }));
  // Index 0 is the heading, 1 and 2 are the blinds, 3 and 4 the calls and raises of Geek and
  // Master, so the user's all-in call is at 5.
  EXPECT_EQ(lines[1], "You post the small blind 1");
  EXPECT_EQ(lines[5], "You call 3 and are all-in");
}

TEST(LogWords, OneSidePotAndABetHandedBack) {
  history::LogWords words;
  std::vector<std::string> lines;
  // Only the end events are passed on, so the winners' hands must be worded from the end event
  // itself. A single side pot has no number, and an uncontested win names neither pot nor hand.
  for (const Events& hand : {userAllInShort(), headsUpButtonOnTheSmallBlind()})
    for (const MatchEvent& e : hand)
      if (std::holds_alternative<HandEndedEvent>(e))
        for (const history::LogLine& l : words.linesOf(e)) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"You win 9 from the main pot with One pair Twos",
                                             "Geek wins 2 from the side pot with One pair Fours",
                                             "Geek wins 4", "Geek gets back 2"}));
}

// A bet nobody called comes back where the betting ended: before the streets the board runs out
// on, and after the fold that left it uncalled.
TEST(PokerStarsText, AnUncalledBetComesBackWhereTheBettingEnded) {
  struct Row {
    const char* name;
    Events hand;
    const char* before;  // the line just above the bet handed back
  } const kRows[] = {
      {"the board runs out after it", shortBigBlind(), "Expert: folds"},
      {"the last action is a fold", headsUpButtonOnTheSmallBlind(), "You: folds"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const auto lines = linesOf(history::pokerStarsText(recorded(row.hand)));
    const auto back = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("Uncalled bet");
    });
    ASSERT_NE(back, lines.end());
    ASSERT_NE(back, lines.begin());
    EXPECT_EQ(*(back - 1), row.before);
  }
}

// Under the standard rules the street's first bet is a bet, and a raise says what it is to; the
// classic rules keep their own words. The replayer says the same as the log.
TEST(LogWords, BetsAndRaisesToAStreetTotal) {
  struct Row {
    const char* name;
    RuleSet rules;
    std::vector<std::string> said;  // the lines of the actions below, in order
  } const kRows[] = {
      {"standard",
       RuleSet::Standard,
       {"Robot raises to 4", "You call 2", "Flop: 2♥ 7♠ K♠", "Robot bets 2", "You raise to 4",
        "Robot raises to 6 and is all-in"}},
      {"classic",
       RuleSet::Classic,
       {"Robot raises 3", "You call 2", "Flop: 2♥ 7♠ K♠", "Robot raises 2", "You raise 4",
        "Robot raises 4 and is all-in"}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Events hand{handStarted(row.rules, cashOf({{You, 20}, {Robot, 10}}), {Robot, Robot, You}),
                act(Robot, ActionKind::Raise, 3),
                act(You, ActionKind::Call, 2),
                street(Stage::Flop),
                act(Robot, ActionKind::Raise, 2),
                act(You, ActionKind::Raise, 4),
                act(Robot, ActionKind::Raise, 4, true),
                act(You, ActionKind::Call, 2)};
    hand.push_back(
        handEnded(hand, HandEnding::Showdown, {pot(20, {You, Robot}, {{You, 20}})}, {You, Robot}));
    history::LogWords words;
    std::vector<std::string> lines;
    for (const MatchEvent& e : hand)
      for (const history::LogLine& l : words.linesOf(e)) lines.push_back(l.text);
    ASSERT_GE(lines.size(), 3 + row.said.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + row.said.size()),
              row.said);
    std::vector<std::string> replayed;
    for (const history::ReplayStep& step : history::replaySteps(recorded(hand), 0, 0))
      replayed.push_back(step.words);
    ASSERT_GE(replayed.size(), 3 + row.said.size());
    EXPECT_EQ(
        std::vector<std::string>(replayed.begin() + 3, replayed.begin() + 3 + row.said.size()),
        row.said);
  }
}

// A match's first line says what the seats hold: one figure when they all hold it, else the
// span, leaving out the seats out of the match.
TEST(LogWords, TheMatchLineSaysWhatTheSeatsHold) {
  struct Row {
    const char* name;
    MatchStartedEvent e;
    const char* said;
  } const kRows[] = {
      {"no seat's cash told", {RuleSet::Classic, 30, {}}, "New match: every seat has 30"},
      {"every seat alike",
       {RuleSet::Standard, 30, {25, 25, 25, 25, 25, 25, 25, 25}},
       "New match: every seat has 25"},
      {"seats apart, one out",
       {RuleSet::Standard, 30, {6, 40, 0, 12, 30, 30, 30, 30}},
       "New match: the seats have 6 to 40"},
  };
  for (const Row& row : kRows) {
    history::LogWords words;
    const auto lines = words.linesOf(row.e);
    ASSERT_EQ(lines.size(), 1u) << row.name;
    EXPECT_EQ(lines[0].text, row.said) << row.name;
    EXPECT_TRUE(lines[0].heading) << row.name;
  }
}

// The classic New game deals again before anybody acts: the cards played replace the first
// ones in the record and in the log's heading.
TEST(CardsDealt, TheCardsPlayedReplaceTheFirstDeal) {
  Events hand = classicUnpaidSmallBlind();
  CardsDealtEvent again;
  // The other seats keep their scripted cards; just the user's hole and the board differ from the
  // first deal.
  again.hole = scriptedHole();
  again.hole[You] = holeCards("7c 7h");
  again.board = boardCards("Ac Ad As 2d 2s");
  // Directly after the start and before the first action, the place where a second deal occurs.
  hand.insert(hand.begin() + 1, again);
  const HandRecord h = recorded(hand);
  EXPECT_EQ(h.hole[You], holeCards("7c 7h"));
  EXPECT_EQ(h.board, boardCards("Ac Ad As 2d 2s"));

  history::LogWords words;
  // Its lines are not needed, but the heading has to be told first for the next event to replace
  // it.
  words.linesOf(hand[0]);
  const auto lines = words.linesOf(hand[1]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].replacesHeading);
  EXPECT_EQ(lines[0].text, "New hand: you hold 7♣ 7♥");
}

// A hand that ends abandoned, or is cut off by a new match, is stored as abandoned with the cash
// it had left; what follows the end belongs to no hand.
TEST(Recorder, AbandonedHands) {
  const Events started{
      handStarted(RuleSet::Standard, cashOf({{You, 50}, {Geek, 50}}), {You, You, Geek}),
      act(You, K::Call, 1)};
  // A new recorder takes each cut: one time a new match begins without any end event, the other
  // time the hand itself ends as abandoned.
  for (const MatchEvent& cut : {MatchEvent{MatchStartedEvent{RuleSet::Standard, 50}},
                                MatchEvent{handEnded(started, HandEnding::Abandoned, {})}}) {
    ListSink sink;
    history::HandRecorder recorder(sink, [] { return std::int64_t{1}; });
    for (const MatchEvent& e : started) recorder.onMatchEvent(e);
    recorder.onMatchEvent(cut);
    // An action after the cut. If it were still added to the hand, the count of three actions
    // below would be four.
    recorder.onMatchEvent(act(Geek, K::Check));
    // One hand exactly: the cut must store the unfinished hand, and must not store it twice.
    ASSERT_EQ(sink.hands.size(), 1u);
    EXPECT_EQ(sink.hands[0].end, history::HandEnd::Abandoned);
    // Each seat has put in 2 of its 50, the user as 1 + 1. Those chips are neither paid out nor
    // given back.
    EXPECT_EQ(sink.hands[0].endCash, cashOf({{You, 48}, {Geek, 48}}));
    EXPECT_EQ(sink.hands[0].actions.size(), 3u);  // the two posts and the call
  }
}

}  // namespace
}  // namespace holdem::testing

namespace holdem::testing {
namespace {

// The replayer pays pot by pot, each with its winners named; under the standard rules a seat
// all-in keeps its cards on the table while its cash reads 0.
TEST(Replay, PotByPotAndAllInSeatsKeepTheirCards) {
  const HandRecord h = recorded(sidePotsThreeLevelsAndASplit());
  const auto steps = history::replaySteps(h, 0, 0);
  ASSERT_GE(steps.size(), 4u);
  std::vector<std::string> last;
  for (std::size_t i = steps.size() - 4; i < steps.size(); ++i) last.push_back(steps[i].words);
  EXPECT_EQ(last, (std::vector<std::string>{
                      "Showdown", "You win 16 from the main pot with One pair Twos",
                      "Freak wins 12 from side pot 1 with One pair Threes",
                      "Geek wins 4 from side pot 2 with One pair Fours; Master wins 4 from side "
                      "pot 2 with One pair Fives"}));
  EXPECT_EQ(steps[steps.size() - 4].table.pot, 36);
  EXPECT_EQ(steps[steps.size() - 3].table.pot, 20);
  const TableState& showdown = steps[steps.size() - 4].table;
  EXPECT_EQ(showdown.cash[You], 0);
  EXPECT_TRUE(holdsCards(showdown, You)) << "the all-in user's cards stay";
  for (int seat : {You, Freak, Geek, Master})
    EXPECT_TRUE(steps.back().table.status[seat].highlighted) << "every winner lit at the end";

  Events classic = sidePotsThreeLevelsAndASplit();
  std::get<HandStartedEvent>(classic[0]).rules = RuleSet::Classic;
  for (const history::ReplayStep& step : history::replaySteps(recorded(classic), 0, 0))
    EXPECT_EQ(step.table.wentAllIn, (std::array<Flag, kSeatCount>{})) << "no classic all-ins";
}

}  // namespace
}  // namespace holdem::testing
