// The console's version gauge description, built in code the way the console
// describes it: a container 0, 0, 634, 406 with transparent brushes and
// disabled scroll bars of the default colours, holding one text indicator
// 1000 at 0, 0, 517, 17 with a radial text brush, "Sample Text" and a bold
// 宋体 format of size -12.
#pragma once
#include "CQelPVisualInfo.h"

void BuildVersionGaugeDescription(CQelPVisualInfo& info);
