#pragma once
// A Desktop without a window: nothing is drawn, no box is shown, every question is answered No
// and the clock is a field. The driver, the tests' fake and the benchmarks build on it.
#include "desktop.h"

namespace holdem {

class HeadlessDesktop : public Desktop {
public:
  void drawTable(const TableState&) override {}
  void redraw(const TableState&) override {}
  void clearCardArea(const TableState&, CardArea) override {}
  void message(std::string_view, std::string_view) override {}
  bool confirm(std::string_view, std::string_view) override { return false; }
  std::uint32_t now() override { return clock; }

  std::uint32_t clock = 0;
};

}  // namespace holdem
