/*
 * Checks the help page row by row, both when it is called directly and when it is reached through
 * the menu. The tests rely on the scripted terminal: when its keys run out at a prompt it throws
 * ScriptExhausted, which leaves the page on the screen to be read. When keys are supplied, the
 * page is left and cleared instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/Program.h"
#include "tests/support/Session.h"

namespace sextaro::testing {
namespace {

// The page as it reads with the delta sign shown as "~".
const char* const kHelpRows[23] = {
    " Dec rounded to nearest whole or half degree.",
    " Lat and H.A. rounded to nearest whole degree.",
    "",
    " Sign of ~d and ~t are + if Alt. increases, or - if Alt. decreases",
    "   as table Dec or H.A. value approaches the exact value,",
    "   while going toward the adjoining tabulated value.",
    "",
    " Sign of ~L [ ~L = COS(Az.) ]:",
    " If Az > 90 deg then",
    "   If Lat DR > Lat AP then sign is -",
    "   If Lat DR < Lat AP then sign is +",
    " If Az < 90 deg then",
    "   If Lat DR > Lat AP then sign is +",
    "   If Lat DR < Lat AP then sign is -",
    "",
    " Dec: d dif, H.A.: t dif, Lat: L dif, are difference between table",
    "   and exact values",
    "",
    " If Lat is North and H.A. is East then Zn = Az",
    " If Lat is North and H.A. is West then Zn = 360 - Az",
    " If Lat is South and H.A. is East then Zn = 180 - Az",
    " If Lat is South and H.A. is West then Zn = 180 + Az",
    "",
};

// Screen rows count from 1 and the table from 0, hence row - 1. Readable lets the delta bytes be
// compared with the "~" of the table.
void ExpectHelpPage(const Session& s) {
  for (int row = 1; row <= 23; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Readable(s.Row(row)), kHelpRows[row - 1]);
  }
  EXPECT_EQ(s.Row(24), "PRESS ENTER TO CONTINUE ?");
  EXPECT_EQ(s.Row(25), "");
}

TEST(HelpTest, OnePageOfTwentyThreeLinesAndThePromptOnLineTwentyFour) {
  Session s;
  // This text must be gone afterwards, which shows that the page starts on a cleared screen.
  s.screen.PrintLine("left over");
  EXPECT_THROW(ShowHelp(s.con), ScriptExhausted);
  ExpectHelpPage(s);
  EXPECT_EQ(s.screen.CursorRow(), 24);
  // The delta signs are the code 127 byte, right before the letter they mark.
  EXPECT_EQ(s.Row(4).substr(9, 2), kDeltaText + "d");
  // Row 8 has two delta signs; offset 14 is the one inside the brackets.
  EXPECT_EQ(s.Row(8).substr(14, 2), kDeltaText + "L");
}

TEST(HelpTest, WhateverIsTypedIsIgnoredAndTheScreenIsLeftCleared) {
  Session s;
  s.terminal.Type("2\r");
  ShowHelp(s.con);
  EXPECT_EQ(s.Text(), "");
  EXPECT_EQ(s.screen.CursorRow(), 1);
  EXPECT_EQ(s.screen.CursorColumn(), 1);
  // No key may be left over, or it would be read as an answer by the next prompt.
  EXPECT_EQ(s.terminal.PendingKeys(), 0u);
}

TEST(HelpTest, ChosenTwiceFromTheMenuShowsTheSamePage) {
  Session s;
  // The first Enter ends the choice 6, the second leaves the page, and the third accepts the
  // offered 6 and opens the page again, where the script runs out.
  s.terminal.Type("6\r\r\r");
  EXPECT_THROW(RunProgram(s.con, s.ws), ScriptExhausted);
  ExpectHelpPage(s);
}

}  // namespace
}  // namespace sextaro::testing
