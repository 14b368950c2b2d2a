#include "history/record_columns.h"

#include <algorithm>
#include <charconv>

#include "history/card_text.h"

namespace holdem::history {
namespace {

// clang-format off
//   kind                      code
struct KindCode { HandActionKind kind; char code; };
constexpr std::array<KindCode, 11> kKindCodes{{
    {HandActionKind::PostSmallBlind, 'S'},
    {HandActionKind::PostBigBlind,   'B'},
    {HandActionKind::Call,           'c'},
    {HandActionKind::Check,          'k'},
    {HandActionKind::Raise,          'r'},
    {HandActionKind::Fold,           'f'},
    {HandActionKind::Flop,           'F'},
    {HandActionKind::Turn,           'T'},
    {HandActionKind::River,          'R'},
    {HandActionKind::Win,            'w'},
    {HandActionKind::Adjust,         'a'},
}};
// clang-format on

constexpr char kAllInMark = '!';  // ends the word of an action that put the seat all-in
constexpr std::int64_t kWholeMask = (std::int64_t{1} << kSeatCount) - 1;

// The words of text between the separator.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The words of text between blanks.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

std::optional<std::int64_t> numberOf(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <std::size_t N>
std::optional<std::array<Card, N>> cardsOf(const std::vector<std::string_view>& w,
                                           std::size_t from) {
  std::array<Card, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto c = cardOfText(w[from + i]);
    if (!c) return std::nullopt;
    out[i] = *c;
  }
  return out;
}

}  // namespace

std::string seatNumbersText(const std::array<std::int32_t, kSeatCount>& values) {
  std::string out;
  for (std::int32_t v : values) {
    if (!out.empty()) out += ' ';
    out += std::to_string(v);
  }
  return out;
}

std::optional<std::array<std::int32_t, kSeatCount>> seatNumbersOfText(std::string_view text) {
  const auto w = words(text);
  if (w.size() != kSeatCount) return std::nullopt;
  std::array<std::int32_t, kSeatCount> out{};
  for (std::size_t i = 0; i < kSeatCount; ++i) {
    const auto n = numberOf(w[i]);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    out[i] = static_cast<std::int32_t>(*n);
  }
  return out;
}

std::int64_t seatMask(const std::array<bool, kSeatCount>& seats) {
  std::int64_t mask = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (seats[seat]) mask |= std::int64_t{1} << seat;
  return mask;
}

std::array<bool, kSeatCount> seatsOfMask(std::int64_t mask) {
  std::array<bool, kSeatCount> out{};
  for (int seat = 0; seat < kSeatCount; ++seat) out[seat] = ((mask >> seat) & 1) != 0;
  return out;
}

std::string holeCardsText(const std::array<HoleCards, kSeatCount>& hole) {
  std::string out;
  for (const HoleCards& h : hole) {
    if (!out.empty()) out += ' ';
    out += cardsText(h, kHoleCardCount);
  }
  return out;
}

std::optional<std::array<HoleCards, kSeatCount>> holeCardsOfText(std::string_view text) {
  const auto w = words(text);
  if (w.size() != kSeatCount * kHoleCardCount) return std::nullopt;
  std::array<HoleCards, kSeatCount> out{};
  for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
    const auto h = cardsOf<kHoleCardCount>(w, seat * kHoleCardCount);
    if (!h) return std::nullopt;
    out[seat] = *h;
  }
  return out;
}

std::string boardText(const Board& board) { return cardsText(board, kBoardCardCount); }

std::optional<Board> boardOfText(std::string_view text) {
  const auto w = words(text);
  if (w.size() != kBoardCardCount) return std::nullopt;
  return cardsOf<kBoardCardCount>(w, 0);
}

std::string actionsText(const std::vector<HandAction>& actions) {
  std::string out;
  out.reserve(actions.size() * 7);
  for (const HandAction& a : actions) {
    char code = '?';
    for (const KindCode& row : kKindCodes)
      if (row.kind == a.kind) code = row.code;
    if (!out.empty()) out += ' ';
    out += code;
    out += static_cast<char>('0' + a.seat);
    out += static_cast<char>('0' + stageNumber(a.stage));
    out += ':';
    out += std::to_string(a.amount);
    if (a.allIn) out += kAllInMark;
  }
  return out;
}

std::optional<std::vector<HandAction>> actionsOfText(std::string_view text) {
  std::vector<HandAction> out;
  for (std::string_view w : words(text)) {
    const bool allIn = !w.empty() && w.back() == kAllInMark;
    if (allIn) w.remove_suffix(1);
    if (w.size() < 5 || w[3] != ':') return std::nullopt;
    const KindCode* kind = nullptr;
    for (const KindCode& row : kKindCodes)
      if (row.code == w[0]) kind = &row;
    const int seat = w[1] - '0';
    const int stage = w[2] - '0';
    const auto amount = numberOf(w.substr(4));
    if (!kind || seat < 0 || seat >= kSeatCount || stage < stageNumber(Stage::PreFlop) ||
        stage > stageNumber(Stage::Showdown) || !amount || *amount < INT32_MIN ||
        *amount > INT32_MAX)
      return std::nullopt;
    out.push_back({kind->kind, static_cast<std::int8_t>(seat), static_cast<Stage>(stage),
                   static_cast<std::int32_t>(*amount), allIn});
  }
  return out;
}

std::string potsText(const std::vector<PotResult>& pots) {
  std::string out;
  for (const PotResult& pot : pots) {
    if (!out.empty()) out += ' ';
    out += std::to_string(pot.amount) + ':' + std::to_string(seatMask(pot.eligible)) + ':';
    for (int seat = 0; seat < kSeatCount; ++seat)
      out += (seat ? "," : "") + std::to_string(pot.won[static_cast<std::size_t>(seat)]);
  }
  return out;
}

std::optional<std::vector<PotResult>> potsOfText(std::string_view text) {
  const auto inRange = [](const std::optional<std::int64_t>& n, std::int64_t most) {
    return n && *n >= 0 && *n <= most;
  };
  std::vector<PotResult> out;
  for (std::string_view w : words(text)) {
    const auto parts = split(w, ':');
    if (parts.size() != 3 || out.size() == kMaxPots) return std::nullopt;
    const auto amount = numberOf(parts[0]);
    const auto mask = numberOf(parts[1]);
    const auto shares = split(parts[2], ',');
    if (!inRange(amount, INT32_MAX) || !inRange(mask, kWholeMask) || shares.size() != kSeatCount)
      return std::nullopt;
    PotResult pot;
    pot.amount = static_cast<std::int32_t>(*amount);
    pot.eligible = seatsOfMask(*mask);
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
      const auto share = numberOf(shares[seat]);
      if (!inRange(share, INT32_MAX)) return std::nullopt;
      pot.won[seat] = static_cast<std::int32_t>(*share);
    }
    out.push_back(pot);
  }
  return out;
}

}  // namespace holdem::history
