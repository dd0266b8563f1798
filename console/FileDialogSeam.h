// The console's file dialogs (the IP list page's import and export): one call
// that runs the system's standard file dialog in its newer style and answers
// the chosen path.
//
// Tests cannot click through the system's dialog under Xvfb, so the call can
// be answered instead by a function a test puts in place: it receives the
// dialog's arguments as the console passed them and answers IDOK with a path,
// or IDCANCEL. The console itself never puts one in place.
#pragma once
#include <afxwin.h>

#include <functional>

// What the console asks of one file dialog.
struct FileDialogRequest {
    BOOL openFile;     // TRUE: a file-open dialog, FALSE: a file-save dialog
    CString defExt;    // default extension, as passed (e.g. "*.txt")
    CString fileName;  // initial file name, empty for none
    DWORD flags;       // OFN_* flags
    CString filter;    // the class library's filter form "text|pattern||"
    HWND owner;        // the window the dialog belongs to (may be null)
};

// Answers IDOK and sets `path` to the chosen file, or answers another result
// (IDCANCEL) and leaves `path` alone.
typedef std::function<INT_PTR(const FileDialogRequest& request, CString* path)> FileDialogAnswer;

// Runs the dialog the request describes (or hands it to the test's answer).
INT_PTR RunFileDialog(const FileDialogRequest& request, CString* path, CWnd* parent);

// For tests: answers every later file dialog with `answer` until it is
// replaced; an empty function puts the system's dialog back. Answers the
// function it replaced. UI thread only.
FileDialogAnswer ReplaceFileDialogAnswer(FileDialogAnswer answer);
