// A companion folder that includes the interactive program's driver: the
// check must refuse it.
#pragma once

#include "driver/Program.h"
