#pragma once
// A radio group without a caption: a frame with its items stacked evenly inside.
#include <QGroupBox>
#include <span>
#include <string_view>

class QButtonGroup;
class QRadioButton;

namespace holdem::ui {

class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  RadioGroup(std::span<const std::string_view> items, QWidget* parent = nullptr);

  // The selected item, -1 when none is.
  int itemIndex() const;
  // Selects an item (none when out of range) without announcing it.
  void setItemIndex(int item);
  QRadioButton* item(int index) const;

signals:
  // The user selected another item.
  void itemSelected(int item);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QButtonGroup* buttons_;
};

}  // namespace holdem::ui
