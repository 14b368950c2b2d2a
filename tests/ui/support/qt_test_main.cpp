// The main of every window test program: the offscreen platform unless another one is asked
// for, one QApplication for the whole run, the build tree's plugin modules, then the tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/app/plugins.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  holdem::ui::addPluginFolder(HOLDEM_PLUGIN_BUILD_FOLDER);
  return RUN_ALL_TESTS();
}
