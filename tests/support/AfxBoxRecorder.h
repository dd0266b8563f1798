// Records the class library's message boxes (AfxMessageBox) while alive:
// each is answered IDOK at once and its text kept.
#pragma once
#include <afxwin.h>

#include <vector>

class AfxBoxRecorder {
public:
    AfxBoxRecorder() : old_(AfxSetMessageBoxHook(Record)) { Texts().clear(); }
    ~AfxBoxRecorder() { AfxSetMessageBoxHook(old_); }
    AfxBoxRecorder(const AfxBoxRecorder&) = delete;
    AfxBoxRecorder& operator=(const AfxBoxRecorder&) = delete;

    int count() const { return (int)Texts().size(); }
    // The text of the last box, empty when none came.
    CString last() const { return Texts().empty() ? CString() : Texts().back(); }

private:
    static std::vector<CString>& Texts() {
        static std::vector<CString> texts;
        return texts;
    }
    static int Record(HWND, LPCTSTR text, LPCTSTR, UINT) {
        Texts().push_back(text != NULL ? CString(text) : CString());
        return IDOK;
    }
    AFX_MESSAGEBOX_HOOK old_;
};
