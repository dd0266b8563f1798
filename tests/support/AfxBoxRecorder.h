// Records the class library's message boxes (AfxMessageBox) while alive:
// each is answered IDOK at once and its text kept.
#pragma once
#include <afxwin.h>

#include <string>
#include <vector>

class AfxBoxRecorder {
public:
    AfxBoxRecorder() : old_(AfxSetMessageBoxHook(Record)) { Texts().clear(); }
    ~AfxBoxRecorder() { AfxSetMessageBoxHook(old_); }
    AfxBoxRecorder(const AfxBoxRecorder&) = delete;
    AfxBoxRecorder& operator=(const AfxBoxRecorder&) = delete;

    int count() const { return (int)Texts().size(); }
    // The text of the last box, empty when none came.
    std::wstring last() const { return Texts().empty() ? std::wstring() : Texts().back(); }

private:
    static std::vector<std::wstring>& Texts() {
        static std::vector<std::wstring> texts;
        return texts;
    }
    static int Record(HWND, LPCTSTR text, LPCTSTR, UINT) {
        Texts().push_back(text != NULL ? text : L"");
        return IDOK;
    }
    AFX_MESSAGEBOX_HOOK old_;
};
