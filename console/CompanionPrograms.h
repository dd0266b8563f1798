// The programs the console starts: "cmd.exe /c iisreset" (the IIS reset of
// the automatic protection), the packet-capture tool "./Peekrow.exe" (port
// page) and the updater "./korlupdate.exe" (update dialog). Each is started
// by its full path, never looked up along the search path: "cmd.exe" from the
// system folder, "Peekrow.exe" from the current folder, where the console
// keeps its other files (database, location file, settings), and the
// updater from the current folder, where the update pass installs it, or
// else from the console's own folder.
// The command line each program sees stays the one it always had.
#pragma once
#include <windows.h>

#include <string>

// The console's own folder (the running program's, or the folder the seams
// name for tests), without a trailing backslash.
std::wstring ConsoleProgramFolder();

// The full path of a program `name` in the console's own folder.
std::wstring CompanionProgramPath(const wchar_t* name);

// The full path of a program `name` in the current folder.
std::wstring CurrentFolderProgramPath(const wchar_t* name);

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
