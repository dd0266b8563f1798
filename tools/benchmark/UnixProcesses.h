// The Unix processes behind Wine's, read from /proc through drive Z: (for the
// benchmarks' figures that Wine does not give: CPU times and memory of other
// processes, the resident memory of a process).
//
// Wine opens files in its server, so the "self" of a path through drive Z:
// is the Wine server, never the program that asks: a program finds its own
// Unix process with OwnUnixProcess.
#pragma once
#include <string>
#include <vector>

// A /proc file read whole (empty when it cannot be read); `unixPath` such as
// "/proc/123/status".
std::string ReadProcFile(const std::string& unixPath);
// The ids of the Unix processes listed in /proc.
std::vector<int> UnixProcesses();
// The command name of a Unix process (its first 15 characters), "" when gone.
std::string Comm(int pid);
// Whether the environment a Unix process started with holds `entry`
// ("NAME=value").
bool EnvironHas(int pid, const std::string& entry);
// A field of /proc/<pid>/status in kilobytes ("RssAnon", "VmSwap" ...), -1
// when it cannot be read.
double StatusKilobytes(int pid, const char* field);
// The Unix process of the calling program: the one whose memory map holds a
// file that only this program maps (made on the first call and kept mapped).
// 0 when it is not found.
int OwnUnixProcess();
