/*
 * Builds and takes apart NMEA sentences around one XOR checksum: FramedSentence appends it to a
 * body, and SplitSentence computes it afresh before cutting the body at its commas. A failed check
 * returns at once, with Problem set and Fields still empty.
 */
#include "gps/NmeaSentence.h"

#include <cstdio>

namespace sextaro::gps {

unsigned NmeaChecksum(std::string_view body) {
  unsigned sum = 0;
  // The cast stops a byte above 0x7f from sign-extending, so the sum stays within 0 to 255, two
  // hexadecimal digits.
  for (const char c : body) sum ^= static_cast<unsigned char>(c);
  return sum;
}

std::string FramedSentence(std::string_view body) {
  char check[8];
  std::snprintf(check, sizeof check, "*%02X\r\n", NmeaChecksum(body));
  return "$" + std::string(body) + check;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

SentenceFields SplitSentence(std::string_view line) {
  SentenceFields result;
  if (line.empty() || (line[0] != '$' && line[0] != '!')) {
    result.Problem = "not an NMEA sentence (no \"$\" at its start)";
    return result;
  }
  for (const char c : line) {
    if (c < 0x20 || c > 0x7e) {
      result.Problem = "a byte that is not printable ASCII";
      return result;
    }
  }
  const std::size_t star = line.rfind('*');
  // Exactly two characters must follow the last star, which keeps both digit reads below inside
  // the line.
  if (star == std::string_view::npos || star + 3 != line.size()) {
    result.Problem = "no checksum (\"*HH\" at its end)";
    return result;
  }
  const int high = HexDigit(line[star + 1]);
  const int low = HexDigit(line[star + 2]);
  const std::string_view body = line.substr(1, star - 1);
  if (high < 0 || low < 0) {
    result.Problem = "a checksum that is not two hexadecimal digits";
    return result;
  }
  const unsigned given = static_cast<unsigned>(high * 16 + low);
  if (given != NmeaChecksum(body)) {
    char text[64];
    std::snprintf(text, sizeof text, "a wrong checksum (%02X, the sentence's is %02X)", given,
                  NmeaChecksum(body));
    result.Problem = text;
    return result;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = body.find(',', start);
    // Past the last comma the count runs beyond the body and substr clamps it. Empty fields keep
    // their places: "A,,B" gives "A", "" and "B".
    result.Fields.emplace_back(body.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

}  // namespace sextaro::gps
