// The frame of an NMEA 0183 sentence: "$" or "!", the fields, "*", a checksum
// of two hexadecimal digits (the XOR of every byte between the start and the
// star, NMEA 0183 section 5.2.1), CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sextaro::gps {

// The checksum of the bytes between "$" and "*".
unsigned NmeaChecksum(std::string_view body);

// "$" + body + "*HH" + CR LF.
std::string FramedSentence(std::string_view body);

// A sentence's fields, the first its talker and type ("GPRMC"); or why the
// line is not a sentence (no "$", no checksum, a wrong checksum, a byte that
// is not printable ASCII). The line's CR LF, if any, is already removed.
struct SentenceFields {
  std::vector<std::string> Fields;
  std::string Problem;  // empty when the fields are good
};
SentenceFields SplitSentence(std::string_view line);

}  // namespace sextaro::gps
