#pragma once
// The eight fixed seats and their two numberings: the seat index (the ring order) and the
// position code that the blind and the stage seat are held in.
#include <array>
#include <string_view>

namespace holdem {

// Seat index is the ring order; the action passes from seat i to i + 1 and from Robot to You.
enum Seat : int { You = 0, Freak, Geek, Master, Champ, Pinhead, Expert, Robot };
constexpr int kSeatCount = 8;
constexpr int kFirstOpponent = Freak;
constexpr int kLastOpponent = Robot;
constexpr int kOpponentCount = 7;

constexpr std::array<std::string_view, kSeatCount> kSeatNames{
    "You", "Freak", "Geek", "Master", "Champ", "Pinhead", "Expert", "Robot"};

// A position code counts the seats backwards from Robot (1) to You (8): the big blind moves one
// code down each hand, so it moves one seat on in ring order.
using PositionCode = int;
constexpr PositionCode positionCodeOf(int seat) { return kSeatCount - seat; }
constexpr int seatOfPositionCode(PositionCode code) { return kSeatCount - code; }
constexpr PositionCode kUserCode = positionCodeOf(You);     // 8
constexpr PositionCode kRobotCode = positionCodeOf(Robot);  // 1: the first hand's big blind

// The big blind of the next hand: one code down, 1 wrapping to 8.
constexpr PositionCode nextBigBlind(PositionCode bigBlind) {
  return bigBlind == kRobotCode ? kUserCode : bigBlind - 1;
}
// The small blind sits one code above the big blind (8 wrapping to 1), the seat before it.
constexpr int smallBlindSeatOf(PositionCode bigBlind) {
  return seatOfPositionCode(bigBlind == kUserCode ? kRobotCode : bigBlind + 1);
}

// Where a seat's two hole cards lie in the shuffled deck: the user and Freak are dealt from the
// top in swapped order, the others two by two in ring order.
constexpr std::array<int, kSeatCount> kHoleDeckPosition{2, 0, 4, 6, 8, 10, 12, 14};
constexpr int kBoardDeckPosition = 20;  // the board comes from deck positions 20-24

}  // namespace holdem
