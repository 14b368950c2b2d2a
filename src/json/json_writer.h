#pragma once
// The one JSON writer for every JSON the game prints: the driver's lines, the statistics and the
// Open Hand History export. It writes compact JSON with the commas and quotes in place; strings
// are escaped in full (every control character, invalid UTF-8 as U+FFFD).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holdem::json {

// Appends text as a JSON string literal, quotes included.
void appendString(std::string& out, std::string_view text);

class Writer {
public:
  Writer& beginObject();
  Writer& endObject();
  Writer& beginArray();
  Writer& endArray();
  // The name of the next member of the object being written.
  Writer& key(std::string_view name);

  Writer& value(std::string_view text);
  Writer& value(const char* text) { return value(std::string_view(text)); }
  Writer& value(std::int64_t number);
  Writer& value(int number) { return value(std::int64_t{number}); }
  Writer& value(bool flag);
  // A fraction with six decimals, or null for none.
  Writer& value(const std::optional<double>& number);
  Writer& null();
  // Text that is already JSON, written as it stands.
  Writer& raw(std::string_view json);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

private:
  void beforeValue();

  std::string out_;
  std::vector<bool> first_;  // per open object or array: no member written yet
  bool afterKey_ = false;
};

}  // namespace holdem::json
