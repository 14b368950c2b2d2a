/*
 * Picks the move of the two card-playing users from a UserSpot alone, with no state kept between
 * calls. Before the flop the solid user turns its hole cards into a class name and looks it up in
 * the charts, while the other compares a percentile with a limit. After the flop the solid user
 * ranks its cards with the board, and the other keeps raising. Both turn a raise that is not
 * allowed into a call.
 */
#include "cli/user_policies.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "odds/hand_rank.h"
#include "odds/hand_value.h"
#include "strong/combos.h"
#include "strong/preflop_chart.h"
#include "strong/street_strength.h"

namespace holdem::cli {

namespace {

using odds::CardIndex;

// clang-format off
// The solid user's chart, one tier per line: the hands it plays in each spot.
// Opening (or raising limpers): about 14% of hands.
constexpr std::array<std::string_view, 27> kOpenChart{
    "AA", "KK", "QQ", "JJ", "TT", "99", "88", "77",
    "AKs", "AQs", "AJs", "ATs", "A9s", "KQs", "KJs", "KTs", "QJs", "QTs", "JTs", "T9s",
    "AKo", "AQo", "AJo", "ATo", "KQo", "KJo", "QJo"};
// Raised again whatever the number of raises so far, and looked up before the two calling charts.
constexpr std::array<std::string_view, 5> kThreeBetChart{"AA", "KK", "QQ", "AKs", "AKo"};
// Consulted against exactly one raise; from the second raise on, the shorter chart below applies.
constexpr std::array<std::string_view, 8> kCallRaiseChart{
    "JJ", "TT", "99", "AQs", "AJs", "KQs", "AQo", "88"};
constexpr std::array<std::string_view, 3> kCallReraiseChart{"JJ", "TT", "AQs"};
// clang-format on
constexpr float kTopTwenty = 0.20f;

CardIndex indexOf(const Card& c) { return odds::cardIndex(c.suit, c.rank); }

// Matches the exact spelling, so names need the form of the charts: higher rank first, then s or
// o, and no suffix for a pair.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& chart, std::string_view name) {
  return std::find(chart.begin(), chart.end(), name) != chart.end();
}

UserMove raiseOrCall(const UserSpot& spot) {
  return spot.mayRaise ? UserMove::BetOrRaise : UserMove::CheckOrCall;
}
// Never folds when checking costs nothing.
UserMove checkOrFold(const UserSpot& spot) {
  return spot.toCall == 0 ? UserMove::CheckOrCall : UserMove::Fold;
}

// The same hand gets tighter treatment as raises mount: 99 opens, calls one raise and folds to
// two, while T9s opens but folds to the first raise.
UserMove solidPreflop(const UserSpot& spot, std::string_view name) {
  if (spot.raises == 0) {
    if (listed(kOpenChart, name)) return raiseOrCall(spot);
    return checkOrFold(spot);
  }
  if (listed(kThreeBetChart, name)) return raiseOrCall(spot);
  const bool calls =
      spot.raises == 1 ? listed(kCallRaiseChart, name) : listed(kCallReraiseChart, name);
  return calls ? UserMove::CheckOrCall : UserMove::Fold;
}

// After the flop: top pair or better, a smaller pair, a draw, or nothing, counting only what the
// hole cards add to the board.
UserMove solidPostflop(const UserSpot& spot) {
  const int shown = boardCardsShown(spot.stage);
  std::array<CardIndex, 5> board{};
  int topBoardRank = 0;
  for (int i = 0; i < shown; ++i) {
    board[i] = indexOf(spot.board[i]);
    topBoardRank = std::max(topBoardRank, spot.board[i].rank);
  }
  const CardIndex a = indexOf(spot.hole[0]), b = indexOf(spot.hole[1]);
  // The span stops at the cards shown, because the rest of the array holds zeros that would be
  // read as cards.
  const std::span<const CardIndex> boardCards(board.data(), shown);
  const odds::Hand boardHand = odds::handOf(boardCards);
  const int mine = odds::handCategory(odds::handRank(boardHand + a + b));
  // The board is ranked alone only when all five cards are out; before that it stands as a high
  // card.
  const int boardAlone =
      shown >= 5 ? odds::handCategory(odds::handRank(boardHand)) : odds::kHighCard;
  const bool pairedHole = spot.hole[0].rank == spot.hole[1].rank;
  const bool hitTop = spot.hole[0].rank == topBoardRank || spot.hole[1].rank == topBoardRank;
  const bool overPair = pairedHole && spot.hole[0].rank > topBoardRank;
  // On a board of K 8 3, KQ, AA and 33 are strong, while 87 and QQ are only a smaller pair and
  // call. From two pair up the category must beat the board's own, so two pair lying entirely on
  // the river board does not count.
  const bool strong = (mine >= odds::kTwoPair && mine > boardAlone) ||
                      (mine == odds::kOnePair && (hitTop || overPair));
  if (strong) return raiseOrCall(spot);
  const bool pair = mine == odds::kOnePair && boardAlone == odds::kHighCard;
  // The two hole cards are passed with the lower index first.
  const bool draw = strong::drawsWith({std::min(a, b), std::max(a, b)}, boardCards);
  if (pair || draw) return UserMove::CheckOrCall;
  return checkOrFold(spot);
}

}  // namespace

UserMove solidMove(const UserSpot& spot) {
  if (spot.stage == Stage::PreFlop)
    return solidPreflop(spot, strong::handClassName(strong::handClassOf(indexOf(spot.hole[0]),
                                                                        indexOf(spot.hole[1]))));
  return solidPostflop(spot);
}

// Lower percentiles are stronger: 0.19 raises, while 0.20 checks if that is free and folds
// otherwise. A weak hand that got to see the flop for nothing raises from then on too.
UserMove topTwentyMove(const UserSpot& spot) {
  if (spot.stage == Stage::PreFlop &&
      strong::preflopPercentile(indexOf(spot.hole[0]), indexOf(spot.hole[1])) >= kTopTwenty)
    return checkOrFold(spot);
  return raiseOrCall(spot);
}

}  // namespace holdem::cli
