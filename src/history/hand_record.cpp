#include "history/hand_record.h"

namespace holdem::history {
namespace {

// clang-format off
//   end                   name
struct EndName { HandEnd end; std::string_view name; };
constexpr std::array<EndName, 4> kEndNames{{
    {HandEnd::Showdown,    "showdown"},
    {HandEnd::Uncontested, "uncontested"},
    {HandEnd::Abandoned,   "abandoned"},
    {HandEnd::Playing,     "playing"},
}};
// clang-format on

// The AI levels in the order of the options panel's list.
constexpr std::array<std::string_view, 4> kLevelNames{"Amateur", "Expert", "Master", "Genius"};

bool paysIn(HandActionKind kind) {
  return kind == HandActionKind::PostSmallBlind || kind == HandActionKind::PostBigBlind ||
         kind == HandActionKind::Call || kind == HandActionKind::Raise;
}

}  // namespace

std::string_view handEndName(HandEnd end) {
  for (const EndName& row : kEndNames)
    if (row.end == end) return row.name;
  return "";
}

std::optional<HandEnd> handEndOfName(std::string_view name) {
  for (const EndName& row : kEndNames)
    if (row.name == name) return row.end;
  return std::nullopt;
}

std::string_view aiLevelName(std::int32_t level) {
  if (level < 0 || level >= static_cast<std::int32_t>(kLevelNames.size())) return "";
  return kLevelNames[static_cast<std::size_t>(level)];
}

std::int64_t paidIn(const HandRecord& hand, int seat) {
  std::int64_t sum = 0;
  for (const HandAction& a : hand.actions)
    if (a.seat == seat && paysIn(a.kind)) sum += a.amount;
  return sum;
}

std::int64_t paidOut(const HandRecord& hand, int seat) {
  std::int64_t sum = 0;
  for (const HandAction& a : hand.actions)
    if (a.seat == seat && a.kind == HandActionKind::Win) sum += a.amount;
  return sum;
}

std::int64_t wonFromPots(const HandRecord& hand, int seat) {
  std::int64_t sum = 0;
  for (const PotResult& pot : hand.pots) sum += pot.won[static_cast<std::size_t>(seat)];
  return sum;
}

std::int64_t potOf(const HandRecord& hand) {
  std::int64_t pot = 0;
  for (const PotResult& p : hand.pots) pot += p.amount;
  return pot;
}

std::int64_t chipsCreated(const HandRecord& hand) {
  if (hand.end != HandEnd::Showdown && hand.end != HandEnd::Uncontested) return 0;
  std::int64_t created = potOf(hand);
  for (int seat = 0; seat < kSeatCount; ++seat)
    created += hand.returned[static_cast<std::size_t>(seat)] - paidIn(hand, seat);
  return created;
}

std::int64_t chipsKept(const HandRecord& hand) {
  if (hand.end != HandEnd::Showdown && hand.end != HandEnd::Uncontested) return 0;
  std::int64_t kept = potOf(hand);
  for (int seat = 0; seat < kSeatCount; ++seat) kept -= wonFromPots(hand, seat);
  return kept;
}

std::array<bool, kSeatCount> seatsStillIn(const HandRecord& hand) {
  std::array<bool, kSeatCount> in{};
  for (int seat = 0; seat < kSeatCount; ++seat) in[seat] = !hand.sitsOut[seat];
  for (const HandAction& a : hand.actions)
    if (a.kind == HandActionKind::Fold) in[static_cast<std::size_t>(a.seat)] = false;
  return in;
}

bool reached(const HandRecord& hand, Stage stage) {
  if (stage == Stage::PreFlop) return true;
  const HandActionKind wanted = stage == Stage::Flop   ? HandActionKind::Flop
                                : stage == Stage::Turn ? HandActionKind::Turn
                                                       : HandActionKind::River;
  for (const HandAction& a : hand.actions)
    if (a.kind == wanted) return true;
  return false;
}

}  // namespace holdem::history
