#include "stats/statistics.h"

#include <algorithm>

#include "stats/all_in_adjusted.h"
#include "stats/big_bets.h"
#include "stats/hand_figures.h"

namespace holdem::stats {
namespace {

std::optional<double> fraction(std::int64_t part, std::int64_t whole) {
  if (whole == 0) return std::nullopt;
  return static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

SeatFigures figuresOf(const SeatCounts& c) {
  SeatFigures f;
  f.dealt = c.dealt;
  f.vpip = fraction(c.voluntary, c.dealt);
  f.pfr = fraction(c.preFlopRaises, c.dealt);
  f.af = fraction(c.laterRaises, c.laterCalls);
  f.wtsd = fraction(c.showdowns, c.sawFlop);
  f.wsd = fraction(c.showdownsWon, c.showdowns);
  f.net = c.net;
  f.allInAdjusted = c.allInAdjusted;
  if (c.dealt > 0) f.bbPer100 = bbPer100(c.bigBets, c.dealt);
  return f;
}

void addHand(Statistics& stats, const history::HandRecord& hand) {
  const HandFacts facts = factsOf(hand);
  const std::array<double, kSeatCount> adjusted = allInAdjustedNet(hand, facts);
  // A match starts with the first hand, and with each hand stored under another match's row.
  if (stats.hands == 0 || hand.matchId != stats.lastMatch)
    stats.matchStarts.push_back(static_cast<std::int64_t>(stats.graph.size()));
  stats.lastMatch = hand.matchId;
  ++stats.hands;
  stats.lastId = std::max(stats.lastId, hand.id);

  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatInHand& s = facts[seat];
    if (!s.dealt) continue;
    SeatCounts& c = stats.seats[seat];
    const std::int64_t net = s.received - s.paid;
    ++c.dealt;
    c.voluntary += s.voluntary;
    c.preFlopRaises += s.preFlopRaise;
    c.laterRaises += s.laterRaises;
    c.laterCalls += s.laterCalls;
    c.sawFlop += s.sawFlop;
    c.showdowns += s.atShowdown;
    c.showdownsWon += s.wonAtShowdown;
    c.handsWon += s.won;
    c.net += net;
    c.allInAdjusted += adjusted[seat];
    if (hand.bigBet > 0) c.bigBets += bigBetsOf(net, hand.bigBet);
    c.biggestPotWon = std::max(c.biggestPotWon, s.received);
  }

  // The user's graph and starting hands, over the hands the user was dealt into.
  const SeatInHand& you = facts[You];
  GraphPoint point = stats.graph.empty() ? GraphPoint{} : stats.graph.back();
  if (you.dealt) {
    const std::int64_t net = you.received - you.paid;
    point.total += net;
    point.allInAdjusted += adjusted[You];
    (you.atShowdown ? point.atShowdown : point.withoutShowdown) += net;
    ClassResult& cls =
        stats.classes[static_cast<std::size_t>(classIndexOf(gridCellOf(hand.hole[You])))];
    ++cls.hands;
    cls.net += net;
  }
  stats.graph.push_back(point);
}

}  // namespace holdem::stats

namespace holdem::stats {

std::array<ClassResult, 3> resultsByShape(const Statistics& stats) {
  std::array<ClassResult, 3> out{};
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      const GridCell cell{row, column};
      const ClassResult& c = stats.classes[static_cast<std::size_t>(classIndexOf(cell))];
      ClassResult& total = out[static_cast<std::size_t>(shapeOf(cell))];
      total.hands += c.hands;
      total.net += c.net;
    }
  }
  return out;
}

}  // namespace holdem::stats
