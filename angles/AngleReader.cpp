/*
 * Turns typed angles and positions into numbers, or throws an AngleTextError that quotes the text.
 * ParsePosition splits its text into two halves and passes them through ParseAngle and
 * ParseAngleParts to a fresh AngleScanner. The scanner eats its view from the front: name or sign,
 * up to three numbers with their marks, then a trailing name. Minutes, seconds, name and range are
 * checked only after the whole text has been read, so a stray character is reported before a value
 * out of bounds.
 */
#include "angles/AngleReader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace sextaro::angles {
namespace {

// Returns a narrower view of the same characters, nothing copied. The casts matter: std::isspace
// is undefined for a negative char, which a UTF-8 byte can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The marks that may follow degrees, minutes and seconds, in UTF-8.
constexpr std::array<std::array<std::string_view, 2>, 3> kMarks = {{
    {"\xC2\xB0", "\xC2\xBA"},  // degree sign, masculine ordinal
    {"'", "\xE2\x80\xB2"},     // apostrophe, prime
    {"\"", "\xE2\x80\xB3"},    // quote, double prime
}};

// Good for one Scan, since scanning uses up rest_. Both members are views, so the caller's text
// must outlive the scanner.
class AngleScanner {
 public:
  explicit AngleScanner(std::string_view text) : text_(text), rest_(Trim(text)) {}

  AngleParts Scan(AngleKind kind) {
    if (rest_.empty()) Fail("no angle");
    std::optional<char> name = TakeName();
    SkipSpaces();
    bool minus = false;
    bool hasSign = false;
    if (!rest_.empty() && (rest_.front() == '-' || rest_.front() == '+')) {
      minus = rest_.front() == '-';
      hasSign = true;
      rest_.remove_prefix(1);
      SkipSpaces();
    }
    std::array<double, 3> parts{};
    int count = 0;
    bool fraction = false;
    while (count < 3) {
      if (count > 0 && (rest_.starts_with('-') || rest_.starts_with('+'))) {
        Fail("only the degrees may carry a sign");
      }
      // Requiring a digit or point here also keeps words such as "inf" and "nan", which from_chars
      // accepts, away from TakeNumber.
      if (rest_.empty() || !(IsDigit(rest_.front()) || rest_.front() == '.')) {
        if (count == 0) Fail("a number is needed");
        break;
      }
      // fraction still describes the previous number here: "41.5 17" fails when the 17 is met,
      // while "41 17.5" passes.
      if (fraction) Fail("only the last part may have a fraction");
      parts[static_cast<std::size_t>(count)] = TakeNumber(fraction);
      TakeMark(count);
      ++count;
    }
    std::optional<char> trailing = TakeName();
    SkipSpaces();
    // A name is a single letter, so "41 North" gives N and then fails on "orth".
    if (!rest_.empty()) Fail("unexpected \"" + std::string(rest_) + "\"");
    if (name && trailing) Fail("two names");
    if (!name) name = trailing;
    // hasSign is kept apart from minus so that "+41 N" is refused as well as "-41 N".
    if (name && hasSign) Fail("a sign and a name together");
    // Parts not written are still 0 and pass both checks.
    if (parts[1] >= 60) Fail("minutes must be below 60");
    if (parts[2] >= 60) Fail("seconds must be below 60");

    AngleParts angle;
    angle.Deg = parts[0];
    // "41 17 30" gives 17 + 30 / 60 = 17.5 minutes.
    angle.Min = count == 3 ? parts[1] + parts[2] / 60 : parts[1];
    // Seconds a hair below 60 can round the minutes up to 60: carried over.
    if (angle.Min >= 60) {
      angle.Deg += 1;
      angle.Min -= 60;
    }
    angle.Negative = minus;
    if (name) {
      CheckName(*name, kind);
      angle.Name = *name;
      angle.Negative = *name == 'S' || *name == 'W';
    } else if (kind == AngleKind::AzimuthAngle) {
      Fail("the name E or W is needed");
    }
    // Comes after the carry and the name, because the limits apply to the finished magnitude and
    // side.
    CheckRange(angle, kind);
    return angle;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const { throw AngleTextError(problem, text_); }

  void SkipSpaces() { rest_ = Trim(rest_); }

  // Takes any letter, in either case, and leaves it to CheckName to refuse the wrong ones; with no
  // letter, only blanks are consumed.
  std::optional<char> TakeName() {
    SkipSpaces();
    if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return {};
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(rest_.front())));
    rest_.remove_prefix(1);
    return c;
  }

  double TakeNumber(bool& fraction) {
    double value = 0;
    // In "41E" the E has no digits after it, so from_chars stops before it and it remains to be
    // read as a name. "41E5" is consumed whole as an exponent and refused below.
    auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (ec != std::errc()) Fail("a number is needed");
    std::string_view number(rest_.data(), static_cast<std::size_t>(end - rest_.data()));
    fraction = number.find('.') != std::string_view::npos;
    if (number.find_first_of("eE") != std::string_view::npos) Fail("a number is needed");
    rest_.remove_prefix(number.size());
    return value;
  }

  // After a part: its own mark, a dash or colon joining it to the next
  // number ("41-17.5"), or blanks. A mark of another part is an error. A dash
  // after a blank is a sign ("0 -30"), which only the degrees may carry.
  void TakeMark(int part) {
    // The digit must follow directly. The joiner has to go here, or Scan would take the dash in
    // "41-17.5" for a sign on the minutes.
    if (part < 2 && (rest_.starts_with('-') || rest_.starts_with(':')) && rest_.size() > 1 &&
        IsDigit(rest_[1])) {
      rest_.remove_prefix(1);
      return;
    }
    SkipSpaces();
    // Marks of all three parts are tried, so "41'" is reported as an unexpected mark on the
    // degrees.
    for (int p = 0; p < 3; ++p) {
      for (std::string_view mark : kMarks[static_cast<std::size_t>(p)]) {
        if (!rest_.starts_with(mark)) continue;
        if (p != part) Fail("unexpected \"" + std::string(mark) + "\"");
        rest_.remove_prefix(mark.size());
        SkipSpaces();
        return;
      }
    }
  }

  void CheckName(char name, AngleKind kind) const {
    std::string_view allowed;
    switch (kind) {
      case AngleKind::Latitude:
      case AngleKind::Declination:
        allowed = "NS";
        break;
      case AngleKind::Longitude:
      case AngleKind::AzimuthAngle:
        allowed = "EW";
        break;
      default:
        break;
    }
    // Still empty for hour angles, directions and altitudes, which take no name.
    if (allowed.empty()) Fail("no name (N, S, E, W) belongs here");
    if (allowed.find(name) == std::string_view::npos) {
      Fail(std::string("the name must be ") + allowed[0] + " or " + allowed[1] + ", not " + name);
    }
  }

  void CheckRange(const AngleParts& angle, AngleKind kind) const {
    const long double degrees = angle.Deg + angle.Min / 60.0L;
    // A negative zero is let through, so "-0" is a valid direction.
    const bool negative = angle.Negative && degrees > 0;
    switch (kind) {
      case AngleKind::Latitude:
        if (degrees > 90) Fail("latitude must not pass 90\xC2\xB0");
        break;
      case AngleKind::Declination:
        if (degrees > 90) Fail("declination must not pass 90\xC2\xB0");
        break;
      case AngleKind::Longitude:
        if (degrees > 180) Fail("longitude must not pass 180\xC2\xB0");
        break;
      case AngleKind::Altitude:
        if (degrees > 90) Fail("altitude must not pass 90\xC2\xB0");
        break;
      case AngleKind::HourAngle:
        if (negative) Fail("an hour angle is not negative");
        if (degrees >= 360) Fail("an hour angle must be below 360\xC2\xB0");
        break;
      case AngleKind::Direction:
        if (negative) Fail("a direction is not negative");
        if (degrees > 360) Fail("a direction must not pass 360\xC2\xB0");
        break;
      case AngleKind::AzimuthAngle:
        if (degrees > 180) Fail("an azimuth angle must not pass 180\xC2\xB0");
        break;
    }
  }

  std::string_view text_;
  std::string_view rest_;
};

}  // namespace

// ParsePosition cuts the message at this " in \"" joint, so the two must change together.
AngleTextError::AngleTextError(const std::string& problem, std::string_view text)
    : std::invalid_argument(problem + " in \"" + std::string(text) + "\"") {}

// The side lives in its own flag, so 0°30' S comes out as -0.5 although its degrees are 0.
long double AngleParts::Degrees() const {
  const long double magnitude = Deg + Min / 60.0L;
  return Negative ? -magnitude : magnitude;
}

AngleParts ParseAngleParts(std::string_view text, AngleKind kind) {
  return AngleScanner(text).Scan(kind);
}

long double ParseAngle(std::string_view text, AngleKind kind) {
  return ParseAngleParts(text, kind).Degrees();
}

Position ParsePosition(std::string_view text) {
  std::string_view t = Trim(text);
  std::size_t split = t.find(',');
  // Characters to drop at the split: 1 for a comma or blank, 0 after a name, which stays with the
  // latitude. "41 10N 070 15W" splits at 6 into "41 10N" and "070 15W".
  std::size_t skip = 1;
  if (split == std::string_view::npos) {
    split = t.find_first_of("NSns");
    if (split != std::string_view::npos) {
      ++split;
      skip = 0;
    }
  }
  if (split == std::string_view::npos) {
    // Two plain numbers: split at the blank between them.
    std::size_t blank = t.find_first_of(" \t");
    std::size_t next = blank == std::string_view::npos ? blank : t.find_first_not_of(" \t", blank);
    // A second run of blanks leaves the split undecided, so "41 10 70 15" is refused rather than
    // guessed at.
    if (next != std::string_view::npos && t.find_first_of(" \t", next) == std::string_view::npos) {
      split = blank;
    }
  }
  if (split == std::string_view::npos) {
    throw AngleTextError("a position needs a latitude and a longitude", text);
  }
  std::string_view lat = Trim(t.substr(0, split));
  // With the comma or name at the very end, the start equals the length; substr allows that and
  // gives an empty half, caught below.
  std::string_view lon = Trim(t.substr(split + skip));
  if (lat.empty() || lon.empty()) {
    throw AngleTextError("a position needs a latitude and a longitude", text);
  }
  try {
    // Braces evaluate left to right, so a bad latitude is reported before a bad longitude.
    return {ParseAngle(lat, AngleKind::Latitude), ParseAngle(lon, AngleKind::Longitude)};
  } catch (const AngleTextError& e) {
    // Name the whole position, so the user sees which half was read how.
    std::string what = e.what();
    throw AngleTextError(what.substr(0, what.rfind(" in \"")), text);
  }
}

}  // namespace sextaro::angles
