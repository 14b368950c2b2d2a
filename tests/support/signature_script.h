#pragma once
// The scripted sessions of the signature tests: a seeded stream of driver lines that plays hands
// (mostly check, raise, fold and deal) and now and then tries every options command, New game and
// odd texts in the cash boxes. The same seed always gives the same lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace holdem::testing {

constexpr int kSignatureSessions = 64;
constexpr int kSignatureCommands = 500;

// splitmix64: a small generator of the test's own, independent of the game's.
class ScriptRandom {
public:
  explicit ScriptRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
  std::uint64_t state_;
};

// Texts typed into the cash boxes: plain amounts, limits, blanks, signs, letters and UTF-8.
inline constexpr std::array<std::string_view, 24> kOddTexts{
    "1200",        "600",        "0",   "1",     "-1",  "500",  "99999",   "2147483647",
    "-2147483648", "2147483648", " 42", "42 ",   "abc", "0x10", "1e3",     "+7",
    "007",         "\xc3\xa9",   "\t",  "12abc", "",    "-0",   "1000000", "50"};

inline std::string signatureLine(ScriptRandom& random) {
  const int roll = random.below(100);
  if (roll < 28) return "check";
  if (roll < 46) return "raise";
  if (roll < 54) return "fold";
  if (roll < 72) return "deal";
  if (roll < 74) return random.below(3) ? "newgame yes" : "newgame no";
  if (roll < 76)
    return std::string(random.below(2) ? "money " : "until ") +
           std::string(kOddTexts[static_cast<std::size_t>(random.below(24))]);
  if (roll < 79) return random.below(2) ? "enter" : "unenter";
  if (roll < 83) return random.below(2) ? "up" : "down";
  if (roll < 87) return "level " + std::to_string(random.below(6) - 1);
  if (roll < 90) return "background " + std::to_string(random.below(6) - 1);
  if (roll < 93) return "cardback " + std::to_string(random.below(4) - 1);
  switch (random.below(8)) {  // lines that are not commands, or bad arguments
    case 0:
      return "";
    case 1:
      return "# a comment";
    case 2:
      return "newgame maybe";
    case 3:
      return "deal now";
    case 4:
      return "enter 5";
    case 5:
      return "bogus";
    case 6:
      return "check\r";
    default:
      return "level x";
  }
}

// The lines of one session and the clock it runs with.
struct SignatureSession {
  std::uint32_t clock;
  std::vector<std::string> lines;
};

inline SignatureSession signatureSession(int index) {
  ScriptRandom random(0x5EED0000u + static_cast<std::uint64_t>(index));
  SignatureSession s;
  s.clock = static_cast<std::uint32_t>(random.next());
  for (int i = 0; i < kSignatureCommands; ++i) s.lines.push_back(signatureLine(random));
  return s;
}

// FNV-1a, 64 bits, over bytes.
class SignatureHash {
public:
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) value_ = (value_ ^ c) * 0x100000001B3ull;
  }
  void addWord(std::uint64_t word) { value_ = (value_ ^ word) * 0x100000001B3ull; }
  std::uint64_t value() const { return value_; }

private:
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace holdem::testing
