// The sight form's reader, toml++ included, and its checker fed any text:
// each refuses with FormError alone, and a form that is checked gives every
// line a finite value to show, with a slip named only at a wrong line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formcheck/FormCheck.h"
#include "formcheck/FormReader.h"
#include "fuzz/Reference.h"

namespace sextaro::fuzz {
namespace {

void Check(const formcheck::FormReport& report) {
  for (const formcheck::CheckedLine& line : report.Lines) {
    const std::string key(formcheck::InfoOf(line.Id).Key);
    if (!std::isfinite(line.Expected)) Fail(key + " expected " + Repr(line.Expected));
    if (line.Given && !std::isfinite(*line.Given)) Fail(key + " given " + Repr(*line.Given));
    if (line.LikelySlip && line.Result != formcheck::Verdict::Wrong)
      Fail(key + " slip on a line not wrong");
    // Every value must print: the writers refuse what is no angle.
    formcheck::ValueText(formcheck::InfoOf(line.Id).Kind, line.Expected, report.Date);
  }
}

}  // namespace
}  // namespace sextaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sextaro;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    fuzz::Check(formcheck::CheckForm(formcheck::ReadWorkForm(text, "form.toml")));
  } catch (const formcheck::FormError&) {
    // A refusal in the reader's or the checker's own words.
  }
  return 0;
}
