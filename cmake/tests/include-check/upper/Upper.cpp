#include "upper/Upper.h"

  #  include "side/Side.h"
#include "lower/Gone.h"
#include <lower/Lower.h>
