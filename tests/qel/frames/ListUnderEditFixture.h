// A shown library frame with a focused edit and a drop-down list opened under
// it, for the tests of what the frame hands on to an open list.
#pragma once
#include <afxwin.h>

#include "CQelPDropDownList.h"
#include "CQelPFrameWnd.h"
#include "CQelPPopupMenuBar.h"

namespace frame_lists {

// A list that records the item a click chose.
class ChoosingList : public CQelPDropDownList {
public:
    explicit ChoosingList(CWnd* pEdit) : CQelPDropDownList(pEdit) {}
    void OnListItemChosen(UINT uiID) override {
        *m_pChosen = ItemIndex(uiID);
        CQelPDropDownList::OnListItemChosen(uiID);
    }
    int* m_pChosen = NULL;
};

class ListUnderEdit {
public:
    ListUnderEdit() {
        if (!frame_->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 460, 360))) return;
        hwndFrame_ = frame_->GetSafeHwnd();
        frame_->SetForegroundWindow();
        if (!edit_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), frame_, 101))
            return;
        edit_.SetFocus();
        ChoosingList* pList = new ChoosingList(&edit_);
        pList->m_pChosen = &chosen_;
        for (const wchar_t* item : {L"apple", L"apricot", L"banana"}) pList->AddString(item);
        CRect rect;
        edit_.GetWindowRect(&rect);
        if (!pList->Track(rect.left, rect.bottom, &edit_)) {
            delete pList;
            return;
        }
        list_ = pList;
        hwndList_ = pList->GetSafeHwnd();
    }
    ~ListUnderEdit() {
        if (::IsWindow(hwndList_)) ::DestroyWindow(hwndList_);
        if (::IsWindow(hwndFrame_)) frame_->DestroyWindow();
    }
    ListUnderEdit(const ListUnderEdit&) = delete;
    ListUnderEdit& operator=(const ListUnderEdit&) = delete;

    bool IsMade() const { return ::IsWindow(hwndList_) != FALSE; }
    bool ListOpen() const { return ::IsWindow(hwndList_) && ::IsWindowVisible(hwndList_); }
    HWND Edit() const { return edit_.GetSafeHwnd(); }
    HWND List() const { return hwndList_; }
    CQelPPopupMenuBar* Items() const { return list_->GetMenuBar(); }
    int Chosen() const { return chosen_; }
    // A key pressed in the edit, as the message loop hands it to the frame.
    BOOL Key(WPARAM key) {
        MSG msg = {edit_.GetSafeHwnd(), WM_KEYDOWN, key, 1};
        return frame_->PreTranslateMessage(&msg);
    }
    // A mouse message on the list's items, as the message loop hands it to
    // the frame first; answers whether the frame took it.
    BOOL Offer(UINT message, WPARAM wParam, CPoint ptItems) {
        MSG msg = {Items()->GetSafeHwnd(), message, wParam, MAKELPARAM(ptItems.x, ptItems.y)};
        CPoint ptScreen = ptItems;
        Items()->ClientToScreen(&ptScreen);
        msg.pt = ptScreen;
        return frame_->PreTranslateMessage(&msg);
    }

private:
    CQelPFrameWnd* frame_ = new CQelPFrameWnd;  // deletes itself with its window
    HWND hwndFrame_ = NULL;
    CEdit edit_;
    ChoosingList* list_ = NULL;  // deletes itself with its window
    HWND hwndList_ = NULL;
    int chosen_ = -1;
};

}  // namespace frame_lists
