#include "ui/app/qt_desktop.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>
#include <ctime>

#include "core/option_ranges.h"
#include "ui/app/qt_text.h"
#include "ui/table/table_view.h"

namespace holdem::ui {
namespace {

// Beside its caption a title bar draws the window's icon and its buttons; a box sized to a short
// text leaves the window manager no room for the caption, which it then cuts to "...".
constexpr int kTitleBarRoom = 160;
constexpr int kTextMargins = 64;  // the box's margins on both sides of its texts

// As wide as the caption needs, and as the informative line on one line of its own.
void widenForCaption(QMessageBox& box) {
  const QFontMetrics metrics(box.font());
  // Title bars often use a larger or bold font: a quarter more than the box's own.
  const int caption = metrics.horizontalAdvance(box.windowTitle());
  const int width = std::max(caption + caption / 4 + kTitleBarRoom,
                             metrics.horizontalAdvance(box.informativeText()) + kTextMargins);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void showMessage(QWidget* owner, std::string_view message, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon, qtText(caption), qtText(message), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  // A refused option also says what would be accepted.
  box.setInformativeText(qtText(acceptedRangeLine(message, caption)));
  widenForCaption(box);
  box.exec();
}

QtDesktop::QtDesktop(QWidget& window, TableView& table, std::function<void()> beforeModal)
    : window_(window), table_(table), beforeModal_(std::move(beforeModal)) {}

void QtDesktop::drawTable(const TableState& ts) { table_.drawTable(ts); }

void QtDesktop::redraw(const TableState& ts) { table_.redraw(ts); }

void QtDesktop::clearCardArea(const TableState& ts, CardArea area) {
  table_.clearCardArea(ts, area);
}

void QtDesktop::message(std::string_view message, std::string_view caption) {
  beforeModal_();
  showMessage(&window_, message, caption);
}

bool QtDesktop::confirm(std::string_view question, std::string_view caption) {
  beforeModal_();
  QMessageBox box(QMessageBox::Question, qtText(caption), qtText(question),
                  QMessageBox::Yes | QMessageBox::No, &window_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  widenForCaption(box);
  return box.exec() == QMessageBox::Yes;
}

std::uint32_t QtDesktop::now() {
  return fixedClock_ ? *fixedClock_ : static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace holdem::ui
