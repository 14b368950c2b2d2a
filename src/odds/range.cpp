// Range text: items separated by commas, each a hand class, a class with "+", a span "X-Y", a
// percentage, or two exact cards.
#include "odds/range.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>

namespace holdem::odds {
namespace {

// A letter's position is its rank, 0 for Two to 12 for Ace, so this one string serves both parsing
// and printing. Lower-case letters are not found.
constexpr std::string_view kRankLetters = "23456789TJQKA";
constexpr int kAce = kRanks - 1;

// Strips spaces only, not tabs; a blank item becomes empty, which addItem refuses.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<int> rankOfLetter(char letter) {
  const auto at = kRankLetters.find(letter);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

// "AK", "AKs", "AKo" or "TT": a class, where `both` says that "AK" stands for suited and
// offsuit together (its shape is then Suited).
struct ClassToken {
  HandClass c;
  bool both = false;
};

// The higher rank must come first, so "KA" is refused, as is a pair with a suffix such as "TTs".
std::optional<ClassToken> parseClass(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const auto high = rankOfLetter(text[0]), low = rankOfLetter(text[1]);
  if (!high || !low || *low > *high) return std::nullopt;
  ClassToken token{{*high, *low, ClassShape::Pair}};
  if (*high == *low) return text.size() == 2 ? std::optional(token) : std::nullopt;
  if (text.size() == 2) {
    token.c.shape = ClassShape::Suited;
    token.both = true;
  } else if (text[2] == 's') {
    token.c.shape = ClassShape::Suited;
  } else if (text[2] == 'o') {
    token.c.shape = ClassShape::Offsuit;
  } else {
    return std::nullopt;
  }
  return token;
}

// Adds the class (and its offsuit twin when `both`).
void addClass(const ClassToken& token, std::vector<HandClass>& out) {
  out.push_back(token.c);
  if (token.both) out.push_back({token.c.high, token.c.low, ClassShape::Offsuit});
}

// Every class from `from` to `to` of the same kind: pairs by rank, other hands by the low card.
bool addSpan(const ClassToken& from, const ClassToken& to, std::vector<HandClass>& out) {
  const bool pairs = from.c.shape == ClassShape::Pair;
  // Both ends must be written the same way: "AK-ATs" is refused, because one end means suited and
  // offsuit together and the other suited alone.
  if (pairs != (to.c.shape == ClassShape::Pair) || from.both != to.both) return false;
  if (pairs) {
    // The ends may come in either order: "66-99" and "99-66" give the same four pairs.
    for (int r = std::min(from.c.high, to.c.high); r <= std::max(from.c.high, to.c.high); ++r)
      out.push_back({r, r, ClassShape::Pair});
    return true;
  }
  // Spans of unpaired hands hold the high card fixed, so "A5s-A2s" gives four classes while
  // "KQs-JTs" is refused.
  if (from.c.high != to.c.high || from.c.shape != to.c.shape) return false;
  for (int low = std::min(from.c.low, to.c.low); low <= std::max(from.c.low, to.c.low); ++low)
    addClass({{from.c.high, low, from.c.shape}, from.both}, out);
  return true;
}

// Classes and exact cards go to separate lists, which parseRange merges; false means the item is
// malformed.
bool addItem(std::string_view item, std::vector<HandClass>& classes, std::vector<Combo>& combos) {
  if (item.empty()) return false;
  if (item.back() == '%') {
    double percent = 0;
    const std::string_view number = item.substr(0, item.size() - 1);
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), percent);
    // The number must fill the whole text before the sign, and the negated comparison also refuses
    // NaN.
    if (error != std::errc() || end != number.data() + number.size() || !(percent > 0) ||
        percent > 100)
      return false;
    for (const HandClass& c : topClasses(percent)) classes.push_back(c);
    return true;
  }
  if (const auto dash = item.find('-'); dash != std::string_view::npos) {
    // The halves are not trimmed, so spaces around the dash make the item malformed.
    const auto from = parseClass(item.substr(0, dash)), to = parseClass(item.substr(dash + 1));
    return from && to && addSpan(*from, *to, classes);
  }
  if (item.back() == '+') {
    const auto token = parseClass(item.substr(0, item.size() - 1));
    if (!token) return false;
    // A plus is a span up to the best hand of its kind: pairs climb to aces, other hands raise the
    // low card to just under the high one. "ATo+" runs the low card from 8 to 11, giving ATo, AJo,
    // AQo and AKo.
    const int top = token->c.shape == ClassShape::Pair ? kAce : token->c.high - 1;
    ClassToken last = *token;
    (token->c.shape == ClassShape::Pair ? last.c.high : last.c.low) = top;
    if (token->c.shape == ClassShape::Pair) last.c.low = top;
    return addSpan(*token, last, classes);
  }
  if (const auto token = parseClass(item)) {
    addClass(*token, classes);
    return true;
  }
  const auto cards = parseCards(item);
  if (!cards || cards->size() != 2) return false;
  // Putting the higher index first gives the same two cards one form however they were typed,
  // which the duplicate check in parseRange relies on.
  combos.push_back({std::max((*cards)[0], (*cards)[1]), std::min((*cards)[0], (*cards)[1])});
  return true;
}

}  // namespace

// Ranks are flipped so that the Ace comes first: AA is 0, AKs is 1 (row 0, column 1) and AKo is 13
// (row 1, column 0).
int gridIndex(const HandClass& c) {
  const int hi = kAce - c.high, lo = kAce - c.low;
  switch (c.shape) {
    case ClassShape::Pair:
      return hi * kRanks + hi;
    case ClassShape::Suited:
      return hi * kRanks + lo;
    case ClassShape::Offsuit:
      return lo * kRanks + hi;
  }
  return 0;
}

// The inverse of gridIndex for 0 to 168; the larger of row and column is always the lower card.
HandClass classAtGrid(int index) {
  const int row = index / kRanks, column = index % kRanks;
  if (row == column) return {kAce - row, kAce - row, ClassShape::Pair};
  if (row < column) return {kAce - row, kAce - column, ClassShape::Suited};
  return {kAce - column, kAce - row, ClassShape::Offsuit};
}

std::string classText(const HandClass& c) {
  std::string text{kRankLetters[c.high], kRankLetters[c.low]};
  if (c.shape == ClassShape::Suited) text += 's';
  if (c.shape == ClassShape::Offsuit) text += 'o';
  return text;
}

std::vector<Combo> classCombos(const HandClass& c) {
  std::vector<Combo> combos;
  for (int s1 = 0; s1 < kSuits; ++s1)
    for (int s2 = 0; s2 < kSuits; ++s2) {
      const bool same = s1 == s2;
      // A pair takes each two suits once, giving 6. Unpaired cards differ in rank, so swapping
      // their suits makes another combination: 4 with equal suits, 12 with different ones.
      if (c.shape == ClassShape::Pair ? s2 <= s1 : same != (c.shape == ClassShape::Suited))
        continue;
      const CardIndex a = cardIndex(s1, c.high), b = cardIndex(s2, c.low);
      combos.push_back({std::max(a, b), std::min(a, b)});
    }
  return combos;
}

HandClass classOf(const Combo& combo) {
  const int r1 = rankOf(combo[0]), r2 = rankOf(combo[1]);
  const ClassShape shape = r1 == r2                               ? ClassShape::Pair
                           : suitOf(combo[0]) == suitOf(combo[1]) ? ClassShape::Suited
                                                                  : ClassShape::Offsuit;
  return {std::max(r1, r2), std::min(r1, r2), shape};
}

std::vector<HandClass> topClasses(double percent) {
  // Classes are taken whole, so the total can pass the target: 1% is 13.26, rounded to 13, and AA,
  // KK and QQ together give 18.
  const double wanted = std::round(percent / 100.0 * kCombos);
  std::vector<HandClass> classes;
  double combos = 0;
  for (const HandClass& c : preflopRanking()) {
    // The first class is taken even when a tiny percentage rounds to zero combinations.
    if (!classes.empty() && combos >= wanted) break;
    classes.push_back(c);
    combos += static_cast<double>(classCombos(c).size());
  }
  return classes;
}

// One bad item refuses the whole text. An empty text or a trailing comma leaves an empty item, so
// both are refused too.
std::optional<std::vector<Combo>> parseRange(std::string_view text) {
  std::vector<HandClass> classes;
  std::vector<Combo> combos;
  while (true) {
    const auto comma = text.find(',');
    if (!addItem(trimmed(text.substr(0, comma)), classes, combos)) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  for (const HandClass& c : classes)
    for (const Combo& combo : classCombos(c)) combos.push_back(combo);
  // Each combination once, in a fixed order.
  std::bitset<kCards * kCards> seen;
  std::vector<Combo> unique;
  // Items may overlap, as in "QQ+, AA"; the two card indices together form a distinct bit for each
  // combination.
  for (const Combo& c : combos)
    if (!seen[c[0] * kCards + c[1]]) {
      seen[c[0] * kCards + c[1]] = true;
      unique.push_back(c);
    }
  // Sorting makes the result independent of the order of the items.
  std::sort(unique.begin(), unique.end());
  return unique;
}

}  // namespace holdem::odds
