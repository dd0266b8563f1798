// Resource ids of the sample dialog program.
#pragma once
#define IDD_SAMPLE 100
#define IDC_COUNT  1001
#define IDC_NAME   1002
