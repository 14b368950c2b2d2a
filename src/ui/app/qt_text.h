#pragma once
// The game's UTF-8 texts as Qt strings.
#include <QString>
#include <string_view>

namespace holdem::ui {

inline QString qtText(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace holdem::ui
