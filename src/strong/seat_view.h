#pragma once
// What a strong opponent may know when it decides: its own two cards, the board, every public
// action of the hand, the chips, and the tendencies it has observed of every seat over the
// match. The view is built from public facts and one seat's own cards only; the checks at the
// end of this file keep it so.
#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "odds/cards.h"

namespace holdem::strong {

constexpr int kSeats = 8;
template <typename T>
using PerSeat = std::array<T, kSeats>;

enum class Street : std::uint8_t { PreFlop, Flop, Turn, River };
constexpr int kStreets = 4;
enum class Move : std::uint8_t { SmallBlind, BigBlind, Check, Call, BetOrRaise, Fold };

// One public action: who did what on which street, and the chips it paid.
struct PublicAction {
  std::int8_t seat = 0;
  Street street = Street::PreFlop;
  Move move = Move::Check;
  std::int32_t paid = 0;
  friend bool operator==(const PublicAction&, const PublicAction&) = default;
};

// A hand's actions in order, as many as it has: a round begun with two players has no cap on
// raises.
struct ActionLog {
  std::vector<PublicAction> items;
  void add(const PublicAction& a) { items.push_back(a); }
  int count() const { return static_cast<int>(items.size()); }
  void clear() { items.clear(); }
  friend bool operator==(const ActionLog&, const ActionLog&) = default;
};

// The deciding seat's own two cards: the only hole cards in a view.
struct OwnHole {
  std::array<odds::CardIndex, 2> cards{};
  friend bool operator==(const OwnHole&, const OwnHole&) = default;
};

struct BoardCards {
  std::array<odds::CardIndex, 5> cards{};
  std::int8_t count = 0;  // 0, 3, 4 or 5
  friend bool operator==(const BoardCards&, const BoardCards&) = default;
};

// What a seat has been seen to do over the match, counted from public actions only.
struct Tendencies {
  std::int32_t hands = 0;               // hands dealt in
  std::int32_t voluntary = 0;           // hands with a pre-flop call or raise
  std::int32_t preflopRaises = 0;       // hands with a pre-flop raise
  std::int32_t postflopAggressive = 0;  // bets and raises after the flop
  std::int32_t postflopCalls = 0;
  std::int32_t postflopChecks = 0;
  std::int32_t betsFaced = 0;    // times it answered a bet after the flop
  std::int32_t foldsToBets = 0;  // of those, folds
  friend bool operator==(const Tendencies&, const Tendencies&) = default;
};

struct SeatView {
  int seat = 0;
  OwnHole hole;
  BoardCards board;
  ActionLog actions;
  PerSeat<std::int32_t> stack{};     // chips behind
  PerSeat<std::int32_t> roundBet{};  // chips put in during this betting round
  PerSeat<std::uint8_t> inHand{};    // dealt in and not folded
  std::int32_t pot = 0;              // every chip put in this hand
  std::int32_t toCall = 0;           // what this seat adds to call (at most its stack)
  std::int32_t betSize = 0;          // the fixed bet of the round
  std::int32_t bigBlind = 0;
  int button = 0;
  int betsThisRound = 0;  // bets and full raises so far, the big blind counting pre-flop
  bool mayRaise = false;  // the cap and the seat's chips allow a bet or raise
  PerSeat<Tendencies> observed{};
  std::uint64_t seed = 0;  // the decision's own random stream starts here
  friend bool operator==(const SeatView&, const SeatView&) = default;
};

Street streetOf(const BoardCards& board);

namespace detail {

// The member types of a SeatView, in order. The binding has exactly as many names as the view
// has members, so a member added without being checked here does not compile.
template <typename View>
auto memberTypesOf(View& v) {
  auto& [seat, hole, board, actions, stack, roundBet, inHand, pot, toCall, betSize, bigBlind,
         button, bets, mayRaise, observed, seed] = v;
  return std::type_identity<
      std::tuple<decltype(seat), decltype(hole), decltype(board), decltype(actions),
                 decltype(stack), decltype(roundBet), decltype(inHand), decltype(pot),
                 decltype(toCall), decltype(betSize), decltype(bigBlind), decltype(button),
                 decltype(bets), decltype(mayRaise), decltype(observed), decltype(seed)>>{};
}
using SeatViewMembers = typename decltype(memberTypesOf(std::declval<SeatView&>()))::type;

// Types that hold no card of any seat: numbers, flags, the per-seat figures and the action log.
template <typename T>
constexpr bool kHoldsNoCards =
    std::is_arithmetic_v<T> || std::is_same_v<T, PerSeat<std::int32_t>> ||
    std::is_same_v<T, PerSeat<std::uint8_t>> || std::is_same_v<T, PerSeat<Tendencies>> ||
    std::is_same_v<T, ActionLog>;

template <typename T>
constexpr int kOwnHoleCount = std::is_same_v<T, OwnHole> ? 1 : 0;

template <typename Tuple>
struct CardCheck;
template <typename... T>
struct CardCheck<std::tuple<T...>> {
  // Every member is card-free, the board, or the seat's own hole; the own hole exactly once.
  static constexpr bool kOnlyOwnHole =
      ((kHoldsNoCards<T> || std::is_same_v<T, BoardCards> || std::is_same_v<T, OwnHole>)&&...) &&
      (kOwnHoleCount<T> + ...) == 1;
};

}  // namespace detail

// A view's only hole cards are the deciding seat's own two: by its type.
constexpr bool kSeatViewHoldsOnlyOwnHole = detail::CardCheck<detail::SeatViewMembers>::kOnlyOwnHole;
static_assert(kSeatViewHoldsOnlyOwnHole, "a SeatView holds the deciding seat's hole cards only");
static_assert(sizeof(OwnHole) == 2 * sizeof(odds::CardIndex), "OwnHole is two cards");
static_assert(std::is_aggregate_v<PublicAction> && sizeof(PublicAction) <= 8,
              "a public action holds who, when, what and how much: no cards");
static_assert(std::is_aggregate_v<Tendencies> && sizeof(Tendencies) == 8 * sizeof(std::int32_t),
              "tendencies are eight counts: no cards");

}  // namespace holdem::strong
