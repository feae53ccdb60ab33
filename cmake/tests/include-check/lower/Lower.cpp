#include "Lower.h"
#include "upper/Upper.h"

#include <string>
