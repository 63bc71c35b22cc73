#include "examples/ExampleTable.h"

namespace sextaro {

// Minutes that are neither whole nor half are held as the single-precision
// rounding of the published decimal, widened to double: 42.8 is held as
// double{42.8f}.
//
// Columns: title, method, latitude, declination, GHA, DR longitude, Ho.
// clang-format off
const std::array<Example, kExampleCount> kExampleTable = {{
    {"EXAMPLE 1",   Method::D,   {{36, 54, "N"}, {3, 16.5, "N"},
     {21, double{42.8f}},  {74, 35, "W"},  {31, double{20.1f}, "+"}}},
    {"EXAMPLE 2-1", Method::D,   {{30, 10, "N"}, {4, double{27.3f}, "N"},
     {36, double{58.2f}},  {15, 15, "W"},  {57, double{20.9f}, "+"}}},
    {"EXAMPLE 2-2", Method::D,   {{30, 10, "N"}, {56, 20.5, "N"},
     {41, double{32.2f}},  {15, 15, "W"},  {57, double{49.3f}, "+"}}},
    {"EXAMPLE 2-3", Method::D,   {{30, 10, "N"}, {22, double{40.8f}, "N"},
     {298, double{48.6f}}, {15, 15, "W"},  {22, double{16.7f}, "+"}}},
    {"EXAMPLE 3",   Method::DT,  {{39, 12, "S"}, {14, double{55.3f}, "S"},
     {131, double{1.1f}},  {43, 45, "W"},  {11, double{36.7f}, "+"}}},
    {"EXAMPLE 4-1", Method::DT,  {{36, 37, "N"}, {45, double{57.7f}, "N"},
     {88, 49},             {175, 27, "E"}, {21, double{51.9f}, "+"}}},
    {"EXAMPLE 4-2", Method::DT,  {{36, 37, "N"}, {29, double{48.6f}, "S"},
     {183, double{40.1f}}, {175, 27, "E"}, {23, double{21.9f}, "+"}}},
    {"EXAMPLE 4-3", Method::DT,  {{36, 37, "N"}, {38, 45, "N"},
     {248, double{49.1f}}, {175, 27, "E"}, {40, double{27.9f}, "+"}}},
    {"EXAMPLE 5",   Method::DTL, {{33, 12, "N"}, {11, double{5.7f}, "S"},
     {22, double{8.4f}},   {27, 42, "W"},  {45, double{16.3f}, "+"}}},
    {"EXAMPLE 6-1", Method::DTL, {{37, 28, "S"}, {29, double{48.8f}, "S"},
     {181, double{13.7f}}, {132, 35, "E"}, {50, double{47.4f}, "+"}}},
    {"EXAMPLE 6-2", Method::DTL, {{37, 28, "S"}, {60, double{41.2f}, "S"},
     {306, double{12.4f}}, {132, 35, "E"}, {37, double{26.3f}, "+"}}},
    {"EXAMPLE 6-3", Method::DTL, {{37, 28, "S"}, {12, double{34.9f}, "N"},
     {262, double{29.9f}}, {132, 35, "E"}, {30, 26.5, "+"}}},
}};
// clang-format on

}  // namespace sextaro
