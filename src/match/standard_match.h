#pragma once
// The standard fixed-limit rule set as a Match. Its picture is the standard table's state,
// repainted whole after every command and before every
// message box, so that what the window shows and what a box speaks of agree. A match that New
// game under other rules may adopt paints nothing of its own until it is adopted.
#include "match/match.h"
#include "standard/standard_table.h"

namespace holdem {

class StandardMatch : public Match {
public:
  // A match on the window's desktop; the opponents chosen sit down at once.
  explicit StandardMatch(Desktop& window, Opponents opponents = Opponents::Classic);
  // New game's candidate under these rules: it starts from the state another match hands over
  // (the options, the generator and the cash) and whether that match's hand runs.
  StandardMatch(Desktop& window, const TableState& from, bool handRuns,
                Opponents opponents = Opponents::Classic);

  RuleSet rules() const override { return RuleSet::Standard; }
  void startUp(SettingsStore& settings) override;
  void deal(SettingsStore& settings, std::optional<AiLevel> level) override;
  void checkOrCall() override;
  void raise() override;
  void fold() override;
  bool newMatch(std::string_view initialCashText) override;
  void chooseOpponents(Opponents opponents) override { nextOpponents_ = opponents; }
  void applyInitialCash(SettingsStore& settings, std::string_view text) override;
  void applyPlayUntil(SettingsStore& settings, std::string_view text) override;
  void applyBettingLimit(int step) override;
  void applyBackground(SettingsStore& settings, int item) override;
  void applyCardBack(SettingsStore& settings, int item) override;

  bool handRuns() const override;
  int seatToAct() const override;
  bool matchOver() const override;
  const TableState& state() const override { return st_.table; }
  const TableState& picture() const override { return picture_; }
  MatchTexts texts() const override;
  std::optional<BettingFigures> betting() const override;
  std::optional<OddsSpot> oddsSpot() const override;
  ButtonTips buttonTips() const override;
  bool invariantsHold() const override;
  void repaint() override;

  // The standard table itself, for its tests.
  standard::StandardTable& table() { return st_; }
  const standard::StandardTable& table() const { return st_; }

private:
  // Passes everything on, repainting the picture before a message box or a question.
  class Repainting : public ForwardingDesktop {
  public:
    Repainting(Desktop& window, StandardMatch& match) : ForwardingDesktop(window), match_(match) {}
    void message(std::string_view text, std::string_view caption) override;
    bool confirm(std::string_view text, std::string_view caption) override;

  private:
    StandardMatch& match_;
  };

  // Runs a command, then repaints the picture whatever it raised.
  template <typename Command>
  auto run(Command command);
  void refresh();

  standard::StandardTable st_;
  Opponents nextOpponents_;  // who sits down at the next new match
  TableState picture_;
  Desktop& window_;
  Repainting desktop_;
  bool shown_;  // the window shows this match's picture
};

}  // namespace holdem
