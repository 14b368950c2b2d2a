#pragma once
// Whether the odds evaluator orders hands exactly as the game's evaluator does, without sorting
// or pairing hands: each of our ranks must always meet the same game value, and the game values
// must rise with our ranks. Both together mean sign(ours(a) - ours(b)) == sign(game(a) - game(b))
// for every two hands seen.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "odds/cards.h"
#include "odds/hand_rank.h"

namespace holdem::test {

class RankOrderAgreement {
public:
  void add(odds::HandRank ours, int game, const std::array<odds::CardIndex, 7>& cards) {
    auto& seen = (*gameOfRank_)[ours];
    if (seen == kUnseen) {
      seen = game;
    } else if (seen != game && conflict_.empty()) {
      conflict_ = "rank " + std::to_string(ours) + " has game values " + std::to_string(seen) +
                  " and " + std::to_string(game) + " (" + text(cards) + ")";
    }
  }

  void merge(const RankOrderAgreement& other) {
    if (conflict_.empty()) conflict_ = other.conflict_;
    for (std::size_t r = 0; r < gameOfRank_->size(); ++r)
      if ((*other.gameOfRank_)[r] != kUnseen) {
        auto& seen = (*gameOfRank_)[r];
        if (seen != kUnseen && seen != (*other.gameOfRank_)[r] && conflict_.empty())
          conflict_ = "rank " + std::to_string(r) + " has two game values";
        seen = (*other.gameOfRank_)[r];
      }
  }

  // "" when the orders agree, else the first disagreement found.
  std::string disagreement() const {
    if (!conflict_.empty()) return conflict_;
    std::int64_t previous = std::numeric_limits<std::int64_t>::min();
    for (std::size_t r = 0; r < gameOfRank_->size(); ++r) {
      const std::int64_t game = (*gameOfRank_)[r];
      if (game == kUnseen) continue;
      if (game <= previous)
        return "rank " + std::to_string(r) + " has game value " + std::to_string(game) +
               ", not above " + std::to_string(previous) + " of a lower rank";
      previous = game;
    }
    return "";
  }

  int distinctRanks() const {
    int n = 0;
    for (std::int64_t game : *gameOfRank_) n += game != kUnseen;
    return n;
  }

private:
  static constexpr std::int64_t kUnseen = std::numeric_limits<std::int64_t>::min();
  static std::string text(const std::array<odds::CardIndex, 7>& cards) {
    std::string s;
    for (odds::CardIndex c : cards) s += odds::cardText(c);
    return s;
  }
  using Table = std::array<std::int64_t, std::size_t{1} << 16>;
  std::unique_ptr<Table> gameOfRank_ = [] {
    auto t = std::make_unique<Table>();
    t->fill(kUnseen);
    return t;
  }();
  std::string conflict_;
};

}  // namespace holdem::test
