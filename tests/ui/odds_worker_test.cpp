// The odds line's worker: the line at once, the chances a moment later from another thread,
// nothing worked out again for the same spot, and a newer spot wins over an older one.
#include "ui/table/odds_worker.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/support/table_setup.h"
#include "tests/ui/support/eventually.h"

namespace holdem::ui {
namespace {

TableState riverHand(const char* userHole, const char* board = "Ts Js Qs 2d 3c") {
  TableState ts;
  ts.cash.fill(100);
  ts.stage = Stage::River;
  ts.actions = {false, true, true, true, CheckOrCall::Check};
  ts.phase = HandPhase::HandRuns;
  ts.pot = 30;
  testing::setHole(ts, You, userHole);
  testing::setBoard(ts, board);
  for (int seat = kFirstOpponent; seat < kSeatCount; ++seat)
    if (seat != Freak) ts.folded[seat] = 1;  // one opponent left: every case is counted
  return ts;
}

TEST(OddsWorker, ShowsTheLineAtOnceAndTheChancesOnceKnown) {
  OddsWorker worker;
  worker.show(riverHand("As Ks"));  // a royal flush
  EXPECT_EQ(worker.text().toStdString(), "Straight flush | win ... | against 1 | pot 30");
  const QString answered =
      QString::fromUtf8("Straight flush | win 100.0% | tie 0.0% | against 1 | pot 30");
  EXPECT_TRUE(eventually([&] { return worker.text() == answered; })) << worker.text().toStdString();
}

TEST(OddsWorker, TheSameSpotIsNotWorkedOutAgain) {
  OddsWorker worker;
  QSignalSpy changes(&worker, &OddsWorker::textChanged);
  const TableState ts = riverHand("As Ks");
  worker.show(ts);
  EXPECT_TRUE(eventually([&] { return changes.count() == 2; })) << changes.count();
  worker.show(ts);
  QTest::qWait(50);
  EXPECT_EQ(changes.count(), 2);
}

TEST(OddsWorker, ANewerSpotWinsAndClearEmptiesTheLine) {
  OddsWorker worker;
  worker.show(riverHand("As Ks"));
  worker.show(riverHand("2h 7c", "Th Jd Qs Kd Ac"));  // the board's straight for anyone
  ASSERT_TRUE(eventually([&] { return worker.text().contains("%"); }));
  EXPECT_TRUE(worker.text().startsWith("Straight Ace High")) << worker.text().toStdString();
  EXPECT_TRUE(worker.text().contains("tie 100.0%")) << worker.text().toStdString();
  worker.clear();
  EXPECT_TRUE(worker.text().isEmpty());
  TableState over = riverHand("As Ks");
  over.phase = HandPhase::BetweenHands;  // the hand has ended: no line
  worker.show(over);
  EXPECT_TRUE(worker.text().isEmpty());
}

}  // namespace
}  // namespace holdem::ui
