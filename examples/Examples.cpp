#include "examples/Examples.h"

#include <string>

#include "console/Console.h"
#include "examples/ExampleTable.h"
#include "navmath/Rounding.h"
#include "worksheet/Worksheet.h"

namespace sextaro {

namespace {

const char* MethodText(Method method) {
  switch (method) {
    case Method::D:
      return "delta d";
    case Method::DT:
      return "delta d, delta t";
    case Method::DTL:
      return "delta d, delta t, delta L";
  }
  return "";
}

}  // namespace

// " 2 = EXAMPLE 2-1  delta d": the number right-aligned in two columns, so that
// every "=" stands in column 4, and the titles padded to one width.
std::string ExampleMenuLine(int number) {
  const Example& example = kExampleTable[number - 1];
  std::string line = number < 10 ? " " : "";
  line += std::to_string(number) + " = " + example.Title;
  line.resize(18, ' ');
  return line + MethodText(example.Method);
}

void ExamplesMenu(Console& con, Worksheet& ws) {
  Screen& out = con.ScreenModel;
  // A choice outside 1 to 12, as typed, shows the menu again.
  do {
    out.ClearWindow();
    out.PrintLine(" EXAMPLES FROM HO-214");
    out.PrintLine();
    for (int number = 1; number <= kExampleCount; ++number) out.PrintLine(ExampleMenuLine(number));
    out.PrintLine();
    out.PrintText("ENTER CHOICE");
    con.PromptNumber(ws.ExampleChoice);
  } while (ws.ExampleChoice < 1 || ws.ExampleChoice > kExampleCount);

  // ExampleChoice keeps the number as typed; halves go to the even example.
  LoadExample(ws, static_cast<int>(RoundChoice(ws.ExampleChoice)));
  out.ClearWindow();
}

void LoadExample(Worksheet& ws, int number) {
  if (number < 1 || number > kExampleCount) return;  // not a row of the table
  PutSightEntries(ws, kExampleTable[number - 1].Entries);
}

}  // namespace sextaro
