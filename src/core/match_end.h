#pragma once
// The messages that end a match, said the same by both rule sets: a seat at the target wins it,
// the user without cash loses it, the user with the only cash wins it.
#include <array>
#include <string_view>

#include "table/seats.h"

namespace holdem {

inline constexpr std::string_view kMatchOverCaption = "Game over";
inline constexpr std::string_view kUserLosesMatch = "You lose!";
// The message of each seat that wins the match, by seat.
inline constexpr std::array<std::string_view, kSeatCount> kMatchWonMessages{
    "You win!",   "Freak wins",   "Geek wins",   "Master wins",
    "Champ wins", "Pinhead wins", "Expert wins", "Robot wins"};

}  // namespace holdem
