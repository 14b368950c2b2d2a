#include "history/event_words.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "eval/hand_names.h"
#include "history/card_text.h"

namespace holdem::history {
namespace {

// The verb for an opponent and for the user, who is addressed as "You".
struct Verb {
  std::string_view opponent, user;
};
// clang-format off
//                                     opponent                   user
constexpr Verb kSmallBlindVerb{        "posts the small blind",   "post the small blind"};
constexpr Verb kBigBlindVerb{          "posts the big blind",     "post the big blind"};
constexpr Verb kCallVerb{              "calls",                   "call"};
constexpr Verb kCheckVerb{             "checks",                  "check"};
constexpr Verb kRaiseVerb{             "raises",                  "raise"};
constexpr Verb kBetVerb{               "bets",                    "bet"};
constexpr Verb kRaiseToVerb{           "raises to",               "raise to"};
constexpr Verb kFoldVerb{              "folds",                   "fold"};
constexpr Verb kWinVerb{               "wins",                    "win"};
constexpr Verb kBackVerb{              "gets back",               "get back"};
constexpr Verb kAllInVerb{             "is all-in",               "are all-in"};
// clang-format on

const Verb& verbOf(HandActionKind kind) {
  switch (kind) {
    case HandActionKind::PostSmallBlind:
      return kSmallBlindVerb;
    case HandActionKind::PostBigBlind:
      return kBigBlindVerb;
    case HandActionKind::Call:
      return kCallVerb;
    case HandActionKind::Raise:
      return kRaiseVerb;
    case HandActionKind::Fold:
      return kFoldVerb;
    case HandActionKind::Win:
      return kWinVerb;
    default:
      return kCheckVerb;
  }
}

std::string_view said(int seat, const Verb& verb) {
  return seat == You ? verb.user : verb.opponent;
}

std::string seatSays(int seat, const Verb& verb) {
  return std::string(kSeatNames[static_cast<std::size_t>(seat)]) + " " +
         std::string(said(seat, verb));
}

std::string boardWords(const Board& board, int from, int to) {
  std::string out;
  for (int i = from; i < to; ++i) {
    if (!out.empty()) out += ' ';
    out += cardSymbolText(board[static_cast<std::size_t>(i)]);
  }
  return out;
}

// "the main pot", "the side pot" with one side pot, else "side pot 1", "side pot 2", ...
std::string potWords(std::size_t pot, std::size_t count) {
  if (pot == 0) return "the main pot";
  if (count == 2) return "the side pot";
  return "side pot " + std::to_string(pot);
}

constexpr std::array<HandActionKind, 4> kActionKinds{HandActionKind::Check, HandActionKind::Call,
                                                     HandActionKind::Raise, HandActionKind::Fold};

}  // namespace

std::string actionWords(HandActionKind kind, int seat, std::int32_t amount, bool allIn) {
  if (kind == HandActionKind::Adjust)
    return std::string(kSeatNames[static_cast<std::size_t>(seat)]) + " has " +
           std::to_string(amount) + " now";
  std::string words = seatSays(seat, verbOf(kind));
  if (kind != HandActionKind::Check && kind != HandActionKind::Fold)
    words += " " + std::to_string(amount);
  if (allIn) words += " and " + std::string(said(seat, kAllInVerb));
  return words;
}

std::string bettingWords(RuleSet rules, StreetBets& bets, HandActionKind kind, int seat,
                         std::int32_t amount, bool allIn) {
  if (kind == HandActionKind::Flop || kind == HandActionKind::Turn ||
      kind == HandActionKind::River) {
    bets = {};
    return {};
  }
  if (seat < 0 || seat >= kSeatCount) return actionWords(kind, seat, amount, allIn);
  std::int32_t& paid = bets.paid[static_cast<std::size_t>(seat)];
  const bool opens = bets.top == 0;
  if (kind != HandActionKind::Adjust && kind != HandActionKind::Win) paid += amount;
  bets.top = std::max(bets.top, paid);
  if (rules != RuleSet::Standard || kind != HandActionKind::Raise)
    return actionWords(kind, seat, amount, allIn);
  std::string words = opens ? seatSays(seat, kBetVerb) + " " + std::to_string(amount)
                            : seatSays(seat, kRaiseToVerb) + " " + std::to_string(paid);
  if (allIn) words += " and " + std::string(said(seat, kAllInVerb));
  return words;
}

std::string matchWords(const MatchStartedEvent& e) {
  std::int32_t low = 0, high = 0;
  for (const std::int32_t cash : e.cash) {
    if (cash <= 0) continue;  // a seat out of the match
    low = low == 0 ? cash : std::min(low, cash);
    high = std::max(high, cash);
  }
  if (high == 0 || low == high)
    return "New match: every seat has " + std::to_string(high == 0 ? e.initialCash : high);
  return "New match: the seats have " + std::to_string(low) + " to " + std::to_string(high);
}

std::string streetWords(Stage street, const Board& board) {
  switch (street) {
    case Stage::Flop:
      return "Flop: " + boardWords(board, 0, boardCardsShown(Stage::Flop));
    case Stage::Turn:
      return "Turn: " +
             boardWords(board, boardCardsShown(Stage::Flop), boardCardsShown(Stage::Turn));
    case Stage::River:
      return "River: " +
             boardWords(board, boardCardsShown(Stage::Turn), boardCardsShown(Stage::River));
    default:
      return {};
  }
}

std::vector<std::string> endWords(const std::vector<PotResult>& pots,
                                  const std::array<bool, kSeatCount>& shown,
                                  const std::array<std::int32_t, kSeatCount>& strength,
                                  const std::array<std::int32_t, kSeatCount>& returned) {
  std::vector<std::string> lines;
  for (std::size_t pot = 0; pot < pots.size(); ++pot) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const std::int32_t won = pots[pot].won[static_cast<std::size_t>(seat)];
      if (won <= 0) continue;
      std::string words = seatSays(seat, kWinVerb) + " " + std::to_string(won);
      if (pots.size() > 1) words += " from " + potWords(pot, pots.size());
      if (shown[static_cast<std::size_t>(seat)]) {
        const std::string name = handName(strength[static_cast<std::size_t>(seat)]);
        if (!name.empty()) words += " with " + name;
      }
      lines.push_back(std::move(words));
    }
  }
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (const std::int32_t back = returned[static_cast<std::size_t>(seat)]; back > 0)
      lines.push_back(seatSays(seat, kBackVerb) + " " + std::to_string(back));
  return lines;
}

std::vector<LogLine> LogWords::linesOf(const MatchEvent& event) { return std::visit(*this, event); }

std::vector<LogLine> LogWords::operator()(const MatchStartedEvent& e) {
  rules_ = e.rules;
  return {{matchWords(e), true}};
}

namespace {
std::string handHeading(const HoleCards& hole) {
  return "New hand: you hold " + cardSymbolText(hole[0]) + " " + cardSymbolText(hole[1]);
}
}  // namespace

std::vector<LogLine> LogWords::operator()(const HandStartedEvent& e) {
  rules_ = e.rules;
  bets_ = {};
  board_ = e.board;
  userHole_ = e.hole[You];
  std::vector<LogLine> lines{{handHeading(userHole_), true}};
  if (e.smallBlindSeat >= 0 && e.smallBlindSeat < kSeatCount)
    lines.push_back({bettingWords(rules_, bets_, HandActionKind::PostSmallBlind, e.smallBlindSeat,
                                  e.smallBlindPosted, e.smallBlindAllIn)});
  if (e.bigBlindSeat >= 0 && e.bigBlindSeat < kSeatCount)
    lines.push_back({bettingWords(rules_, bets_, HandActionKind::PostBigBlind, e.bigBlindSeat,
                                  e.bigBlindPosted, e.bigBlindAllIn)});
  return lines;
}

// The cards played replace those first dealt; the user's are told again only if they changed.
std::vector<LogLine> LogWords::operator()(const CardsDealtEvent& e) {
  board_ = e.board;
  if (e.hole[You] == userHole_) return {};
  userHole_ = e.hole[You];
  return {{handHeading(userHole_), true, true}};
}

std::vector<LogLine> LogWords::operator()(const ActionEvent& e) {
  if (e.seat < 0 || e.seat >= kSeatCount) return {};
  return {{bettingWords(rules_, bets_, kActionKinds[static_cast<std::size_t>(e.kind)], e.seat,
                        e.amount, e.allIn)}};
}

std::vector<LogLine> LogWords::operator()(const StreetEvent& e) {
  bets_ = {};
  const std::string words = streetWords(e.stage, board_);
  if (words.empty()) return {};
  return {{words}};
}

std::vector<LogLine> LogWords::operator()(const HandEndedEvent& e) {
  const int potCount = std::clamp(e.potCount, 0, kMaxPots);
  const std::vector<PotResult> pots(e.pots.begin(), e.pots.begin() + potCount);
  std::array<bool, kSeatCount> shown{};
  if (e.ending == HandEnding::Showdown) shown = e.shown;
  std::vector<LogLine> lines;
  for (std::string& words : endWords(pots, shown, e.strength, e.returned))
    lines.push_back({std::move(words)});
  return lines;
}

std::vector<LogLine> LogWords::operator()(const CashAdjustedEvent& e) {
  if (e.seat < 0 || e.seat >= kSeatCount) return {};
  return {{actionWords(HandActionKind::Adjust, e.seat, e.cash, false)}};
}

}  // namespace holdem::history
