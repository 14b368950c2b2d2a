#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "present/table_texts.h"
#include "table/table_state.h"

namespace holdem {
namespace {

TEST(StatusTexts, EveryStatus) {
  struct Case {
    SeatStatus status;
    std::string_view text;
  };
  const Case cases[] = {
      {{Status::Blank, 0, false}, ""},
      {{Status::SmallBlind, 0, false}, "small blind"},
      {{Status::BigBlind, 0, false}, "big blind"},
      {{Status::Calls, 0, false}, "Calls"},
      {{Status::Check, 0, false}, "Check"},
      {{Status::Raises, 0, true}, "Raises"},
      {{Status::Folds, 0, false}, "Folds"},
      {{Status::YouFold, 0, false}, "you fold"},
      {{Status::Hand, 112, true}, "One pair Aces"},
      {{Status::Blank, 511, false}, ""},  // the strength is read only for a hand
  };
  for (const Case& c : cases)
    EXPECT_EQ(statusText(c.status), c.text) << static_cast<int>(c.status.status);
}

// A hand status names the seat's own hand by its strength.
TEST(RankHand, WritesTheNameOfTheStrength) {
  struct Case {
    std::int32_t strength;
    std::string_view text;
  };
  for (const Case& c :
       {Case{511, "Full house Kings"}, Case{12, "Ace"}, Case{1000, "Straight flush"}})
    EXPECT_EQ(statusText({Status::Hand, c.strength, false}), c.text) << c.strength;
}

TEST(RankHand, AScoreWithoutANameClearsTheLabel) {
  EXPECT_EQ(statusText({Status::Hand, 453, false}), "");
}

TEST(ResultLines, OutcomesAndWinners) {
  struct Case {
    Outcome outcome;
    std::vector<int> winners;
    std::string_view line;
  };
  const Case cases[] = {
      {Outcome::None, {}, ""},
      {Outcome::None, {Freak}, ""},
      {Outcome::Uncontested, {}, "you win    "},
      {Outcome::Showdown, {Freak}, "Freak wins"},
      {Outcome::Showdown, {Pinhead}, "Pinhead wins"},
      {Outcome::Showdown, {You}, "You win"},
      {Outcome::Showdown, {You, Geek}, "You , Geek win"},
      {Outcome::Showdown, {Freak, Robot}, "Freak , Robot win"},
      {Outcome::Showdown, {Master, Champ, Expert}, "Master , Champ , Expert win"},
      {Outcome::Showdown,
       {You, Freak, Geek, Master, Champ, Pinhead, Expert, Robot},
       "You , Freak , Geek , Master , Champ , Pinhead , Expert , Robot win"},
  };
  for (const Case& c : cases) {
    HandResult result{c.outcome, {}};
    for (int seat : c.winners) result.winners[seat] = true;
    EXPECT_EQ(resultLine(result), c.line) << c.line;
  }
  EXPECT_EQ(kUncontestedResult, "you win    ");
}

TEST(ButtonTexts, CheckOrCallCaptions) {
  EXPECT_EQ(checkOrCallCaption(CheckOrCall::Unset), "");
  EXPECT_EQ(checkOrCallCaption(CheckOrCall::Check), "Check");
  EXPECT_EQ(checkOrCallCaption(CheckOrCall::Call), "Call");
}

TEST(TableTexts, EveryLabelAndButtonOfAState) {
  TableState ts;
  ts.cash = {1200, -1, 0, 2147483647, -2147483647 - 1, 5, 60, 700};
  ts.pot = 34;
  ts.smallBet = 6;
  ts.bigBet = 12;
  ts.status[Geek] = {Status::Raises, 0, true};
  ts.status[You] = {Status::YouFold, 0, false};
  ts.result = {Outcome::Showdown, {}};
  ts.result.winners[Geek] = true;
  ts.actions = {true, false, true, false, CheckOrCall::Call};
  const TableTexts t = tableTexts(ts);
  const std::array<std::string, kSeatCount> cash{"1200",        "-1", "0",  "2147483647",
                                                 "-2147483648", "5",  "60", "700"};
  EXPECT_EQ(t.cash, cash);
  EXPECT_EQ(t.pot, "34");
  EXPECT_EQ(t.smallBet, "6");
  EXPECT_EQ(t.bigBet, "12");
  EXPECT_EQ(t.status[Geek], "Raises");
  EXPECT_EQ(t.status[You], "you fold");
  EXPECT_EQ(t.status[Robot], "");
  for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(t.yellow[seat], seat == Geek) << seat;
  EXPECT_EQ(t.result, "Geek wins");
  EXPECT_TRUE(t.deal.enabled);
  EXPECT_FALSE(t.checkOrCall.enabled);
  EXPECT_TRUE(t.raise.enabled);
  EXPECT_FALSE(t.fold.enabled);
  EXPECT_EQ(t.checkOrCall.caption, "Call");
  EXPECT_EQ(t.deal.caption, "");
  EXPECT_EQ(t.raise.caption, "");
  EXPECT_EQ(t.fold.caption, "");
}

}  // namespace
}  // namespace holdem
