#pragma once
// Fontconfig reads its configuration (tens of XML files) and its font caches the first time any
// text is measured: a few milliseconds on the way to the first window. Started before the
// application connects to the display, that reading runs beside the connection instead.

namespace holdem::ui {

// Starts reading the font configuration on a thread of its own, when the Qt in use draws its
// text through fontconfig; otherwise does nothing. Call once, before QApplication is made.
void warmUpFontConfiguration();

// Waits for that thread, if any. Call once the first window is up.
void finishFontWarmUp();

}  // namespace holdem::ui
