#pragma once
// The rules box: a modal dialog with the rules of the game, the betting words of the buttons, a
// title line, a notice line and a contact address that opens the mail program.
#include <QDialog>
#include <QLabel>

namespace holdem::ui {

// The contact address of the rules box, and the link its label opens.
inline constexpr char kContactAddress[] = "holdem@example.org";

// A label that reports a click of the mouse, or Space while it has the focus.
class LinkLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
signals:
  void clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class RulesBox : public QDialog {
  Q_OBJECT
public:
  explicit RulesBox(QWidget* parent = nullptr);

  // Shows the box modally, centred on the screen, until it is closed.
  void showCentred();

  // The contact label's handler: asks the desktop to open the mail link, whatever the outcome.
  void openContactLink();
};

}  // namespace holdem::ui
