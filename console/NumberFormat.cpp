#include "console/NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "arithmetic/Stops.h"

namespace sextaro {

namespace {

constexpr int kSignificantDigits = 16;
constexpr std::uint64_t kTenTo16 = 10'000'000'000'000'000;
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;

// A non-negative value D x 10^exponent; D has one to 16 digits and no leading
// or trailing zeros, and zero is D = "0", exponent 0.
struct Decimal {
  std::array<char, kSignificantDigits> Buffer{};
  int Size = 0;
  int Exponent = 0;

  std::string_view Digits() const { return {Buffer.data(), static_cast<std::size_t>(Size)}; }
};

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// value x 10^exponent for 10^15 <= value < 10^16, trailing zeros moved into
// the exponent.
Decimal DecimalOf(std::uint64_t value, int exponent) {
  Decimal d;
  // Two runs of eight digits side by side, two digits at a time.
  auto high = static_cast<std::uint32_t>(value / 100'000'000);
  auto low = static_cast<std::uint32_t>(value % 100'000'000);
  for (std::size_t i = 8; i > 0; i -= 2, high /= 100, low /= 100) {
    const char* h = &kDigitPairs[2 * (high % 100)];
    const char* l = &kDigitPairs[2 * (low % 100)];
    d.Buffer[i - 2] = h[0];
    d.Buffer[i - 1] = h[1];
    d.Buffer[i + 6] = l[0];
    d.Buffer[i + 7] = l[1];
  }
  d.Size = kSignificantDigits;
  while (d.Buffer[static_cast<std::size_t>(d.Size - 1)] == '0') --d.Size;
  d.Exponent = exponent + kSignificantDigits - d.Size;
  return d;
}

Decimal Zero() {
  Decimal d;
  d.Buffer[0] = '0';
  d.Size = 1;
  return d;
}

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

// The first 17 significant digits of a positive x, cut off (not rounded), as
// a number from 10^16 to 10^17 - 1, with the decimal exponent of the leading
// digit.
struct Prefix {
  std::uint64_t Digits = 0;
  int LeadExponent = 0;
};

__extension__ typedef unsigned __int128 Wide;

constexpr int kMaxWidePower = 38;
constexpr std::array<Wide, kMaxWidePower + 1> kWidePowers = [] {
  std::array<Wide, kMaxWidePower + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kMaxWidePower; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// floor(x * 10^scale) in exact integer arithmetic, x = mantissa * 2^binary
// with mantissa below 2^53; false when a value would not fit in 128 bits or
// the result not below 10^18. Both roads are exact: the product
// mantissa * 10^scale (scale <= 22 keeps it below 2^127), then a shift left or
// right (a right shift is the floor of the division by a power of two); or the
// shift left and an integer division, which is the floor of the quotient.
bool ScaledFloor(std::uint64_t mantissa, int binary, int scale, std::uint64_t& result) {
  Wide value = 0;
  if (scale >= 0) {
    if (scale > 22) return false;
    value = Wide{mantissa} * kWidePowers[static_cast<std::size_t>(scale)];
    if (binary > 0) {
      if (binary >= 128 || (value >> (128 - binary)) != 0) return false;
      value <<= binary;
    } else if (binary < 0) {
      value = binary <= -128 ? 0 : value >> -binary;
    }
  } else {
    if (binary < 0 || binary > 127 - 53 || -scale > kMaxWidePower) return false;
    value = (Wide{mantissa} << binary) / kWidePowers[static_cast<std::size_t>(-scale)];
  }
  if (value >= kTenTo17 * 10) return false;
  result = static_cast<std::uint64_t>(value);
  return true;
}

// The prefix by integers: x = m * 2^q exactly (m the 53-bit significand), and
// the 17 digits are floor(x * 10^(16 - lead)) for the exponent `lead` of the
// leading digit. The estimate of lead from the binary exponent is within one;
// a result outside 10^16 to 10^17 - 1 shows which way and is corrected (dividing a floor by ten is
// the floor of the tenth). False for values whose digits do not fit the 128-bit arithmetic (below
// about 10^-6, above about 10^38).
bool PrefixByIntegers(double x, Prefix& prefix) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto biased = static_cast<int>(bits >> 52);
  if (biased == 0) return false;  // subnormal
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const int binary = biased - 1075;
  // 2^(binary + 52) <= x < 2^(binary + 53): floor((binary + 52) log10 2),
  // here with log10 2 as 78913 / 2^18, is within one of the lead.
  int lead = ((binary + 52) * 78913) >> 18;
  std::uint64_t digits = 0;
  if (!ScaledFloor(mantissa, binary, kSignificantDigits - lead, digits)) return false;
  if (digits < kTenTo16) {
    --lead;
    if (!ScaledFloor(mantissa, binary, kSignificantDigits - lead, digits)) return false;
  }
  if (digits >= kTenTo17) {
    digits /= 10;
    ++lead;
  }
  if (digits < kTenTo16 || digits >= kTenTo17) return false;
  prefix = {digits, lead};
  return true;
}

// The prefix from the exact decimal expansion, for any finite x: the
// scientific form with enough digits is exact (a double has at most 767
// significant digits).
Prefix PrefixByExpansion(double x) {
  char buffer[840];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 800);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t mark = text.find('e') + 1;
  if (text[mark] == '+') ++mark;
  Prefix prefix;
  std::from_chars(text.data() + mark, text.data() + text.size(), prefix.LeadExponent);
  prefix.Digits = static_cast<std::uint64_t>(text[0] - '0');
  for (std::size_t i = 2; i < 2 + kSignificantDigits; ++i) {  // after "d."
    prefix.Digits = prefix.Digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  return prefix;
}

// A positive x rounded to 16 significant digits, halves upward, on the exact
// binary value: with the first 17 digits P cut off from x, the rest is at
// least half a unit of the 16th digit exactly when P's last digit is 5 or more
// (the part beyond P is below one unit of the 17th). The digits are a number
// from 10^15 to 10^16 - 1.
Prefix SixteenDigitsOfPositive(double x) {
  Prefix prefix;
  if (!PrefixByIntegers(x, prefix)) prefix = PrefixByExpansion(x);
  prefix.Digits = prefix.Digits / 10 + (prefix.Digits % 10 >= 5 ? 1 : 0);
  if (prefix.Digits == kTenTo16) {
    prefix.Digits /= 10;
    ++prefix.LeadExponent;
  }
  return prefix;
}

// |x| rounded to 16 significant digits.
Decimal SixteenDigits(double x) {
  const double magnitude = std::fabs(x);
  if (magnitude == 0) return Zero();
  const Prefix sixteen = SixteenDigitsOfPositive(magnitude);
  return DecimalOf(sixteen.Digits, sixteen.LeadExponent - (kSignificantDigits - 1));
}

// The decimal exponent of the leading digit.
int LeadExponent(const Decimal& d) {
  return d.Exponent + d.Size - 1;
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
  const std::string_view digits = d.Digits();
  const int n = d.Size;
  const int keep = n + d.Exponent + decimals;
  std::string r;
  if (keep >= n) {
    r.assign(digits).append(static_cast<std::size_t>(keep - n), '0');
  } else if (keep >= 0) {
    r.assign(digits.substr(0, static_cast<std::size_t>(keep)));
    if (digits[static_cast<std::size_t>(keep)] >= '5') Increment(r);
  }
  const std::size_t first = r.find_first_not_of('0');
  return first == std::string::npos ? "0" : r.substr(first);
}

// The first `count` significant digits of d, rounded on its digits; a carry
// into a new digit raises the exponent of the leading digit instead.
std::string RoundToSignificant(const Decimal& d, int count, int& leadExponent) {
  leadExponent = LeadExponent(d);
  const std::string_view digits = d.Digits();
  const int n = d.Size;
  if (count >= n) return std::string(digits).append(count - n, '0');
  std::string m(digits.substr(0, count));
  if (digits[count] >= '5') {
    Increment(m);
    if (static_cast<int>(m.size()) > count) {
      m.pop_back();
      ++leadExponent;
    }
  }
  return m;
}

// The over-wide field in exponent form: a sign position, B - 1 digits before
// the point (one when there would be no digit at all), the decimals, "D" and
// the exponent.
std::string ExponentField(const FieldFormat& field, const Decimal& d, bool negative) {
  int before = field.Positions - 1;
  if (before + field.Decimals == 0) before = 1;
  int leadExponent = 0;
  const std::string m = RoundToSignificant(d, before + field.Decimals, leadExponent);
  std::string text = negative ? "-" : " ";
  text += m.substr(0, before);
  if (field.Point) text.append(".").append(m, before);
  return text + "D" + ExponentText(leadExponent - (before - 1));
}

// The most characters WritePositional writes for a field.
std::size_t PositionalLength(const FieldFormat& field) {
  return static_cast<std::size_t>(field.Positions + field.Decimals) + 8;
}

// Writes a field that is at most four too wide into out and returns its
// length: a "%" when it is too wide, the number right-aligned in B positions
// with a "0" before the point when there is room and no whole digit. whole
// holds the whole digits (none for zero), fraction the F decimals.
std::size_t WritePositional(char* out, const FieldFormat& field, bool negative,
                            std::string_view whole, std::string_view fraction) {
  char* p = out;
  const int digits = static_cast<int>(whole.size());
  const int excess = digits + (negative ? 1 : 0) - field.Positions;
  if (excess > 0) *p++ = '%';
  const bool zeroBeforePoint = excess < 0 && digits == 0;
  for (int pad = excess < 0 ? -excess - zeroBeforePoint : 0; pad > 0; --pad) *p++ = ' ';
  if (negative) *p++ = '-';
  if (zeroBeforePoint) *p++ = '0';
  p = std::copy(whole.begin(), whole.end(), p);
  if (field.Point) {
    *p++ = '.';
    p = std::copy(fraction.begin(), fraction.end(), p);
  }
  return static_cast<std::size_t>(p - out);
}

// Appends the field by digit strings, for any value: the 16-digit form
// rounded to F decimals on its digits; beyond four too wide the exponent form.
void AppendNumberField(std::string& text, const FieldFormat& field, double x) {
  const Decimal d = SixteenDigits(x);
  const bool negative = x < 0;
  std::string r = RoundToDecimals(d, field.Decimals);
  if (static_cast<int>(r.size()) <= field.Decimals) {
    r.insert(0, field.Decimals + 1 - r.size(), '0');
  }
  // The whole digits are r without its last F digits; zero has none.
  const std::string_view all = r;
  std::string_view whole = all.substr(0, r.size() - field.Decimals);
  if (whole == "0") whole = {};
  if (static_cast<int>(whole.size()) + (negative ? 1 : 0) - field.Positions > 4) {
    text += '%';
    text += ExponentField(field, d, negative);
    return;
  }
  std::string number(PositionalLength(field), ' ');
  number.resize(WritePositional(number.data(), field, negative, whole,
                                all.substr(r.size() - field.Decimals)));
  text += number;
}

constexpr std::array<std::uint64_t, 20> kPowers = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// value / 10^k for k from 0 to 19; each case divides by a constant, which
// compiles to a multiplication.
std::uint64_t DividedByPowerOfTen(std::uint64_t value, int k) {
  switch (k) {
    case 0:
      return value;
    case 1:
      return value / 10;
    case 2:
      return value / 100;
    case 3:
      return value / 1'000;
    case 4:
      return value / 10'000;
    case 5:
      return value / 100'000;
    case 6:
      return value / 1'000'000;
    case 7:
      return value / 10'000'000;
    case 8:
      return value / 100'000'000;
    case 9:
      return value / 1'000'000'000;
    case 10:
      return value / 10'000'000'000;
    case 11:
      return value / 100'000'000'000;
    case 12:
      return value / 1'000'000'000'000;
    case 13:
      return value / 10'000'000'000'000;
    case 14:
      return value / 100'000'000'000'000;
    case 15:
      return value / 1'000'000'000'000'000;
    case 16:
      return value / 10'000'000'000'000'000;
    case 17:
      return value / 100'000'000'000'000'000;
    case 18:
      return value / 1'000'000'000'000'000'000;
    default:
      return value / 10'000'000'000'000'000'000u;
  }
}

// The last `count` digits of value, with leading zeros, into out, two at a
// time.
void WriteDigits(std::uint64_t value, char* out, int count) {
  for (; count >= 2; count -= 2, value /= 100) {
    const std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
    out[count - 2] = kDigitPairs[pair];
    out[count - 1] = kDigitPairs[pair + 1];
  }
  if (count == 1) out[0] = static_cast<char>('0' + value % 10);
}

// The usual field in 64-bit integers: R, the shown number in units of its
// last decimal, false for a field that needs AppendNumberField. With the 16-digit form N x 10^(lead
// - 15), the number rounded to F decimals is R = N / 10^k rounded half up on the dropped digits, k
// = 15 - lead - F: for 0 < k <= 16 that is (N + 5 x 10^(k-1)) / 10^k, since the dropped part is at
// least half exactly when their first digit is 5 or more; beyond 16 there is no digit left and R is
// 0; for -3 <= k <= 0 R is N x 10^-k, the decimals beyond the 16 digits being zeros. The whole
// digits and decimals are R / 10^F and R % 10^F, which WriteFieldByIntegers writes into out (room
// for 64 characters), returning the length, or 0 for the exponent form.
constexpr std::size_t kShortField = 64;

bool ShownUnits(const FieldFormat& field, double x, std::uint64_t& r) {
  if (field.Decimals >= static_cast<int>(kPowers.size()) || PositionalLength(field) > kShortField) {
    return false;
  }
  const double magnitude = std::fabs(x);
  r = 0;
  if (field.Decimals <= 3) {
    // Far from half a unit of the last decimal: below 10^12 units the
    // product in doubles is within 0.0002 units of |x| 10^F, and the 16-digit
    // form within 0.0001 units of |x|, so a product within 0.49 of a whole
    // number n rounds to n either way. Only values near a half need the
    // digits.
    constexpr double kNearLimit = 1e12;
    constexpr std::array<double, 4> kScales = {1, 10, 100, 1000};
    const double units = magnitude * kScales[static_cast<std::size_t>(field.Decimals)];
    if (units < kNearLimit) {
      // The conversion truncates: units + 0.5 is at most 0.0001 off.
      const auto nearest = static_cast<std::int64_t>(units + 0.5);
      if (std::fabs(units - static_cast<double>(nearest)) <= 0.49) {
        r = static_cast<std::uint64_t>(nearest);
        return true;
      }
    }
  }
  if (magnitude < 1e15 && field.Decimals <= 3 &&
      static_cast<double>(static_cast<std::uint64_t>(magnitude)) == magnitude) {
    // A whole number below 10^15 is its own 16-digit form: R = |x| 10^F.
    r = static_cast<std::uint64_t>(magnitude) * kPowers[static_cast<std::size_t>(field.Decimals)];
  } else {
    const Prefix sixteen = SixteenDigitsOfPositive(magnitude);
    const int k = kSignificantDigits - 1 - sixteen.LeadExponent - field.Decimals;
    if (k < -3) return false;
    if (k <= 0) {
      r = sixteen.Digits * kPowers[static_cast<std::size_t>(-k)];
    } else if (k <= kSignificantDigits) {
      r = DividedByPowerOfTen(sixteen.Digits + 5 * kPowers[static_cast<std::size_t>(k - 1)], k);
    }
  }
  return true;
}

// The number of whole digits of R / 10^F.
int WholeDigits(const FieldFormat& field, std::uint64_t r) {
  const std::uint64_t whole = DividedByPowerOfTen(r, field.Decimals);
  int digits = 0;
  while (digits < static_cast<int>(kPowers.size()) &&
         whole >= kPowers[static_cast<std::size_t>(digits)]) {
    ++digits;
  }
  return digits;
}

// Positionally: at most four too wide.
bool ShownPositionally(const FieldFormat& field, int digits, bool negative) {
  return digits + (negative ? 1 : 0) - field.Positions <= 4;
}

std::size_t WriteFieldByIntegers(char* out, const FieldFormat& field, double x) {
  std::uint64_t r = 0;
  if (!ShownUnits(field, x, r)) return 0;
  const bool negative = x < 0;
  const std::uint64_t whole = DividedByPowerOfTen(r, field.Decimals);
  const std::uint64_t fraction = r - whole * kPowers[static_cast<std::size_t>(field.Decimals)];
  if (whole < 1000) {
    // The usual short number, written in place when it fits its B positions
    // with the "0" a zero gets: the blanks, the sign, the digits, the point
    // and the F decimals, as WritePositional writes them.
    const int digits = whole >= 100 ? 3 : whole >= 10 ? 2 : 1;
    const int used = digits + (negative ? 1 : 0);
    if (used <= field.Positions) {
      char* p = std::fill_n(out, field.Positions - used, ' ');
      if (negative) *p++ = '-';
      WriteDigits(whole, p, digits);
      p += digits;
      if (field.Point) {
        *p++ = '.';
        WriteDigits(fraction, p, field.Decimals);
        p += field.Decimals;
      }
      return static_cast<std::size_t>(p - out);
    }
  }
  const int digits = WholeDigits(field, r);
  if (!ShownPositionally(field, digits, negative)) return 0;
  char wholeText[20];
  char fractionText[20];
  WriteDigits(whole, wholeText, digits);
  WriteDigits(fraction, fractionText, field.Decimals);
  return WritePositional(out, field, negative, {wholeText, static_cast<std::size_t>(digits)},
                         {fractionText, static_cast<std::size_t>(field.Decimals)});
}

}  // namespace

std::string FreeNumber(double x) {
  StopIfNotFinite(x);
  const Decimal d = SixteenDigits(x);
  const std::string_view digits = d.Digits();
  const int n = d.Size;
  const int e = d.Exponent;

  std::string text = x < 0 ? "-" : " ";
  if (e >= -kSignificantDigits && e <= kSignificantDigits && e + n <= kSignificantDigits) {
    if (e + n >= 1) {
      const std::string all = std::string(digits).append(e > 0 ? e : 0, '0');
      text += all.substr(0, e + n);
      if (e < 0) text.append(".").append(all, e + n);
    } else {
      text.append(".").append(-(e + n), '0').append(digits);
    }
  } else {
    text += digits.substr(0, 1);
    if (n > 1) text.append(".").append(digits.substr(1));
    text.append("D").append(ExponentText(LeadExponent(d)));
  }
  return text + " ";
}

std::size_t WriteField(char* out, const FieldFormat& field, double x) {
  StopIfNotFinite(x);
  char* p = std::copy(field.Before.begin(), field.Before.end(), out);
  const std::size_t length = WriteFieldByIntegers(p, field, x);
  if (length > 0) {
    p += length;
  } else {
    std::string number;
    AppendNumberField(number, field, x);
    p = std::copy(number.begin(), number.end(), p);
  }
  return static_cast<std::size_t>(std::copy(field.After.begin(), field.After.end(), p) - out);
}

std::optional<double> FieldValue(const FieldFormat& field, double x) {
  StopIfNotFinite(x);
  std::uint64_t r = 0;
  const bool negative = x < 0;
  if (!ShownUnits(field, x, r) || !ShownPositionally(field, WholeDigits(field, r), negative)) {
    return std::nullopt;
  }
  const double shown = static_cast<double>(r) /
                       static_cast<double>(kPowers[static_cast<std::size_t>(field.Decimals)]);
  return negative ? -shown : shown;
}

std::string FieldText(std::string_view format, double x) {
  // A value that is not finite stops first, whatever the format.
  StopIfNotFinite(x);
  FieldFormat field;
  if (!ParseFieldFormat(format, field)) FatalStop(kIllegalFunctionCall);
  return FieldText(field, x);
}

std::string FieldText(const FieldFormat& field, double x) {
  std::string text(MaxFieldLength(field), ' ');
  text.resize(WriteField(text.data(), field, x));
  return text;
}

}  // namespace sextaro
