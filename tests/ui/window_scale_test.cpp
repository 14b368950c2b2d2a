// The table at any size: the picture, the labels and the buttons grow together as one picture,
// centred, and a click at the scaled centre of a button reaches it. Run at ratio 1 and, as its
// ".ratio2" tests, with QT_SCALE_FACTOR=2.
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "ui/options/options_panel.h"
#include "ui/table/info_line.h"
#include "ui/table/layout.h"
#include "ui/table/table_extras.h"
#include "ui/table/table_view.h"
#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// The table area (the window below its menu bar), and where the table lands in it.
struct SizeCase {
  const char* name;
  QSize area;
  double scale;
  QPoint origin;         // logical pixels
  QRect dealButton;      // kButtons' first row at the scale
  QRect foldButton;      // and its last
  QPoint userCashLabel;  // the "userCash" label's place
  int normalFontPixels;  // the 11-pixel labels' font
};

// clang-format off
//   name                   area          scale     origin      Deal                       Fold                        userCash     font
const SizeCase kSizes[] = {
    {"smallest",            {800, 466},   1.0,      {0, 0},     {16, 408, 57, 25},         {184, 408, 57, 25},         {88, 232},   11},
    {"twice",               {1600, 948},  2.0,      {0, 8},     {32, 824, 114, 50},        {368, 824, 114, 50},        {176, 472},  22},
    {"4K below a menu bar", {3840, 2144}, 4.600858, {79, 0},    {153, 1877, 262, 115},     {926, 1877, 262, 115},      {484, 1067}, 51},
};
// clang-format on

class WindowScaleTest : public WindowTest {
protected:
  void resizeTableTo(QSize area) {
    window().resize(area.width(), area.height() + window().menuBar()->height());
    QApplication::processEvents();
    ASSERT_EQ(window().table().size(), area);
  }
};

TEST_F(WindowScaleTest, ControlsAndPictureGrowTogether) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    resizeTableTo(c.area);
    const TableFit& fit = window().table().fit();
    EXPECT_NEAR(fit.scale, c.scale, 1e-6);
    EXPECT_NEAR(fit.origin().x(), c.origin.x(), 0.5);
    EXPECT_NEAR(fit.origin().y(), c.origin.y(), 0.5);
    EXPECT_EQ(button("dealButton")->geometry(), c.dealButton);
    EXPECT_EQ(button("foldButton")->geometry(), c.foldButton);
    EXPECT_EQ(find<QLabel>("userCash")->pos(), c.userCashLabel);
    EXPECT_EQ(find<QLabel>("freakName")->font().pixelSize(), c.normalFontPixels);
    EXPECT_EQ(button("raiseButton")->font().pixelSize(), c.normalFontPixels);

    // The picture is drawn at its real size: scale x the screen's ratio.
    window().table().repaint();
    const qreal ratio = window().table().devicePixelRatioF();
    const QImage& picture = window().table().picture().image();
    EXPECT_EQ(picture.size(),
              QSize(qRound(kTableWidth * c.scale * ratio), qRound(kTableHeight * c.scale * ratio)));
    // The corners of the user's first card (at 15, 280 on the table, 71 x 96) are black; the
    // middle of the card is not.
    const auto device = [&](double x, double y) {
      return QPoint(int(x * c.scale * ratio), int(y * c.scale * ratio));
    };
    EXPECT_EQ(picture.pixel(device(15.2, 280.2)), qRgb(0, 0, 0)) << "top-left corner";
    EXPECT_EQ(picture.pixel(device(85.8, 375.8)), qRgb(0, 0, 0)) << "bottom-right corner";
    EXPECT_NE(picture.pixel(device(50, 330)), qRgb(0, 0, 0)) << "inside the card";
  }
}

TEST_F(WindowScaleTest, AClickAtTheScaledCentreOfEachButtonReachesIt) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    resizeTableTo(c.area);
    for (const ButtonRow& row : kButtons) {
      SCOPED_TRACE(std::string(row.name));
      QPushButton* b = button(std::string(row.name).c_str());
      const QPoint centre(c.origin.x() + qRound((row.left + kButtonWidth / 2.0) * c.scale),
                          c.origin.y() + qRound((kButtonTop + kButtonHeight / 2.0) * c.scale));
      EXPECT_EQ(window().table().childAt(centre), b);
      if (!b->isEnabled()) continue;
      QSignalSpy clicked(b, &QPushButton::clicked);
      QTest::mouseClick(b, Qt::LeftButton, {}, b->mapFrom(&window().table(), centre));
      EXPECT_EQ(clicked.count(), 1);
    }
  }
}

// Every label that shows a text lies whole on the picture, clear of every other label, at every
// size: with seven-digit cash and the texts of a hand played to its end.
TEST_F(WindowScaleTest, LabelsLieOnThePictureClearOfEachOther) {
  start(
      "[Cash]\ninitial=1000000\nplayer=1000000\nfreak=1000000\ngeek=1000000\n"
      "master=1000000\nchamp=1000000\npinhead=1000000\nexpert=1000000\nrobot=1000000\n");
  ASSERT_EQ(text("freakCash"), "1000000");
  while (button("checkCallButton")->isEnabled()) click("checkCallButton");
  ASSERT_TRUE(button("dealButton")->isEnabled()) << "the hand has ended";
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.name);
    resizeTableTo(c.area);
    const QRectF picture(window().table().fit().origin(),
                         QSizeF(kTableWidth, kTableHeight) * c.scale);
    std::vector<const QLabel*> shown;
    for (const LabelRow& row : kMainLabels) {
      const auto* label = find<QLabel>(std::string(row.name).c_str());
      const std::string name(row.name);
      EXPECT_EQ(label->parentWidget(), &window().table()) << name;
      EXPECT_FALSE(label->autoFillBackground()) << name << " hides the picture behind it";
      if (label->text().isEmpty()) continue;
      EXPECT_TRUE(picture.contains(QRectF(label->geometry())))
          << name << " '" << label->text().toStdString() << "' leaves the picture";
      for (const QLabel* other : shown)
        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
            << name << " covers " << other->objectName().toStdString();
      shown.push_back(label);
    }
  }
}

TEST_F(WindowScaleTest, TheSmallestSizeIsTodaysAndTheOptionsPanelGrows) {
  window().resize(200, 100);
  QApplication::processEvents();
  EXPECT_EQ(window().table().size(), QSize(kTableWidth, kTableHeight));
  resizeTableTo({1600, 948});
  menu("optionsAction")->trigger();
  EXPECT_EQ(window().options().geometry(), QRect(368, 72, 882, 722));
  EXPECT_EQ(window().options().initialCashEdit()->height(), 42);
}

// The line below the table, as the screen shows it after one text has replaced another: every
// pixel as a fresh drawing of the line gives it, descenders whole and nothing left behind.
TEST_F(WindowScaleTest, TheInfoLineIsDrawnWholeAtEverySize) {
  InfoLine& line = window().infoLine();
  for (const SizeCase& c : {kSizes[0], kSizes[1]}) {
    SCOPED_TRACE(c.name);
    line.setPart(InfoPart::Odds, "");
    resizeTableTo(c.area);
    for (const char* text : {"gypsy jig, quay; gag", "King | win 10.2% | tie 2.4% | against 7"}) {
      line.setPart(InfoPart::Odds, text);
      QApplication::processEvents();
      line.repaint(line.contentsRect());  // what a label repaints when its text changes
    }
    ASSERT_FALSE(line.isHidden());
    const QRect at(line.mapTo(&window(), QPoint(0, 0)), line.size());
    // The offscreen screen gives its pictures at ratio 1 only; the line at ratio 2 is looked at
    // under Xvfb.
    if (window().devicePixelRatioF() != 1.0) continue;
    const QImage shown = window().screen()->grabWindow(window().winId()).toImage();
    const QImage drawn = line.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(at).convertToFormat(QImage::Format_RGB32), drawn);
  }
}

// The standard table's first hand: the dealer button at Pinhead, Expert's bet 1, Robot's bet 2 and
// the user's turn, drawn as part of the picture.
class StandardScaleTest : public WindowScaleTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString preferences = dir_.filePath("preferences.conf");
    Preferences chosen;
    chosen.rules = RuleSetChoice::Standard;
    ASSERT_TRUE(writePreferences(preferences, chosen));
    path_ = dir_.filePath("holdem.ini").toStdString();
    window_ = std::make_unique<MainWindow>(std::make_unique<IniSettings>(path_),
                                           WindowFiles{preferences, {}, kTestClock});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Where the open Options panel lies over a mark, none of the mark shows.
  void expectCoveredByThePanel();

  // The mark's rectangle in device pixels of a grab of the table.
  QRect onScreen(const ExtraMark& mark, qreal ratio) {
    const QRect at = window().table().fit().toWidget(mark.rect);
    return QRect(QPoint(qRound(at.left() * ratio), qRound(at.top() * ratio)),
                 QSize(qRound(at.width() * ratio), qRound(at.height() * ratio)));
  }
};

// The mark's own colour, its smoothed edges included: the bets' white text, the turn's yellow,
// the button's white disc; the felt and the other backgrounds have little red in them.
bool inMarkColour(ExtraKind kind, QRgb pixel) {
  constexpr int kBright = 160;
  const bool light = qRed(pixel) >= kBright && qGreen(pixel) >= kBright;
  return kind == ExtraKind::Turn ? light && qBlue(pixel) < kBright / 2
                                 : light && qBlue(pixel) >= kBright;
}

// The smallest rectangle of `within` that holds every pixel of the mark's colour.
QRect colourBounds(const QImage& shot, const QRect& within, ExtraKind kind) {
  QRect bounds;
  const QRect area = within.intersected(shot.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (inMarkColour(kind, shot.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

TEST_F(StandardScaleTest, TheMarksAreDrawnWhereTheirRectanglesScaleWithTheTable) {
  for (const SizeCase& c : {kSizes[0], kSizes[1]}) {
    SCOPED_TRACE(c.name);
    resizeTableTo(c.area);
    const QImage shot = window().table().grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const std::vector<ExtraMark> marks = extraMarks(window().table().picture().extras());
    ASSERT_EQ(marks.size(), 4u);
    for (const ExtraMark& mark : marks) {
      SCOPED_TRACE(mark.text.toStdString() + " of seat " + std::to_string(mark.seat));
      const QRect at = onScreen(mark, ratio);
      EXPECT_NEAR(at.width(), mark.rect.width() * c.scale * ratio, 1.0);
      EXPECT_NEAR(at.height(), mark.rect.height() * c.scale * ratio, 1.0);
      // Drawn there, at that size: its colour fills most of the width, and none spills out.
      const int margin = qRound(2 * c.scale * ratio);
      const QRect drawn =
          colourBounds(shot, at.adjusted(-margin, -margin, margin, margin), mark.kind);
      EXPECT_TRUE(at.adjusted(-2, -2, 2, 2).contains(drawn))
          << "drawn at " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
          << drawn.height();
      EXPECT_GE(drawn.width(), at.width() / 2);
      EXPECT_GE(drawn.height(), at.height() / 3);
    }
  }
}

TEST_F(StandardScaleTest, TheOptionsPanelCoversTheMarksLikeTheRestOfTheTable) {
  menu("optionsAction")->trigger();
  for (const SizeCase& c : {kSizes[0], kSizes[1]}) {
    SCOPED_TRACE(c.name);
    resizeTableTo(c.area);
    ASSERT_TRUE(window().options().isVisible());
    expectCoveredByThePanel();
  }
}

void StandardScaleTest::expectCoveredByThePanel() {
  const QImage shot = window().table().grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  const QRect panel = window().options().geometry();
  const QRect panelOnScreen(QPoint(qRound(panel.left() * ratio), qRound(panel.top() * ratio)),
                            QSize(qRound(panel.width() * ratio), qRound(panel.height() * ratio)));
  int covered = 0;
  for (const ExtraMark& mark : extraMarks(window().table().picture().extras())) {
    SCOPED_TRACE(mark.text.toStdString());
    const QRect at = onScreen(mark, ratio);
    if (!at.intersects(panelOnScreen)) continue;
    ++covered;
    EXPECT_TRUE(colourBounds(shot, at.intersected(panelOnScreen), mark.kind).isEmpty())
        << "shows through the panel";
    // The part left of the panel still shows, as the cards beside the panel do.
    if (at.left() < panelOnScreen.left()) {
      const QRect beside(at.left(), at.top(), panelOnScreen.left() - at.left(), at.height());
      EXPECT_FALSE(colourBounds(shot, beside, mark.kind).isEmpty()) << "hidden beside the panel";
    }
  }
  EXPECT_GE(covered, 1) << "the user's turn lies partly under the panel";
}

}  // namespace
}  // namespace holdem::ui::testing
