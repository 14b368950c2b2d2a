#pragma once
// Errors a handler raises the way a platform service would; the window's dispatch shows the text
// in a message box and goes on with the next event. Game rules themselves raise nothing.
#include <stdexcept>
#include <string>
#include <utility>

namespace holdem {

struct HandlerError : std::runtime_error {
  explicit HandlerError(const std::string& text) : std::runtime_error(text), text_(text) {}
  // The whole text. what() ends at the first NUL byte, and a text typed into a box may hold one.
  const std::string& text() const { return text_; }

private:
  std::string text_;
};

// "Unable to write to PATH", the text of the box; detail says why, for standard error.
struct SettingsWriteError : HandlerError {
  explicit SettingsWriteError(const std::string& path, std::string why = {})
      : HandlerError("Unable to write to " + path), detail_(std::move(why)) {}
  const std::string& detail() const { return detail_; }

private:
  std::string detail_;
};

// "'TEXT' is not a valid integer value"
struct ConversionError : HandlerError {
  explicit ConversionError(const std::string& text)
      : HandlerError("'" + text + "' is not a valid integer value") {}
};

}  // namespace holdem
