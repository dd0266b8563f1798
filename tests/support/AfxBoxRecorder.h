// Records the class library's message boxes (AfxMessageBox and every box
// shown through AfxShowMessageBox) while alive: each is answered IDOK at once
// and its text and caption kept.
#pragma once
#include <afxwin.h>

#include <vector>

class AfxBoxRecorder {
public:
    AfxBoxRecorder() : old_(AfxSetMessageBoxHook(Record)) {
        Texts().clear();
        Captions().clear();
    }
    ~AfxBoxRecorder() { AfxSetMessageBoxHook(old_); }
    AfxBoxRecorder(const AfxBoxRecorder&) = delete;
    AfxBoxRecorder& operator=(const AfxBoxRecorder&) = delete;

    int count() const { return (int)Texts().size(); }
    // The text of the last box, empty when none came.
    CString last() const { return Texts().empty() ? CString() : Texts().back(); }
    // The caption of the last box, empty when none came.
    CString lastCaption() const { return Captions().empty() ? CString() : Captions().back(); }

private:
    static std::vector<CString>& Texts() {
        static std::vector<CString> texts;
        return texts;
    }
    static std::vector<CString>& Captions() {
        static std::vector<CString> captions;
        return captions;
    }
    static int Record(HWND, LPCTSTR text, LPCTSTR caption, UINT) {
        Texts().push_back(text != NULL ? CString(text) : CString());
        Captions().push_back(caption != NULL ? CString(caption) : CString());
        return IDOK;
    }
    AFX_MESSAGEBOX_HOOK old_;
};
