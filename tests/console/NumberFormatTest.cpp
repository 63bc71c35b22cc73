#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "arithmetic/Stops.h"
#include "console/NumberFormat.h"

namespace sextaro {
namespace {

// Shows a case with its blanks visible.
std::string Visible(std::string text) {
  for (char& c : text) {
    if (c == ' ') c = '_';
  }
  return text;
}

struct FreeCase {
  double x;
  const char* text;
};

TEST(FreeNumber, WritesPositionalAndExponentForms) {
  const FreeCase cases[] = {
      {30, " 30 "},
      {-5, "-5 "},
      {33.5, " 33.5 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {0.01667, " .01667 "},
      {1000000000000000, " 1000000000000000 "},
      {1E16, " 1D+16 "},
      {1.0 / 60, " 1.666666666666667D-02 "},
      {1E-16, " .0000000000000001 "},
      {1.5E-16, " 1.5D-16 "},
      {0, " 0 "},
      {-0.0, " 0 "},
      {-0.5, "-.5 "},
      {123456789012345678.0, " 1.234567890123457D+17 "},
      // The positional limits: e + n at most 16, e at least -16.
      {1234567890123456, " 1234567890123456 "},
      {12345678901234560, " 1.234567890123456D+16 "},
      {0.1234567890123456, " .1234567890123456 "},
      {1E-17, " 1D-17 "},
      {-2.5E-5, "-.000025 "},
      {-1E20, "-1D+20 "},
      // Three exponent digits from 100 on, down to the smallest subnormal.
      {1E100, " 1D+100 "},
      {1E-100, " 1D-100 "},
      {std::numeric_limits<double>::max(), " 1.797693134862316D+308 "},
      {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x = " << c.x);
    EXPECT_EQ(Visible(FreeNumber(c.x)), Visible(c.text));
  }
}

TEST(FreeNumber, RoundsTheExactBinaryValueHalfUpAtSixteenDigits) {
  const FreeCase cases[] = {
      // 1 + 2^-16 is exactly 1.0000152587890625: a true half rounds up.
      {1 + std::ldexp(1.0, -16), " 1.000015258789063 "},
      // Exactly 2.51976252192583149991...: the 17th digit is a 4 even though
      // the 17-digit text of the double ends in 5.
      {2.5197625219258315, " 2.519762521925831 "},
      // 1E24 is 9.99999999999999983222...E23: the carry makes a new digit;
      // 1E23 is 9.99999999999999991611...E22 and does not carry.
      {1E24, " 1D+24 "},
      {1E23, " 9.999999999999999D+22 "},
      // 0.1 is slightly above a tenth; its 16-digit form is exactly .1.
      {0.1, " .1 "},
      {1 - std::ldexp(1.0, -53), " .9999999999999999 "},
      // True halves at the 17th digit go up, not to the even neighbour:
      // exactly 1234567890123456.5 and 777 * 2^-19 = .0014820098876953125.
      {1234567890123456.5, " 1234567890123457 "},
      {777 * std::ldexp(1.0, -19), " 1.482009887695313D-03 "},
      // Around the ends of the range worked in 128-bit integers (about 10^-6
      // to 10^38), and beyond them: 2^-23 is a true half, 2^-20 and 2^127
      // are exact, 1.5E38 is above.
      {std::ldexp(1.0, -23), " 1.192092895507813D-07 "},
      {std::ldexp(1.0, -20), " 9.5367431640625D-07 "},
      {1E-6, " .000001 "},
      {std::ldexp(1.0, 127), " 1.701411834604692D+38 "},
      {1E38, " 1D+38 "},
      {1.5E38, " 1.5D+38 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x = " << c.x);
    EXPECT_EQ(Visible(FreeNumber(c.x)), Visible(c.text));
  }
}

struct FieldCase {
  const char* format;
  double x;
  const char* text;
};

void ExpectFields(const FieldCase* begin, const FieldCase* end) {
  for (auto c = begin; c != end; ++c) {
    SCOPED_TRACE(testing::Message() << '"' << c->format << "\" with " << c->x);
    EXPECT_EQ(Visible(FieldText(c->format, c->x)), Visible(c->text));
  }
}

TEST(FieldText, PadsRoundsAndMarksOverWideNumbers) {
  const FieldCase cases[] = {
      {"##", 5, " 5"},
      {"##", 12, "12"},
      {"##", 59.5, "60"},
      {"##", 0.4, " 0"},
      {"##", -5, "-5"},
      {"##", -12, "%-12"},
      {"##", 123, "%123"},
      {"#", 9.6, "%10"},
      {"0#", 7, "07"},
      {"0#", 12, "0%12"},
      {" 0#", 7, " 07"},
      {"## ", 7, " 7 "},
      {"##.#", 5.25, " 5.3"},
      {"##.#", 0.04, " 0.0"},
      {"##.#", -0.04, "-0.0"},
      {"##.#", 59.96, "60.0"},
      {"0#.#", 5.25, "05.3"},
      {"###.#", 0.5, "  0.5"},
      {"###.#", -12.3, "-12.3"},
      {"###.#", -123.4, "%-123.4"},
      {"   ###.#", 12.34, "    12.3"},
      {"##.##", 0.04, " 0.04"},
      {"####.#", -0.06, "  -0.1"},
      {"####.#", -5400, "%-5400.0"},
      // The other formats of the program.
      {" ###", 7, "   7"},
      {"   ###", 180, "   180"},
      {"###", 0, "  0"},
      {"#", 0, "0"},
      {"##", -0.0, " 0"},
      {"##", -0.4, "-0"},
      // A negative number that rounds to zero keeps its sign; with no room
      // left for the "0" only the sign stands.
      {"#", -0.4, "-"},
      {"#", -3, "%-3"},
  };
  ExpectFields(std::begin(cases), std::end(cases));
}

TEST(FieldText, RoundsTheDecimalDigitsOfTheSixteenDigitForm) {
  const FieldCase cases[] = {
      {"##.##", -1.255, "-1.26"},  // exactly -1.25499999999999989...
      {"##.#", 1.45, " 1.5"},      // exactly 1.44999999999999995...
      {"##.#", 33.35, "33.4"},
      {"##.#", 9.95, " 9.9"},  // 9.949999999999999 in 16 digits
      {"##.#", 9.96, "10.0"},
      {"##", 0.5, " 1"},
      {"##", 0.49999999999999994, " 0"},  // .4999999999999999 in 16 digits
      {"##", 99.5, "%100"},
      // Decimals beyond the 16 digits are zeros, not the binary tail.
      {"#.####################", 0.1, "0.10000000000000000000"},
      {"#.#########################", 0.1, "0.1000000000000000000000000"},
      {"#.###################", 0.5, "0.5000000000000000000"},
      {"################", 1E15 + 0.5, "1000000000000001"},
      // Integer digits beyond the 16 digits are zeros.
      {"########################", 1E19, "    10000000000000000000"},
  };
  ExpectFields(std::begin(cases), std::end(cases));
}

TEST(FieldText, ShowsAFieldMoreThanFourTooWideInExponentForm) {
  const FieldCase cases[] = {
      {"##", 12345678, "% 1D+07"},
      {"###.#", 12345678.9, "% 12.3D+06"},
      {"###.#", -12345678.9, "%-12.3D+06"},
      // Four too wide still prints the digits; five goes to the exponent.
      {"##", 123456, "%123456"},
      {"##", -12345, "%-12345"},
      {"##", 1234567, "% 1D+06"},
      {"##", -123456, "%-1D+05"},
      // The mantissa rounds on its digits and may carry into the exponent.
      {"##", 96000000, "% 1D+08"},
      {"###.#", 99960000, "% 10.0D+07"},
      {"####.##", 123456789, "% 123.46D+06"},
      // A field of one position still shows one digit.
      {"#", 123456, "% 1D+05"},
      {"0#.#", 1234567, "0% .1D+07"},
      // From 100 on the exponent has three digits.
      {"##", 1E100, "% 1D+100"},
      {"###.#", -1E300, "%-10.0D+299"},
  };
  ExpectFields(std::begin(cases), std::end(cases));
}

TEST(FieldText, TakesTheFirstRunOfHashesAsTheFieldAndKeepsTheRestLiteral) {
  const FieldCase cases[] = {
      {"<###>", 42, "< 42>"}, {"##.", 5, " 5."},  // a point not followed by "#" is a literal
      {".##", 5, ". 5"},                          // a point before the run is a literal
      {"#.#.#", 5, "5.0.#"},                      // a second point ends the field
      {"## ##", 5, " 5 ##"},  {"-#+", 3, "-3+"},
  };
  ExpectFields(std::begin(cases), std::end(cases));
}

// Texts are kept per format and value: formats that share bytes, or differ
// only in length, still get their own texts, asked in turn and again.
TEST(FieldText, KeepsEachFormatsOwnText) {
  using namespace std::string_view_literals;
  const std::string_view formats[] = {"##"sv, "##\0"sv, "\"#\0"sv, "#"sv, "##.#"sv};
  const std::string expected[] = {" 5", std::string(" 5\0", 3), std::string("\"5\0", 3), "5",
                                  " 5.0"};
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < std::size(formats); ++i) {
      EXPECT_EQ(FieldText(formats[i], 5), expected[i]) << "format " << i << ", round " << round;
    }
  }
  EXPECT_EQ(FieldText("##", -0.0), " 0");
  EXPECT_EQ(FieldText("##", -0.4), "-0");
}

TEST(FieldText, FormatWithoutAFieldStops) {
  try {
    FieldText("abc", 1);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.Message, kIllegalFunctionCall);
  }
}

TEST(NumberTexts, NonFiniteValuesStopInsteadOfPrinting) {
  struct Case {
    double x;
    const char* message;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {inf, kOverflow},
      {-inf, kOverflow},
      {std::numeric_limits<double>::quiet_NaN(), kIllegalFunctionCall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x = " << c.x);
    try {
      FreeNumber(c.x);
      ADD_FAILURE() << "FreeNumber did not stop";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.Message, c.message);
    }
    try {
      FieldText("###.#", c.x);
      ADD_FAILURE() << "FieldText did not stop";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
}

}  // namespace
}  // namespace sextaro
