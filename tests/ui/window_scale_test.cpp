// The table at any size: the picture, the labels and the buttons grow together as one picture,
// centred, and a click at the scaled centre of a button reaches it. Run at ratio 1 and, as its
// ".ratio2" tests, with QT_SCALE_FACTOR=2.
#include <QMenuBar>
#include <QSignalSpy>

#include "ui/layout.h"
#include "ui/table_view.h"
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

TEST_F(WindowScaleTest, TheSmallestSizeIsTodaysAndTheOptionsPanelGrows) {
  window().resize(200, 100);
  QApplication::processEvents();
  EXPECT_EQ(window().table().size(), QSize(kTableWidth, kTableHeight));
  resizeTableTo({1600, 948});
  menu("optionsAction")->trigger();
  EXPECT_EQ(window().options().geometry(), QRect(368, 72, 882, 722));
  EXPECT_EQ(window().options().initialCashEdit()->height(), 42);
}

}  // namespace
}  // namespace holdem::ui::testing
