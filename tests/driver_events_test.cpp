// The events the game reports account for every chip: over many seeded sessions of random play,
// a listener that only follows the events knows every seat's cash after every command.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "cli/session.h"
#include "settings/memory_settings.h"
#include "table/table_state.h"
#include "tests/support/signature_script.h"

namespace holdem::testing {
namespace {

// Follows each seat's cash by the match events alone, and checks each event against the state.
class CashFollower : public MatchListener {
public:
  // Keeps a reference, so the session must outlive the follower.
  explicit CashFollower(const cli::Session& s) : s_(s) {}

  void onMatchEvent(const MatchEvent& event) override {
    ++events;
    // The state at the moment of the event. It serves to check the events; the followed cash
    // itself comes from the events alone.
    const TableState& ts = s_.ts();
    if (std::holds_alternative<MatchStartedEvent>(event)) {
      // The one place where cash is copied from the state, as the start event is used here just as
      // a signal.
      cash = ts.cash;
    } else if (const auto* started = std::get_if<HandStartedEvent>(&event)) {
      // Compared before the blinds are taken off, because the event carries the cash from before
      // they were posted.
      if (cash != started->cash) fault("the cash at the deal is not the cash the events left");
      cash[started->smallBlindSeat] -= started->smallBlindPosted;
      cash[started->bigBlindSeat] -= started->bigBlindPosted;
    } else if (const auto* action = std::get_if<ActionEvent>(&event)) {
      cash[action->seat] -= action->amount;
      // Chips move with a call or a raise; a check or a fold must carry an amount of 0.
      const bool pays = action->kind == ActionKind::Call || action->kind == ActionKind::Raise;
      if (!pays && action->amount != 0) fault("a check or fold with chips");
    } else if (const auto* adjusted = std::get_if<CashAdjustedEvent>(&event)) {
      // The event gives the new total, not a difference, so it replaces the old value.
      cash[adjusted->seat] = adjusted->cash;
    } else if (const auto* ended = std::get_if<HandEndedEvent>(&event)) {
      for (int seat = 0; seat < kSeatCount; ++seat) {
        // Chips handed back count apart from those won. A seat can win from several pots, so each
        // pot up to potCount is added before the comparison below.
        cash[seat] += ended->returned[seat];
        for (int pot = 0; pot < ended->potCount; ++pot) cash[seat] += ended->pots[pot].won[seat];
      }
      if (ended->cash != cash) fault("the cash at the hand's end is not the cash the events left");
    } else if (std::holds_alternative<StreetEvent>(event)) {
      // Needs the stage to have moved on before the event is sent: at least three board cards must
      // be showing.
      if (boardCardsShown(ts.stage) < 3) fault("a street event before the flop");
    }
  }
  void fault(const std::string& what) {
    // Keeps the first fault, since one wrong amount upsets the checks after it. The number counts
    // from 1, as the event was counted on arrival.
    if (firstFault.empty()) firstFault = what + " (event " + std::to_string(events) + ")";
  }

  std::array<std::int32_t, kSeatCount> cash{};
  int events = 0;
  std::string firstFault;

private:
  const cli::Session& s_;
};

TEST(Events, FollowingTheEventsGivesEverySeatsCash) {
  int totalEvents = 0;
  // Takes every fourth session, which keeps the run short and still spreads over the whole set.
  for (int index = 0; index < kSignatureSessions; index += 4) {
    SCOPED_TRACE("session " + std::to_string(index));
    const SignatureSession script = signatureSession(index);
    MemorySettings store;
    cli::Session session(store, script.clock);
    CashFollower follower(session);
    // Must be added before the session starts, or the follower could miss the match start and
    // would count from zero cash.
    session.events.add(follower);
    ASSERT_TRUE(cli::startSession(session));
    for (const std::string& line : script.lines) {
      cli::runLine(session, line);
      // Compared after each line and stopped at the first difference, so the message names the
      // command that caused it.
      ASSERT_EQ(follower.cash, session.ts().cash) << "after " << line;
    }
    EXPECT_EQ(follower.firstFault, "");
    totalEvents += follower.events;
  }
  // Guards against passing for nothing: sessions that played no hands would leave the cash equal
  // as well.
  EXPECT_GT(totalEvents, 1000) << "the sessions play hands";
}

}  // namespace
}  // namespace holdem::testing
