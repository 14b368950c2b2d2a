// The events the game reports account for every chip: over many seeded sessions of random play,
// a listener that only follows the events knows every seat's cash after every command.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cli/session.h"
#include "settings/memory_settings.h"
#include "table/table_state.h"
#include "tests/support/signature_script.h"

namespace holdem::testing {
namespace {

// Follows each seat's cash by the events alone, and checks each event against the state.
class CashFollower : public GameListener {
public:
  void onGameEvent(const GameEvent& e, const TableState& ts) override {
    ++events;
    const auto seat = static_cast<std::size_t>(e.seat);
    switch (e.kind) {
      case EventKind::MatchStarted:
        cash = ts.cash;
        break;
      case EventKind::HandStarted:
        if (cash != ts.cash) fault("the cash at the deal is not the cash the events left");
        inHand = true;
        break;
      case EventKind::PostSmallBlind:
      case EventKind::PostBigBlind:
      case EventKind::Call:
      case EventKind::Raise:
        cash[seat] -= e.amount;
        break;
      case EventKind::Win:
        cash[seat] += e.amount;
        break;
      case EventKind::Adjust:
        cash[seat] = e.amount;
        break;
      case EventKind::HandEnded:
        inHand = false;
        break;
      case EventKind::Check:
      case EventKind::Fold:
        if (e.amount != 0) fault("a check or fold with chips");
        break;
      case EventKind::Flop:
      case EventKind::Turn:
      case EventKind::River:
        if (inHand && boardCardsShown(ts.stage) < 3) fault("a stage event before the flop");
        break;
    }
  }
  void fault(const std::string& what) {
    if (firstFault.empty()) firstFault = what + " (event " + std::to_string(events) + ")";
  }

  std::array<std::int32_t, kSeatCount> cash{};
  bool inHand = false;
  int events = 0;
  std::string firstFault;
};

TEST(Events, FollowingTheEventsGivesEverySeatsCash) {
  int totalEvents = 0;
  for (int index = 0; index < kSignatureSessions; index += 4) {
    SCOPED_TRACE("session " + std::to_string(index));
    const SignatureSession script = signatureSession(index);
    MemorySettings store;
    cli::Session session(store, script.clock);
    CashFollower follower;
    session.desktop.listeners.push_back(&follower);
    ASSERT_TRUE(cli::startSession(session));
    for (const std::string& line : script.lines) {
      cli::runLine(session, line);
      ASSERT_EQ(follower.cash, session.ts().cash) << "after " << line;
    }
    EXPECT_EQ(follower.firstFault, "");
    totalEvents += follower.events;
  }
  EXPECT_GT(totalEvents, 1000) << "the sessions play hands";
}

}  // namespace
}  // namespace holdem::testing
