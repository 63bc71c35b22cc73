// A companion folder that includes a higher one: the check must refuse it.
#pragma once

#include "plan/TwilightPlan.h"
