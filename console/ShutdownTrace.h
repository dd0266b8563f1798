// The shutdown trace: when the environment variable VARNHOLD_SHUTDOWN_TRACE
// names a file, the console appends one line there for every worker thread
// it stopped ("stopped <name>"), for every worker that missed its join bound
// ("missed <name>") and when the main dialog's destruction began
// ("destruction began"), so that an orderly shutdown can be checked from
// outside the process. Without the variable nothing is written.
#pragma once

// Appends `line` and a line break to the trace file, if one is named.
void TraceShutdown(const char* line);
