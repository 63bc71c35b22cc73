/*
 * Checks how calendar text becomes an instant and how it is printed again. Text goes through
 * ParseTime to a CalendarTime, InstantOf turns that into two-part Julian dates in TT and UT1, and
 * IsoText prints either form. The cases sit at the ends: the first and last year accepted, leap
 * seconds, malformed bytes, and roundings that would carry out of the range. The tests share no
 * state and need no order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "almanac/DeltaT.h"
#include "almanac/Time.h"

namespace sextaro::almanac {
namespace {

// Turns a difference of Julian dates into seconds. TT and UT1 days are 86400 s long; the 86401 s
// of a UTC day with a leap second must not enter here.
constexpr double kDaySeconds = 86400;

// Subtracts part from part before adding, so that the large day numbers cancel first. Near 2451545
// a double steps by about 4.7e-10 day, or 40 microseconds, a large share of the 1e-4 s the callers
// allow. The result is positive when b is the later one.
double SecondsBetween(double a1, double a2, double b1, double b2) {
  return ((b1 - a1) + (b2 - a2)) * kDaySeconds;
}

TEST(ParseTime, ReadsTheIsoForms) {
  struct Case {
    const char* Text;
    int Year, Month, Day, Hour, Minute;
    double Second;
  };
  // The separator may be T or a blank, the Z may be left out, and missing seconds read as 0. The
  // leap second keeps its 60 and is not carried into the next day.
  const Case cases[] = {
      {"2026-12-30T17:05:12Z", 2026, 12, 30, 17, 5, 12},
      {"2026-12-30 17:05:12", 2026, 12, 30, 17, 5, 12},
      {"2026-12-30T17:05Z", 2026, 12, 30, 17, 5, 0},
      {"2026-12-30T17:05:12.25", 2026, 12, 30, 17, 5, 12.25},
      {"1900-01-01T00:00", 1900, 1, 1, 0, 0, 0},
      {"2100-12-31T23:59:59.9Z", 2100, 12, 31, 23, 59, 59.9},
      {"2016-12-31T23:59:60Z", 2016, 12, 31, 23, 59, 60},
      {"2000-02-29T12:00", 2000, 2, 29, 12, 0, 0},
  };
  for (const Case& c : cases) {
    const CalendarTime t = ParseTime(c.Text);
    EXPECT_EQ(t.Year, c.Year) << c.Text;
    EXPECT_EQ(t.Month, c.Month) << c.Text;
    EXPECT_EQ(t.Day, c.Day) << c.Text;
    EXPECT_EQ(t.Hour, c.Hour) << c.Text;
    EXPECT_EQ(t.Minute, c.Minute) << c.Text;
    // The other fields are whole numbers and compared exactly; a fraction such as 59.9 has no
    // exact binary form.
    EXPECT_NEAR(t.Second, c.Second, 1e-9) << c.Text;
  }
}

TEST(ParseTime, RefusesWithTheReason) {
  struct Case {
    const char* Text;
    const char* Reason;
  };
  // Texts of the wrong form come first, then well-formed ones with a field out of range. 1900
  // divides by 100 but not by 400, so it has no 29 February, while 2000 has one. 24:00 is refused,
  // not read as the next midnight.
  const Case cases[] = {
      {"yesterday", "not a time"},
      {"2026-12-30", "not a time"},
      {"2026-12-30T17", "not a time"},
      {"2026-12-30T17:05:12+01:00", "not a time"},
      {"2026-12-30T17:05:12.", "not a time"},
      {"1899-12-31T23:59:59", "year out of range"},
      {"2101-01-01T00:00", "year out of range"},
      {"2026-13-01T00:00", "no such month"},
      {"2026-02-29T00:00", "no such day"},
      {"1900-02-29T00:00", "no such day"},
      {"2026-12-30T24:00", "no such time of day"},
      {"2026-12-30T17:60", "no such time of day"},
      // UTC has leap seconds only where TAI-UTC steps.
      {"2017-06-30T23:59:60", "no leap second"},
      {"2016-12-31T23:58:60", "no leap second"},
      {"1960-12-31T23:59:60", "no leap second"},
  };
  for (const Case& c : cases) {
    try {
      ParseTime(c.Text);
      // Reached only if nothing was thrown. It records the failure and lets the loop go on, so one
      // accepted text does not hide the rows after it.
      ADD_FAILURE() << c.Text << ": want refused";
    } catch (const TimeError& e) {
      // Only the fragment has to occur, so the rest of the wording can change without touching the
      // table.
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos)
          << c.Text << ": want \"" << c.Reason << "\" got \"" << e.what() << "\"";
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

// Whatever the text holds, the reader refuses it in one short line of
// printable ASCII, and never reads past its end.
TEST(ParseTime, RefusesAnyMalformedTextInOneShortLine) {
  // 1048576 digits: too large for an integer type, and far too long to be quoted whole in a
  // message.
  const std::string huge(1 << 20, '9');
  // The length 18 keeps the NUL and the Z behind it. Without it the string would stop at 17:05,
  // which is a valid time, and the row would fail.
  const std::string texts[] = {
      "",
      "2",
      "2026-12-3",
      "99999999999999999999-01-01T00:00Z",
      "+026-12-30T17:05Z",
      "-2026-12-30T17:05Z",
      " 2026-12-30T17:05Z",
      "2026-12-30T17:05Z ",
      "2026-12-30T17:05ZZ",
      "2026-12-30T17:05:12.5.5Z",
      "2026-12-30T17:5Z",
      "2026-12-30T-7:05Z",
      "2026-00-30T17:05Z",
      "2026-12-00T17:05Z",
      "2026-12-30T17:05:99Z",
      "0000-01-01T00:00Z",
      "9999-12-31T23:59:59Z",
      std::string("2026-12-30T17:05\0Z", 18),
      "2026-12-30T17:05Z\n2026",
      "2026-12-30T17:05Z\x1b]0;TITLE\a",
      "2026-\xff\xfe-30T17:05Z",
      huge,
      "2026-12-30T17:05:12." + huge + "x",
      std::string(60, '\0'),  // every byte escaped
  };
  for (const std::string& text : texts) {
    try {
      ParseTime(text);
      ADD_FAILURE() << text.substr(0, 60) << ": want refused";
    } catch (const TimeError& e) {
      const std::string said = e.what();
      // Sixty escaped bytes take 120 characters even at two each, so the length has to be limited
      // on the escaped text and not on the bytes read.
      EXPECT_LT(said.size(), 120u) << said;
      // Works whether char is signed or not: a byte such as 0xff is either negative and fails the
      // first bound, or 255 and fails the second.
      for (const char c : said)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << static_cast<int>(c) << " in " << said;
    }
  }
  // A long fraction is read, to what a time needs.
  EXPECT_NEAR(ParseTime("2026-12-30T17:05:12." + std::string(5000, '5')).Second, 12.5555555555,
              1e-9);
}

TEST(ParseDate, ReadsADateAlone) {
  const CalendarTime t = ParseDate("2026-01-31");
  // Packs the three fields into one number, 2026 * 10000 + 1 * 100 + 31 = 20260131, so that one
  // check covers them all.
  EXPECT_EQ(t.Year * 10000 + t.Month * 100 + t.Day, 20260131);
  EXPECT_THROW(ParseDate("2026-01-31T00:00"), TimeError);
  EXPECT_THROW(ParseDate("2026-1-31"), TimeError);
}

TEST(InstantOf, ReadsUtcWithDut1AcrossALeapSecond) {
  // 2016-12-31 ends with 23:59:60: TT runs on by one second a UTC second,
  // also through the leap second itself.
  const double dut1 = 0.4;
  // Passing a DUT1 is what makes the fields UTC; without it they are read as UT1, as the next test
  // shows.
  const Instant before = InstantOf(ParseTime("2016-12-31T23:59:59"), dut1);
  const Instant leap = InstantOf(ParseTime("2016-12-31T23:59:60"), dut1);
  const Instant after = InstantOf(ParseTime("2017-01-01T00:00:00"), dut1);
  EXPECT_NEAR(SecondsBetween(before.TtJd1, before.TtJd2, leap.TtJd1, leap.TtJd2), 1, 1e-4);
  EXPECT_NEAR(SecondsBetween(leap.TtJd1, leap.TtJd2, after.TtJd1, after.TtJd2), 1, 1e-4);
  // TT - UT1 = 32.184 + TAI-UTC - DUT1, TAI-UTC 36 s before and 37 s after.
  EXPECT_NEAR(SecondsBetween(before.Ut1Jd1, before.Ut1Jd2, before.TtJd1, before.TtJd2),
              32.184 + 36 - dut1, 1e-4);
  // With the same DUT1 on both sides the whole step of TAI-UTC shows: 67.784 s before the leap
  // second, 68.784 s after it.
  EXPECT_NEAR(SecondsBetween(after.Ut1Jd1, after.Ut1Jd2, after.TtJd1, after.TtJd2),
              32.184 + 37 - dut1, 1e-4);
}

TEST(InstantOf, ReadsTheTimeAsUt1WithoutDut1) {
  const Instant i = InstantOf(ParseTime("2000-01-01T12:00"));
  // Noon on 2000-01-01 is Julian date 2451545.0. The tolerance is in days here, about 86
  // microseconds.
  EXPECT_NEAR(i.Ut1Jd1 + i.Ut1Jd2, 2451545.0, 1e-9);
  // TAI-UTC was 32 s in 2000, so TT is 64.184 s ahead, as if DUT1 were zero.
  EXPECT_NEAR(SecondsBetween(i.Ut1Jd1, i.Ut1Jd2, i.TtJd1, i.TtJd2), 32.184 + 32, 1e-4);
  // A leap second read as UT1 runs into the next day; TT stays continuous.
  const Instant leap = InstantOf(ParseTime("2016-12-31T23:59:60"));
  const Instant next = InstantOf(ParseTime("2017-01-01T00:00:00"));
  // Second 60 of 23:59 is 86400 s after midnight, the same UT1 as the next 00:00:00. TT still
  // differs by 1 s, because TAI-UTC goes from 36 to 37 between the two.
  EXPECT_NEAR(SecondsBetween(leap.Ut1Jd1, leap.Ut1Jd2, next.Ut1Jd1, next.Ut1Jd2), 0, 1e-4);
  EXPECT_NEAR(SecondsBetween(leap.TtJd1, leap.TtJd2, next.TtJd1, next.TtJd2), 1, 1e-4);
}

// The later rows allow 0.9 s because leap seconds follow the earth's rotation only that closely.
// In 1980 they give 32.184 + 19 = 51.184 s against the observed 50.54 s.
TEST(ModelDeltaT, FollowsTheObservedValuesFrom1900) {
  struct Case {
    int Year;
    double Seconds, Within;
  };
  // Observed Delta T (the Astronomical Almanac's table), and ERFA's leap
  // seconds from 1972 on.
  const Case cases[] = {{1900, -2.72, 0.2}, {1920, 21.16, 0.2}, {1940, 24.35, 0.2},
                        {1955, 31.1, 0.2},  {1965, 35.73, 0.9}, {1980, 50.54, 0.9},
                        {2000, 63.83, 0.9}};
  for (const Case& c : cases)
    EXPECT_NEAR(ModelDeltaTSeconds(c.Year, 1, 1, 0), c.Seconds, c.Within) << c.Year;
}

// The fields come from other readers too (TOML's own date-times): each is
// checked, as ParseTime checks them.
TEST(InstantOf, RefusesFieldsThatAreNoTimeAndABadDut1) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each row breaks one rule. NaN needs its own row because it compares false with everything, so
  // a check that only looks for too small or too large would let it through.
  const CalendarTime fieldCases[] = {
      {1899, 12, 31, 23, 59, 59}, {2101, 1, 1, 0, 0, 0},   {2017, 6, 30, 23, 59, 60},
      {2026, 13, 1, 0, 0, 0},     {2026, 2, 29, 0, 0, 0},  {2026, 1, 1, 24, 0, 0},
      {2026, 1, 1, 0, -1, 0},     {2026, 1, 1, 0, 0, nan}, {2026, 1, 1, 0, 0, -0.5},
  };
  for (const CalendarTime& t : fieldCases)
    EXPECT_THROW(InstantOf(t), TimeError) << t.Year << "-" << t.Month << "-" << t.Day << " "
                                          << t.Hour << ":" << t.Minute << ":" << t.Second;
  // The limit itself is refused on both sides; -0.899 below is still accepted. NaN and the
  // infinities must end in TimeError as well.
  for (double dut1 : {nan, inf, -inf, 1e300, 100.0, 0.9, -0.9})
    EXPECT_THROW(InstantOf({2026, 1, 1, 0, 0, 0}, dut1), TimeError) << dut1;
  EXPECT_NO_THROW(InstantOf({1900, 1, 1, 0, 0, 0}));
  EXPECT_NO_THROW(InstantOf({2100, 12, 31, 23, 59, 59.999}, -0.899));
}

TEST(LeapSecondWarning, OnlyForUtcPastErfasTable) {
  // Far beyond the last step in ERFA's table, which is that of 2017-01-01.
  const CalendarTime future{2090, 1, 1, 0, 0, 0};
  EXPECT_TRUE(LeapSecondWarning(future, 0.1));
  EXPECT_FALSE(LeapSecondWarning(future, std::nullopt)) << "UT1 has no leap seconds";
  EXPECT_FALSE(LeapSecondWarning({2017, 1, 1, 0, 0, 0}, 0.1));
  EXPECT_FALSE(LeapSecondWarning({1950, 1, 1, 0, 0, 0}, 0.1)) << "before UTC";
  ::testing::internal::CaptureStderr();
  // The capture has to start before this call and ends with GetCapturedStderr.
  InstantOf(future, 0.1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the caller says it";
}

TEST(IsoText, PrintsTheUt1ToTheWholeSecondWithinTheYears) {
  struct Case {
    const char* Read;
    double LaterSeconds;
    const char* Printed;
  };
  // 12.4 rounds down, and 59.6 rounds up and carries through to the year. At the end of 2100 that
  // carry would give 2101, which ParseTime refuses, so the second is cut instead.
  const Case cases[] = {
      {"2026-12-30T17:05:12.4", 0, "2026-12-30T17:05:12Z"},
      {"2026-12-31T23:59:59.6", 0, "2027-01-01T00:00:00Z"},
      {"2026-12-30T17:05:12", -3600, "2026-12-30T16:05:12Z"},
      // Not rounded up out of the years a time is read in...
      {"2100-12-31T23:59:59.6", 0, "2100-12-31T23:59:59Z"},
      {"2100-12-31T23:59:59.9999", 0, "2100-12-31T23:59:59Z"},
      // ...but a time past them (a zone time) prints as it is.
      {"2100-12-31T23:59:59.6", 0.4, "2101-01-01T00:00:00Z"},
      {"2100-12-31T23:00", 3 * 3600, "2101-01-01T02:00:00Z"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsoText(Later(InstantOf(ParseTime(c.Read)), c.LaterSeconds)), c.Printed) << c.Read;
}

TEST(IsoText, PrintsAGivenTimeSoThatItReadsBack) {
  struct Case {
    const char* Read;
    const char* Printed;
  };
  // Milliseconds appear only if they are not zero after rounding: .25 prints as .250, while .0001
  // disappears. 59.9996 would round to 60.000, so it is held at 59.999, and 60.9999 in a leap
  // second at 60.999.
  const Case cases[] = {
      {"2026-12-30 17:05", "2026-12-30T17:05:00Z"},
      {"2026-12-30T17:05:12.25Z", "2026-12-30T17:05:12.250Z"},
      {"2026-12-30T17:05:12.0001Z", "2026-12-30T17:05:12Z"},
      {"2100-12-31T23:59:59.9996Z", "2100-12-31T23:59:59.999Z"},
      {"2016-12-31T23:59:60.9999Z", "2016-12-31T23:59:60.999Z"},
  };
  for (const Case& c : cases) {
    const std::string printed = IsoText(ParseTime(c.Read));
    EXPECT_EQ(printed, c.Printed) << c.Read;
    // Guards the round trip itself: a second carried to 60 would be refused on a day without a
    // leap second.
    EXPECT_NO_THROW(ParseTime(printed)) << printed;
  }
}

}  // namespace
}  // namespace sextaro::almanac
