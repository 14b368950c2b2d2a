// holdem-cli --seat-view as a program: a seeded session read from standard input shows no hidden
// card in any line, and plays the very game it plays without the option.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/signature_script.h"

namespace holdem::testing {
namespace {

using testing_files::ScratchFolder;
using testing_files::writeFile;

constexpr int kSeatCount = 8;
constexpr int kShowdownStage = 5;
// Board cards dealt by stage 1 (pre-flop) to 5 (the showdown).
constexpr int kBoardDealt[] = {0, 0, 3, 4, 5, 5};

// Plays one session and returns its output lines. The script's random seed, the driver's seed and
// a fresh folder for the settings are the same on each call, so two calls with the same rules can
// differ only by the option.
std::vector<std::string> runSession(const std::string& rules, bool seatView) {
  ScratchFolder folder;
  std::string script;
  ScriptRandom random(20261222);
  for (int i = 0; i < 400; ++i) {
    const int roll = random.below(10);
    // Rolls 0 to 3 check, 4 and 5 raise, 6 folds and the rest deal. The script does not follow the
    // game, so some commands may come when they do not apply.
    script += roll < 4 ? "check\n" : roll < 6 ? "raise\n" : roll < 7 ? "fold\n" : "deal\n";
  }
  writeFile(folder / "script", script);
  std::vector<std::string> args = {"--seed",  "11", "--settings", folder / "holdem.ini",
                                   "--rules", rules};
  if (seatView) args.push_back("--seat-view");
  ProgramSetup setup;
  setup.stdinPath = folder / "script";
  const ProgramRun run = runProgram(HOLDEM_CLI_PROGRAM, args, setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line without its hole cards and board (the last classic fields): what must not differ.
std::string withoutCards(const std::string& line) {
  const auto hole = line.find(",\"hole\":");
  if (hole == std::string::npos) return line;
  const auto standard = line.find(",\"rules\"", hole);
  // Cuts from the hole cards up to the rules field, or to the end of the line when there is none;
  // the brace then closes the object again.
  return line.substr(0, hole) + (standard == std::string::npos ? "}" : line.substr(standard));
}

TEST(DriverSeatView, NoLineShowsAHiddenCardAndTheGameIsTheSame) {
  for (const std::string rules : {"standard", "classic"}) {
    SCOPED_TRACE(rules);
    const std::vector<std::string> full = runSession(rules, false);
    const std::vector<std::string> seen = runSession(rules, true);
    // The loop indexes both lists by the length of this one, so a difference must end the test.
    ASSERT_EQ(seen.size(), full.size());
    int opponentsShown = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_EQ(withoutCards(seen[i]), withoutCards(full[i]));
      JsonReader seenReader(seen[i]), fullReader(full[i]);
      const JsonValue s = seenReader.next(), f = fullReader.next();
      if (!s.has("hole")) continue;  // an ignored command
      const int stage = static_cast<int>(s["stage"].number());
      for (int seat = 0; seat < kSeatCount; ++seat) {
        const JsonValue& cards = s["hole"].array()[seat];
        // Hidden cards stand as null in the seat's place, so the seats keep their positions.
        const bool shown = !std::holds_alternative<std::nullptr_t>(cards.value);
        // Seat 0 is the viewer and may see its own cards at any stage; another seat's may appear
        // only at the showdown, and only if it has not folded.
        const bool mayShow =
            seat == 0 || (stage == kShowdownStage && s["folded"].array()[seat].number() == 0);
        // This works one way only: cards that may be shown can still be hidden.
        EXPECT_TRUE(!shown || mayShow) << "seat " << seat;
        if (shown) {
          opponentsShown += seat != 0;
          EXPECT_EQ(cards.array().size(), f["hole"].array()[seat].array().size());
        }
      }
      const auto& board = s["board"].array();
      // The board must hold just the cards dealt so far, for example 4 at stage 3, so a card still
      // to come fails by the count alone.
      ASSERT_EQ(board.size(), static_cast<std::size_t>(kBoardDealt[stage]));
      for (std::size_t c = 0; c < board.size(); ++c)
        EXPECT_EQ(board[c].array()[1].number(), f["board"].array()[c].array()[1].number());
    }
    // The checks above would also pass if no opponent's cards were ever shown, so at least one
    // showing is required.
    EXPECT_GT(opponentsShown, 0) << "some showdown showed an opponent's cards";
  }
}

}  // namespace
}  // namespace holdem::testing
