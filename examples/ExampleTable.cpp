#include "examples/ExampleTable.h"

namespace sextaro {

// Minutes that are neither whole nor half are held as the single-precision
// rounding of the published decimal, widened to double: 42.8 is held as
// 42.79999923706055.
//
// Columns: title, method, latitude, declination, GHA, DR longitude, Ho.
// clang-format off
const std::array<Example, kExampleCount> ExampleTable = {{
    {"EXAMPLE 1",   ExampleMethod::D,   {36, 54, "N"}, {3, 16.5, "N"},
     {21, 42.79999923706055},   {74, 35, "W"},   {31, 20.100000381469727, "+"}},
    {"EXAMPLE 2-1", ExampleMethod::D,   {30, 10, "N"}, {4, 27.299999237060547, "N"},
     {36, 58.20000076293945},   {15, 15, "W"},   {57, 20.899999618530273, "+"}},
    {"EXAMPLE 2-2", ExampleMethod::D,   {30, 10, "N"}, {56, 20.5, "N"},
     {41, 32.20000076293945},   {15, 15, "W"},   {57, 49.29999923706055, "+"}},
    {"EXAMPLE 2-3", ExampleMethod::D,   {30, 10, "N"}, {22, 40.79999923706055, "N"},
     {298, 48.599998474121094}, {15, 15, "W"},   {22, 16.700000762939453, "+"}},
    {"EXAMPLE 3",   ExampleMethod::DT,  {39, 12, "S"}, {14, 55.29999923706055, "S"},
     {131, 1.100000023841858},  {43, 45, "W"},   {11, 36.70000076293945, "+"}},
    {"EXAMPLE 4-1", ExampleMethod::DT,  {36, 37, "N"}, {45, 57.70000076293945, "N"},
     {88, 49},                  {175, 27, "E"},  {21, 51.900001525878906, "+"}},
    {"EXAMPLE 4-2", ExampleMethod::DT,  {36, 37, "N"}, {29, 48.599998474121094, "S"},
     {183, 40.099998474121094}, {175, 27, "E"},  {23, 21.899999618530273, "+"}},
    {"EXAMPLE 4-3", ExampleMethod::DT,  {36, 37, "N"}, {38, 45, "N"},
     {248, 49.099998474121094}, {175, 27, "E"},  {40, 27.899999618530273, "+"}},
    {"EXAMPLE 5",   ExampleMethod::DTL, {33, 12, "N"}, {11, 5.699999809265137, "S"},
     {22, 8.399999618530273},   {27, 42, "W"},   {45, 16.299999237060547, "+"}},
    {"EXAMPLE 6-1", ExampleMethod::DTL, {37, 28, "S"}, {29, 48.79999923706055, "S"},
     {181, 13.699999809265137}, {132, 35, "E"},  {50, 47.400001525878906, "+"}},
    {"EXAMPLE 6-2", ExampleMethod::DTL, {37, 28, "S"}, {60, 41.20000076293945, "S"},
     {306, 12.399999618530273}, {132, 35, "E"},  {37, 26.299999237060547, "+"}},
    {"EXAMPLE 6-3", ExampleMethod::DTL, {37, 28, "S"}, {12, 34.900001525878906, "N"},
     {262, 29.899999618530273}, {132, 35, "E"},  {30, 26.5, "+"}},
}};
// clang-format on

}  // namespace sextaro
