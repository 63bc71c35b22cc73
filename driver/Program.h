// The program driver: start-up, the main menu and the end of a run.
#pragma once

namespace sextaro {

class Console;
struct Worksheet;

inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 1;
inline constexpr int kExitBreak = 130;

// Runs the whole program on the console and returns its exit status: 0 after
// menu 9, 130 after a break, 1 after a fatal stop (each after its exit step).
int RunProgram(Console& con);
// The same on a worksheet that the caller holds (start values for a real run).
int RunProgram(Console& con, Worksheet& ws);

// The menu loop; returns when the user chooses 9.
void MainMenu(Console& con, Worksheet& ws);
void ToggleZCorrection(Console& con, Worksheet& ws);
void ShowHelp(Console& con);

}  // namespace sextaro
