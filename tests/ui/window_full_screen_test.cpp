// Full screen: F11 on every desktop together with the desktop's own key, each one toggling it,
// Escape leaving it, and the View menu showing F11. Run on the offscreen platform and, under a
// private display, on xcb as a plain window manager, KDE and GNOME see it.
#include <QGuiApplication>
#include <cstdlib>

#include "window_fixture.h"

namespace holdem::ui::testing {
namespace {

// The keys the full-screen command answers to, by platform and desktop.
struct DesktopKeys {
  const char* platform;
  const char* desktop;  // XDG_CURRENT_DESKTOP; "" when unset
  QList<QKeySequence> keys;
};

const DesktopKeys kDesktopKeys[] = {
    {"offscreen", "", {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Enter)}},
    {"offscreen", "KDE", {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Enter)}},
    {"offscreen", "GNOME", {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Enter)}},
    {"xcb", "", {QKeySequence(Qt::Key_F11)}},
    {"xcb", "KDE", {QKeySequence(Qt::Key_F11)}},
    {"xcb", "GNOME", {QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::Key_F11)}},
};

QList<QKeySequence> expectedKeys() {
  const char* set = std::getenv("XDG_CURRENT_DESKTOP");
  const QString desktop = set ? QString(set) : QString();
  for (const DesktopKeys& row : kDesktopKeys)
    if (QGuiApplication::platformName() == row.platform && desktop == row.desktop) return row.keys;
  ADD_FAILURE() << "no keys known for " << QGuiApplication::platformName().toStdString() << " "
                << desktop.toStdString();
  return {};
}

void press(QWidget& window, const QKeySequence& key) {
  const QKeyCombination combination = key[0];
  QTest::keyClick(&window, combination.key(), combination.keyboardModifiers());
}

TEST_F(WindowTest, EveryFullScreenKeyTogglesFullScreenAndTheMenuShowsF11) {
  QAction* action = menu("fullScreenAction");
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F11)) << "the key the menu shows";
  const QList<QKeySequence> keys = expectedKeys();
  EXPECT_EQ(QKeySequence::listToString(action->shortcuts()), QKeySequence::listToString(keys));
  for (const QKeySequence& key : keys) {
    SCOPED_TRACE(key.toString().toStdString());
    ASSERT_FALSE(window().isFullScreen());
    press(window(), key);
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_TRUE(action->isChecked());
    press(window(), key);
    EXPECT_FALSE(window().isFullScreen());
    EXPECT_FALSE(action->isChecked());
  }
  press(window(), QKeySequence(Qt::Key_F11));
  ASSERT_TRUE(window().isFullScreen());
  QTest::keyClick(&window(), Qt::Key_Escape);
  EXPECT_FALSE(window().isFullScreen()) << "Escape leaves full screen";
}

}  // namespace
}  // namespace holdem::ui::testing
