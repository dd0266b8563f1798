// The back-pointer through which a dialog shown as an edit's popup talks to
// the edit: the answer written into the edit, the popup window closed, the
// edit's place and text read and written.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDlgImpl.h"
#include "CQelPEdit.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"

namespace {

struct PopupFixture {
    CWnd host;
    CQelPEdit edit;
    CWnd popup;   // stands for the popup menu window that holds the dialog
    CWnd dialog;  // the popup dialog
    PopupFixture() {
        host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 40, 40, 300, 200, NULL, NULL);
        edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"old", WS_CHILD | WS_VISIBLE, CRect(10, 12, 150, 34), &host, 7);
        popup.CreateEx(0, AfxRegisterWndClass(0), L"popup", WS_POPUP, 0, 0, 100, 100, NULL, NULL);
        dialog.CreateEx(0, AfxRegisterWndClass(0), L"dialog", WS_CHILD, 0, 0, 50, 50, popup.GetSafeHwnd(), NULL);
        edit.m_pWndPopupDlg = &dialog;
    }
    ~PopupFixture() {
        if (popup.GetSafeHwnd()) popup.DestroyWindow();
        edit.DestroyWindow();
        host.DestroyWindow();
    }
    CString Text() {
        CString s;
        edit.GetWindowText(s);
        return s;
    }
};

}  // namespace

TEST(EditPopupDialog, OkWritesTheAnswerAndClosesThePopup) {
    RecordingLookScope look;
    PopupFixture f;
    MessageRecorder rec(f.popup.GetSafeHwnd());
    CQelPParentEditPtr ptr(&f.edit);
    ptr.ClosePopup(L"chosen", TRUE, 0);
    EXPECT_EQ(CString(L"chosen"), f.Text());
    EXPECT_EQ(nullptr, f.edit.m_pWndPopupDlg);
    FlushEvents();
    EXPECT_EQ(1, rec.Count(WM_CLOSE)) << "the popup window is told to close";
}

TEST(EditPopupDialog, CancelKeepsTheText) {
    RecordingLookScope look;
    PopupFixture f;
    CQelPParentEditPtr ptr(&f.edit);
    ptr.ClosePopup(L"chosen", FALSE, 0);
    EXPECT_EQ(CString(L"old"), f.Text());
    EXPECT_EQ(nullptr, f.edit.m_pWndPopupDlg);
    f.edit.m_pWndPopupDlg = &f.dialog;
    ptr.ClosePopup(NULL, TRUE, 0);
    EXPECT_EQ(CString(L"old"), f.Text()) << "no text: nothing written";
}

TEST(EditPopupDialog, ThePlaceAndTextOfTheEdit) {
    RecordingLookScope look;
    PopupFixture f;
    CQelPParentEditPtr ptr(&f.edit);
    CRect rect;
    EXPECT_EQ(&f.edit, ptr.GetParentRect(&rect));
    EXPECT_EQ(CRect(10, 12, 150, 34), rect) << "in the parent's coordinates";
    CString text;
    ptr.GetParentText(text);
    EXPECT_EQ(CString(L"old"), text);
    ptr.SetParentText(L"new");
    EXPECT_EQ(CString(L"new"), f.Text());
    ptr.OnPopupDestroyed();
    EXPECT_EQ(nullptr, f.edit.m_pWndPopupDlg);
    f.edit.DestroyWindow();
    ptr.ClosePopup(L"late", TRUE, 0);  // no window: nothing happens
    EXPECT_EQ(nullptr, ptr.GetParentRect(&rect));
}
