#pragma once
// Reads PokerStars-style hand-history text back, line by line, as a tracking tool would: the
// seats' chips, every post, call, bet and "raises $x to $y" (the raise paid what lifts the seat's
// total on the street to $y), the pots collected, the summary's total and the lines that state
// what the game's rules create or keep. A line of no known form is a fault of its hand.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/read_hand.h"

namespace holdem::testing {
namespace pokerstars_reader {

inline bool startsWith(std::string_view s, std::string_view p) {
  return s.substr(0, p.size()) == p;
}
inline bool endsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// "$12" or "-$12" at the start of text; the rest of the text after it.
inline std::optional<std::int64_t> money(std::string_view& text) {
  bool negative = false;
  if (startsWith(text, "-")) {
    negative = true;
    text.remove_prefix(1);
  }
  if (!startsWith(text, "$")) return std::nullopt;
  text.remove_prefix(1);
  std::int64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return negative ? -v : v;
}

// The money that is the whole text.
inline std::optional<std::int64_t> wholeMoney(std::string_view text) {
  const auto v = money(text);
  return v && text.empty() ? v : std::nullopt;
}

// What is left of line after prefix and before suffix, none when it has not that shape.
inline std::optional<std::string_view> between(std::string_view line, std::string_view prefix,
                                               std::string_view suffix) {
  if (!startsWith(line, prefix) || !endsWith(line, suffix) ||
      line.size() < prefix.size() + suffix.size())
    return std::nullopt;
  return line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
}

class Reader {
public:
  std::vector<ReadHand> hands;

  void line(std::string_view l) {
    if (l.empty()) return;
    if (auto rest = between(l, "PokerStars Hand #", "")) return startHand(*rest);
    if (hands.empty()) return fault(l);
    if (startsWith(l, "*** ")) return heading(l);
    if (inSummary_) return summaryLine(l);
    if (startsWith(l, "Seat ")) return seatLine(l);
    if (startsWith(l, "Table '") || startsWith(l, "Dealt to You [")) return;
    if (const auto colon = l.find(": "); colon != std::string_view::npos)
      if (const auto seat = seatOfName(l.substr(0, colon)))
        return action(*seat, l.substr(colon + 2), l);
    if (const auto space = l.find(' '); space != std::string_view::npos)
      if (const auto seat = seatOfName(l.substr(0, space)))
        if (auto amount = between(l.substr(space), " collected ", " from pot"))
          if (const auto v = wholeMoney(*amount)) {
            hand().paidOut[static_cast<std::size_t>(*seat)] += *v;
            cash_[static_cast<std::size_t>(*seat)] += *v;
            return;
          }
    fault(l);
  }

  // Ends the last hand: its end cash is the cash worked out line by line.
  void finish() {
    if (!hands.empty()) hand().endCash = cash_;
  }

private:
  ReadHand& hand() { return hands.back(); }
  void fault(std::string_view l) {
    if (hands.empty()) hands.emplace_back();
    hand().faults.push_back(std::string(l));
  }

  void startHand(std::string_view rest) {
    finish();
    hands.emplace_back();
    const auto colon = rest.find(':');
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + colon, id);
    if (colon == std::string_view::npos || error != std::errc{} || end != rest.data() + colon ||
        !startsWith(rest.substr(colon), ":  Hold'em Limit ($"))
      fault(rest);
    hand().id = id;
    inSummary_ = false;
    cash_ = {};
    street_ = {};
  }

  void heading(std::string_view l) {
    if (l == "*** SUMMARY ***") {
      inSummary_ = true;
      return;
    }
    // Each street after the flop starts every seat's street total again.
    if (startsWith(l, "*** FLOP *** [") || startsWith(l, "*** TURN *** [") ||
        startsWith(l, "*** RIVER *** ["))
      street_ = {};
    else if (l != "*** HOLE CARDS ***" && l != "*** SHOW DOWN ***")
      fault(l);
  }

  // "Seat 3: Geek ($1203 in chips)", with " is sitting out" for a seat not dealt in.
  void seatLine(std::string_view l) {
    std::string_view rest = l.substr(5);
    const auto colon = rest.find(": ");
    const auto open = rest.find(" (");
    if (colon == std::string_view::npos || open == std::string_view::npos) return fault(l);
    const auto seat = seatOfName(rest.substr(colon + 2, open - colon - 2));
    if (!seat || rest.substr(0, colon) != std::to_string(*seat + 1)) return fault(l);
    std::string_view chips = rest.substr(open + 2);
    const auto v = money(chips);
    if (!v || (chips != " in chips)" && chips != " in chips) is sitting out")) return fault(l);
    hand().startCash[static_cast<std::size_t>(*seat)] = *v;
    cash_[static_cast<std::size_t>(*seat)] = *v;
  }

  void pay(int seat, std::int64_t chips) {
    const auto s = static_cast<std::size_t>(seat);
    hand().paidIn[s] += chips;
    cash_[s] -= chips;
    street_[s] += chips;
  }

  void action(int seat, std::string_view what, std::string_view l) {
    if (what == "checks" || what == "folds" || what == "doesn't show hand" ||
        startsWith(what, "shows ["))
      return;
    for (std::string_view verb : {"posts small blind ", "posts big blind ", "calls ", "bets "})
      if (auto amount = between(what, verb, ""))
        if (const auto v = wholeMoney(*amount)) return pay(seat, *v);
    if (auto amounts = between(what, "raises ", "")) {
      const auto by = money(*amounts);
      if (by && startsWith(*amounts, " to "))
        if (const auto to = wholeMoney(amounts->substr(4)))
          return pay(seat, *to - street_[static_cast<std::size_t>(seat)]);
    }
    if (auto amount = between(what, "cash set to ", " by the options"))
      if (const auto v = wholeMoney(*amount)) {
        cash_[static_cast<std::size_t>(seat)] = *v;
        hand().adjusted = true;
        return;
      }
    fault(l);
  }

  void summaryLine(std::string_view l) {
    if (auto total = between(l, "Total pot ", " | Rake $0")) {
      if (const auto v = wholeMoney(*total))
        hand().pot = *v;
      else
        fault(l);
      return;
    }
    if (auto created =
            between(l, "The game's rules put ", " into the pot for blinds that were not paid")) {
      if (const auto v = wholeMoney(*created))
        hand().created = *v;
      else
        fault(l);
      return;
    }
    if (auto kept = between(l, "The game's rules pay ", " of the pot to nobody")) {
      if (const auto v = wholeMoney(*kept))
        hand().kept = *v;
      else
        fault(l);
      return;
    }
    if (startsWith(l, "Board [")) return;
    if (startsWith(l, "Seat ")) return summarySeat(l);
    fault(l);
  }

  // "Seat 1: You (big blind) collected ($3)", "... showed [..] and won ($14) with ...", and the
  // lines of seats that folded, mucked or lost.
  void summarySeat(std::string_view l) {
    std::string_view rest = l.substr(5);
    const auto colon = rest.find(": ");
    if (colon == std::string_view::npos) return fault(l);
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + colon, number);
    if (error != std::errc{} || end != rest.data() + colon || number < 1 || number > kReadSeats)
      return fault(l);
    for (std::string_view word : {" collected (", " and won ("}) {
      const auto at = rest.find(word);
      if (at == std::string_view::npos) continue;
      std::string_view amount = rest.substr(at + word.size());
      const auto v = money(amount);
      if (!v || !startsWith(amount, ")")) return fault(l);
      hand().summaryWon[static_cast<std::size_t>(number - 1)] += *v;
    }
  }

  bool inSummary_ = false;
  std::array<std::int64_t, kReadSeats> cash_{};
  std::array<std::int64_t, kReadSeats> street_{};  // each seat's chips on the current street
};

}  // namespace pokerstars_reader

// Every hand of an export in PokerStars-style text.
inline std::vector<ReadHand> readPokerStarsHands(std::string_view text) {
  pokerstars_reader::Reader reader;
  while (!text.empty()) {
    const auto end = text.find('\n');
    reader.line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  reader.finish();
  return std::move(reader.hands);
}

}  // namespace holdem::testing
