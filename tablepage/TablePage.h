// Main-menu entry 1: a page of the HO-214 table for a latitude and declination.
#pragma once

namespace sextaro {

class Console;
struct Worksheet;

void TablePage(Console& con, Worksheet& ws);

}  // namespace sextaro
