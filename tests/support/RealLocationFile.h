// The real IP location database of the dependency cache (tools/deps.sh: the
// QQwry file the product ships as "IPList.dll"), for the tests that read real
// data: the location lookup's test on the real file and the end-to-end test.
#pragma once
#include <string>

// Its Windows path (on Wine's drive Z:), empty when the build names none or
// the file is missing.
std::wstring RealLocationFile();
// The Unix path the build names, for the message of a test that fails
// without the file.
const char* RealLocationFileName();
