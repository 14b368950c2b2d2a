/*
 * Builds JSON text for output lines by escaping strings and formatting numbers. The string writer
 * copies ASCII or escapes it, and has each byte from 0x80 up checked as the start of a UTF-8
 * sequence, so malformed input cannot reach the output.
 */
#include "cli/json.h"

#include <cstdio>

namespace holdem::cli {

namespace {

// Length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t utf8Length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, lowest = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, lowest = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, lowest = 0x10000;
  if (length == 0 || text.size() < length) return 0;
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. For C3 A9, 3
  // shifted by six plus 0x29 gives 0xE9.
  unsigned code = lead & (0x3Fu >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The lower bound refuses overlong forms: E0 80 80 decodes to 0, below 0x800.
  return code >= lowest && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char ch = text[at];
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      // Text typed into a box may hold any bytes; the output stays valid UTF-8.
      const std::size_t length = utf8Length(text.substr(at));
      if (length == 0) {
        // Only one byte is consumed here, so each bad byte gets its own replacement.
        out += "\\ufffd";
      } else {
        out.append(text.substr(at, length));
        // The loop's own increment adds the last step.
        at += length - 1;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

std::string jsonNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace holdem::cli
