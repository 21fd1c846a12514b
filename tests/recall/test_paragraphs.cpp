#include "recall_fixture.h"
