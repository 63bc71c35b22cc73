/*
 * Shows the menu, reads a choice and runs the matching workflow, again and again until the choice
 * is 9. The workflows share one signature and one worksheet, so what one of them changes is there
 * for the next. A choice that matches nothing, such as 12, just brings the menu back. A break or a
 * fatal stop leaves the loop as an exception that RunProgram catches.
 */
#include <array>
#include <string>

#include "console/Console.h"
#include "driver/Program.h"
#include "examples/Examples.h"
#include "navmath/Rounding.h"
#include "sight/SightReduction.h"
#include "starid/IdentifyStar.h"
#include "tablepage/TablePage.h"
#include "worksheet/Worksheet.h"

namespace sextaro {

namespace {

// Tested before the table is, so a ninth entry in kWorkflows could not be reached unless this
// number moves.
constexpr int kExitChoice = 9;

using Workflow = void (*)(Console&, Worksheet&);

// Fits ShowHelp, which needs no worksheet, to the Workflow signature.
void Help(Console& con, Worksheet&) {
  ShowHelp(con);
}

// Menu entries 1 to 8, by rounded choice.
constexpr std::array<Workflow, 8> kWorkflows = {
    TablePage,          // 1
    ReduceSightD,       // 2
    ReduceSightDT,      // 3
    ReduceSightDTL,     // 4
    IdentifyStar,       // 5
    Help,               // 6
    ToggleZCorrection,  // 7
    ExamplesMenu,       // 8
};

void PrintMenu(Screen& screen, const Worksheet& ws) {
  screen.PrintLine();
  screen.PrintLine(" 1 = HO-214 TABLE");
  screen.PrintLine(" 2 = SIGHT REDUCTION, " + kDeltaText + "d, LOP BY INTERCEPT METHOD");
  screen.PrintLine(" 3 = SIGHT REDUCTION, " + kDeltaText + "d, " + kDeltaText +
                   "t, LOP BY INTERCEPT METHOD");
  screen.PrintLine(" 4 = SIGHT REDUCTION, " + kDeltaText + "d, " + kDeltaText + "t, " + kDeltaText +
                   "L, LOP BY INTERCEPT METHOD");
  screen.PrintLine(" 5 = STAR ID");
  screen.PrintLine(" 6 = HELP");
  screen.PrintLine(" 7 = TOGGLE Z CORRECTION FOR DECLINATION MINUTES ( " + ws.ZCorrection + " )");
  screen.PrintLine(" 8 = EXAMPLES FROM HO-214");
  screen.PrintLine(" 9 = EXIT");
  screen.PrintLine();
}

}  // namespace

void MainMenu(Console& con, Worksheet& ws) {
  for (;;) {
    PrintMenu(con.ScreenModel, ws);
    con.ScreenModel.PrintText(" ENTER CHOICE ");
    con.PromptNumber(ws.MenuChoice);
    con.ScreenModel.ClearWindow();
    // MenuChoice keeps the number as typed; only the rounded one is dispatched.
    const double choice = RoundChoice(ws.MenuChoice);
    if (choice == kExitChoice) return;
    // Compared as a double before the cast, so a negative or huge entry never becomes an index.
    // Choice 5 picks index 4, IdentifyStar.
    if (choice >= 1 && choice <= static_cast<double>(kWorkflows.size())) {
      kWorkflows[static_cast<std::size_t>(choice) - 1](con, ws);
    }
    con.CheckBreak();
  }
}

void ToggleZCorrection(Console& con, Worksheet& ws) {
  // Anything other than "ON" turns into "ON"; the loop's next PrintMenu shows the new state.
  ws.ZCorrection = ws.ZCorrection == "ON" ? "OFF" : "ON";
  con.ScreenModel.ClearWindow();
}

}  // namespace sextaro
