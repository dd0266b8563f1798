// Visual objects that host child windows: creation through the container,
// placement with the scroll offset, the snapshot drawn in edit mode, the
// single-line edit's height, and exports that take the windows' pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPEdit.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPVisualContainer.h"
#include "CQelPWndHostVisualObject.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

namespace {

// A container whose hosted windows are black static rectangles.
class HostContainer : public CQelPVisualContainer {
public:
    explicit HostContainer(CWnd* pOwner) : CQelPVisualContainer(pOwner) {}
    BOOL OnCreateHostedWindow(CQelPWndHostVisualObject*, CWnd* pWnd, const CRect& rect, UINT nID,
                              CWnd* pWndParent) override {
        created++;
        return pWnd->Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, rect, pWndParent, nID);
    }
    int created = 0;
};

// The window's rectangle in its parent's client coordinates.
CRect PlaceOf(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(&rect);
    ::MapWindowPoints(NULL, ::GetParent(pWnd->GetSafeHwnd()), (POINT*)&rect, 2);
    return rect;
}

CQelPWndHostVisualObject* NewHost(const CQelPRect& rect) {
    CQelPWndHostVisualObject* p = new CQelPWndHostVisualObject(NULL, RUNTIME_CLASS(CWnd));
    p->SetRect(rect);
    return p;
}

}  // namespace

TEST(HostedWindow, ContainerCreatesTheWindowAtTheObjectLessTheScrollOffset) {
    TestWindow owner;
    HostContainer c(owner.Wnd());
    c.SetRect(CQelPRect(0, 0, 300, 200));
    CQelPWndHostVisualObject* p = NewHost(CQelPRect(10, 20, 110, 70));
    c.Add(p);
    EXPECT_EQ(1, c.created);
    CWnd* pWnd = p->GetWnd();
    ASSERT_NE(nullptr, pWnd);
    ASSERT_NE(nullptr, pWnd->GetSafeHwnd());
    EXPECT_EQ(owner.Hwnd(), ::GetParent(pWnd->GetSafeHwnd()));
    EXPECT_EQ(CRect(10, 20, 110, 70), PlaceOf(pWnd));
    EXPECT_FALSE(p->IsDirty());
    // The default GUI font became the text format.
    EXPECT_FALSE(p->GetTextFormat().GetFontFamily().IsEmpty());

    p->SetScrollOffset(CQelPPoint(5, 8));
    EXPECT_EQ(CRect(5, 12, 105, 62), PlaceOf(pWnd));
    p->SetRect(CQelPRect(30, 40, 80, 60));
    EXPECT_EQ(CRect(25, 32, 75, 52), PlaceOf(pWnd));
    EXPECT_EQ(1, c.created);

    // A dirty mark repositions the window and leaves the object clean.
    p->SetDirty(TRUE, FALSE);
    EXPECT_FALSE(p->IsDirty());
}

TEST(HostedWindow, BaseContainerAndOwnerWithoutHandleMakeNoWindowUntilLater) {
    TestWindow owner;
    {
        CQelPVisualContainer plain(owner.Wnd());
        CQelPWndHostVisualObject* p = NewHost(CQelPRect(0, 0, 50, 50));
        plain.Add(p);
        EXPECT_EQ(nullptr, p->GetWnd());
    }
    CWnd later;
    HostContainer c(&later);
    CQelPWndHostVisualObject* p = NewHost(CQelPRect(0, 0, 50, 50));
    c.Add(p);
    EXPECT_EQ(0, c.created);
    EXPECT_EQ(nullptr, p->GetWnd());
    later.Attach(owner.Hwnd());
    p->SetRect(CQelPRect(5, 5, 60, 60));
    EXPECT_EQ(1, c.created);
    ASSERT_NE(nullptr, p->GetWnd());
    EXPECT_EQ(CRect(5, 5, 60, 60), PlaceOf(p->GetWnd()));
    c.RemoveAll();
    later.Detach();
}

TEST(HostedWindow, EditModeHidesTheWindowAndDrawsItsSnapshot) {
    TestWindow owner;
    HostContainer c(owner.Wnd());
    CQelPWndHostVisualObject* p = NewHost(CQelPRect(10, 10, 60, 40));
    c.Add(p);
    ASSERT_NE(nullptr, p->GetWnd());
    c.SetEditMode(TRUE);
    RecordingGraphicsManager gm;
    gm.BeginDraw();
    p->OnDraw(&gm, CQelPRect(0, 0, 300, 200), 1);
    EXPECT_FALSE(p->GetWnd()->IsWindowVisible());
    ASSERT_NE(nullptr, p->GetSnapshot().GetBitmap());
    // The snapshot is the window's own picture, not the background under it.
    DibCanvas own(50, 30);
    ::SendMessage(p->GetWnd()->GetSafeHwnd(), WM_PRINT, (WPARAM)own.dc(), PRF_CLIENT | PRF_ERASEBKGND);
    ASSERT_NE(::GetSysColor(COLOR_WINDOW), own.Pixel(25, 15));
    EXPECT_EQ(own.Pixel(25, 15), BitmapPixel(p->GetSnapshot().GetBitmap(), 25, 15));
    const RecordingGraphicsManager::Call* pImage = gm.Find("DrawImage");
    ASSERT_NE(nullptr, pImage);
    EXPECT_EQ(10.0, pImage->args[0]);
    EXPECT_EQ(10.0, pImage->args[1]);
    // The dynamic pass draws no snapshot.
    p->OnDraw(&gm, CQelPRect(0, 0, 300, 200), 2);
    EXPECT_EQ(1, gm.Count("DrawImage"));
    // A dirty mark drops the snapshot; the repositioning leaves the object clean.
    p->SetDirty(TRUE, FALSE);
    EXPECT_EQ(nullptr, p->GetSnapshot().GetBitmap());
    EXPECT_FALSE(p->IsDirty());

    c.SetEditMode(FALSE);
    p->OnDraw(&gm, CQelPRect(0, 0, 300, 200), 1);
    EXPECT_NE(0, p->GetWnd()->GetStyle() & WS_VISIBLE);
    gm.EndDraw();
}

TEST(HostedWindow, SingleLineEditSitsAtItsFontHeightAndShowsItsNameAsPrompt) {
    TestWindow owner;
    CQelPVisualContainer c(owner.Wnd());
    CQelPEditVisualObject* p = new CQelPEditVisualObject;
    p->SetName(L"Address");
    p->SetText(L"");
    p->SetRect(CQelPRect(0, 0, 200, 60));
    c.Add(p);
    CQelPEdit* pEdit = p->GetEdit();
    ASSERT_NE(nullptr, pEdit);
    ASSERT_NE(nullptr, pEdit->GetSafeHwnd());
    // The first draw gives the edit its font and places it again.
    RecordingGraphicsManager gm;
    gm.BeginDraw();
    p->OnDraw(&gm, CQelPRect(0, 0, 300, 200), 3);
    gm.EndDraw();
    TEXTMETRICW tm = {};
    {
        CClientDC dc(pEdit);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), (HFONT)pEdit->SendMessage(WM_GETFONT));
        ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
    }
    ASSERT_GT(tm.tmHeight, 0);
    EXPECT_EQ(CRect(0, 0, 200, tm.tmHeight + 8), PlaceOf(pEdit));
    EXPECT_EQ(60.0, p->GetRect().Height());
    EXPECT_NE(0, pEdit->GetExStyle() & WS_EX_CLIENTEDGE);
    // Empty and without the focus, the edit shows the object's name.
    EXPECT_EQ(L"Address", pEdit->m_strPrompt);
    EXPECT_TRUE(pEdit->IsDrawPrompt());

    p->SetText(L"10.0.0.1");
    CString str;
    pEdit->GetWindowText(str);
    EXPECT_EQ(L"10.0.0.1", str);
}

TEST(HostedWindow, EditTakesItsColoursAndANewTextFormatGivesItANewFont) {
    TestWindow owner;
    CQelPVisualContainer c(owner.Wnd());
    CQelPEditVisualObject* p = new CQelPEditVisualObject;
    p->SetRect(CQelPRect(0, 0, 200, 30));
    c.Add(p);
    CQelPEdit* pEdit = p->GetEdit();
    ASSERT_NE(nullptr, pEdit);
    p->SetColorTheme(RGB(1, 2, 3), RGB(4, 5, 6), QelNoColor, QelNoColor, QelNoColor);
    EXPECT_EQ(RGB(1, 2, 3), pEdit->m_ColorTheme.clrBackground);
    EXPECT_EQ(RGB(4, 5, 6), pEdit->m_ColorTheme.clrText);

    RecordingGraphicsManager gm;
    gm.BeginDraw();
    p->OnDraw(&gm, CQelPRect(0, 0, 300, 200), 3);
    LOGFONT lf = {};
    ::GetObjectW((HFONT)pEdit->SendMessage(WM_GETFONT), sizeof(lf), &lf);
    EXPECT_NE(-30, lf.lfHeight);
    p->SetTextFormat(CQelPTextFormat(_T("DejaVu Sans"), 30));
    p->OnDraw(&gm, CQelPRect(0, 0, 300, 200), 3);
    gm.EndDraw();
    ::GetObjectW((HFONT)pEdit->SendMessage(WM_GETFONT), sizeof(lf), &lf);
    EXPECT_EQ(L"DejaVu Sans", CString(lf.lfFaceName));
    EXPECT_EQ(-30, lf.lfHeight);
}

TEST(HostedWindow, EditRefusesAWindowClassThatIsNotALibraryEdit) {
    TestWindow owner;
    CQelPVisualContainer c(owner.Wnd());
    CQelPEditVisualObject* p = new CQelPEditVisualObject(NULL, RUNTIME_CLASS(CWnd));
    p->SetRect(CQelPRect(0, 0, 100, 30));
    c.Add(p);
    EXPECT_EQ(nullptr, p->GetWnd());
}

TEST(HostedWindow, ExportTakesThePictureOfTheHostedWindow) {
    TestWindow owner;
    HostContainer c(owner.Wnd());
    c.SetRect(CQelPRect(0, 0, 100, 50));
    CQelPWndHostVisualObject* p = NewHost(CQelPRect(20, 10, 60, 40));
    c.Add(p);
    ASSERT_NE(nullptr, p->GetWnd());
    // What the window paints by itself.
    DibCanvas own(40, 30);
    ::SendMessage(p->GetWnd()->GetSafeHwnd(), WM_PRINT, (WPARAM)own.dc(), PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF clrOwn = own.Pixel(20, 15);
    ASSERT_NE(RGB(255, 255, 255), clrOwn);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    HBITMAP hbmp = c.ExportToBitmap(&gm);
    ASSERT_NE(nullptr, hbmp);
    DibCanvas canvas(100, 50);
    HDC hdcSrc = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hdcSrc, hbmp);
    ::BitBlt(canvas.dc(), 0, 0, 100, 50, hdcSrc, 0, 0, SRCCOPY);
    ::SelectObject(hdcSrc, hOld);
    ::DeleteDC(hdcSrc);
    ::DeleteObject(hbmp);
    EXPECT_EQ(clrOwn, canvas.Pixel(40, 25));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 25));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(80, 25));
}
