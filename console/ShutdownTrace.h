// The shutdown trace: when a file "shutdown.trace" exists in the console's
// current folder, the console appends one line there for every worker thread
// it stopped ("stopped <name>"), for every worker that missed its join bound
// ("missed <name>") and when the main dialog's destruction began
// ("destruction began"), so that an orderly shutdown can be checked from
// outside the process. Without the file nothing is written (and none is
// made): whoever wants the trace makes the file before the console starts.
#pragma once

// The trace file, relative to the current folder.
extern const wchar_t kShutdownTraceFile[];

// Appends `line` and a line break to the trace file, if there is one.
void TraceShutdown(const char* line);
