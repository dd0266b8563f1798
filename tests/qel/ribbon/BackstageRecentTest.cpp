// The backstage recent page: its two lists filled from the application's
// recent files, the folders list shown or not by the page's flags, the
// layout sharing the page's growth between the lists, the captions it
// paints; and the rows' icons, which the top-level frame gives.
#include <afxadv.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRecentFilesListBox.h"
#include "CQelPRibbonBackstagePageRecent.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "PrintRender.h"
#include "QelGlobalData.h"

namespace {

const COLORREF kIconRed = RGB(255, 0, 0);

// A solid icon of the colour, 32 x 32.
HICON SolidIcon(COLORREF color) {
    CWindowDC dcScreen(NULL);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap color32, mask;
    color32.CreateCompatibleBitmap(&dcScreen, 32, 32);
    mask.CreateBitmap(32, 32, 1, 1, NULL);
    CBitmap* pOld = dc.SelectObject(&color32);
    dc.FillSolidRect(0, 0, 32, 32, color);
    dc.SelectObject(&mask);
    dc.FillSolidRect(0, 0, 32, 32, RGB(0, 0, 0));  // all opaque
    dc.SelectObject(pOld);
    ICONINFO ii = {TRUE, 0, 0, (HBITMAP)mask.GetSafeHandle(), (HBITMAP)color32.GetSafeHandle()};
    return ::CreateIconIndirect(&ii);
}

// A frame that answers a red icon for every path and records the paths.
class IconFrame : public CQelPFrameWnd {
public:
    HICON OnGetDocumentIcon(LPCTSTR lpszPath) override {
        asked.push_back(lpszPath);
        HICON hIcon = SolidIcon(kIconRed);
        given.push_back(hIcon);
        return hIcon;
    }
    std::vector<CString> asked;
    std::vector<HICON> given;
};

CStringArray& Paths(CStringArray& ar, std::initializer_list<const wchar_t*> paths) {
    ar.RemoveAll();
    for (const wchar_t* p : paths) ar.Add(p);
    return ar;
}

class RecentRows : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        frame_ = new IconFrame;  // deletes itself with its window
        ASSERT_TRUE(frame_->Create(NULL, L"recent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
        ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                 CRect(0, 0, 400, 300), frame_, 17236));
        SetTopLevelFrameOverride(frame_);
    }
    void TearDown() override {
        SetTopLevelFrameOverride(NULL);
        list_.DestroyWindow();
        frame_->DestroyWindow();
    }
    DisplayRecordScope display_;
    IconFrame* frame_ = nullptr;
    CQelPRecentFilesListBox list_;
    CStringArray recent_, pinned_;
};

TEST_F(RecentRows, EachRowTakesTheFramesIconOfItsFileOrFolder) {
    list_.FillList(Paths(recent_, {L"C:\\docs\\a.txt", L"D:\\b.txt"}), Paths(pinned_, {L"C:\\p.txt"}));
    ASSERT_EQ(4, list_.GetCount());
    const std::vector<CString> files = {L"C:\\p.txt", L"C:\\docs\\a.txt", L"D:\\b.txt"};
    EXPECT_EQ(files, frame_->asked);
    EXPECT_EQ(frame_->given[0], list_.GetItemIcon(0));
    EXPECT_EQ(nullptr, list_.GetItemIcon(1)) << "the separator has none";
    EXPECT_EQ(frame_->given[1], list_.GetItemIcon(2));
    EXPECT_EQ(frame_->given[2], list_.GetItemIcon(3));

    // Filled again the list destroys the icons it owned.
    const std::vector<HICON> old = frame_->given;
    frame_->asked.clear();
    list_.SetFoldersMode(TRUE);
    list_.FillList(Paths(recent_, {L"C:\\docs\\a.txt", L"C:\\docs\\c.txt"}), Paths(pinned_, {}));
    EXPECT_EQ(std::vector<CString>{L"C:\\docs\\"}, frame_->asked) << "the folder, once";
    for (HICON hIcon : old) {
        ICONINFO ii = {};
        EXPECT_FALSE(::GetIconInfo(hIcon, &ii)) << "destroyed";
    }
}

TEST_F(RecentRows, TheIconStands3PixelsInCentredAndTheTextAfterIt) {
    list_.FillList(Paths(recent_, {L"C:\\docs\\a.txt"}), Paths(pinned_, {}));
    CRect rectRow;
    list_.GetItemRect(0, rectRow);
    ASSERT_GT(rectRow.Height(), 36) << "an icon fits: max(text x 5 / 2, 32 + 4)";
    DibCanvas canvas(400, 300);
    RenderByPrint(list_.GetSafeHwnd(), canvas);
    // The list box insets a row by 2 pixels; the icon stands 3 pixels in.
    const int x = rectRow.left + 2 + 3;
    const int y = rectRow.top + (rectRow.Height() - 32) / 2;
    EXPECT_EQ(kIconRed, canvas.Pixel(x, y));
    EXPECT_EQ(kIconRed, canvas.Pixel(x + 31, y + 31));
    EXPECT_NE(kIconRed, canvas.Pixel(x - 1, y + 16));
    EXPECT_NE(kIconRed, canvas.Pixel(x + 32, y + 16));
    EXPECT_NE(kIconRed, canvas.Pixel(x + 16, y - 1));
    EXPECT_NE(kIconRed, canvas.Pixel(x + 16, y + 32));
    // The text box starts 1 pixel after the icon and is inset by 10: the
    // gap is the background, the text lies after it.
    const COLORREF clrBack = canvas.Pixel(x + 33, rectRow.top + 1);
    const int nTextLeft = x + 32 + 1 + 10;
    EXPECT_EQ(0, canvas.CountOther(clrBack, CRect(x + 32, rectRow.top, nTextLeft, rectRow.bottom)));
    EXPECT_GT(canvas.CountOther(clrBack, CRect(nTextLeft, rectRow.top, rectRow.right - 40, rectRow.bottom)), 20);
}

TEST_F(RecentRows, TheNameIsBoldAboveTheFolder) {
    list_.FillList(Paths(recent_, {L"C:\\WWWW\\WWWW"}), Paths(pinned_, {}));
    CRect rectRow;
    list_.GetItemRect(0, rectRow);
    DibCanvas canvas(400, 300);
    RenderByPrint(list_.GetSafeHwnd(), canvas);
    // The text box: after the icon (2 + 3 + 32 + 1) and inset by 10.
    const int nTextLeft = rectRow.left + 2 + 3 + 32 + 1 + 10;
    const COLORREF clrBack = canvas.Pixel(nTextLeft - 2, rectRow.top + 1);
    // The ink of a band of the row: its top, bottom and right end.
    struct Ink {
        int top = -1, bottom = -1, right = -1;
    };
    auto inkOf = [&](int top, int bottom) {
        Ink ink;
        for (int yy = top; yy < bottom; ++yy)
            for (int xx = nTextLeft; xx < rectRow.right - 20; ++xx) {
                if (canvas.Pixel(xx, yy) == clrBack) continue;
                if (ink.top < 0) ink.top = yy;
                ink.bottom = yy;
                ink.right = std::max(ink.right, xx);
            }
        return ink;
    };
    const int mid = rectRow.top + rectRow.Height() / 2;
    const Ink name = inkOf(rectRow.top, mid);
    const Ink folder = inkOf(mid, rectRow.bottom);
    ASSERT_GT(name.right, 0) << "the name in the upper half";
    ASSERT_GT(folder.right, 0) << "the folder below it";
    EXPECT_LT(name.bottom, folder.top);
    // "WWWW" in bold reaches beyond what the four letters take in the
    // regular font ("C:\\WWWW\\" below is wider still).
    CClientDC dc(&list_);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int cxRegular = dc.GetTextExtent(L"WWWW").cx;
    dc.SelectObject(&g_QelGlobalData.fontBold);
    const int cxBold = dc.GetTextExtent(L"WWWW").cx;
    dc.SelectObject(pOld);
    ASSERT_GE(cxBold, cxRegular + 3);
    EXPECT_GT(name.right - nTextLeft + 1, cxRegular);
}

// --- the page -------------------------------------------------------------------------

class RecentPage : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                   CRect(0, 0, 900, 700), NULL, 0));
        CWinApp* pApp = &app_;
        pApp->m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 4);
        pApp->m_pRecentFileList->Add(L"C:\\work\\c.txt");
        pApp->m_pRecentFileList->Add(L"C:\\docs\\b.txt");
        pApp->m_pRecentFileList->Add(L"C:\\docs\\a.txt");
    }
    void TearDown() override {
        if (page_.GetSafeHwnd() != NULL) page_.DestroyWindow();
        host_.DestroyWindow();
        delete app_.m_pRecentFileList;
        app_.m_pRecentFileList = NULL;
    }
    void Make(int nFlags) {
        page_.SetFlags(nFlags);
        ASSERT_TRUE(page_.Create(17230, &host_));
        page_.ShowWindow(SW_SHOWNOACTIVATE);
    }
    CRect ChildRect(UINT nID) {
        CRect rect;
        page_.GetDlgItem(nID)->GetWindowRect(rect);
        page_.ScreenToClient(rect);
        return rect;
    }
    void Grow(int cx, int cy) {
        CRect rect;
        page_.GetWindowRect(rect);
        page_.SetWindowPos(NULL, 0, 0, rect.Width() + cx, rect.Height() + cy, SWP_NOMOVE | SWP_NOZORDER);
    }
    static BOOL HasPins(CQelPRecentFilesListBox& list) {
        // A click at a row's right end is a pin click only with pins: it
        // flips the pin in place (no workspace here).
        CRect rect;
        list.GetItemRect(0, rect);
        const CPoint pt(rect.right - 4, rect.CenterPoint().y);
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        return list.IsItemPinned(0);
    }

    CWinApp app_{L"recentpage"};  // the application whose recent files the page lists
    CWnd host_;
    CQelPRibbonBackstagePageRecent page_;
};

TEST_F(RecentPage, BothListsFillFromTheRecentFilesAndShareTheGrowth) {
    Make(CQelPRibbonBackstagePageRecent::ShowFolders);
    CQelPRecentFilesListBox& files = page_.GetFilesList();
    CQelPRecentFilesListBox& folders = page_.GetFoldersList();
    ASSERT_EQ(3, files.GetCount());
    CString str;
    files.GetText(0, str);
    EXPECT_EQ(CString(L"a.txt\nC:\\docs\\"), str);
    EXPECT_EQ((DWORD_PTR)57616, files.GetItemData(0));
    EXPECT_TRUE(folders.IsFoldersMode());
    EXPECT_EQ(2, folders.GetCount()) << "two files in one folder: one row";
    EXPECT_NE(0u, folders.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(HasPins(files)) << "bit 1 off: no pin areas";

    const CRect files0 = ChildRect(17236), folders0 = ChildRect(17237), sep0 = ChildRect(17235);
    const CRect cap0 = ChildRect(17232), line0 = ChildRect(17233), fline0 = ChildRect(17234);
    Grow(100, 40);
    EXPECT_EQ(CRect(files0.left, files0.top, files0.right + 50, files0.bottom + 40), ChildRect(17236));
    EXPECT_EQ(CRect(folders0.left + 50, folders0.top, folders0.right + 100, folders0.bottom + 40), ChildRect(17237));
    EXPECT_EQ(CRect(sep0.left + 50, sep0.top, sep0.right + 50, sep0.bottom + 40), ChildRect(17235));
    EXPECT_EQ(cap0 + CPoint(50, 0), ChildRect(17232));
    // The documents' header line grows with its column, by half: at the
    // full rate it would cross into the folders' column and their line.
    EXPECT_EQ(line0.Width() + 50, ChildRect(17233).Width());
    EXPECT_LE(ChildRect(17233).right, ChildRect(17234).left);
    EXPECT_EQ(CRect(fline0.left + 50, fline0.top, fline0.right + 100, fline0.bottom), ChildRect(17234));
}

TEST_F(RecentPage, WithoutFoldersTheDocumentsTakeTheWholeWidth) {
    Make(CQelPRibbonBackstagePageRecent::ShowPins);
    const CRect files0 = ChildRect(17236);
    EXPECT_EQ(ChildRect(17237).right, files0.right) << "widened to the folders list's right edge";
    EXPECT_EQ(ChildRect(17237).right, ChildRect(17233).right);
    for (UINT nID : {17232u, 17234u, 17235u, 17237u}) {
        EXPECT_EQ(0u, page_.GetDlgItem(nID)->GetStyle() & WS_VISIBLE) << nID;
        EXPECT_FALSE(page_.GetDlgItem(nID)->IsWindowEnabled()) << nID;
    }
    EXPECT_TRUE(HasPins(page_.GetFilesList())) << "bit 1: pin areas";
    Grow(100, 40);
    EXPECT_EQ(CRect(files0.left, files0.top, files0.right + 100, files0.bottom + 40), ChildRect(17236));
}

TEST_F(RecentPage, ItPaintsTheCaptionsOfTheListsItShows) {
    for (int nFlags : {0, 1}) {
        CQelPRibbonBackstagePageRecent page;
        page.SetFlags(nFlags);
        ASSERT_TRUE(page.Create(17230, &host_));
        CRect rectPage;
        page.GetClientRect(rectPage);
        DibCanvas canvas(rectPage.Width(), rectPage.Height(), RGB(0, 255, 0));
        // The page's own painting, without its children's.
        page.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        auto rectOf = [&page](UINT nID) {
            CRect rect;
            page.GetDlgItem(nID)->GetWindowRect(rect);
            page.ScreenToClient(rect);
            return rect;
        };
        const COLORREF clrText = ::GetSysColor(COLOR_WINDOWTEXT);
        EXPECT_GT(canvas.Count(clrText, rectOf(17231)), 10) << nFlags;
        EXPECT_EQ(nFlags != 0, canvas.Count(clrText, rectOf(17232)) > 10) << nFlags;
        EXPECT_EQ(0, canvas.Count(clrText, CRect(0, rectOf(17236).top, rectPage.right, rectPage.bottom)))
            << "the lists paint themselves";
        page.DestroyWindow();
    }
}

}  // namespace
