// sextaro-cli check run as a user runs it: the example form beside the
// worked examples, the worked examples as forms and back, the statuses, the
// JSON lines and a form that is refused without being touched.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/formcheck/FormText.h"
#include "tests/support/CliRun.h"

namespace sextaro::formcheck {
namespace {

using sextaro::testing::ReadFile;
using sextaro::testing::RunCli;
using sextaro::testing::TestFolder;

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

TEST(CheckCommand, TheExampleFormIsAllRight) {
  TestFolder dir("check");
  const auto run =
      RunCli("check " + std::string(SEXTARO_SOURCE_DIR) + "/examples/work-form.toml", dir.Path());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("\n31 right, 0 wrong, 0 not given\n"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST(CheckCommand, TheWorkedExamplesAsFormsPassAndReadBack) {
  TestFolder dir("check");
  for (int n = 1; n <= 12; ++n) {
    const std::string number = std::to_string(n);
    const auto checked = RunCli("check --example " + number, dir.Path());
    EXPECT_EQ(checked.Status, 0) << n << ": " << checked.Out << checked.Err;
    EXPECT_NE(checked.Out.find(" 0 wrong, 0 not given"), std::string::npos) << checked.Out;
    const auto written = RunCli("check --example " + number + " -o form.toml", dir.Path());
    ASSERT_EQ(written.Status, 0) << written.Err;
    const std::string form = ReadFile(dir / "form.toml");
    for (const char* key : {"hc = ", "zn = ", "intercept = ", "gha = \""})
      EXPECT_NE(form.find(key), std::string::npos) << key << " in\n" << form;
    const auto reread = RunCli("check form.toml", dir.Path());
    EXPECT_EQ(reread.Status, 0) << n << ": " << form << reread.Out << reread.Err;
  }
}

TEST(CheckCommand, AWrongLineIsStatusOneWithItsSlipInJson) {
  TestFolder dir("check");
  Write(dir / "form.toml", testing::WithLine(testing::SunForm(), "zn", "174.9"));
  const auto run = RunCli("check form.toml --format json", dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "sextaro-cli: the form has wrong lines: zn\n");
  const auto doc = nlohmann::json::parse(run.Out);
  EXPECT_EQ(doc["wrong"], 1);
  bool seen = false;
  for (const auto& line : doc["lines"]) {
    if (line["name"] != "zn") {
      EXPECT_EQ(line["verdict"], "right") << line;
      continue;
    }
    seen = true;
    EXPECT_EQ(line["given"], "174.9");
    EXPECT_EQ(line["expected"], "185.1");
    EXPECT_EQ(line["verdict"], "wrong");
    EXPECT_EQ(line["difference"], "-10.2°");
    EXPECT_EQ(line["slip"], "zn_rule");
  }
  EXPECT_TRUE(seen);

  const auto text = RunCli("check form.toml", dir.Path());
  EXPECT_EQ(text.Status, 1);
  EXPECT_NE(text.Out.find("  zn              174.9                WRONG: 185.1 (-10.2°)\n"
                          "    likely slip: the Zn rule of another quadrant"),
            std::string::npos)
      << text.Out;
}

TEST(CheckCommand, ABadFormIsRefusedInOneLineAndLeftAsItWas) {
  TestFolder dir("check");
  const std::string form = testing::WithLine(testing::MoonForm(), "dec", "\"4 27.8\"");
  Write(dir / "form.toml", form);
  const auto run = RunCli("check form.toml", dir.Path());
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "sextaro-cli: form.toml:" + std::to_string(testing::LineOfKey(form, "dec")) +
                         ":7: dec: needs its name, N or S\n");
  const auto over = RunCli("check form.toml -o form.toml", dir.Path());
  EXPECT_EQ(over.Status, 2);
  EXPECT_EQ(ReadFile(dir / "form.toml"), form);

  const auto toml = RunCli("check form.toml --format toml", dir.Path());
  EXPECT_EQ(toml.Status, 2);
  EXPECT_NE(toml.Err.find("give --example N"), std::string::npos) << toml.Err;
}

}  // namespace
}  // namespace sextaro::formcheck
