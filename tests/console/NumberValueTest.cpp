// The conversion of typed texts to numbers and the taking apart of an entry
// line into one item.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "console/Console.h"

namespace sextaro {
namespace {

struct TextValue {
  const char* text;
  double value;
};

TEST(NumberValueTest, ReadsTheNumberAtTheStartOfTheText) {
  const TextValue cases[] = {
      // Blanks, tabs and line feeds are ignored anywhere.
      {"  45  ", 45},
      {"4 5", 45},
      {" 1 2.5", 12.5},
      {"\t-1\n2", -12},
      // Reading stops at the first character that does not fit.
      {"45'", 45},
      {"12ABC", 12},
      {"1.2.3", 1.2},
      {"1E5E5", 1e5},
      {"1,5", 1},
      // Nothing that starts a number gives 0.
      {"X", 0},
      {"N", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"E5", 0},
      {"-0", 0},
      // Point, sign and exponent forms; letters count in upper case.
      {".5", 0.5},
      {"+7", 7},
      {"-.25", -0.25},
      {"1D2", 100},
      {"1e2", 100},
      {"2.5d-1", 0.25},
      {"1E+3", 1000},
      {"3E", 3},
      {"0.000123", 0.000123},
      // "#" and "!" change nothing; "%" and "&" on whole numbers that fit.
      {"12#", 12},
      {"12.5!", 12.5},
      {"-32768%", -32768},
      {"2147483647&", 2147483647},
      // Hexadecimal and octal: 16-bit signed when it fits 16 bits.
      {"&HFF", 255},
      {"&hffff", -1},
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&O17", 15},
      {"&17", 15},
      {"&O8", 0},
      {"&H", 0},
      {"&HFG", 15},
      {"&", 0},
  };
  for (const TextValue& c : cases) {
    EXPECT_EQ(NumberValue(c.text), c.value) << "text \"" << c.text << "\"";
  }
}

TEST(NumberValueTest, CountsEighteenSignificantDigitsAndRoundsToNearest) {
  // Digits past the 18th only shift the point: 19 digits keep 18 and a zero.
  EXPECT_EQ(NumberValue("1234567890123456789"), 1234567890123456780.0);
  EXPECT_EQ(NumberValue("123456789012345678999.9"), 1.23456789012345678e20);
  EXPECT_EQ(NumberValue(".1234567890123456789"), 0.123456789012345678);
  // Leading zeros are not significant.
  EXPECT_EQ(NumberValue("0000000000000000000001.5"), 1.5);
  EXPECT_EQ(NumberValue(".0000000000000000000001"), 1e-22);
  // Correct rounding: the decimal value nearest to each double reads back
  // as that double.
  EXPECT_EQ(NumberValue("0.1"), 0.1);
  EXPECT_EQ(NumberValue("0.016666666666666666"), 1.0 / 60);
  EXPECT_EQ(NumberValue("9007199254740993"), 9007199254740992.0);  // a tie to even
  EXPECT_EQ(NumberValue("9007199254740995"), 9007199254740996.0);
  EXPECT_EQ(NumberValue("9007199254740993.01"), 9007199254740994.0);  // just above the tie
  // The 19th digit would break the tie; it does not count.
  EXPECT_EQ(NumberValue("9007199254740993.001"), 9007199254740992.0);
  // Below the smallest double: a subnormal or zero without a message.
  EXPECT_EQ(NumberValue("4.9406564584124654E-324"), 4.9406564584124654e-324);
  EXPECT_EQ(NumberValue("1E-400"), 0);
  EXPECT_EQ(NumberEntryValue("1E-400"), 0);
}

TEST(NumberValueTest, EntriesBeyondTheLimitsHaveNoEntryValue) {
  const char* beyond[] = {
      "1.7976931348623157E308",  // reaches the largest double
      "-1.7976931348623157E308",
      "1E309",
      "1E99999999999999999999",
      "2E303",  // too large to be offered again
      "-1.8E303",
      "12.5%",  // "%" and "&" need whole numbers that fit
      "40000%",
      "32768%",
      "1E3&",
      "1.0&",
      "2147483648&",
      "&H10000%",
      "&H100000000",  // more than 32 bits
  };
  for (const char* text : beyond) {
    EXPECT_EQ(NumberEntryValue(text), std::nullopt) << "text \"" << text << "\"";
  }
  // Just inside: the largest value whose five-decimal rounding stays a double.
  EXPECT_EQ(NumberEntryValue("1.7E303"), 1.7e303);
  EXPECT_EQ(NumberEntryValue("-32768%"), -32768);
  EXPECT_EQ(NumberEntryValue("&HFFFF%"), -1);
  EXPECT_EQ(NumberEntryValue("X"), 0);
  // NumberValue itself keeps going: the range's end, or the value unmarked.
  EXPECT_EQ(NumberValue("-1E400"), -1.7976931348623157e308);
  EXPECT_EQ(NumberValue("40000%"), 40000);
}

TEST(OneItemOfTest, TakesTheLineApartIntoOneItem) {
  struct Case {
    const char* line;
    std::optional<std::string> item;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"  s  ", "s"},
      {"\t\n 12 5 ", "12 5"},
      {"a\"b\"", "a\"b\""},  // quotes inside an unquoted item are ordinary
      {"\" s \"", " s "},
      {"  \"1,5\"  ", "1,5"},
      {"\"\"", ""},
      {"\"open to the end ", "open to the end "},
      {"1,5", std::nullopt},
      {"12,", std::nullopt},
      {",", std::nullopt},
      {"\"a\"b", std::nullopt},
      {"\"a\",", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OneItemOf(c.line), c.item) << "line \"" << c.line << "\"";
  }
}

}  // namespace
}  // namespace sextaro
