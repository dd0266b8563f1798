// The console's file dialogs: see FileDialogSeam.h.
#include <windows.h>

#include <afxdlgs.h>

#include <utility>

#include "FileDialogSeam.h"

namespace {

// The answer a test has put in place; empty while the system's dialog runs.
FileDialogAnswer& CurrentAnswer() {
    static FileDialogAnswer answer;
    return answer;
}

}  // namespace

INT_PTR RunFileDialog(const FileDialogRequest& request, CString* path, CWnd* parent) {
    if (CurrentAnswer()) {
        FileDialogRequest asked = request;
        if (!asked.owner && parent) asked.owner = parent->GetSafeHwnd();
        return CurrentAnswer()(asked, path);
    }
    CFileDialog dialog(request.openFile, request.defExt.IsEmpty() ? nullptr : (LPCTSTR)request.defExt,
                       request.fileName.IsEmpty() ? nullptr : (LPCTSTR)request.fileName, request.flags,
                       request.filter.IsEmpty() ? nullptr : (LPCTSTR)request.filter, parent, 0, TRUE);
    INT_PTR result = dialog.DoModal();
    if (result == IDOK) *path = dialog.GetPathName();
    return result;
}

FileDialogAnswer ReplaceFileDialogAnswer(FileDialogAnswer answer) {
    FileDialogAnswer old = std::move(CurrentAnswer());
    CurrentAnswer() = std::move(answer);
    return old;
}
