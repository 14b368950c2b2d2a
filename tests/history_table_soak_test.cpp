// Thousands of simulated hands on small stacks under both rule sets, so that all-ins, short
// blinds, side pots and splits are common: each hand's two exports, read back by the tests' own
// readers, tell what the table did as this test follows it from the game's own state (the
// table, the standard seats' bets, the game's evaluator), never from the recorder: the button,
// every post and action with its all-in, each pot with who won how much of it, the bets handed
// back, the cards shown and the cash each seat ends with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "cli/session.h"
#include "eval/hand_score.h"
#include "history/card_text.h"
#include "history/history_store.h"
#include "history/recorder.h"
#include "tests/support/finished_hands.h"
#include "tests/support/ohh_reader.h"
#include "tests/support/pokerstars_reader.h"
#include "tests/support/recording_settings.h"
#include "tests/support/signature_script.h"
#include "tests/support/signature_session.h"

namespace holdem::testing {
namespace {

namespace fs = std::filesystem;

// The sanitizer build runs the tests too, ten times slower: a tenth of the hands there.
#ifdef NDEBUG
constexpr std::int64_t kHands = 5000;
#else
constexpr std::int64_t kHands = 500;
#endif
constexpr int kCommandsPerMatch = 400;  // a match that goes on longer is left unfinished

// What the table did in one finished hand.
struct TableHand {
  int button = kNoSeat;
  std::vector<ReadAction> actions;
  std::vector<ReadPot> pots;
  std::array<std::int64_t, kReadSeats> returned{};
  std::array<std::int64_t, kReadSeats> paid{};  // everything paid to each seat at the end
  std::array<std::string, kReadSeats> shown{};
  bool showdown = false;
  bool adjusted = false;  // Enter set a cash during the hand
  std::array<std::int64_t, kReadSeats> endCash{};
  int dealtIn = 0;             // the seats dealt into the hand
  bool shortBigBlind = false;  // the big blind's post took its last chips, short of the blind
};

// The game's showdown value of a seat's hand on the whole board.
std::int32_t valueOf(const TableState& ts, int seat) {
  SevenCards seven{};
  seven[0] = ts.hole[seat][0];
  seven[1] = ts.hole[seat][1];
  for (int i = 0; i < kBoardCardCount; ++i) seven[2 + i] = ts.board[i];
  return handValue(scoreStrength(seven, Stage::River));
}

// Follows the match events and the game's own state, hand by hand.
class TableWitness : public MatchListener {
public:
  explicit TableWitness(const cli::Session& s) : s_(s) {}

  void onMatchEvent(const MatchEvent& event) override {
    if (const auto* started = std::get_if<HandStartedEvent>(&event)) {
      open();
      hand_.actions.push_back(
          {started->smallBlindSeat, "post", started->smallBlindPosted, started->smallBlindAllIn});
      hand_.actions.push_back(
          {started->bigBlindSeat, "post", started->bigBlindPosted, started->bigBlindAllIn});
      betMade_ = true;
    } else if (const auto* a = std::get_if<ActionEvent>(&event)) {
      acting(*a);
    } else if (std::holds_alternative<StreetEvent>(event)) {
      betMade_ = false;
    } else if (std::holds_alternative<CashAdjustedEvent>(event)) {
      if (open_) hand_.adjusted = true;
    } else if (const auto* ended = std::get_if<HandEndedEvent>(&event)) {
      // A hand in play abandoned by a new match is not exported.
      if (!open_ || ended->ending == HandEnding::Abandoned) {
        open_ = false;
        return;
      }
      for (int seat = 0; seat < kSeatCount; ++seat) {
        hand_.paid[seat] += ended->returned[seat];
        for (int pot = 0; pot < ended->potCount; ++pot)
          hand_.paid[seat] += ended->pots[pot].won[seat];
      }
      close(s_.ts());
    }
  }

  std::vector<TableHand> hands;

private:
  void open() {
    open_ = true;
    betMade_ = false;
    hand_ = {};
  }

  void acting(const ActionEvent& a) {
    switch (a.kind) {
      case ActionKind::Call:
        if (open_) hand_.actions.push_back({a.seat, "call", a.amount, a.allIn});
        betMade_ = true;
        return;
      case ActionKind::Raise:
        if (open_) hand_.actions.push_back({a.seat, betMade_ ? "raise" : "bet", a.amount, a.allIn});
        betMade_ = true;
        return;
      case ActionKind::Check:
      case ActionKind::Fold:
        if (open_)
          hand_.actions.push_back({a.seat, a.kind == ActionKind::Check ? "check" : "fold"});
        return;
    }
  }

  void close(const TableState& ts) {
    open_ = false;
    if (const auto betting = s_.match->betting())
      closeStandard(ts, *betting);
    else
      closeClassic(ts);
    // The big blind's post is the hand's second action.
    if (hand_.actions.size() > 1) {
      const ReadAction& big = hand_.actions[1];
      hand_.shortBigBlind = big.verb == "post" && big.allIn && big.chips < ts.bigBlind;
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
      hand_.dealtIn += ts.sitsOut[seat] == 0;
      hand_.endCash[seat] = ts.cash[seat];
      if (hand_.showdown && inAtEnd_[seat])
        hand_.shown[seat] = history::cardsText(ts.hole[seat], kHoleCardCount);
    }
    hands.push_back(hand_);
  }

  // One pot of both blinds and every bet; the seats named at the showdown took part in it.
  void closeClassic(const TableState& ts) {
    hand_.button = (smallBlindSeatOf(ts.blindSeat) + kSeatCount - 1) % kSeatCount;
    hand_.showdown = !(ts.result.outcome == Outcome::Uncontested || ts.uncontested == 1);
    ReadPot& pot = hand_.pots.emplace_back();
    pot.amount = std::int64_t{ts.smallBlind} + ts.bigBlind;
    for (const ReadAction& a : hand_.actions)
      if (a.verb != "post") pot.amount += a.chips;
    pot.won = hand_.paid;
    for (int seat = 0; seat < kSeatCount; ++seat)
      inAtEnd_[seat] = ts.status[seat].status == Status::Hand;
  }

  // The pots from each seat's bets of the hand: the part of a bet still in that nobody matched
  // comes back; each level of the seats still in makes a pot for the seats that reached it, won
  // by the best hands among them; what a folded seat put in above the highest level comes back
  // to it.
  void closeStandard(const TableState& ts, const BettingFigures& st) {
    hand_.button = st.button;
    std::array<std::int64_t, kSeatCount> in{};
    int still = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      in[seat] = st.handBet[seat];
      inAtEnd_[seat] = st.inHand[seat];
      still += inAtEnd_[seat];
    }
    hand_.showdown = still >= 2;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      std::int64_t others = 0;
      for (int t = 0; t < kSeatCount; ++t)
        if (t != seat) others = std::max(others, in[t]);
      if (inAtEnd_[seat] && in[seat] > others) {
        hand_.returned[seat] = in[seat] - others;
        in[seat] = others;
      }
    }
    std::vector<std::int64_t> levels;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (inAtEnd_[seat] && in[seat] > 0) levels.push_back(in[seat]);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (!inAtEnd_[seat] && !levels.empty() && in[seat] > levels.back()) {
        hand_.returned[seat] = in[seat] - levels.back();
        in[seat] = levels.back();
      }
    std::int64_t below = 0;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      const std::int64_t level = levels[l];
      ReadPot pot;
      std::int32_t best = -1;
      std::vector<int> winners;
      for (int seat = 0; seat < kSeatCount; ++seat) {
        pot.amount += std::min(in[seat], level) - std::min(in[seat], below);
        if (!inAtEnd_[seat] || in[seat] < levels[l]) continue;
        const std::int32_t value = still >= 2 ? valueOf(ts, seat) : 0;
        if (value > best) {
          winners.clear();
          best = value;
        }
        if (value == best) winners.push_back(seat);
      }
      below = level;
      // Equal shares; the odd chips one each to the winners from the seat after the button on.
      const auto count = static_cast<std::int64_t>(winners.size());
      for (int seat : winners) pot.won[seat] = pot.amount / count;
      std::int64_t odd = pot.amount % count;
      for (int i = 1; i <= kSeatCount && odd > 0; ++i) {
        const int seat = (st.button + i) % kSeatCount;
        if (std::find(winners.begin(), winners.end(), seat) == winners.end()) continue;
        ++pot.won[seat];
        --odd;
      }
      hand_.pots.push_back(pot);
    }
  }

  const cli::Session& s_;
  bool open_ = false, betMade_ = false;
  TableHand hand_;
  std::array<bool, kSeatCount> inAtEnd_{};
};

struct Played {
  std::vector<TableHand> table;
  std::vector<ReadHand> text, json;
};

// Matches on small stacks, one after another, each played to its end by a random user through
// the driver's commands, all recorded into one file and exported from it.
Played playAndExport(RuleSet rules, const fs::path& file) {
  Played out;
  {
    history::HistoryStore store(file.string(), nullptr);
    ScriptRandom random(0x5eed0000u + static_cast<std::uint64_t>(rules));
    for (int match = 0; static_cast<std::int64_t>(out.table.size()) < kHands; ++match) {
      RecordingSettings settings;
      smallStacks(settings, random);
      cli::Session session(settings, 20261225u + static_cast<std::uint32_t>(match), rules);
      history::HandRecorder recorder(store);
      TableWitness witness(session);
      session.events.add(recorder);
      session.events.add(witness);
      EXPECT_TRUE(cli::startSession(session));
      for (int command = 0; command < kCommandsPerMatch; ++command) {
        const UserActions& can = session.ts().actions;
        const int roll = random.below(10);
        const char* line = can.deal                ? "deal"
                           : !can.checkOrCall      ? nullptr
                           : roll < 5              ? "check"
                           : roll < 8 && can.raise ? "raise"
                           : can.fold              ? "fold"
                                                   : "check";
        if (!line) break;  // the match is over
        cli::runLine(session, line);
      }
      recorder.finish();
      out.table.insert(out.table.end(), witness.hands.begin(), witness.hands.end());
    }
  }
  history::HistoryStore store(file.string(), nullptr, history::HistoryStore::Access::Read);
  const FinishedHands exported = exportFinishedHands(store);
  out.text = readPokerStarsHands(exported.pokerStars);
  out.json = readOpenHandHistoryHands(exported.openHandHistory);
  return out;
}

class TableSoak : public ::testing::TestWithParam<RuleSet> {};

TEST_P(TableSoak, EveryExportedHandTellsWhatTheTableDid) {
  const fs::path file =
      fs::temp_directory_path() / ("holdem-table-soak-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(static_cast<int>(GetParam())));
  fs::remove(file);
  const Played p = playAndExport(GetParam(), file);
  for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);

  ASSERT_EQ(p.text.size(), p.table.size());
  ASSERT_EQ(p.json.size(), p.table.size());
  int sidePots = 0, splits = 0, allIns = 0, showdowns = 0, handedBack = 0, headsUp = 0,
      shortBigBlinds = 0;
  for (std::size_t i = 0; i < p.table.size(); ++i) {
    const TableHand& t = p.table[i];
    SCOPED_TRACE("hand " + std::to_string(i) + ", #" + std::to_string(p.text[i].id));
    for (const ReadHand* read : {&p.text[i], &p.json[i]}) {
      ASSERT_EQ(read->faults, std::vector<std::string>{});
      EXPECT_EQ(read->button, t.button);
      EXPECT_EQ(read->actions, t.actions);
      EXPECT_EQ(read->pots, t.pots);
      EXPECT_EQ(read->shown, t.shown);
      EXPECT_EQ(read->showdown, t.showdown);
    }
    EXPECT_EQ(p.text[i].returned, t.returned);
    // What the table paid each seat is its shares of the pots and its bet handed back.
    std::array<std::int64_t, kReadSeats> paid = t.returned;
    for (const ReadPot& pot : t.pots)
      for (int seat = 0; seat < kReadSeats; ++seat) paid[seat] += pot.won[seat];
    EXPECT_EQ(paid, t.paid);
    if (!t.adjusted) {
      EXPECT_EQ(p.text[i].endCash, t.endCash);
      std::array<std::int64_t, kReadSeats> json = p.json[i].endCash;
      for (int seat = 0; seat < kReadSeats; ++seat) json[seat] += t.returned[seat];
      EXPECT_EQ(json, t.endCash) << "the JSON's cash, with the bets handed back";
    }
    sidePots += t.pots.size() > 1;
    showdowns += t.showdown;
    for (const ReadPot& pot : t.pots)
      splits += std::count_if(pot.won.begin(), pot.won.end(), [](auto w) { return w > 0; }) > 1;
    for (const ReadAction& a : t.actions) allIns += a.allIn;
    for (auto back : t.returned) handedBack += back > 0;
    headsUp += t.dealtIn == 2;
    shortBigBlinds += t.shortBigBlind;
  }
  // The cases this check is for came up.
  EXPECT_GE(p.table.size(), static_cast<std::size_t>(kHands));
  EXPECT_GT(showdowns, kHands / 10);
  EXPECT_GT(allIns, kHands / 10);
  if (GetParam() == RuleSet::Standard) {
    EXPECT_GT(sidePots, kHands / 50);
    EXPECT_GT(splits, kHands / 500);
    EXPECT_GT(handedBack, kHands / 10);
    EXPECT_GT(headsUp, kHands / 50);
    EXPECT_GT(shortBigBlinds, kHands / 500);
  }
  std::printf(
      "%zu hands: %d showdowns, %d with side pots, %d split pots, %d all-ins, %d bets handed "
      "back, %d heads-up, %d short big blinds\n",
      p.table.size(), showdowns, sidePots, splits, allIns, handedBack, headsUp, shortBigBlinds);
}

INSTANTIATE_TEST_SUITE_P(BothRules, TableSoak,
                         ::testing::Values(RuleSet::Classic, RuleSet::Standard),
                         [](const auto& info) {
                           return info.param == RuleSet::Standard ? "Standard" : "Classic";
                         });

}  // namespace
}  // namespace holdem::testing
