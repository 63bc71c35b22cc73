// A lower folder that includes a higher one: the check must refuse it.
#pragma once

#include "worksheet/Worksheet.h"
