// The form's reader: a form that cannot be read is refused in one line that
// names the key and where it stands, whatever is wrong with it.
#include <gtest/gtest.h>

#include <string>

#include "formcheck/FormReader.h"
#include "tests/formcheck/FormText.h"

namespace sextaro::formcheck {
namespace {

using testing::LineOfKey;
using testing::MoonForm;
using testing::WithLine;

// The message ReadWorkForm refuses `text` with, or "" when it reads it.
std::string Refusal(const std::string& text) {
  try {
    ReadWorkForm(text, "form.toml");
  } catch (const FormError& e) {
    return e.what();
  }
  return "";
}

struct BadLine {
  const char* Key;
  const char* Value;
  const char* Problem;
};

const BadLine kBadLines[] = {
    {"dec", "\"4 27.8\"", "dec: needs its name, N or S"},
    {"gha", "\"42 61.1\"", "gha: minutes must be below 60"},
    {"method", "\"dx\"", "method: must be d, dt or dtl, not \"dx\""},
    {"hc", "37.497", "hc: write the angle in quotes"},
    {"ap_lon", "\"70 21.1\"", "ap_lon: a longitude needs its name, E or W"},
    {"dip", "\"-3.0'\"", "dip: write minutes of arc as a number"},
    {"zn", "\"143 42\"", "zn: write degrees and tenths as a number"},
    {"d", "-15.2", "d: is written without a sign"},
    {"intercept", "1.2", "intercept: must be a text in quotes"},
    {"intercept", "\"1.2 up\"", "intercept: write the miles and toward or away"},
    {"names", "\"contrary names\"", "names: must be \"same\" or \"contrary\""},
    {"ut", "\"8:20\"", "ut: \"8:20\" is not a time of day"},
    {"hs", "\"-2 10\"", "hs: a sextant altitude is not negative"},
    {"body", "\"Vulcan\"", "body: unknown body \"Vulcan\""},
    {"limb", "\"middle\"", "limb: must be \"lower\" or \"upper\""},
};

TEST(FormReader, ABadLineIsRefusedWithItsKeyAndPlace) {
  const std::string form = MoonForm();
  for (const BadLine& bad : kBadLines) {
    const std::string text = WithLine(form, bad.Key, bad.Value);
    const std::string where = "form.toml:" + std::to_string(LineOfKey(text, bad.Key)) + ":";
    const std::string message = Refusal(text);
    EXPECT_EQ(message.rfind(where, 0), 0u) << bad.Key << ": " << message;
    EXPECT_NE(message.find(bad.Problem), std::string::npos) << bad.Key << ": " << message;
  }
}

TEST(FormReader, KeysAndLinesTheFormCannotHaveAreRefused) {
  const std::string form = MoonForm();
  struct Case {
    std::string Text;
    std::string Problem;
  };
  const Case cases[] = {
      {form + "hcc = \"1 00\"\n", "unknown key \"hcc\" in [work]"},
      {form + "sha = \"120 00\"\n", "sha: Moon has no SHA"},
      {form + "t_diff = 12.0\n", "t_diff: method d applies no t correction"},
      {WithLine(form, "body", "\"Sirius\""), "limb: only the Sun and the Moon"},
      // The sight log's guard against toml++'s undefined behaviour.
      {WithLine(form, "hs", "37°22.6'"), "a character beyond ASCII outside quotes"},
      {"method = \"d\"\n[dr]\nlat = \"41 N\"\nlon = \"70 W\"\n[work]\ndec = \"4 30 S\"\n"
       "ho = \"37 48.5\"\n",
       "starts from gha, dec and ho in [work]: \"gha\" is missing"},
      {"method = \"d\"\n[dr\n", "form.toml:2:"},
  };
  for (const Case& c : cases) {
    const std::string message = Refusal(c.Text);
    EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace sextaro::formcheck
