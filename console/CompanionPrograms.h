// The programs the console starts: "cmd.exe /c iisreset" (the IIS reset of
// the automatic protection), the packet-capture tool "./Peekrow.exe" (port
// page) and the updater "./korlupdate.exe" (update dialog). Each is started
// from a folder the console chooses, never looked up in the current folder
// or along the search path, so that a program planted in whatever folder the
// console was started from is not run in its place: "cmd.exe" from the
// system folder, "Peekrow.exe" from the console's own folder. The updater is
// the exception: the update pass downloads, checks and installs it in the
// current folder, so that one is started, by its full path.
// The command line each program sees stays the one it always had.
#pragma once
#include <windows.h>

#include <string>

// The console's own folder (the running program's, or the folder the seams
// name for tests), without a trailing backslash.
std::wstring ConsoleProgramFolder();

// The full path of a program `name` in the console's own folder.
std::wstring CompanionProgramPath(const wchar_t* name);

// The full path of the updater "korlupdate.exe" to start: the one in the
// current folder, where the update pass installs new updaters, or else the
// one in the console's own folder.
std::wstring UpdaterProgramPath();

// Starts `path` with `commandLine` (as the program sees it), no inherited
// handles, in `currentDirectory` (NULL: the console's). `startup` may be NULL.
// FALSE when it could not be started; `process` (optional) gets its handles,
// which the caller closes.
BOOL StartProgramAt(const std::wstring& path, const wchar_t* commandLine, const wchar_t* currentDirectory,
                    const STARTUPINFOW* startup, PROCESS_INFORMATION* process);
