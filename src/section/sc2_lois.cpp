#include "sc2_lois.h"
