#pragma once
// Where each seat is shown in the table area: its three labels and its cards.
#include <array>
#include <string_view>

#include "desktop.h"
#include "table/seats.h"

namespace holdem::ui {

// A rectangle includes its left column and top row and excludes its right column and bottom row.
struct Rect {
  int left, top, right, bottom;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
};

// Top-left corner of hole card k is (x0 + dx * k, y0 + dy * k).
struct CardPosition {
  int x0, y0, dx, dy;
};

struct SeatLayout {
  std::string_view statusLabel;  // object names of the seat's labels (layout.h places them)
  std::string_view cashLabel;
  std::string_view nameLabel;
  CardPosition cards;
};

// clang-format off
//                                    status           cash           name           card position
constexpr std::array<SeatLayout, kSeatCount> kSeatLayout{{
    {"userStatus",    "userCash",    "userName",    {15, 280, 75, 0}},   // You
    {"freakStatus",   "freakCash",   "freakName",   {15, 65, 35, 3}},    // Freak
    {"geekStatus",    "geekCash",    "geekName",    {185, 65, 35, 3}},   // Geek
    {"masterStatus",  "masterCash",  "masterName",  {350, 65, 35, 3}},   // Master
    {"champStatus",   "champCash",   "champName",   {515, 65, 35, 3}},   // Champ
    {"pinheadStatus", "pinheadCash", "pinheadName", {680, 65, 35, 3}},   // Pinhead
    {"expertStatus",  "expertCash",  "expertName",  {680, 275, 35, 3}},  // Expert
    {"robotStatus",   "robotCash",   "robotName",   {515, 275, 35, 3}},  // Robot
}};

// The areas that clearCardArea fills, by CardArea: one per seat, then the board.
constexpr std::array<Rect, kCardAreaCount> kCardAreaRects{{
    {10, 275, 180, 395},   // You
    {10, 65, 150, 165},    // Freak
    {180, 65, 320, 165},   // Geek
    {345, 65, 500, 165},   // Master
    {510, 65, 650, 165},   // Champ
    {675, 65, 815, 165},   // Pinhead
    {675, 275, 815, 400},  // Expert
    {510, 275, 650, 400},  // Robot
    {230, 250, 600, 430},  // Board
}};
// clang-format on
constexpr Rect cardAreaRect(CardArea area) { return kCardAreaRects[static_cast<int>(area)]; }

// The board's cards, left to right.
constexpr int kBoardLeft = 230;
constexpr int kBoardTop = 250;
constexpr int kBoardStep = 40;

}  // namespace holdem::ui
