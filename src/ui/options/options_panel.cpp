#include "ui/options/options_panel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "ui/app/qt_text.h"
#include "ui/options/radio_group.h"
#include "ui/options/up_down.h"
#include "ui/table/layout.h"

namespace holdem::ui {
namespace {

QColor colour(Rgb c) { return QColor(c.red, c.green, c.blue); }

void fill(QWidget* widget, Rgb c) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour(c));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A lowered sub-panel in the light 3-D colour.
QFrame* subPanel(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(1);
  fill(frame, kLight3D);
  return frame;
}

std::span<const std::string_view> itemsOf(std::string_view list) {
  if (list == "levelList") return kLevelItemNames;
  if (list == "backgroundList") return kBackgroundItemNames;
  if (list == "cardBackList") return kCardBackItemNames;
  if (list == "rulesList") return kRulesItemNames;
  if (list == "opponentsList") return kOpponentsItemNames;
  throw std::logic_error("the options layout has an unknown list " + std::string(list));
}

// The control of the layout table named name, as the kind of widget it was made as.
template <typename Widget>
Widget* control(const std::map<std::string_view, QWidget*>& made, std::string_view name) {
  const auto it = made.find(name);
  Widget* widget = it == made.end() ? nullptr : qobject_cast<Widget*>(it->second);
  if (!widget)
    throw std::logic_error("the options layout has no control " + std::string(name) +
                           " of the kind the panel needs");
  return widget;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("optionsPanel");
  setAccessibleName("Options");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  fill(this, kSilver);
  setGeometry(kOptionsPanel.left, kOptionsPanel.top, kOptionsPanel.width, kOptionsPanel.height);

  // The controls, parents before children, as the layout table lists them.
  std::map<std::string_view, QWidget*> made{{"optionsPanel", this}};
  for (const ControlRow& row : kOptionControls) {
    QWidget* parentWidget = control<QWidget>(made, row.parent);
    QWidget* widget = nullptr;
    switch (row.kind) {
      case ControlKind::SubPanel:
      case ControlKind::Strip:  // a thin sub-panel
        widget = subPanel(parentWidget);
        break;
      case ControlKind::Label:
        widget = new QLabel(qtText(row.text), parentWidget);
        break;
      case ControlKind::Edit:
        widget = new QLineEdit(qtText(row.text), parentWidget);
        break;
      case ControlKind::Button:
        widget = new QPushButton(qtText(row.text), parentWidget);
        break;
      case ControlKind::RadioGroup:
        widget = new RadioGroup(itemsOf(row.name), parentWidget);
        break;
      case ControlKind::UpDown:
        widget = new UpDown(kLimitStepMin, kLimitStepMax, parentWidget);
        break;
      case ControlKind::CheckBox:
        widget = new QCheckBox(qtText(row.text), parentWidget);
        break;
    }
    widget->setObjectName(qtText(row.name));
    widget->setAccessibleName(qtText(row.accessible));
    if (row.box.width > 0) {
      widget->setGeometry(row.box.left, row.box.top, row.box.width, row.box.height);
    } else {
      widget->move(row.box.left, row.box.top);
      widget->adjustSize();
    }
    made[row.name] = widget;
  }

  // The controls the window reads, and their events.
  initialCash_ = control<QLineEdit>(made, "initialCashEdit");
  playUntil_ = control<QLineEdit>(made, "playUntilEdit");
  levels_ = control<RadioGroup>(made, "levelList");
  backgrounds_ = control<RadioGroup>(made, "backgroundList");
  cardBacks_ = control<RadioGroup>(made, "cardBackList");
  rules_ = control<RadioGroup>(made, "rulesList");
  opponents_ = control<RadioGroup>(made, "opponentsList");
  limitArrows_ = control<UpDown>(made, "limitArrows");
  keepMatch_ = control<QCheckBox>(made, "keepMatchCheck");
  smallBet_ = control<QLabel>(made, "smallBetAmount");
  bigBet_ = control<QLabel>(made, "bigBetAmount");
  limitArrows_->downArrow()->setAccessibleName("Lower betting limit");
  limitArrows_->upArrow()->setAccessibleName("Raise betting limit");

  connect(control<QPushButton>(made, "initialCashEnter"), &QPushButton::clicked, this,
          &OptionsPanel::initialCashEntered);
  connect(control<QPushButton>(made, "playUntilEnter"), &QPushButton::clicked, this,
          &OptionsPanel::playUntilEntered);
  connect(control<QPushButton>(made, "closeOptions"), &QPushButton::clicked, this, &QWidget::hide);
  connect(limitArrows_, &UpDown::positionChanged, this, &OptionsPanel::limitStepChanged);
  connect(backgrounds_, &RadioGroup::itemSelected, this, &OptionsPanel::backgroundChosen);
  connect(cardBacks_, &RadioGroup::itemSelected, this, &OptionsPanel::cardBackChosen);
  connect(rules_, &RadioGroup::itemSelected, this, &OptionsPanel::rulesChosen);
  connect(opponents_, &RadioGroup::itemSelected, this, &OptionsPanel::opponentsChosen);

  // Escape closes the panel while it is shown; Space belongs to the focused control
  // here, not to the Check/Call key of the window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::hide);
  for (QWidget* child : findChildren<QWidget*>())
    if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(this);
}

void OptionsPanel::setBetTexts(const std::string& smallBet, const std::string& bigBet) {
  for (auto [label, value] : {std::pair{smallBet_, &smallBet}, std::pair{bigBet_, &bigBet}}) {
    const QString shown = QString::fromStdString(*value);
    if (label->text() == shown) continue;
    label->setText(shown);
    label->adjustSize();
  }
  smallBet_->setAccessibleName("Small bet: $" + smallBet_->text());
  bigBet_->setAccessibleName("Big bet: $" + bigBet_->text());
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    event->accept();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace holdem::ui
