// Records the class library's message boxes (AfxMessageBox and every box
// shown through AfxShowMessageBox) while alive: each is answered at once
// (IDOK unless a test sets another answer) and its text, caption and type
// kept.
#pragma once
#include <afxwin.h>

#include <vector>

class AfxBoxRecorder {
public:
    AfxBoxRecorder() : old_(AfxSetMessageBoxHook(Record)) {
        Texts().clear();
        Captions().clear();
        Types().clear();
        Answer() = IDOK;
    }
    ~AfxBoxRecorder() { AfxSetMessageBoxHook(old_); }
    AfxBoxRecorder(const AfxBoxRecorder&) = delete;
    AfxBoxRecorder& operator=(const AfxBoxRecorder&) = delete;

    int count() const { return (int)Texts().size(); }
    // The text of the last box, empty when none came.
    CString last() const { return Texts().empty() ? CString() : Texts().back(); }
    // The caption of the last box, empty when none came.
    CString lastCaption() const { return Captions().empty() ? CString() : Captions().back(); }
    // The type (MB_ flags) of the last box, 0 when none came.
    UINT lastType() const { return Types().empty() ? 0 : Types().back(); }
    // The answer every following box gets.
    void answerWith(int nAnswer) { Answer() = nAnswer; }

private:
    static std::vector<CString>& Texts() {
        static std::vector<CString> texts;
        return texts;
    }
    static std::vector<CString>& Captions() {
        static std::vector<CString> captions;
        return captions;
    }
    static std::vector<UINT>& Types() {
        static std::vector<UINT> types;
        return types;
    }
    static int& Answer() {
        static int answer = IDOK;
        return answer;
    }
    static int Record(HWND, LPCTSTR text, LPCTSTR caption, UINT type) {
        Texts().push_back(text != NULL ? CString(text) : CString());
        Captions().push_back(caption != NULL ? CString(caption) : CString());
        Types().push_back(type);
        return Answer();
    }
    AFX_MESSAGEBOX_HOOK old_;
};
