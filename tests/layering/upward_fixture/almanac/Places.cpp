// A source whose folder's CMakeLists.txt below neither links what it includes
// nor includes what it links: the check must refuse both.
#include "navmath/Triangle.h"
