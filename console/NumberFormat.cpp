#include "console/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/Stops.h"

namespace sextaro {

namespace {

constexpr int kSignificantDigits = 16;

// A non-negative value D x 10^exponent; D has no leading or trailing zeros,
// and zero is D = "0", exponent 0.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

void StopIfNotFinite(double x) {
  if (std::isnan(x)) FatalStop(kIllegalFunctionCall);
  if (std::isinf(x)) FatalStop(kOverflow);
}

// Adds one to a run of decimal digits; a carry out of the first digit
// prepends a "1".
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |x| rounded to 16 significant digits, halves upward. The rounding looks at
// the exact binary value: the scientific form with enough digits is exact, so
// its 17th digit decides without a second rounding.
Decimal SixteenDigits(double x) {
  const double magnitude = std::fabs(x);
  if (magnitude == 0) return {"0", 0};

  // A double has at most 767 significant decimal digits.
  char buffer[840];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 800);
  const std::string_view text(buffer, result.ptr - buffer);
  std::size_t mark = text.find('e') + 1;
  if (text[mark] == '+') ++mark;
  int leadExponent = 0;
  std::from_chars(text.data() + mark, text.data() + text.size(), leadExponent);

  std::string exact(1, text[0]);
  exact.append(text.substr(2, kSignificantDigits));  // after "d."
  const bool up = exact.back() >= '5';
  exact.pop_back();
  if (up) Increment(exact);
  if (exact.size() > kSignificantDigits) {
    exact.pop_back();
    ++leadExponent;
  }

  Decimal d{exact, leadExponent - (kSignificantDigits - 1)};
  while (d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

// The decimal exponent of the leading digit.
int LeadExponent(const Decimal& d) {
  return d.exponent + static_cast<int>(d.digits.size()) - 1;
}

std::string ExponentText(int exponent) {
  const std::string digits = std::to_string(std::abs(exponent));
  std::string text = exponent < 0 ? "-" : "+";
  if (digits.size() < 2) text += '0';
  return text + digits;
}

// The whole number R with d ~ R x 10^-decimals, rounded on the digits of d
// (a first dropped digit of 5 or more rounds up). No leading zeros; "0" for
// zero.
std::string RoundToDecimals(const Decimal& d, int decimals) {
  const int n = static_cast<int>(d.digits.size());
  const int keep = n + d.exponent + decimals;
  std::string r;
  if (keep >= n) {
    r = d.digits + std::string(keep - n, '0');
  } else if (keep >= 0) {
    r = d.digits.substr(0, keep);
    if (d.digits[keep] >= '5') Increment(r);
  }
  const std::size_t first = r.find_first_not_of('0');
  return first == std::string::npos ? "0" : r.substr(first);
}

// The first `count` significant digits of d, rounded on its digits; a carry
// into a new digit raises the exponent of the leading digit instead.
std::string RoundToSignificant(const Decimal& d, int count, int& leadExponent) {
  leadExponent = LeadExponent(d);
  const int n = static_cast<int>(d.digits.size());
  if (count >= n) return d.digits + std::string(count - n, '0');
  std::string m = d.digits.substr(0, count);
  if (d.digits[count] >= '5') {
    Increment(m);
    if (static_cast<int>(m.size()) > count) {
      m.pop_back();
      ++leadExponent;
    }
  }
  return m;
}

struct Field {
  std::string_view before;  // literals before the field
  std::string_view after;   // literals after it
  int positions = 0;        // B: the "#" before the point
  int decimals = 0;         // F: the "#" after it
  bool point = false;
};

// The first run of "#" (with at most one "." between two "#") is the field;
// everything else is literal.
Field ParseFormat(std::string_view format) {
  const std::size_t start = format.find('#');
  if (start == std::string_view::npos) FatalStop(kIllegalFunctionCall);
  Field field;
  std::size_t end = start;
  while (end < format.size()) {
    if (format[end] == '#') {
      ++(field.point ? field.decimals : field.positions);
    } else if (format[end] == '.' && !field.point && end + 1 < format.size() &&
               format[end + 1] == '#') {
      field.point = true;
    } else {
      break;
    }
    ++end;
  }
  field.before = format.substr(0, start);
  field.after = format.substr(end);
  return field;
}

// The over-wide field in exponent form: a sign position, B - 1 digits before
// the point (one when there would be no digit at all), the decimals, "D" and
// the exponent.
std::string ExponentField(const Field& field, const Decimal& d, bool negative) {
  int before = field.positions - 1;
  if (before + field.decimals == 0) before = 1;
  int leadExponent = 0;
  const std::string m = RoundToSignificant(d, before + field.decimals, leadExponent);
  std::string text = negative ? "-" : " ";
  text += m.substr(0, before);
  if (field.point) text.append(".").append(m, before);
  return text + "D" + ExponentText(leadExponent - (before - 1));
}

std::string NumberField(const Field& field, double x) {
  const Decimal d = SixteenDigits(x);
  const int sign = x < 0 ? 1 : 0;

  std::string r = RoundToDecimals(d, field.decimals);
  if (static_cast<int>(r.size()) <= field.decimals) {
    r.insert(0, field.decimals + 1 - r.size(), '0');
  }
  std::string whole = r.substr(0, r.size() - field.decimals);
  const std::string fraction = r.substr(whole.size());
  if (whole == "0") whole.clear();
  const int digits = static_cast<int>(whole.size());

  std::string number = sign ? "-" : "";
  number += whole;
  if (field.point) number += "." + fraction;

  const int excess = digits + sign - field.positions;
  if (excess <= 0) {
    const int pad = -excess;
    if (digits == 0 && pad >= 1) {
      return std::string(pad - 1, ' ') + (sign ? "-0" : "0") + number.substr(sign);
    }
    return std::string(pad, ' ') + number;
  }
  std::string text = "%";
  text += excess <= 4 ? number : ExponentField(field, d, sign);
  return text;
}

}  // namespace

std::string FreeNumber(double x) {
  StopIfNotFinite(x);
  const Decimal d = SixteenDigits(x);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;

  std::string text = x < 0 ? "-" : " ";
  if (e >= -kSignificantDigits && e <= kSignificantDigits && e + n <= kSignificantDigits) {
    if (e + n >= 1) {
      const std::string all = e > 0 ? d.digits + std::string(e, '0') : d.digits;
      text += all.substr(0, e + n);
      if (e < 0) text.append(".").append(all, e + n);
    } else {
      text.append(".").append(-(e + n), '0').append(d.digits);
    }
  } else {
    text += d.digits.substr(0, 1);
    if (n > 1) text.append(".").append(d.digits, 1);
    text.append("D").append(ExponentText(LeadExponent(d)));
  }
  return text + " ";
}

std::string FieldText(std::string_view format, double x) {
  StopIfNotFinite(x);
  const Field field = ParseFormat(format);
  std::string text(field.before);
  text += NumberField(field, x);
  text += field.after;
  return text;
}

}  // namespace sextaro
