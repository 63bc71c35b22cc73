// Sight forms checked line by line: right forms all right, each common slip
// found at its own line and named, later lines checked from the navigator's
// own values, and the worked examples as forms.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "examples/ExampleTable.h"
#include "formcheck/ExampleForms.h"
#include "formcheck/FormCheck.h"
#include "formcheck/FormReader.h"
#include "tests/formcheck/FormText.h"

namespace sextaro::formcheck {
namespace {

using testing::MoonForm;
using testing::SunForm;
using testing::WithLine;
using testing::WithoutLine;

struct WrongLine {
  std::string Key;
  std::optional<Slip> LikelySlip;
  bool operator==(const WrongLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WrongLine& w) {
  return out << w.Key << " (" << (w.LikelySlip ? SlipKey(*w.LikelySlip) : "no slip named") << ")";
}

FormReport Checked(const std::string& text) {
  return CheckForm(ReadWorkForm(text, "form.toml"));
}

std::vector<WrongLine> WrongLines(const FormReport& report) {
  std::vector<WrongLine> wrong;
  for (const CheckedLine& line : report.Lines)
    if (line.Result == Verdict::Wrong)
      wrong.push_back({std::string(InfoOf(line.Id).Key), line.LikelySlip});
  return wrong;
}

int CountOf(const FormReport& report, Verdict verdict) {
  int n = 0;
  for (const CheckedLine& line : report.Lines) n += line.Result == verdict;
  return n;
}

TEST(FormCheck, RightFormsAreAllRight) {
  for (const std::string& form : {SunForm(), MoonForm()}) {
    const FormReport report = Checked(form);
    EXPECT_EQ(WrongLines(report), std::vector<WrongLine>{});
    EXPECT_EQ(CountOf(report, Verdict::NotGiven), 0);
  }
}

struct SlipCase {
  const char* Form;  // "sun", "moon" or "example 5" (EXAMPLE 3, method dt)
  const char* Key;
  const char* Value;
  std::optional<Slip> Expected;
};

// Each slip put into a right form at one line, the later lines left out.
// The wrong values are what the slip gives: the Sun's 17h GHA of 29
// December, GHA + west longitude, the altitude of the same-name page or of
// the 22°30' column, Z taken for Zn, ...
const SlipCase kSlips[] = {
    {"sun", "ut", "\"17:05:18\"", Slip::CorrectionSign},  // the watch's 3 s fast added
    {"sun", "gha_hour", "\"74 28.4\"", Slip::WrongDay},
    {"sun", "gha", "\"74 39.2\"", Slip::MinutesCarried},
    {"sun", "dip", "2.8", Slip::DipAdded},
    {"sun", "ho", "\"25 11.1\"", Slip::SdLeftOut},
    {"sun", "lha", "\"145 54.2\"", Slip::WestLongitude},
    {"sun", "names", "\"same\"", Slip::NamesSwapped},
    {"sun", "tab_alt", "\"71 31.0\"", Slip::NamesSwapped},
    {"sun", "tab_alt", "\"26 19.8\"", Slip::AdjoiningColumn},
    {"sun", "delta_d_corr", "7.9", Slip::CorrectionSign},
    {"sun", "zn", "174.9", Slip::ZnRule},
    {"sun", "intercept", "\"12.9 toward\"", Slip::TowardAway},
    {"moon", "dec_hour", "\"1 51.0 N\"", Slip::WrongDay},
    {"moon", "v_corr", "-4.8", Slip::CorrectionSign},
    {"moon", "d_corr", "-5.2", Slip::CorrectionSign},
    {"moon", "dec", "\"4 17.4 S\"", Slip::CorrectionSign},
    {"moon", "ho", "\"37 02.7\"", Slip::ParallaxLeftOut},
    {"moon", "lha", "\"112 42.2\"", Slip::WestLongitude},
    {"moon", "hc", "\"37 45.7\"", Slip::CorrectionSign},
    // A wrong value that is no common slip is marked without a name.
    {"moon", "d", "1.2", std::nullopt},
    {"moon", "tab_alt", "\"37 57.7\"", std::nullopt},
    {"example 5", "lha", "\"174 46.1\"", Slip::WestLongitude},
    {"example 5", "names", "\"contrary\"", Slip::NamesSwapped},
    {"example 5", "tab_alt", "\"-7 06.0\"", Slip::NamesSwapped},
    {"example 5", "tab_alt", "\"11 21.5\"", Slip::AdjoiningColumn},  // the 14°30' column
    {"example 5", "tab_alt", "\"11 58.1\"", Slip::AdjoiningColumn},  // the 15°30' column
    {"example 5", "delta_t_corr", "12.2", Slip::CorrectionSign},
    {"example 5", "hc", "\"10 24.7\"", Slip::MinutesCarried},
    {"example 5", "zn", "279.9", Slip::ZnRule},
    {"example 5", "intercept", "\"12.0 away\"", Slip::TowardAway},
};

std::string FormNamed(const std::string& name) {
  if (name == "sun") return SunForm();
  if (name == "moon") return MoonForm();
  std::ostringstream example;
  WriteExampleForm(example, 5);
  return example.str();
}

TEST(FormCheck, EachCommonSlipIsFoundAtItsLineAndNamed) {
  for (const SlipCase& c : kSlips) {
    const FormReport report = Checked(WithLine(FormNamed(c.Form), c.Key, c.Value, true));
    EXPECT_EQ(WrongLines(report), (std::vector<WrongLine>{{c.Key, c.Expected}}))
        << c.Form << " form, " << c.Key << " = " << c.Value;
  }
}

TEST(FormCheck, LaterLinesFollowTheNavigatorsOwnValues) {
  // Two independent slips, each carried on through the lines after it: the
  // index correction's sign (Ha, Ho and the intercept worked on from it) and
  // Z taken for Zn. Only those two lines are wrong.
  std::string form = SunForm();
  form = WithLine(form, "index_corr", "1.5");
  form = WithLine(form, "ha", "\"25 16.1\"");
  form = WithLine(form, "ho", "\"25 30.4\"");
  form = WithLine(form, "intercept", "\"9.9 away\"");
  form = WithLine(form, "zn", "174.9");
  EXPECT_EQ(WrongLines(Checked(form)),
            (std::vector<WrongLine>{{"index_corr", Slip::CorrectionSign}, {"zn", Slip::ZnRule}}));
  // A slip the navigator did not carry on (the table entered at the right
  // LHA) marks its own line alone too.
  EXPECT_EQ(WrongLines(Checked(WithLine(SunForm(), "lha", "\"145 54.2\""))),
            (std::vector<WrongLine>{{"lha", Slip::WestLongitude}}));
}

TEST(FormCheck, TheWorkedExamplesAsFormsAreRight) {
  for (int n = 1; n <= kExampleCount; ++n) {
    const FormReport report = CheckForm(ExampleForm(n));
    EXPECT_EQ(WrongLines(report), std::vector<WrongLine>{}) << "example " << n;
    EXPECT_EQ(CountOf(report, Verdict::NotGiven), 0) << "example " << n;
    EXPECT_EQ(CountOf(report, Verdict::Input), 3) << "example " << n;  // gha, dec, ho
  }
}

TEST(FormCheck, ASightNoDrGivesIsFlaggedHoweverRightItsLines) {
  // The Sun form worked from a DR 31° further north, every line left out.
  const std::string form =
      WithLine(SunForm(), "lat", "\"10 10.0 N\"", true) + "lon = \"70 15 W\"\n";
  const FormReport report = Checked(form);
  EXPECT_EQ(WrongLines(report), std::vector<WrongLine>{});
  ASSERT_EQ(report.Warnings.size(), 1u);
  EXPECT_EQ(report.Warnings[0].rfind("an intercept of 18", 0), 0u) << report.Warnings[0];
  EXPECT_TRUE(Checked(SunForm()).Warnings.empty());
}

// 31' from the zenith the table's d correction carries Hc to 90°31'.
TEST(FormCheck, AnHcPastTheZenithIsFlagged) {
  const FormReport report = Checked(
      "method = \"d\"\n[dr]\nlat = \"65 00.0 N\"\nlon = \"179 59.0 E\"\n[work]\n"
      "gha = \"179 59.0\"\ndec = \"65 31.0 N\"\nho = \"89 05.0\"\n");
  ASSERT_EQ(report.Warnings.size(), 1u);
  EXPECT_EQ(report.Warnings[0],
            "Hc 90\xC2\xB0"
            "31.0' is past 90\xC2\xB0: the body is too near the "
            "zenith for the table");
}

TEST(FormCheck, ALineLeftOutIsShownAsItShouldBe) {
  const FormReport report = Checked(WithoutLine(SunForm(), "hc"));
  EXPECT_EQ(WrongLines(report), std::vector<WrongLine>{});
  for (const CheckedLine& line : report.Lines)
    if (line.Id == Line::Hc) {
      EXPECT_EQ(line.Result, Verdict::NotGiven);
      EXPECT_EQ(ValueText(LineKind::Altitude, line.Expected), "25°40.3'");
    }
}

}  // namespace
}  // namespace sextaro::formcheck
