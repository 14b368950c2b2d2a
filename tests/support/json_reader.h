#pragma once
// A minimal JSON reader for the tests: objects, arrays, strings with the simple escapes, whole
// numbers, true, false and null; enough to read our Open Hand History export back without the
// code that wrote it. A text it cannot read raises std::runtime_error naming the offset.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace holdem::testing {

struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue, std::less<>>;
  // null, true/false, a whole number, a string, an array, an object.
  std::variant<std::nullptr_t, bool, std::int64_t, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      value;

  bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(value); }
  const Array& array() const { return *std::get<std::shared_ptr<Array>>(value); }
  const Object& object() const { return *std::get<std::shared_ptr<Object>>(value); }
  std::int64_t number() const { return std::get<std::int64_t>(value); }
  const std::string& text() const { return std::get<std::string>(value); }
  bool has(std::string_view key) const { return object().find(key) != object().end(); }
  // The member named; raises std::out_of_range when it is missing.
  const JsonValue& operator[](std::string_view key) const {
    const auto it = object().find(key);
    if (it == object().end()) throw std::out_of_range("no member " + std::string(key));
    return it->second;
  }
};

class JsonReader {
public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return at_ == text_.size();
  }
  std::size_t offset() const { return at_; }

  // The next value of the text.
  JsonValue next() {
    skipBlanks();
    const char c = peek();
    if (c == '{') return object();
    if (c == '[') return array();
    if (c == '"') return {string()};
    if (c == '-' || (c >= '0' && c <= '9')) return {number()};
    if (take("true")) return {true};
    if (take("false")) return {false};
    if (take("null")) return {nullptr};
    fail("a value");
  }

private:
  [[noreturn]] void fail(const std::string& wanted) const {
    throw std::runtime_error("JSON: " + wanted + " expected at offset " + std::to_string(at_));
  }
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void skipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r'))
      ++at_;
  }
  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  void expect(char c) {
    skipBlanks();
    if (peek() != c) fail(std::string("'") + c + "'");
    ++at_;
  }

  std::string string() {
    expect('"');
    std::string out;
    while (peek() != '"') {
      if (at_ >= text_.size()) fail("the end of a string");
      char c = text_[at_++];
      if (c == '\\') {
        c = peek();
        if (c != '"' && c != '\\' && c != '/') fail("a simple escape");
        ++at_;
      }
      out += c;
    }
    ++at_;
    return out;
  }

  std::int64_t number() {
    const bool negative = peek() == '-';
    if (negative) ++at_;
    if (peek() < '0' || peek() > '9') fail("a digit");
    std::int64_t v = 0;
    while (peek() >= '0' && peek() <= '9') v = v * 10 + (text_[at_++] - '0');
    if (peek() == '.' || peek() == 'e' || peek() == 'E') fail("a whole number");
    return negative ? -v : v;
  }

  JsonValue array() {
    expect('[');
    auto out = std::make_shared<JsonValue::Array>();
    skipBlanks();
    if (peek() == ']') {
      ++at_;
      return {out};
    }
    for (;;) {
      out->push_back(next());
      skipBlanks();
      if (peek() == ']') break;
      expect(',');
    }
    ++at_;
    return {out};
  }

  JsonValue object() {
    expect('{');
    auto out = std::make_shared<JsonValue::Object>();
    skipBlanks();
    if (peek() == '}') {
      ++at_;
      return {out};
    }
    for (;;) {
      skipBlanks();
      std::string key = string();
      expect(':');
      if (!out->emplace(std::move(key), next()).second) fail("a member not named before");
      skipBlanks();
      if (peek() == '}') break;
      expect(',');
    }
    ++at_;
    return {out};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace holdem::testing
