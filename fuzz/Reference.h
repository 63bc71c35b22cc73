// Reference values that the fuzz targets compare the program against, worked
// out by a different road than the program's own: glibc's exact printf
// expansion of a double, rounded by hand.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sextaro::fuzz {

// Prints the message and stops the fuzzer, which then saves the input.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "PROPERTY VIOLATED: %s\n", what.c_str());
  std::abort();
}

// The text with its blanks and control bytes visible.
inline std::string Shown(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == ' ') {
      out += '_';
    } else if (code < 32 || code >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", code);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

inline std::string Repr(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// A non-negative decimal D x 10^exponent; D has no leading zeros and no
// trailing zeros, zero is "0" with exponent 0.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

inline void AddOne(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

inline Decimal Trimmed(std::string digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {"0", 0};
  digits.erase(0, first);
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return {digits, exponent};
}

// |x| rounded to 16 significant digits, halves up. "%.15e" would round half to
// even, so this takes the exact expansion (a double has at most 767
// significant digits) and rounds on its 17th digit: the rest is at least half
// a unit exactly when that digit is 5 or more.
inline Decimal SixteenDigitsOf(double x) {
  if (x == 0) return {"0", 0};
  static char text[900];
  std::snprintf(text, sizeof text, "%.780e", std::fabs(x));
  const std::string_view all(text);
  const std::size_t e = all.find('e');
  // "d.ddd...": the first digit, then 15 after the point; the 17th decides.
  std::string digits = std::string(1, all[0]) + std::string(all.substr(2, 15));
  const bool up = all[17] >= '5';
  const int lead = std::atoi(text + e + 1);
  if (up) AddOne(digits);  // a carry out of the first digit only adds a zero
  return Trimmed(digits, lead - 15);
}

// The double nearest to a decimal, as strtod rounds it (infinity beyond the
// range).
inline double ValueOf(const Decimal& d) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent);
  return std::strtod(text.c_str(), nullptr);
}

// The decimal rounded to `decimals` places, halves (on its digits) up, as the
// whole number of units of 10^-decimals: "0" or digits without leading zeros.
inline std::string UnitsOf(const Decimal& d, int decimals) {
  const int n = static_cast<int>(d.digits.size());
  const int keep = n + d.exponent + decimals;  // digits at or above the last place
  if (keep >= n) return d.digits == "0" ? "0" : d.digits + std::string(keep - n, '0');
  if (keep < 0) return "0";
  std::string units = d.digits.substr(0, keep);
  if (d.digits[keep] >= '5') AddOne(units);
  const std::size_t first = units.find_first_not_of('0');
  return first == std::string::npos ? "0" : units.substr(first);
}

}  // namespace sextaro::fuzz
