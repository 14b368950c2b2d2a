// A preferences file the window did not write: a saved frame of any size or place gives a
// window on the screen that paints and quits, and a file too large is refused, left as it is,
// and told, with the defaults used.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "settings/ini_settings.h"
#include "table/table_state.h"
#include "tests/support/not_a_file.h"
#include "tests/ui/support/eventually.h"
#include "ui/app/main_window.h"
#include "ui/app/preferences.h"
#include "ui/app/window_placement.h"
#include "ui/images/background_tiles.h"
#include "ui/images/picture_cache.h"
#include "ui/table/table_picture.h"
#include "ui/table/table_view.h"

namespace holdem::ui {
namespace {

constexpr std::uint32_t kTestClock = 20261222;
constexpr int kPaintWaitMs = 10000;

// Where the saved geometry keeps its rectangles (QWidget::saveGeometry, format 3): the frame,
// the normal geometry, and, after the screen's number, state and width, the client geometry.
constexpr qint64 kFrameAt = 8;
constexpr qint64 kNormalAt = 24;
constexpr qint64 kClientAt = 50;

// A saved geometry whose every rectangle is rect, in the format Qt writes.
QByteArray savedGeometry(const QRect& rect) {
  QWidget widget;
  widget.setGeometry(100, 100, 400, 300);
  QByteArray bytes = widget.saveGeometry();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadWrite);
  QDataStream stream(&buffer);
  stream.setVersion(QDataStream::Qt_4_0);
  for (const qint64 at : {kFrameAt, kNormalAt, kClientAt}) {
    buffer.seek(at);
    stream << rect;
  }
  return bytes;
}

struct GeometryCase {
  const char* name;
  QRect saved;
};

const GeometryCase kGeometries[] = {
    {"a frame of 2,000,000,000 pixels", QRect(0, 0, 2000000000, 2000000000)},
    {"a frame of 32767 x 32767", QRect(0, 0, 32767, 32767)},
    {"a negative place", QRect(-30000, -20000, 1000, 700)},
    {"a negative size", QRect(200, 200, -900, -600)},
    {"a place far off the screen", QRect(1000000, 900000, 1000, 700)},
};

TEST(HostilePreferences, ASavedFrameOfAnySizeOrPlaceGivesAWindowOnTheScreenThatPaintsAndQuits) {
  for (const GeometryCase& c : kGeometries) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString preferences = dir.filePath("preferences.conf");
    {
      QSettings file(preferences, QSettings::IniFormat);
      file.setValue("window/geometry", savedGeometry(c.saved));
    }
    MainWindow window(std::make_unique<IniSettings>(dir.filePath("holdem.ini").toStdString()),
                      WindowFiles{preferences, {}, kTestClock});
    QSignalSpy painted(&window.table(), &TableView::firstPainted);
    window.showAsLastTime();
    ASSERT_TRUE(painted.count() > 0 || painted.wait(kPaintWaitMs)) << "no first paint";

    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(available.contains(frame.topLeft()))
        << frame.x() << "," << frame.y() << " outside the screen";
    // As large as the screen's area at most, unless the window's smallest frame is larger.
    const QSize smallest = window.minimumSizeHint() + (frame.size() - window.size());
    EXPECT_LE(frame.width(), std::max(available.width(), smallest.width()));
    EXPECT_LE(frame.height(), std::max(available.height(), smallest.height()));

    window.findChild<QAction*>("quitAction")->trigger();
    EXPECT_FALSE(window.isVisible()) << "Quit did not close the window";
  }
}

// The clamp itself, on a 1920 x 1080 screen whose area starts below a 40-pixel panel, for a
// window whose frame is at least 820 x 600.
TEST(HostilePreferences, AFrameIsClampedIntoTheAvailableArea) {
  const QRect area(0, 40, 1920, 1040);
  const QSize smallest(820, 600);
  const struct {
    const char* name;
    QRect wanted, placed;
  } kRows[] = {
      {"a frame that fits stays", QRect(100, 200, 1000, 700), QRect(100, 200, 1000, 700)},
      {"a huge frame fills the area", QRect(0, 0, 2000000000, 2000000000), area},
      {"above the panel moves below it", QRect(10, 0, 1000, 700), QRect(10, 40, 1000, 700)},
      {"off the right and bottom moves in", QRect(5000, 5000, 1000, 700),
       QRect(920, 380, 1000, 700)},
      {"negative place moves to the corner", QRect(-3000, -3000, 1000, 700),
       QRect(0, 40, 1000, 700)},
      {"smaller than the smallest grows", QRect(100, 100, 20, 10), QRect(100, 100, 820, 600)},
      {"an inverted frame takes the smallest size", QRect(300, 300, -50, -50),
       QRect(0, 40, 820, 600)},
      {"at the far edge of an int", QRect(2147483000, 2147483000, 600, 600),
       QRect(1100, 480, 820, 600)},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(placeOnScreen(row.wanted, area, smallest), row.placed) << row.name;
}

// A picture too large for memory is no picture, never a crash: the tiles and cards come out
// null (the table falls back to the felt's colour, and leaves the card out), and the table
// picture is drawn at ratio 1 instead.
TEST(HostilePreferences, APictureTooLargeForMemoryFallsBack) {
  const QSize huge(2000000000, 2000000000);
  for (int tile = 0; tile < images::kTileCount; ++tile)
    EXPECT_TRUE(images::renderTile(tile, huge).isNull()) << "tile " << tile;
  for (const int card : {0, images::kCardPictureCount - 1})
    EXPECT_TRUE(images::renderCardPicture(card, huge).isNull()) << "card " << card;

  constexpr qreal kImpossibleRatio = 1e6;
  TablePicture picture(kImpossibleRatio);
  EXPECT_EQ(picture.devicePixelRatio(), kImpossibleRatio) << "the ratio asked for is kept";
  TableState ts;
  picture.redraw(ts);
  ASSERT_EQ(picture.image().size(), QSize(TablePicture::kWidth, TablePicture::kHeight));
  EXPECT_NE(picture.image().pixel(2, 2), qRgb(0, 0, 0)) << "the background was drawn";
}

// 2 MB of keys: more than holdem.ini may hold.
constexpr qint64 kOversized = qint64{2} << 20;

TEST(HostilePreferences, AnOversizedFileIsRefusedToldAndLeftAsItIs) {
  QTemporaryDir dir;
  const QString preferences = dir.filePath("preferences.conf");
  {
    QFile file(preferences);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = "[view]\nodds=true\n";
    while (file.size() < kOversized) file.write(line);
  }
  const QByteArray before = [&] {
    QFile file(preferences);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }();
  EXPECT_EQ(readPreferences(preferences), Preferences{}) << "the odds line is a default";
  EXPECT_FALSE(writePreferences(preferences, Preferences{}));
  {
    MainWindow window(std::make_unique<IniSettings>(dir.filePath("holdem.ini").toStdString()),
                      WindowFiles{preferences, {}, kTestClock});
    window.showAsLastTime();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMessageBox* told = nullptr;
    ASSERT_TRUE(eventually(
        [&] { return (told = window.findChild<QMessageBox*>()) != nullptr && told->isVisible(); }));
    EXPECT_TRUE(told->text().contains("is larger than 1048576 bytes"))
        << told->text().toStdString();
    EXPECT_FALSE(told->isModal()) << "the game goes on";
    EXPECT_FALSE(window.preferences().showOdds);
    window.close();
  }
  QFile file(preferences);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

// Preferences at a path that is not a regular file are refused and told once at the start; the
// game never opens them, so the Odds command and Quit go on, and the path is left as it was.
TEST(HostilePreferences, APathThatIsNotARegularFileIsToldOnceAndLeftAsItIs) {
  for (const testing_files::NotAFile& kind : testing_files::kNotAFile) {
    SCOPED_TRACE(kind.name);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/preferences.conf";
    if (!kind.make(folder, path)) {
      EXPECT_NE(::geteuid(), 0u) << "root can make every kind";
      continue;
    }
    // Both ends of a pipe held here: an open of it by the window would not wait, but it would
    // show, as bytes in the pipe or as the pipe replaced.
    const int pipe =
        testing_files::isKind(path, S_IFIFO) ? ::open(path.c_str(), O_RDWR | O_NONBLOCK) : -1;
    {
      MainWindow window(std::make_unique<IniSettings>(dir.filePath("holdem.ini").toStdString()),
                        WindowFiles{QString::fromStdString(path), {}, kTestClock});
      window.showAsLastTime();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      ASSERT_TRUE(eventually([&] { return window.findChild<QMessageBox*>() != nullptr; }));
      window.findChild<QAction*>("oddsAction")->trigger();
      window.findChild<QAction*>("quitAction")->trigger();
      QApplication::processEvents();
      const auto told = window.findChildren<QMessageBox*>();
      ASSERT_EQ(told.size(), 1);
      EXPECT_TRUE(told.front()->text().contains(kind.reason)) << told.front()->text().toStdString();
    }
    EXPECT_TRUE(kind.unchanged(folder, path));
    if (pipe >= 0) {
      char byte = 0;
      EXPECT_LT(::read(pipe, &byte, 1), 1) << "nothing was written into the pipe";
      ::close(pipe);
    }
  }
}

}  // namespace
}  // namespace holdem::ui
