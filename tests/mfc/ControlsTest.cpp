// Control objects and their parents: WM_NOTIFY reflected to the control,
// owner-drawn list boxes measured and drawn by their object, worker threads
// of AfxBeginThread, and the common dialogs' filter strings.
#include <afxcmn.h>
#include <afxdlgs.h>
#include <afxwin.h>

#include <atomic>
#include <gtest/gtest.h>

#include "MessagePump.h"

namespace {

// A child that handles its own NM_CLICK; with `decline` it lets the parent have it.
class ClickChild : public CWnd {
public:
    int reflected = 0;
    BOOL decline = FALSE;

protected:
    afx_msg BOOL OnClickReflect(NMHDR*, LRESULT* pResult) {
        reflected++;
        *pResult = 9;
        return !decline;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ClickChild, CWnd)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, &ClickChild::OnClickReflect)
END_MESSAGE_MAP()

class NotifyParent : public CWnd {
public:
    int parentCalls = 0;

protected:
    afx_msg void OnChildClick(NMHDR*, LRESULT* pResult) {
        parentCalls++;
        *pResult = 4;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NotifyParent, CWnd)
    ON_NOTIFY(NM_CLICK, 77, &NotifyParent::OnChildClick)
END_MESSAGE_MAP()

TEST(Reflection, NotifyGoesToTheControlFirst) {
    NotifyParent parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, L"parent", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    ClickChild child;
    ASSERT_TRUE(child.Create(NULL, L"child", WS_CHILD, CRect(0, 0, 10, 10), &parent, 77));
    NMHDR nm = {child.m_hWnd, 77, (UINT)NM_CLICK};
    EXPECT_EQ(::SendMessageW(parent.m_hWnd, WM_NOTIFY, 77, (LPARAM)&nm), 9);
    EXPECT_EQ(child.reflected, 1);
    EXPECT_EQ(parent.parentCalls, 0);
    child.decline = TRUE;
    EXPECT_EQ(::SendMessageW(parent.m_hWnd, WM_NOTIFY, 77, (LPARAM)&nm), 4);
    EXPECT_EQ(child.reflected, 2);
    EXPECT_EQ(parent.parentCalls, 1);
    parent.DestroyWindow();
}

// An owner-drawn list box whose object measures and draws its items.
class DrawnList : public CListBox {
public:
    int measured = 0, drawn = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override {
        measured++;
        lpMIS->itemHeight = 21;
    }
    void DrawItem(LPDRAWITEMSTRUCT) override { drawn++; }
};

TEST(Reflection, OwnerDrawnListBoxIsMeasuredAndDrawnByItsObject) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, L"lists", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, NULL, NULL));
    DrawnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, CRect(0, 0, 150, 150),
                            &parent, 55));
    list.AddString(L"one");
    list.AddString(L"two");
    EXPECT_EQ(list.measured, 2) << "WM_MEASUREITEM of each new item reaches the object";
    EXPECT_EQ(list.GetItemHeight(0), 21);
    list.Invalidate();
    list.UpdateWindow();
    EXPECT_GE(list.drawn, 2);
    parent.DestroyWindow();
}

std::atomic<int> g_workerRan{0};
UINT AFX_CDECL Worker(LPVOID p) {
    g_workerRan = *static_cast<int*>(p);
    return 5;
}

TEST(AfxBeginThread, RunsTheWorkerFunction) {
    int param = 42;
    CWinThread* pThread = AfxBeginThread(Worker, &param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, (CWinThread*)NULL);
    pThread->m_bAutoDelete = FALSE;  // kept to wait for it
    pThread->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(pThread->m_hThread, &code);
    EXPECT_EQ(code, 5u);
    EXPECT_EQ(g_workerRan.load(), 42);
    delete pThread;
}

TEST(CFileDialog, FilterAndNames) {
    CFileDialog dlg(TRUE, L"txt", L"C:\\data\\SaveblockIP.txt", OFN_HIDEREADONLY,
                    L"\x6587\x672C (*.txt)|*.txt|All (*.*)|*.*||");
    const wchar_t* f = dlg.m_ofn.lpstrFilter;
    ASSERT_NE(f, (const wchar_t*)NULL);
    EXPECT_STREQ(f, L"\x6587\x672C (*.txt)");
    f += wcslen(f) + 1;
    EXPECT_STREQ(f, L"*.txt");
    f += wcslen(f) + 1;
    EXPECT_STREQ(f, L"All (*.*)");
    f += wcslen(f) + 1;
    EXPECT_STREQ(f, L"*.*");
    f += wcslen(f) + 1;
    EXPECT_EQ(*f, 0) << "ends with an empty string";
    EXPECT_STREQ(dlg.GetPathName(), L"C:\\data\\SaveblockIP.txt");
    EXPECT_STREQ(dlg.GetFileName(), L"SaveblockIP.txt");
    EXPECT_STREQ(dlg.GetFileExt(), L"txt");
    EXPECT_STREQ(dlg.GetFileTitle(), L"SaveblockIP");
    EXPECT_STREQ(dlg.GetFolderPath(), L"C:\\data");
}

TEST(CListCtrl, ItemTextLongerThanAFirstGuess) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, L"lv", WS_POPUP, 0, 0, 200, 200, NULL, NULL));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 150, 150), &parent, 56));
    list.InsertColumn(0, L"ip", LVCFMT_LEFT, 100);
    list.InsertColumn(1, L"where", LVCFMT_LEFT, 100);
    CString longText;
    for (int i = 0; i < 60; i++) longText += L"\x5730\x5740";  // 240 characters
    EXPECT_EQ(list.InsertItem(0, L"1.2.3.4"), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, longText));
    EXPECT_STREQ(list.GetItemText(0, 0), L"1.2.3.4");
    EXPECT_STREQ(list.GetItemText(0, 1), longText);
    EXPECT_TRUE(list.SetItemData(0, 0xABCD));
    EXPECT_EQ(list.GetItemData(0), (DWORD_PTR)0xABCD);
    parent.DestroyWindow();
}

}  // namespace
