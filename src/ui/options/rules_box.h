#pragma once
// The rules box: a modal dialog with the rules of the game, the betting words of the buttons, a
// title line and a notice line; beside them, while the standard rules are chosen, what those
// rules change.
#include <QDialog>

class QFrame;
class QPushButton;

namespace holdem::ui {

class RulesBox : public QDialog {
  Q_OBJECT
public:
  explicit RulesBox(QWidget* parent = nullptr);

  // Whether the box also explains the standard rules; the classic rules are always shown.
  void setStandardRulesShown(bool shown);

  // Shows the box modally, centred on the screen, until it is closed.
  void showCentred();

private:
  QFrame* standardPanel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace holdem::ui
