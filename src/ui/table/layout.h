#pragma once
// The geometry and look of the main window: its labels, push buttons and options panel, one row
// per control. Positions are pixels of the table area; the options panel's rows are relative to
// their parent (a sub-panel, or the panel itself).
#include <array>
#include <string>
#include <string_view>

#include "table/rule_set.h"

namespace holdem::ui {

struct Rgb {
  int red, green, blue;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kSilver{192, 192, 192};   // the options panel
constexpr Rgb kLight3D{227, 227, 227};  // sub-panels and the rules box

// The three faces of the layout; the table font family is chosen in fonts.h.
enum class FontKind { Normal, Pot, Result };

struct FontRow {
  FontKind kind;
  int pixelSize;
  bool bold;
};

// clang-format off
//                                    kind               px  bold
constexpr std::array<FontRow, 3> kFonts{{
    {FontKind::Normal, 11, false},
    {FontKind::Pot,    12, false},
    {FontKind::Result, 16, true},
}};
// clang-format on

constexpr int kTableWidth = 800;
constexpr int kTableHeight = 466;

// A label of the table: transparent, single line, sized to its text. An empty text is set by the
// game; the accessible name says what the label shows.
struct LabelRow {
  std::string_view name;
  int left, top;
  std::string_view text;
  FontKind font;
  Rgb colour;
  std::string_view accessible;
};

// clang-format off
//   name            left top  text          font              colour   accessible name
constexpr std::array<LabelRow, 27> kMainLabels{{
    {"freakName",     32,  16,  "Freak:",     FontKind::Normal, kWhite,  "Freak"},
    {"freakCash",     72,  16,  "",           FontKind::Normal, kWhite,  "Freak's cash"},
    {"freakStatus",   32,  40,  "",           FontKind::Normal, kWhite,  "Freak's status"},
    {"geekName",      200, 16,  "Geek:",      FontKind::Normal, kWhite,  "Geek"},
    {"geekCash",      240, 16,  "",           FontKind::Normal, kWhite,  "Geek's cash"},
    {"geekStatus",    200, 40,  "",           FontKind::Normal, kWhite,  "Geek's status"},
    {"masterName",    360, 16,  "Master:",    FontKind::Normal, kWhite,  "Master"},
    {"masterCash",    408, 16,  "",           FontKind::Normal, kWhite,  "Master's cash"},
    {"masterStatus",  360, 40,  "",           FontKind::Normal, kWhite,  "Master's status"},
    {"champName",     528, 16,  "Champ:",     FontKind::Normal, kWhite,  "Champ"},
    {"champCash",     576, 16,  "",           FontKind::Normal, kWhite,  "Champ's cash"},
    {"champStatus",   528, 40,  "",           FontKind::Normal, kWhite,  "Champ's status"},
    {"pinheadName",   696, 16,  "Pinhead:",   FontKind::Normal, kWhite,  "Pinhead"},
    {"pinheadCash",   752, 16,  "",           FontKind::Normal, kWhite,  "Pinhead's cash"},
    {"pinheadStatus", 696, 40,  "",           FontKind::Normal, kWhite,  "Pinhead's status"},
    {"robotName",     528, 224, "Robot:",     FontKind::Normal, kWhite,  "Robot"},
    {"robotCash",     576, 224, "",           FontKind::Normal, kWhite,  "Robot's cash"},
    {"robotStatus",   528, 248, "",           FontKind::Normal, kWhite,  "Robot's status"},
    {"expertName",    696, 224, "Expert:",    FontKind::Normal, kWhite,  "Expert"},
    {"expertCash",    744, 224, "",           FontKind::Normal, kWhite,  "Expert's cash"},
    {"expertStatus",  696, 248, "",           FontKind::Normal, kWhite,  "Expert's status"},
    {"resultLine",    227, 192, "",           FontKind::Result, kYellow, "Result"},
    {"potCaption",    24,  208, "POT:",       FontKind::Pot,    kWhite,  "Pot"},
    {"potAmount",     64,  208, "",           FontKind::Pot,    kWhite,  "Pot amount"},
    {"userName",      24,  232, "your cash:", FontKind::Normal, kWhite,  "You"},
    {"userCash",      88,  232, "",           FontKind::Normal, kWhite,  "Your cash"},
    {"userStatus",    30,  256, "",           FontKind::Normal, kWhite,  "Your status"},
}};
// clang-format on

// The four push buttons share one row of the table; neighbours overlap by one pixel.
constexpr int kButtonTop = 408;
constexpr int kButtonWidth = 57;
constexpr int kButtonHeight = 25;

// A push button with up to two keys that act like a click while it is enabled; its tooltip says
// what it does, and the window adds the keys (tooltipWithKeys).
struct ButtonRow {
  std::string_view name;
  int left;
  std::string_view caption;
  std::array<std::string_view, 2> keys;  // key sequences; "" for none
  std::string_view tooltip;
};

// clang-format off
//   name              left caption  keys             tooltip
constexpr std::array<ButtonRow, 4> kButtons{{
    {"dealButton",      16,  "Deal",  {"D", ""},      "Deal the next hand"},
    {"checkCallButton", 72,  "Check", {"C", "Space"}, "Check, or call the bet"},
    {"raiseButton",     128, "Raise", {"R", ""},      "Raise"},
    {"foldButton",      184, "Fold",  {"F", ""},      "Fold"},
}};
// clang-format on

// A button's tooltip as shown: what the click does, then the button's keys ("Call 2 (C or Space)").
inline std::string tooltipWithKeys(std::string_view text, const ButtonRow& button) {
  constexpr std::string_view kOpen = " (";
  std::string tip(text);
  std::string_view before = kOpen;
  for (std::string_view key : button.keys) {
    if (key.empty()) continue;
    tip.append(before).append(key);
    before = " or ";
  }
  if (before != kOpen) tip += ')';
  return tip;
}

// The options panel in the table area.
struct Box {
  int left, top, width, height;
};
constexpr Box kOptionsPanel{184, 32, 441, 361};

enum class ControlKind { SubPanel, Strip, Label, Edit, Button, RadioGroup, UpDown, CheckBox };

// A control of the options panel; parent "optionsPanel" is the panel itself.
struct ControlRow {
  std::string_view name;
  ControlKind kind;
  std::string_view parent;
  Box box;  // width and height 0: sized to its text
  std::string_view text;
  std::string_view accessible;
};

// clang-format off
//   name                 kind                     parent           left, top, w, h       text              accessible name
constexpr std::array<ControlRow, 33> kOptionControls{{
    {"cashBox",            ControlKind::SubPanel,   "optionsPanel",  {16, 16, 273, 105},   "",               "Cash"},
    {"initialCashCaption", ControlKind::Label,      "cashBox",       {24, 16, 0, 0},       "Initial cash",   "Initial cash"},
    {"initialCashEdit",    ControlKind::Edit,       "cashBox",       {112, 16, 73, 21},    "1200",           "Initial cash"},
    {"initialCashEnter",   ControlKind::Button,     "cashBox",       {184, 16, 57, 17},    "Enter",          "Enter initial cash"},
    {"playUntilCaption",   ControlKind::Label,      "cashBox",       {24, 56, 0, 0},       "Play until ",    "Play until"},
    {"someoneWinsCaption", ControlKind::Label,      "cashBox",       {24, 72, 0, 0},       "someone wins",   "someone wins"},
    {"playUntilEdit",      ControlKind::Edit,       "cashBox",       {112, 64, 73, 21},    "1000",           "Play until someone wins by"},
    {"playUntilEnter",     ControlKind::Button,     "cashBox",       {184, 64, 57, 17},    "Enter",          "Enter play until"},
    {"cardBackBox",        ControlKind::SubPanel,   "optionsPanel",  {288, 16, 137, 105},  "",               "Card back"},
    {"cardBackCaption",    ControlKind::Label,      "cardBackBox",   {40, 8, 0, 0},        "Card back",      "Card back"},
    {"cardBackList",       ControlKind::RadioGroup, "cardBackBox",   {24, 32, 89, 57},     "",               "Card back"},
    {"levelBox",           ControlKind::SubPanel,   "optionsPanel",  {16, 120, 137, 177},  "",               "AI level"},
    {"levelCaption",       ControlKind::Label,      "levelBox",      {48, 16, 0, 0},       "AI level",       "AI level"},
    {"levelList",          ControlKind::RadioGroup, "levelBox",      {24, 40, 89, 113},    "",               "AI level"},
    {"limitBox",           ControlKind::SubPanel,   "optionsPanel",  {152, 120, 137, 177}, "",               "Betting limits"},
    {"limitCaption",       ControlKind::Label,      "limitBox",      {32, 16, 0, 0},       "Betting limits", "Betting limits"},
    {"limitSeparator",     ControlKind::Strip,      "limitBox",      {0, 41, 137, 7},      "",               "Separator"},
    {"smallBetCaption",    ControlKind::Label,      "limitBox",      {32, 72, 0, 0},       "Small bet:",     "Small bet"},
    {"smallBetDollar",     ControlKind::Label,      "limitBox",      {89, 72, 0, 0},       "$",              "dollars"},
    {"smallBetAmount",     ControlKind::Label,      "limitBox",      {96, 72, 0, 0},       "",               "Small bet"},
    {"bigBetCaption",      ControlKind::Label,      "limitBox",      {32, 104, 0, 0},      "Big bet:",       "Big bet"},
    {"bigBetDollar",       ControlKind::Label,      "limitBox",      {80, 104, 0, 0},      "$",              "dollars"},
    {"bigBetAmount",       ControlKind::Label,      "limitBox",      {88, 104, 0, 0},      "",               "Big bet"},
    {"limitArrows",        ControlKind::UpDown,     "limitBox",      {32, 136, 73, 17},    "",               "Betting limit"},
    {"backgroundBox",      ControlKind::SubPanel,   "optionsPanel",  {288, 120, 137, 177}, "",               "Background"},
    {"backgroundCaption",  ControlKind::Label,      "backgroundBox", {40, 16, 0, 0},       "Background",     "Background"},
    {"backgroundList",     ControlKind::RadioGroup, "backgroundBox", {24, 40, 89, 113},    "",               "Background"},
    {"closeOptions",       ControlKind::Button,     "optionsPanel",  {176, 312, 89, 33},   "Close",          "Close options"},
    {"keepMatchCheck",     ControlKind::CheckBox,   "optionsPanel",  {16, 320, 153, 17},   "Keep the match", "Keep the match between runs"},
    {"rulesCaption",       ControlKind::Label,      "optionsPanel",  {276, 300, 0, 0},     "Rules:",         "Rules"},
    {"rulesList",          ControlKind::RadioGroup, "optionsPanel",  {272, 314, 77, 42},   "",               "Rules, from the next New game"},
    {"opponentsCaption",   ControlKind::Label,      "optionsPanel",  {354, 300, 0, 0},     "Opponents:",     "Opponents"},
    {"opponentsList",      ControlKind::RadioGroup, "optionsPanel",  {350, 314, 77, 42},   "",               "Opponents under the standard rules, from the next New game"},
}};
// clang-format on

// The items of the three radio groups, in item order.
constexpr std::array<std::string_view, 4> kLevelItemNames{"Amateur", "Expert", "Master", "Genius"};
constexpr std::array<std::string_view, 4> kBackgroundItemNames{"Casino", "Bricks", "Navy", "Wood"};
constexpr std::array<std::string_view, 2> kCardBackItemNames{"Egypt", "Palm tree"};
constexpr auto kRulesItemNames = ruleSetShownNames();
constexpr std::array<std::string_view, 2> kOpponentsItemNames{"Classic", "Strong"};

// The up-down's range: the betting-limit step.
constexpr int kLimitStepMin = 1;
constexpr int kLimitStepMax = 5;

}  // namespace holdem::ui
