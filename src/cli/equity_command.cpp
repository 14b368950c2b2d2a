// holdem-cli --equity P1 P2 ... [--board CARDS] [--dead CARDS] [--error E] [--samples N]
// [--seed S] [--threads N]: one JSON object with each player's chances, or one line
// "--equity: REASON" and exit 2.
#include "cli/equity_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_writer.h"
#include "odds/showdown_equity.h"

namespace holdem::cli {
namespace {

constexpr int kUsageExit = 2;
// The refusal text for --threads in parse spells this limit out as 256, so the two must change
// together.
constexpr int kMaxThreads = 256;

// The texts in players and the parsed entries in query.players run in parallel: index p is the
// same hand in both. The JSON and the empty-range message look up the typed text by the index the
// engine reports.
struct EquityArguments {
  std::vector<std::string> players;
  odds::EquityQuery query;
  odds::EquityOptions options;
};

// Card text as cards.h reads it, but a card given twice is left for the engine to name.
std::optional<std::vector<odds::CardIndex>> cardList(std::string_view text) {
  std::vector<odds::CardIndex> cards;
  std::string squeezed;
  for (char c : text)
    if (c != ' ') squeezed += c;
  // With the spaces gone every card takes two characters, so "Ah Kd" becomes "AhKd" and gives two
  // cards, while an odd length cannot be split. Empty text passes and gives an empty list.
  if (squeezed.size() % 2 != 0) return std::nullopt;
  for (std::size_t at = 0; at < squeezed.size(); at += 2) {
    // Parsing one pair at a time keeps repeats: "AhAh" comes back as two equal cards rather than
    // as a failure.
    const auto card = odds::parseCards(std::string_view(squeezed).substr(at, 2));
    if (!card) return std::nullopt;
    cards.push_back(card->front());
  }
  return cards;
}

// "'TEXT' WHY", built by appending (GCC 12 warns falsely on chains of string +).
std::string quotedReason(std::string_view text, std::string_view why) {
  std::string reason = "'";
  reason += text;
  reason += "' ";
  reason += why;
  return reason;
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" stops at the x and is refused, as are empty text and a
  // value too large for Number. An unsigned Number also refuses a leading minus.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The player's cards, or the reason it has none.
std::string addPlayer(std::string_view text, EquityArguments& a) {
  // Tested before the general parse so that "AhAh" gets this more precise reason. Text that is not
  // exactly two cards falls through to playerFromText.
  if (const auto cards = cardList(text); cards && cards->size() == 2 && (*cards)[0] == (*cards)[1])
    return "the card " + odds::cardText((*cards)[0]) + " is given twice";
  const auto player = odds::playerFromText(text);
  if (!player) return quotedReason(text, "is not a hand, a range or random");
  a.players.emplace_back(text);
  a.query.players.push_back(*player);
  return {};
}

// The arguments after --equity, or the reason they are wrong.
std::string parse(int argc, char** argv, EquityArguments& a) {
  // An empty return means success. Options may stand on either side of --equity, but a hand before
  // it is refused. Hands accumulate, while a repeated option replaces its earlier value.
  bool seenEquity = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--equity") {
      seenEquity = true;
      continue;
    }
    if (!arg.starts_with("--")) {
      if (!seenEquity) return quotedReason(arg, "is not an option");
      if (std::string reason = addPlayer(arg, a); !reason.empty()) return reason;
      continue;
    }
    // Checked before the option's name, so an unknown option in last place is told that it needs a
    // value.
    if (i + 1 >= argc) return std::string(arg).append(" needs a value");
    const std::string_view value = argv[++i];
    if (arg == "--board" || arg == "--dead") {
      const auto cards = cardList(value);
      if (!cards) return quotedReason(value, "is not a list of cards");
      (arg == "--board" ? a.query.board : a.query.dead) = *cards;
    } else if (arg == "--error") {
      const auto e = number<double>(value);
      // Written as !(*e > 0) so that "nan", which from_chars accepts, is refused too: every
      // comparison with NaN is false.
      if (!e || !(*e > 0) || *e >= 1) return "--error must be a number above 0 and below 1";
      a.options.targetError = *e;
    } else if (arg == "--samples") {
      const auto n = number<std::uint64_t>(value);
      if (!n || *n < 1) return "--samples must be a whole number of at least 1";
      a.options.maxSamples = *n;
    } else if (arg == "--seed") {
      const auto s = number<std::uint64_t>(value);
      if (!s) return "--seed must be a whole number of at least 0";
      a.options.seed = *s;
    } else if (arg == "--threads") {
      const auto t = number<int>(value);
      if (!t || *t < 1 || *t > kMaxThreads) return "--threads must be a whole number from 1 to 256";
      a.options.threads = *t;
    } else {
      return std::string("unknown option ").append(arg);
    }
  }
  return {};
}

std::string answerJson(const EquityArguments& a, const odds::EquityAnswer& answer) {
  json::Writer out;
  out.beginObject().key("players").beginArray();
  for (std::size_t p = 0; p < answer.players.size(); ++p) {
    const odds::PlayerEquity& e = answer.players[p];
    out.beginObject().key("input").value(a.players[p]);
    out.key("win").value(std::optional(e.win)).key("tie").value(std::optional(e.tie));
    out.key("equity").value(std::optional(e.equity)).endObject();
  }
  out.endArray().key("method").value(answer.exact ? "exact" : "sampled");
  out.key("trials").value(static_cast<std::int64_t>(answer.trials));
  out.key("stderr").value(std::optional(answer.standardError));
  out.key("threads").value(answer.threads);
  char ms[32];
  std::snprintf(ms, sizeof ms, "%.3f", answer.ms);
  out.key("ms").raw(ms).endObject();
  return out.take();
}

// The reason is passed as an argument, not as the format, so a percent sign in the user's text
// prints as typed.
int refuse(const std::string& reason) {
  std::fprintf(stderr, "--equity: %s\n", reason.c_str());
  return kUsageExit;
}

}  // namespace

// Matches the argument even where it stands as another option's value. main asks this before its
// ordinary parsing, so such a command line goes to parse above.
bool asksForEquity(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--equity") return true;
  return false;
}

int runEquityCommand(int argc, char** argv) {
  EquityArguments a;
  if (std::string reason = parse(argc, argv, a); !reason.empty()) return refuse(reason);
  const odds::EquityOutcome outcome = odds::computeShowdownEquity(a.query, a.options);
  // A player index of 0 or more singles out the range left empty; other failures bring their own
  // text in outcome.error.
  if (!outcome.answer && outcome.player >= 0)
    return refuse("the range " + quotedReason(a.players[static_cast<std::size_t>(outcome.player)],
                                              "is empty once the known cards are left out"));
  if (!outcome.answer) return refuse(outcome.error);
  const std::string line = answerJson(a, *outcome.answer) + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  // Output is buffered, so a failed write may only show at the flush; it exits with 1, apart from
  // the 2 for bad input.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace holdem::cli
