#pragma once
// The line below the table: what the table itself does not say (how to go on after a match,
// the odds). Each part is set by its owner; the line shows the parts that have a text, in the
// order of InfoPart, and is hidden while all are empty. Its font grows with the table.
#include <QLabel>
#include <QString>
#include <array>

namespace holdem::ui {

enum class InfoPart { Odds, Match };
constexpr int kInfoPartCount = 2;

class InfoLine : public QLabel {
  Q_OBJECT
public:
  explicit InfoLine(QWidget* parent = nullptr);

  void setPart(InfoPart part, const QString& text);
  QString part(InfoPart part) const;
  // While kept, the line stays in its place when all its parts are empty, so that the table
  // above does not move each time a part comes and goes (the odds line at every hand's end).
  void keepPlace(bool kept);

  // The table's scale: the line's font and height follow it.
  void setScale(qreal scale);

private:
  void showOrHide();

  std::array<QString, kInfoPartCount> parts_;
  bool kept_ = false;
};

// What the info line says when the match is over.
inline constexpr char kMatchOverText[] = "The match is over. New game starts another.";

}  // namespace holdem::ui
