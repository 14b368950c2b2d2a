#pragma once
// The options panel: initial cash, play-until margin, AI level, betting limit, background and
// card back, built from the layout table. It reports the user's clicks; the window hands what
// the controls hold to the game's handlers.
#include <QFrame>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace holdem::ui {

class RadioGroup;
class UpDown;

class OptionsPanel : public QFrame {
  Q_OBJECT
public:
  explicit OptionsPanel(QWidget* parent = nullptr);

  QLineEdit* initialCashEdit() const { return initialCash_; }
  QLineEdit* playUntilEdit() const { return playUntil_; }
  RadioGroup* levelList() const { return levels_; }
  RadioGroup* backgroundList() const { return backgrounds_; }
  RadioGroup* cardBackList() const { return cardBacks_; }
  RadioGroup* rulesList() const { return rules_; }
  RadioGroup* opponentsList() const { return opponents_; }
  UpDown* limitArrows() const { return limitArrows_; }
  QCheckBox* keepMatchCheck() const { return keepMatch_; }

  // The small and big bet of the betting limit.
  void setBetTexts(const std::string& smallBet, const std::string& bigBet);

signals:
  void initialCashEntered();
  void playUntilEntered();
  void limitStepChanged(int step);
  void backgroundChosen(int item);
  void cardBackChosen(int item);
  void rulesChosen(int item);      // 0 classic, 1 standard
  void opponentsChosen(int item);  // 0 classic, 1 strong

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit* initialCash_ = nullptr;
  QLineEdit* playUntil_ = nullptr;
  RadioGroup* levels_ = nullptr;
  RadioGroup* backgrounds_ = nullptr;
  RadioGroup* cardBacks_ = nullptr;
  RadioGroup* rules_ = nullptr;
  RadioGroup* opponents_ = nullptr;
  UpDown* limitArrows_ = nullptr;
  QCheckBox* keepMatch_ = nullptr;
  QLabel* smallBet_ = nullptr;
  QLabel* bigBet_ = nullptr;
};

}  // namespace holdem::ui
