// What every test program does in main: the tests create and delete registry
// keys below HKCU, load a driver service and change Wine's settings, so they
// run only in the disposable Wine prefix that tools/test.sh prepares (it
// leaves the marker file .varnhold-ready in it); anywhere else a program runs
// no test at all.
//
// A test folder without a main.cpp gets support/main/TestMain.cpp, which only
// calls RunTestProgram; a folder with its own main (for child-process modes)
// calls it after handling those.
#pragma once

// Whether this process runs in the test prefix of tools/test.sh.
bool InTestPrefix();

// Reads GoogleTest's arguments, refuses to run outside the test prefix (exit
// code 1) and runs every test; returns what main returns.
int RunTestProgram(int argc, char** argv);
