// Runs one test of this program in a child process, for code paths that end
// their process (ExitProcess after a message box): the child's message boxes
// are answered by a MessageBoxAnswerer of the parent, and the parent checks
// the exit code and the boxes.
//
// The child test is written as a DISABLED_ test that skips itself unless
// IsTestChild() holds, so that it runs only when a parent asks for it.
#pragma once
#include <windows.h>
#include <string>
#include "MessageBoxAnswerer.h"

// Runs this program with `--gtest_filter=<test>` (disabled tests included) and
// VARNHOLD_TEST_CHILD=1 in its environment, with `answerer` watching its boxes.
// Returns the exit code, or -1 when it could not start or did not end within
// `timeoutMs` (it is then terminated).
long RunTestInChild(const std::wstring& test, MessageBoxAnswerer& answerer, DWORD timeoutMs = 60000);

// Whether this process was started by RunTestInChild.
bool IsTestChild();
