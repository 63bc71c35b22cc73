// The conversion of a typed text to a number, and the taking apart of an entry
// line into its one item.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "console/Console.h"

namespace sextaro {

namespace {

constexpr std::size_t kSignificantDigits = 18;
// Far beyond the double range either way, so that a longer exponent changes
// nothing but cannot overflow the count.
constexpr long long kExponentCap = 1'000'000;
constexpr double kLargestDouble = std::numeric_limits<double>::max();

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text without its blanks, tabs and line feeds, letters in upper case.
std::string Compacted(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (IsBlank(c)) continue;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

struct Reading {
  double Value = 0;
  bool WithinLimits = true;
};

// A type mark after the number: "#" and "!" change nothing; "%" and "&" need a
// whole number written without point or exponent that fits 16 or 32 bits.
bool MarkFits(std::string_view rest, bool writtenWhole, double value) {
  if (rest.empty()) return true;
  switch (rest.front()) {
    case '%':
      return writtenWhole && value >= INT16_MIN && value <= INT16_MAX;
    case '&':
      return writtenWhole && value >= INT32_MIN && value <= INT32_MAX;
    default:
      return true;
  }
}

int DigitIn(char c, int base) {
  int digit = -1;
  if (IsDigit(c)) {
    digit = c - '0';
  } else if (c >= 'A' && c <= 'F') {
    digit = c - 'A' + 10;
  }
  return digit < base ? digit : -1;
}

// A hexadecimal or octal whole number: signed 16-bit when it fits 16 bits,
// else signed 32-bit. More than 32 bits is beyond the limits (the low 32 bits
// stand as the value).
Reading ReadWhole(std::string_view digits, int base) {
  std::uint64_t bits = 0;
  bool tooWide = false;
  std::size_t i = 0;
  for (; i < digits.size(); ++i) {
    const int digit = DigitIn(digits[i], base);
    if (digit < 0) break;
    bits = bits * base + digit;
    if (bits > UINT32_MAX) {
      tooWide = true;
      bits &= UINT32_MAX;
    }
  }
  Reading r;
  if (bits <= UINT16_MAX) {
    r.Value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
  } else {
    r.Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  }
  r.WithinLimits = !tooWide && MarkFits(digits.substr(i), true, r.Value);
  return r;
}

Reading ReadDecimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // The significant digits as a whole number, and the power of ten that
  // scales it.
  std::string digits;
  long long exponent = 0;
  bool anyDigit = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    anyDigit = true;
    if (digits.empty() && c == '0') {
      if (point) --exponent;  // a leading zero only places the point
    } else if (digits.size() < kSignificantDigits) {
      digits += c;
      if (point) --exponent;
    } else if (!point) {
      ++exponent;  // a digit past the 18th only shifts the point
    }
  }
  if (!anyDigit) return {};

  bool exponentWritten = false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
    exponentWritten = true;
    ++i;
    bool exponentNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponentNegative = s[i++] == '-';
    long long written = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      written = std::min(written * 10 + (s[i] - '0'), kExponentCap);
    }
    exponent += exponentNegative ? -written : written;
  }

  Reading r;
  if (!digits.empty()) {
    // A whole number and a power of ten: no decimal point, so the locale's
    // choice of point character cannot matter. strtod rounds correctly and
    // takes a tiny value to zero or a subnormal.
    exponent = std::clamp(exponent, -kExponentCap, kExponentCap);
    const std::string decimal = digits + "E" + std::to_string(exponent);
    r.Value = std::strtod(decimal.c_str(), nullptr);
    if (r.Value >= kLargestDouble) {
      r.Value = kLargestDouble;
      r.WithinLimits = false;
    }
    if (negative) r.Value = -r.Value;
  }
  r.WithinLimits = r.WithinLimits && MarkFits(s.substr(i), !point && !exponentWritten, r.Value);
  return r;
}

Reading Read(std::string_view text) {
  const std::string s = Compacted(text);
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H') return ReadWhole(std::string_view(s).substr(2), 16);
    if (s[1] == 'O') return ReadWhole(std::string_view(s).substr(2), 8);
    if (IsDigit(s[1])) return ReadWhole(std::string_view(s).substr(1), 8);
  }
  return ReadDecimal(s);
}

// The five-decimal rounding of an offered field forms the product in a wider
// range than a double's; an entry must stay where that product still fits a
// double.
bool SmallEnoughToOffer(double value) {
  return std::isfinite(static_cast<double>(static_cast<long double>(value) * 100000.0L));
}

}  // namespace

double NumberValue(std::string_view text) {
  return Read(text).Value;
}

std::optional<double> NumberEntryValue(std::string_view text) {
  const Reading r = Read(text);
  if (!r.WithinLimits || !SmallEnoughToOffer(r.Value)) return std::nullopt;
  return r.Value;
}

std::optional<std::string> OneItemOf(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  const std::string_view rest = line.substr(i);

  if (!rest.empty() && rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return std::string(rest.substr(1));
    for (char c : rest.substr(close + 1)) {
      if (!IsBlank(c)) return std::nullopt;
    }
    return std::string(rest.substr(1, close - 1));
  }

  // Any comma ends the item and leaves something after it: a second item.
  if (rest.find(',') != std::string_view::npos) return std::nullopt;
  std::size_t end = rest.size();
  while (end > 0 && IsBlank(rest[end - 1])) --end;
  return std::string(rest.substr(0, end));
}

}  // namespace sextaro
