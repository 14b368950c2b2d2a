// The Equity calculator window: opened from the History menu, its first answer, the grid and the
// slider editing the chosen player's range, a board, and bad input named in the status line.
#include "ui/equity/equity_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "tests/ui/support/eventually.h"
#include "ui/equity/range_grid.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

class EquityWindowTest : public WindowTest {
protected:
  EquityWindow& calculator() {
    menu("equityAction")->trigger();
    auto* window = window_->findChild<EquityWindow*>("equityWindow");
    EXPECT_TRUE(window);
    return *window;
  }
  // Types the text into the line edit as the user would.
  static void type(QLineEdit* input, const QString& text) {
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClicks(input, text);
  }
};

TEST_F(EquityWindowTest, OpensFromTheHistoryMenuWithAnExactAnswer) {
  EquityWindow& w = calculator();
  EXPECT_TRUE(w.isVisible());
  ASSERT_TRUE(eventually([&] { return w.answer() && w.answer()->exact; }));
  EXPECT_TRUE(w.playerResult(0)->text().startsWith("equity 46.2%"))
      << w.playerResult(0)->text().toStdString();
  EXPECT_TRUE(w.playerResult(1)->text().startsWith("equity 53.8%"));
  menu("equityAction")->trigger();
  EXPECT_EQ(window_->findChildren<EquityWindow*>().size(), 1) << "one window, kept";
}

TEST_F(EquityWindowTest, TheGridAndTheSliderEditTheChosenPlayersRange) {
  EquityWindow& w = calculator();
  w.playerCount()->setValue(3);
  EXPECT_TRUE(w.playerInput(2)->isVisible());
  EXPECT_EQ(w.playerInput(2)->text().toStdString(), "random");
  w.setEditedPlayer(1);
  // Player 2 holds QsQc: QQ is on. A drag along the top row from AA to AQs adds AA, AKs and AQs.
  RangeGrid* grid = w.grid();
  grid->resize(390, 390);
  const QPoint aa(15, 15), aqs(75, 15);
  QTest::mousePress(grid, Qt::LeftButton, {}, aa);
  QMouseEvent move(QEvent::MouseMove, QPointF(aqs), grid->mapToGlobal(QPointF(aqs)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(grid, &move);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, aqs);
  EXPECT_EQ(w.playerInput(1)->text().toStdString(), "AA, AKs, AQs, QQ");
  EXPECT_TRUE(eventually([&] { return w.answer() && w.answer()->players.size() == 3; }));
  w.percentSlider()->setValue(15);
  EXPECT_EQ(w.playerInput(1)->text().toStdString(), "15%");
  EXPECT_TRUE(w.grid()->selection()[odds::gridIndex({12, 12, odds::ClassShape::Pair})]);
  // Another player's range is no share: the slider goes back to 0 and leaves it as it is; back on
  // the first player's the slider shows its 15%.
  w.setEditedPlayer(0);
  EXPECT_EQ(w.percentSlider()->value(), 0);
  EXPECT_EQ(w.playerInput(0)->text().toStdString(), "AhKh");
  w.setEditedPlayer(1);
  EXPECT_EQ(w.percentSlider()->value(), 15);
  type(w.boardInput(), "Qh 7h 2c");
  EXPECT_TRUE(eventually([&] {
    return w.answer() && !w.answer()->players.empty() && w.answer()->standardError <= 0.0005;
  }));
}

TEST_F(EquityWindowTest, BadInputIsNamedInTheStatusLine) {
  EquityWindow& w = calculator();
  struct Row {
    int player;  // -1: the board
    const char* text;
    const char* status;
  };
  const Row kRows[] = {
      {1, "QX", "Player 2: not a hand, a range or random"},
      {1, "AhKd", "the card Ah is given twice"},
      {-1, "Qh 7x", "The board is not a list of cards"},
      {-1, "2c3c", "the board has 0, 3, 4 or 5 cards, not 2"},
  };
  for (const Row& r : kRows) {
    type(w.playerInput(1), "QsQc");
    type(w.boardInput(), "");
    type(r.player < 0 ? w.boardInput() : w.playerInput(r.player), r.text);
    EXPECT_TRUE(eventually([&] { return w.statusLine()->text() == QString(r.status); }))
        << w.statusLine()->text().toStdString();
  }
}

// A field that cannot be read is marked until it can; one the engine refuses as a whole is not.
TEST_F(EquityWindowTest, AFieldThatCannotBeReadIsMarked) {
  EquityWindow& w = calculator();
  const auto marked = [](const QLineEdit* field) { return field->property("unreadable").toBool(); };
  struct Row {
    const char *player2, *board;
    bool player2Marked, boardMarked;
  } const kRows[] = {
      {"QX", "", true, false},        {"QX", "Qh 7x", true, true}, {"QsQc", "Qh 7x", false, true},
      {"AhKd", "2c3c", false, false}, {"QsQc", "", false, false},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.player2) + " | " + r.board);
    type(w.playerInput(1), r.player2);
    type(w.boardInput(), r.board);
    EXPECT_EQ(marked(w.playerInput(1)), r.player2Marked);
    EXPECT_EQ(marked(w.boardInput()), r.boardMarked);
    EXPECT_FALSE(marked(w.playerInput(0)));
  }
}

}  // namespace
}  // namespace holdem::ui::testing
