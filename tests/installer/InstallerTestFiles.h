// Files for the installer tests: whole files read and written, folders copied. Their scratch folders are
// SpacedScratchFolder objects (ScratchFolder.h), the programs they start ChildProcess objects (ChildProcess.h).
#pragma once
#include <windows.h>

#include <string>

#include "ChildProcess.h"
#include "MessagePump.h"
#include "ScratchFolder.h"

// The whole content of a file, empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool CopyFolder(const std::wstring& from, const std::wstring& to);
