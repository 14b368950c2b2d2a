// The answers of --odds ({"win":x,"tie":x,"lose":x,"method":...,"trials":n,"stderr":x,"ms":x},
// the user against K unknown hands) and of --equity (each player's chances).
#include "cli/equity_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_writer.h"
#include "odds/user_odds.h"

namespace holdem::cli {
namespace {

// Writes one object per player in the order of the answer, then the figures of the whole run.
std::string answerJson(const EquityRun& run, const odds::EquityAnswer& answer) {
  json::Writer out;
  out.beginObject().key("players").beginArray();
  for (std::size_t p = 0; p < answer.players.size(); ++p) {
    const odds::PlayerEquity& e = answer.players[p];
    // Players and inputs are matched by position, so the run needs an input for each player of the
    // answer.
    out.beginObject().key("input").value(run.inputs[p]);
    out.key("win").value(std::optional(e.win)).key("tie").value(std::optional(e.tie));
    out.key("equity").value(std::optional(e.equity)).endObject();
  }
  out.endArray().key("method").value(answer.exact ? "exact" : "sampled");
  out.key("trials").value(static_cast<std::int64_t>(answer.trials));
  out.key("stderr").value(std::optional(answer.standardError));
  out.key("threads").value(answer.threads);
  char ms[32];
  // Formatted by hand to fix three decimals, then written raw so that it stays a JSON number and
  // gains no quotes.
  std::snprintf(ms, sizeof ms, "%.3f", answer.ms);
  out.key("ms").raw(ms).endObject();
  return out.take();
}

std::string oddsJson(const odds::EquityAnswer& answer) {
  // The user is the first player, so the answer must hold at least one.
  const odds::PlayerEquity& user = answer.players.front();
  char text[256];
  // No text from the command line goes into this line, only numbers and one of two fixed words, so
  // nothing needs escaping.
  std::snprintf(text, sizeof text,
                "{\"win\":%.6f,\"tie\":%.6f,\"lose\":%.6f,\"method\":\"%s\",\"trials\":%llu,"
                "\"stderr\":%.6f,\"ms\":%.3f}",
                user.win, user.tie, odds::loseChance(user), answer.exact ? "exact" : "sampled",
                static_cast<unsigned long long>(answer.trials), user.standardError, answer.ms);
  return text;
}

// "'TEXT' WHY", built by appending (GCC 12 warns falsely on chains of string +).
std::string quotedReason(std::string_view text, std::string_view why) {
  std::string reason = "'";
  reason += text;
  reason += "' ";
  reason += why;
  return reason;
}

}  // namespace

// Exactly one side of the reply is filled: the JSON on success, the reason otherwise.
EquityReply answerEquity(const EquityRun& run) {
  const odds::EquityOutcome outcome = odds::computeShowdownEquity(run.query, run.options);
  // A player number from 0 up marks whose range came out empty, and the message quotes that
  // player's text as typed. The bound is checked before indexing, and anything else falls through
  // to the engine's own words.
  if (!outcome.answer && outcome.player >= 0 &&
      static_cast<std::size_t>(outcome.player) < run.inputs.size())
    return {{},
            "the range " + quotedReason(run.inputs[static_cast<std::size_t>(outcome.player)],
                                        "is empty once the known cards are left out")};
  if (!outcome.answer) return {{}, outcome.error};
  return {run.output == EquityRun::Output::UserOdds ? oddsJson(*outcome.answer)
                                                    : answerJson(run, *outcome.answer),
          {}};
}

}  // namespace holdem::cli
