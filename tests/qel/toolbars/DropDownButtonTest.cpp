// The drop-down palette button: a short click sends the default command,
// holding it opens the palette frame next to it (placed inside the work
// area), releasing over a palette button makes that the default and sends it,
// releasing elsewhere closes silently; the frame's copy keeps buttons of its
// own; the archive binds the live palette.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDropDownToolbarButton.h"
#include "CQelPMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

struct DropDownCommands {
    HWND hwnd;
    std::vector<WPARAM> got;
    explicit DropDownCommands(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 12, (DWORD_PTR)this); }
    ~DropDownCommands() { RemoveWindowSubclass(hwnd, Proc, 12); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND) ((DropDownCommands*)ref)->got.push_back(w);
        return DefSubclassProc(h, m, w, l);
    }
};

CRect g_workArea(0, 0, 1280, 1024);
CRect FakeWorkArea(CPoint) { return g_workArea; }

// A host bar with a drop-down button for a hidden palette of three commands
// (0x9C01, a separator, 0x9C02, 0x9C03) in a visible host.
struct Palette {
    TestWindow host{0, true};
    DropDownCommands log{host.Hwnd()};
    CQelPDropDownToolBar palette;
    CQelPToolBar bar;
    CQelPDropDownToolbarButton* pButton = NULL;
    explicit Palette(DWORD align = CBRS_TOP) {
        g_workArea = CRect(0, 0, 1280, 1024);
        CQelPDropDownFrame::s_pfnWorkArea = FakeWorkArea;
        EXPECT_TRUE(palette.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 0x9C00));
        palette.InsertButton(new CQelPToolbarButton(0x9C01, 0, NULL, FALSE, TRUE));
        palette.InsertSeparator();
        palette.InsertButton(new CQelPToolbarButton(0x9C02, 1, NULL, FALSE, TRUE));
        palette.InsertButton(new CQelPToolbarButton(0x9C03, 2, NULL, FALSE, TRUE));
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | align, 7));
        bar.InsertButton(new CQelPToolbarButton(0x9B01, 0, NULL, FALSE, TRUE));
        pButton = new CQelPDropDownToolbarButton(_T("调色板"), &palette);
        bar.InsertButton(pButton);
        if (align & CBRS_ORIENT_HORZ)
            bar.SetWindowPos(NULL, 10, 40, 300, 30, SWP_NOZORDER);
        else
            bar.SetWindowPos(NULL, 10, 40, 30, 200, SWP_NOZORDER);
        bar.AdjustLocations();
        SetCursorPos(2000, 2000);
    }
    ~Palette() { CQelPDropDownFrame::s_pfnWorkArea = NULL; }
    CPoint Centre() { return pButton->Rect().CenterPoint(); }
    void Press() { bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Centre().x, Centre().y)); }
    void Release(CPoint pt) { bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    CQelPDropDownFrame* HoldOpen() {
        Press();
        EXPECT_TRUE(pButton->IsTimerRunning());
        EXPECT_TRUE(PumpUntil([&] { return pButton->GetFrame() != NULL; }, 3000)) << "the hold opens the palette";
        return pButton->GetFrame();
    }
};

// On a menu bar the button whose palette is open is the bar's hot button,
// and none once the palette closed.
TEST(DropDownButton, OnAMenuBarTheButtonWithTheOpenPaletteIsTheHotButton) {
    ToolbarTestState state;
    Palette p;
    CQelPMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(p.host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
    menuBar.InsertButton(new CQelPToolbarButton(0x9B02, 0, L"Plain"));
    CQelPDropDownToolbarButton* pButton = new CQelPDropDownToolbarButton(_T("调色板"), &p.palette);
    menuBar.InsertButton(pButton);
    menuBar.SetWindowPos(NULL, 10, 80, 300, 30, SWP_NOZORDER);
    menuBar.AdjustLocations();
    const CPoint pt = pButton->Rect().CenterPoint();
    menuBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(PumpUntil([&] { return pButton->GetFrame() != NULL; }, 3000));
    EXPECT_EQ(1, menuBar.GetHotIndex());
    EXPECT_TRUE(pButton->OnClickUp());
    EXPECT_EQ(nullptr, pButton->GetFrame());
    EXPECT_EQ(-1, menuBar.GetHotIndex());
    if (GetCapture() == menuBar.GetSafeHwnd()) ReleaseCapture();
    menuBar.DestroyWindow();
}

// The corner triangle takes the looks' bar text colour, and their bar shadow
// colour while disabled.
TEST(DropDownButton, TheTriangleTakesTheBarColoursOfTheLook) {
    ToolbarTestState state;
    Palette p;
    const COLORREF savedText = g_QelGlobalData.clrThemeText, savedShadow = g_QelGlobalData.clrThemeShadow;
    g_QelGlobalData.clrThemeText = RGB(10, 200, 30);
    g_QelGlobalData.clrThemeShadow = RGB(200, 30, 170);
    const CRect rect(0, 0, 30, 26);
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        DibCanvas canvas(30, 26, RGB(255, 255, 255));
        if (disabled) p.pButton->m_nStyle |= TBBS_DISABLED;
        p.pButton->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, FALSE, FALSE);
        p.pButton->m_nStyle &= ~TBBS_DISABLED;
        // The corner the triangle fills.
        const CRect corner(20, 16, 30, 26);
        EXPECT_GT(canvas.Count(disabled ? RGB(200, 30, 170) : RGB(10, 200, 30), corner), 0);
    }
    g_QelGlobalData.clrThemeText = savedText;
    g_QelGlobalData.clrThemeShadow = savedShadow;
}

TEST(DropDownButton, AShortClickSendsTheDefaultCommandAndOpensNothing) {
    ToolbarTestState state;
    Palette p;
    p.pButton->SetDefaultCommand(0x9C02);
    EXPECT_EQ(1, p.pButton->GetDefaultImage()) << "the second button that is no separator";
    p.Press();
    p.Release(p.Centre());
    EXPECT_EQ(std::vector<WPARAM>({0x9C02}), p.log.got);
    EXPECT_FALSE(p.pButton->IsTimerRunning());
    FlushEvents(600, 1500);
    EXPECT_EQ(nullptr, p.pButton->GetFrame());
}

TEST(DropDownButton, HoldingOpensThePaletteBelowTheButtonWithItsOwnButtons) {
    ToolbarTestState state;
    Palette p;
    CQelPDropDownFrame* pFrame = p.HoldOpen();
    ASSERT_NE(nullptr, pFrame);
    CPoint anchor(p.pButton->Rect().left - 1, p.pButton->Rect().bottom);
    p.bar.ClientToScreen(&anchor);
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    EXPECT_EQ(anchor, rectFrame.TopLeft());
    CQelPDropDownToolBar* pCopy = pFrame->GetCopy();
    ASSERT_NE(nullptr, pCopy);
    // Under a horizontal bar the copy is a column (aligned left and right),
    // sized for that column: the frame is 6 wider and 8 taller than it, the
    // copy sits 2 pixels inside, and every palette button shows whole.
    EXPECT_FALSE(pCopy->IsHorizontal());
    const CSize sizeColumn = pCopy->CalcFixedLayout(FALSE, FALSE);
    EXPECT_EQ(CSize(sizeColumn.cx + 6, sizeColumn.cy + 8), rectFrame.Size());
    CRect rectCopy;
    pCopy->GetWindowRect(&rectCopy);
    pFrame->ScreenToClient(&rectCopy);
    CRect rectInner;
    pFrame->GetClientRect(&rectInner);
    rectInner.DeflateRect(2, 2);
    EXPECT_EQ(rectInner, rectCopy);
    CRect rectCopyClient;
    pCopy->GetClientRect(&rectCopyClient);
    for (int i = 0; i < pCopy->GetCount(); i++) {
        if (pCopy->GetButton(i)->IsSeparator()) continue;
        CRect rectButton = pCopy->GetButton(i)->Rect(), rectBoth;
        rectBoth.IntersectRect(rectButton, rectCopyClient);
        EXPECT_EQ(rectButton, rectBoth) << "button " << i << " shows whole";
        EXPECT_EQ(pCopy->GetButton(0)->Rect().left, rectButton.left) << "one column";
    }
    EXPECT_EQ(pCopy->GetSafeHwnd(), ::GetCapture()) << "the copy takes the held mouse";
    // The frame's copy holds buttons of its own: sharing the palette's would
    // lay them out in the copy and leave them, after the frame closes, with a
    // parent window that no longer exists (a dangling owner for every later
    // use of the palette's buttons).
    ASSERT_EQ(p.palette.GetCount(), pCopy->GetCount());
    for (int i = 0; i < pCopy->GetCount(); i++) {
        EXPECT_NE(p.palette.GetButton(i), pCopy->GetButton(i)) << "copies of its own";
        EXPECT_EQ(p.palette.GetButton(i)->m_nID, pCopy->GetButton(i)->m_nID);
        EXPECT_EQ(&p.palette, p.palette.GetButton(i)->GetParentWnd());
    }
    const CRect rectPaletteButton = p.palette.GetButton(2)->Rect();

    // Released over 0x9C03: it becomes the default, is sent, and the frame
    // closes once the release is over (closed inside the release, the copy
    // handling it would be deleted under it).
    const CPoint over = pCopy->GetButton(3)->Rect().CenterPoint();
    pCopy->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(over.x, over.y));
    EXPECT_EQ(3, pCopy->GetHotIndex());
    pCopy->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(over.x, over.y));
    EXPECT_TRUE(PumpUntil([&] { return p.pButton->GetFrame() == NULL && !p.log.got.empty(); }));
    EXPECT_EQ(std::vector<WPARAM>({0x9C03}), p.log.got);
    EXPECT_EQ(0x9C03u, p.pButton->m_nID);
    EXPECT_EQ(2, p.pButton->GetDefaultImage());
    EXPECT_EQ(rectPaletteButton, p.palette.GetButton(2)->Rect()) << "the palette's own buttons never moved";
    EXPECT_EQ(0u, p.bar.GetButtonStyle(1) & TBBS_PRESSED);
}

// The frame's copy draws from the palette's own strips: it shares them
// rather than copying their bitmaps.
TEST(DropDownButton, ThePalettesCopySharesThePalettesImageStrips) {
    ToolbarTestState state;
    Palette p;
    ASSERT_TRUE(p.palette.LoadBitmap(30100, 30101, 0, TRUE, 30102));
    ASSERT_NE(nullptr, p.palette.GetImages()->GetImageWell());
    CQelPDropDownFrame* pFrame = p.HoldOpen();
    ASSERT_NE(nullptr, pFrame);
    CQelPDropDownToolBar* pCopy = pFrame->GetCopy();
    ASSERT_NE(nullptr, pCopy);
    EXPECT_TRUE(pCopy->IsLocked());
    const struct {
        CQelPToolBarImages* palette;
        CQelPToolBarImages* copy;
    } strips[] = {{p.palette.GetImages(), pCopy->GetImages()},
                  {p.palette.GetColdImages(), pCopy->GetColdImages()},
                  {p.palette.GetDisabledImages(), pCopy->GetDisabledImages()}};
    for (const auto& strip : strips) {
        ASSERT_NE(nullptr, strip.copy);
        EXPECT_TRUE(strip.copy->IsBorrowed());
        EXPECT_EQ(strip.palette->GetImageWell(), strip.copy->GetImageWell());
        EXPECT_EQ(strip.palette->GetCount(), strip.copy->GetCount());
    }
    EXPECT_EQ(p.palette.GetImageSize(), pCopy->GetImageSize());
    EXPECT_EQ(p.palette.GetButtonSize(), pCopy->GetButtonSize());
    pFrame->DestroyWindow();
    EXPECT_NE(nullptr, p.palette.GetImages()->GetImageWell()) << "the palette keeps its bitmaps";
}

// A press while the palette is open starts the hold as any press does; the
// held time's end closes the palette.
TEST(DropDownButton, APressWhileThePaletteIsOpenClosesItWhenTheHoldEnds) {
    ToolbarTestState state;
    Palette p;
    ASSERT_TRUE(p.pButton->DropDownToolbar(&p.bar));
    if (::GetCapture() != NULL) ::ReleaseCapture();
    ASSERT_NE(nullptr, p.pButton->GetFrame());
    EXPECT_FALSE(p.pButton->OnClick(&p.bar, FALSE));
    EXPECT_TRUE(p.pButton->IsTimerRunning()) << "the hold runs";
    EXPECT_NE(nullptr, p.pButton->GetFrame()) << "the palette stays open meanwhile";
    EXPECT_TRUE(PumpUntil([&] { return p.pButton->GetFrame() == NULL; }, 3000)) << "the hold's end closes it";
    EXPECT_FALSE(p.pButton->IsTimerRunning());
}

TEST(DropDownButton, ReleasingOutsideThePaletteClosesItSilently) {
    ToolbarTestState state;
    Palette p;
    CQelPDropDownFrame* pFrame = p.HoldOpen();
    ASSERT_NE(nullptr, pFrame);
    pFrame->GetCopy()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
    EXPECT_TRUE(PumpUntil([&] { return p.pButton->GetFrame() == NULL; }));
    FlushEvents();
    EXPECT_TRUE(p.log.got.empty());
}

TEST(DropDownButton, ThePaletteStaysInsideTheWorkArea) {
    ToolbarTestState state;
    {
        // A vertical bar: right of the button.
        Palette p(CBRS_LEFT);
        ASSERT_TRUE(p.pButton->DropDownToolbar(&p.bar));
        CPoint anchor(p.pButton->Rect().right + 1, p.pButton->Rect().top);
        p.bar.ClientToScreen(&anchor);
        CRect rect;
        p.pButton->GetFrame()->GetWindowRect(&rect);
        EXPECT_EQ(anchor, rect.TopLeft());
        EXPECT_FALSE(p.pButton->DropDownToolbar(&p.bar)) << "already open";
        p.pButton->GetFrame()->DestroyWindow();
        EXPECT_EQ(nullptr, p.pButton->GetFrame());

        // No room on the right: left of the bar.
        CRect rectBar;
        p.bar.GetWindowRect(&rectBar);
        g_workArea = CRect(0, 0, anchor.x + 10, 1024);
        ASSERT_TRUE(p.pButton->DropDownToolbar(&p.bar));
        p.pButton->GetFrame()->GetWindowRect(&rect);
        EXPECT_EQ(rectBar.left - rect.Width(), rect.left);
        p.pButton->GetFrame()->DestroyWindow();
    }
    {
        // Near the bottom and the right on a horizontal bar: above the
        // button, right-aligned to the work area.
        Palette p;
        CPoint anchor(p.pButton->Rect().left - 1, p.pButton->Rect().bottom);
        p.bar.ClientToScreen(&anchor);
        g_workArea = CRect(0, 0, anchor.x + 10, anchor.y + 10);
        ASSERT_TRUE(p.pButton->DropDownToolbar(&p.bar));
        CRect rect;
        p.pButton->GetFrame()->GetWindowRect(&rect);
        EXPECT_EQ(g_workArea.right - rect.Width() - 1, rect.left);
        EXPECT_EQ(anchor.y - rect.Height() - p.pButton->Rect().Height() - 4, rect.top);
        p.pButton->GetFrame()->DestroyWindow();
    }
}

TEST(DropDownButton, TheArchiveBindsTheLivePaletteAndRecomputesTheImage) {
    ToolbarTestState state;
    Palette p;
    p.pButton->SetDefaultCommand(0x9C03);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(p.pButton);
    }
    // The stored image index (the archive's last field) is made wrong: the
    // palette gives it again.
    const DWORD dwWrongImage = 7;
    file.Seek(-(LONGLONG)sizeof(DWORD), CFile::end);
    file.Write(&dwWrongImage, sizeof(DWORD));
    file.SeekToBegin();
    CQelPDropDownToolbarButton* pLoaded = NULL;
    {
        CArchive ar(&file, CArchive::load);
        pLoaded =
            DYNAMIC_DOWNCAST(CQelPDropDownToolbarButton, ar.ReadObject(RUNTIME_CLASS(CQelPDropDownToolbarButton)));
    }
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_EQ(&p.palette, pLoaded->GetPalette());
    EXPECT_EQ(CString(L"调色板"), pLoaded->GetName());
    EXPECT_EQ(0x9C03u, pLoaded->m_nID);
    EXPECT_EQ(2, pLoaded->GetDefaultImage());
    EXPECT_TRUE(pLoaded->m_bLocked);
    delete pLoaded;

    // Copied into a menu: the name as title, the palette's commands and separator.
    CQelPToolbarMenuButton menuButton;
    ASSERT_TRUE(p.pButton->CopyToMenuButton(menuButton));
    EXPECT_EQ(CString(L"调色板"), menuButton.m_strText);
    EXPECT_EQ(0u, menuButton.m_nID);
    ASSERT_EQ(4, menuButton.GetCommands().GetCount());
    EXPECT_EQ(0x9C01u, ((CQelPToolbarButton*)menuButton.GetCommands().GetHead())->m_nID);
}

}  // namespace
