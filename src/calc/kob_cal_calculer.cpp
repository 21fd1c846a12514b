// The module is split by topic: this file holds the driver of a design case.
#include "kob_cal_calculer.h"
