#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "table/deck.h"
#include "table/random.h"
#include "table/seats.h"
#include "table/stage.h"
#include "tests/support/cards.h"
#include "tests/support/random_probe.h"

namespace holdem {
namespace {

using testing::card;
using testing::cardsText;
using testing::randomAfterDraws;

TEST(Random, FirstValuesAfterSeed) {
  Random random;
  random.seed(1);
  EXPECT_EQ(random.next(), 1410184549);
  EXPECT_EQ(random.next(), 672584604);
  EXPECT_EQ(random.next(), 1915668986);
  random.seed(0);
  EXPECT_EQ(random.next(), 346);
}

TEST(Random, ValuesStayNonNegative) {
  Random random;
  random.seed(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) ASSERT_GE(random.next(), 0);
}

TEST(Random, RollsAreDrawsModuloOneHundred) {
  Random random;
  random.seed(1);
  EXPECT_EQ(random.rollPercent(), 49);  // 1410184549
  EXPECT_EQ(random.rollPercent(), 4);   // 672584604
  EXPECT_EQ(random.rollPercent(), 86);  // 1915668986
}

TEST(Deck, BuildGivesPictureOrder) {
  EXPECT_EQ(cardsText(orderedDeck()),
            "2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2d 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad "
            "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As");
}

TEST(Card, PictureIndexes) {
  struct Case {
    std::string_view card;
    int index;
  };
  const Case cases[] = {{"2c", 0},  {"Ac", 12}, {"2d", 13}, {"Td", 21},
                        {"Kh", 37}, {"2s", 39}, {"As", 51}};
  for (const Case& c : cases) EXPECT_EQ(pictureIndex(card(c.card)), c.index) << c.card;
  EXPECT_EQ(kCardBackEgypt, 52);
  EXPECT_EQ(kCardBackPalmTree, 53);
  EXPECT_EQ(kDefaultCardBack, 52);
}

// The whole deck after shuffles from the ordered deck, recorded for fixed seeds: any change of
// the generator, the swap order or the deck's start changes these.
struct GoldenDeck {
  std::uint32_t seed;
  int shuffles;
  std::string_view deck;
};

// clang-format off
constexpr GoldenDeck kGoldenDecks[] = {
    {1, 1,
     "Ac Qc Jh 6c 6s 3d 7s As Qh 5s Ts Tc Qd 8h 6h 5h 7h 3h Th 8c 3c 2s 9c Qs 3s 8s "
     "5c 6d Kh Ad 4d Kd 9s Kc 4c Js 5d 8d 9d Td 7c 4h 9h 2c 7d Ah Ks Jc 2d 2h Jd 4s"},
    {1, 2,
     "Qs 2c 7s 5s Kc 3c Qc 3h 8s Jd 8d 5c Ah Qh 8c Js 4h 6h 9h 5d 4c 3s 6s 6d 9s Jh "
     "4s Ks 4d 2d 7d Ac Ad Kd Qd Ts As 9c 7h 2h 7c 2s Td Th 6c Kh 8h Jc 5h 3d Tc 9d"},
    {0, 1,
     "3c 7c 8c 4s 6c Kc Qc Jh Js Jd 8d Ks 9s As 5h Ts Kh 8h Ah Td 4d 7d Ac Qd 4c 5c "
     "6d Tc 2c 9c 9h 7s 8s 9d 2h 3d 2d 5s 2s 6s 4h Qh Kd 6h 5d 7h Th Qs 3h Jc Ad 3s"},
    {0, 2,
     "5s Ah Qs Kh 9c 3s 4d 9h 4s Jd 7s Tc Ts 2d Jc 5d 4h Js 8c Th 6c 4c 9d 6d 8d Ks "
     "6s Qh 2h 3c 2s Kd 8s Qc Ac Kc 2c 9s 3h 8h 5h 7h Ad Td Qd 7d 6h 3d Jh 7c 5c As"},
    {20261222, 1,
     "Ah Qc Qs 3d 4d 2s 4h Kd Jd As Kc 2c 5s 8c 4s 9h Qd 6d 6s 7s Qh Ts 3c 6h 9c 3h "
     "2h Tc 5c Th 8s Jh 2d 7h Jc Ks 8h Js 5h 7c 4c Td 8d Ac Kh 7d 9s 3s 6c 5d Ad 9d"},
    {20261222, 2,
     "Qs 4s 9d Tc Jc Qc 8c Kh 2h 8s 4d Kd 4c 5c 7h Td 2c Jd Ah 4h 9c 7d 7s Qh Ts Th "
     "Ad 2s 5s 3d 8h 9h 3h 2d As 9s 6s 8d Js 6h 6c Qd Jh 7c 3s Ac 5d 5h Kc 6d 3c Ks"},
};
// clang-format on

TEST(Deck, GoldenDecksOfFixedSeeds) {
  for (const GoldenDeck& g : kGoldenDecks) {
    Random random;
    random.seed(g.seed);
    Deck deck = orderedDeck();
    for (int i = 0; i < g.shuffles; ++i) shuffle(deck, random);
    EXPECT_EQ(cardsText(deck), g.deck) << "seed " << g.seed << ", " << g.shuffles << " shuffles";
  }
}

TEST(Deck, ShuffleTakesTwoDrawsPerSwap) {
  Random random;
  random.seed(9);
  const Random expected = randomAfterDraws(random, 40002);
  Deck deck = orderedDeck();
  shuffle(deck, random);
  EXPECT_EQ(random.state, expected.state);
}

// The seats' hole cards and the board by deck position, written out for the seed-1 deck.
struct DealCase {
  int seat;  // or kSeatCount for the board
  std::string_view cards;
};

TEST(Deck, DealsFromFixedPositions) {
  // Seed 1 after one shuffle: positions 0-1 Freak, 2-3 You, then two by two from Geek to Robot,
  // the board at 20-24.
  const DealCase cases[] = {
      {Freak, "Ac Qc"},  {You, "Jh 6c"},   {Geek, "6s 3d"},
      {Master, "7s As"}, {Champ, "Qh 5s"}, {Pinhead, "Ts Tc"},
      {Expert, "Qd 8h"}, {Robot, "6h 5h"}, {kSeatCount, "3c 2s 9c Qs 3s"},
  };
  TableState ts;
  ts.deck = orderedDeck();
  ts.random.seed(1);
  shuffleAndDeal(ts);
  const DealtCards dealt = dealFrom(ts.deck);
  for (const DealCase& c : cases) {
    if (c.seat == kSeatCount) {
      EXPECT_EQ(cardsText(ts.board), c.cards) << "board";
      EXPECT_EQ(cardsText(dealt.board), c.cards) << "board";
    } else {
      EXPECT_EQ(cardsText(ts.hole[c.seat]), c.cards) << kSeatNames[c.seat];
      EXPECT_EQ(cardsText(dealt.hole[c.seat]), c.cards) << kSeatNames[c.seat];
    }
  }
}

TEST(Deck, ShuffleIsAPermutationAndDealsFromFixedPositions) {
  // Where each seat's two cards lie in the shuffled deck, and the board at 20-24.
  constexpr int kHolePosition[kSeatCount] = {2, 0, 4, 6, 8, 10, 12, 14};
  TableState ts;
  ts.deck = orderedDeck();
  ts.random.seed(12345);
  for (int round = 0; round < 20; ++round) {
    shuffleAndDeal(ts);
    std::set<int> pictures;
    for (const Card& c : ts.deck) pictures.insert(pictureIndex(c));
    ASSERT_EQ(pictures.size(), 52u);
    ASSERT_EQ(*pictures.begin(), 0);
    ASSERT_EQ(*pictures.rbegin(), 51);

    std::set<int> dealt;
    for (int seat = 0; seat < kSeatCount; ++seat)
      for (int k = 0; k < 2; ++k) {
        dealt.insert(pictureIndex(ts.hole[seat][k]));
        EXPECT_EQ(ts.hole[seat][k], ts.deck[kHolePosition[seat] + k]) << kSeatNames[seat];
      }
    for (int j = 0; j < kBoardCardCount; ++j) {
      dealt.insert(pictureIndex(ts.board[j]));
      EXPECT_EQ(ts.board[j], ts.deck[20 + j]) << "board card " << j;
    }
    EXPECT_EQ(dealt.size(), 21u) << "the 21 dealt cards are distinct, round " << round;
  }
}

// The game shuffles the deck as the last hand left it: two deals from the start are the
// two-shuffle golden deck.
TEST(Deck, SecondShuffleStartsFromTheFirstOnesOrder) {
  TableState ts;
  ts.deck = orderedDeck();
  ts.random.seed(1);
  shuffleAndDeal(ts);
  const Deck afterFirst = ts.deck;
  shuffleAndDeal(ts);
  const GoldenDeck& twice = kGoldenDecks[1];
  ASSERT_EQ(twice.seed, 1u);
  ASSERT_EQ(twice.shuffles, 2);
  EXPECT_EQ(cardsText(ts.deck), twice.deck);
  EXPECT_NE(ts.deck, afterFirst);
}

TEST(Deck, SameSeedSameDeal) {
  TableState a, b;
  for (TableState* ts : {&a, &b}) {
    ts->deck = orderedDeck();
    ts->random.seed(777);
    shuffleAndDeal(*ts);
  }
  EXPECT_EQ(a.deck, b.deck);
  EXPECT_EQ(a.hole, b.hole);
  EXPECT_EQ(a.board, b.board);
  EXPECT_EQ(a.random.state, b.random.state);
}

TEST(Seats, NamesAndPositionCodes) {
  struct Case {
    int seat;
    std::string_view name;
    int code;
    int holeDeckPosition;
  };
  const Case cases[] = {
      {You, "You", 8, 2},        {Freak, "Freak", 7, 0},  {Geek, "Geek", 6, 4},
      {Master, "Master", 5, 6},  {Champ, "Champ", 4, 8},  {Pinhead, "Pinhead", 3, 10},
      {Expert, "Expert", 2, 12}, {Robot, "Robot", 1, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kSeatNames[c.seat], c.name);
    EXPECT_EQ(positionCodeOf(c.seat), c.code) << c.name;
    EXPECT_EQ(seatOfPositionCode(c.code), c.seat) << c.name;
    EXPECT_EQ(kHoleDeckPosition[c.seat], c.holeDeckPosition) << c.name;
  }
  EXPECT_EQ(kBoardDeckPosition, 20);
  EXPECT_EQ(kUserCode, 8);
  EXPECT_EQ(kRobotCode, 1);
}

TEST(Seats, BlindsMoveOneSeatOnEachHand) {
  struct Case {
    int bigBlind, nextBigBlind, smallBlindSeat;
  };
  const Case cases[] = {{8, 7, Robot},  {7, 6, You},   {6, 5, Freak},   {5, 4, Geek},
                        {4, 3, Master}, {3, 2, Champ}, {2, 1, Pinhead}, {1, 8, Expert}};
  for (const Case& c : cases) {
    EXPECT_EQ(nextBigBlind(c.bigBlind), c.nextBigBlind) << "big blind " << c.bigBlind;
    EXPECT_EQ(smallBlindSeatOf(c.bigBlind), c.smallBlindSeat) << "big blind " << c.bigBlind;
  }
}

TEST(Stages, OrderBetsAndBoardCards) {
  struct Case {
    Stage stage;
    int number;
    bool big, postFlop;
    int shown;
  };
  const Case cases[] = {
      {Stage::PreFlop, 1, false, false, 0}, {Stage::Flop, 2, false, true, 3},
      {Stage::Turn, 3, true, true, 4},      {Stage::River, 4, true, true, 5},
      {Stage::Showdown, 5, true, false, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stageNumber(c.stage), c.number);
    EXPECT_EQ(betsBig(c.stage), c.big) << c.number;
    EXPECT_EQ(isPostFlop(c.stage), c.postFlop) << c.number;
    EXPECT_EQ(boardCardsShown(c.stage), c.shown) << c.number;
    if (c.stage != Stage::Showdown) {
      EXPECT_EQ(stageNumber(nextStage(c.stage)), c.number + 1);
    }
  }
}

}  // namespace
}  // namespace holdem
