#pragma once
// Reads PokerStars-style hand-history text back, line by line, as a tracking tool would: the
// button, the seats' chips, every post, call, bet and "raises $x to $y" (the raise paid what lifts
// the seat's total on the street to $y) with "and is all-in", the uncalled bets returned, the
// cards shown, what each seat collected from which pot, the summary's total with each pot, and the
// lines that state what the game's rules create or keep. A line of no known form is a fault of
// its hand.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/read_hand.h"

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
    if (startsWith(l, "Table '")) return tableLine(l);
    if (startsWith(l, "Dealt to You [")) return;
    if (auto rest = between(l, "Uncalled bet (", "")) return uncalled(*rest, l);
    if (const auto colon = l.find(": "); colon != std::string_view::npos)
      if (const auto seat = seatOfName(l.substr(0, colon)))
        return action(*seat, l.substr(colon + 2), l);
    if (const auto space = l.find(' '); space != std::string_view::npos)
      if (const auto seat = seatOfName(l.substr(0, space)))
        if (auto rest = between(l.substr(space), " collected ", ""))
          if (collected(*seat, *rest)) return;
    fault(l);
  }

  // Ends the last hand: its end cash is the cash worked out line by line.
  void finish() {
    if (!hands.empty()) hand().endCash = cash_;
  }

private:
  ReadHand& hand() { return hands.back(); }

  // "Table 'holdem' 8-max Seat #3 is the button"
  void tableLine(std::string_view l) {
    const auto at = l.find(" Seat #");
    if (at == std::string_view::npos) return;
    int number = 0;
    const std::string_view rest = l.substr(at + 7);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    const std::string_view after = rest.substr(static_cast<std::size_t>(end - rest.data()));
    if (error != std::errc{} || after != " is the button" || number < 1 || number > kReadSeats)
      return fault(l);
    hand().button = number - 1;
  }

  // "$2) returned to Geek"
  void uncalled(std::string_view rest, std::string_view l) {
    const auto v = money(rest);
    const auto seat =
        startsWith(rest, ") returned to ") ? seatOfName(rest.substr(14)) : std::optional<int>();
    if (!v || !seat) return fault(l);
    hand().returned[static_cast<std::size_t>(*seat)] += *v;
    cash_[static_cast<std::size_t>(*seat)] += *v;
  }

  // "$12 from pot", "$12 from main pot", "$6 from side pot-2"
  bool collected(int seat, std::string_view rest) {
    const auto v = money(rest);
    if (!v) return false;
    std::size_t pot = 0;
    if (rest == " from pot" || rest == " from main pot") {
      pot = 0;
    } else if (auto number = between(rest, " from side pot-", "")) {
      const auto [end, error] =
          std::from_chars(number->data(), number->data() + number->size(), pot);
      if (error != std::errc{} || end != number->data() + number->size() || pot == 0) return false;
    } else {
      return false;
    }
    if (hand().pots.size() <= pot) hand().pots.resize(pot + 1);
    hand().pots[pot].won[static_cast<std::size_t>(seat)] += *v;
    hand().paidOut[static_cast<std::size_t>(seat)] += *v;
    cash_[static_cast<std::size_t>(seat)] += *v;
    return true;
  }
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
    else if (l == "*** SHOW DOWN ***")
      hand().showdown = true;
    else if (l != "*** HOLE CARDS ***")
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

  void pay(int seat, std::string verb, std::int64_t chips, bool allIn) {
    const auto s = static_cast<std::size_t>(seat);
    hand().paidIn[s] += chips;
    cash_[s] -= chips;
    street_[s] += chips;
    hand().actions.push_back({seat, std::move(verb), chips, allIn});
  }

  void action(int seat, std::string_view what, std::string_view l) {
    if (what == "checks" || what == "folds") {
      hand().actions.push_back({seat, what == "checks" ? "check" : "fold", 0, false});
      return;
    }
    if (what == "doesn't show hand") return;
    if (auto shown = between(what, "shows [", "")) {
      const auto close = shown->find(']');
      if (close == std::string_view::npos) return fault(l);
      hand().shown[static_cast<std::size_t>(seat)] = std::string(shown->substr(0, close));
      return;
    }
    constexpr std::string_view kAllIn = " and is all-in";
    const bool allIn = endsWith(what, kAllIn);
    if (allIn) what.remove_suffix(kAllIn.size());
    // clang-format off
    constexpr std::pair<std::string_view, std::string_view> kVerbs[] = {
        {"posts small blind ", "post"}, {"posts big blind ", "post"}, {"calls ", "call"},
        {"bets ", "bet"}};
    // clang-format on
    for (const auto& [text, verb] : kVerbs)
      if (auto amount = between(what, text, ""))
        if (const auto v = wholeMoney(*amount)) return pay(seat, std::string(verb), *v, allIn);
    if (auto amounts = between(what, "raises ", "")) {
      const auto by = money(*amounts);
      if (by && startsWith(*amounts, " to "))
        if (const auto to = wholeMoney(amounts->substr(4)))
          return pay(seat, "raise", *to - street_[static_cast<std::size_t>(seat)], allIn);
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
    if (auto total = between(l, "Total pot ", " | Rake $0")) return totalLine(*total, l);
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

  // "$12", or "$30 Main pot $12. Side pot-1 $18." with each pot's amount.
  void totalLine(std::string_view total, std::string_view l) {
    const auto v = money(total);
    if (!v) return fault(l);
    hand().pot = *v;
    if (total.empty()) {  // one pot
      if (hand().pots.empty()) hand().pots.resize(1);
      hand().pots[0].amount = *v;
    }
    for (std::size_t pot = 0; !total.empty(); ++pot) {
      const std::string name = pot == 0 ? " Main pot " : " Side pot-" + std::to_string(pot) + " ";
      if (!startsWith(total, name)) return fault(l);
      total.remove_prefix(name.size());
      const auto amount = money(total);
      if (!amount || !startsWith(total, ".")) return fault(l);
      total.remove_prefix(1);
      if (hand().pots.size() <= pot) hand().pots.resize(pot + 1);
      hand().pots[pot].amount = *amount;
    }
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
