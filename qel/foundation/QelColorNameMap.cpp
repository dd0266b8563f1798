// The one colour-name table of the process.
#include "QelColorNameMap.h"

QelColorNames QelColorNameMap;
