// The yardstick of the start-up benchmark: an empty Qt window of the game's size, built with the
// same compiler and Qt. With --startup-time it prints the milliseconds from the start of the
// process to its first paint and quits, as holdem does.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "ui/app/startup_time.h"

namespace {

constexpr int kWidth = 800;  // the game's window at normal size
constexpr int kHeight = 490;

class EmptyWindow : public QWidget {
public:
  explicit EmptyWindow(bool reportFirstPaint) : report_(reportFirstPaint) {}

protected:
  void paintEvent(QPaintEvent*) override {
    if (!report_) return;
    report_ = false;
    std::printf("%lld\n", static_cast<long long>(holdem::ui::millisecondsSinceProcessStart()));
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }

private:
  bool report_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool startupTime = argc > 1 && std::strcmp(argv[argc - 1], "--startup-time") == 0;
  QApplication app(argc, argv);
  EmptyWindow window(startupTime);
  window.setWindowTitle("empty window");
  window.resize(kWidth, kHeight);
  window.show();
  return app.exec();
}
