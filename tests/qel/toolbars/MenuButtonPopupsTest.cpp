// The buttons and popups built on the popup menu: the colour and calendar
// menu buttons, the dialog popup menu, and tearing a menu off into a bar.
#include <afxdisp.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "CColorPopup.h"
#include "CQelPCalendarBar.h"
#include "CQelPCalendarMenuButton.h"
#include "CQelPColorBar.h"
#include "CQelPColorMenuButton.h"
#include "CQelPCommandManager.h"
#include "CQelPDialog.h"
#include "CQelPEdit.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuButton.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPUserToolsManager.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const UINT kColorCmd = 0x9A10;
const UINT kDateCmd = 0x9A20;

struct Host {
    TestWindow wnd{0, true};
    CQelPToolBar bar;
    CQelPToolBar bar2;
    Host() {
        EXPECT_TRUE(bar.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
        EXPECT_TRUE(bar2.Create(wnd.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 6));
    }
};

// ---- Colour menu button ------------------------------------------------------------------------

CQelPColorMenuButton* ColorButton() {
    CQelPColorMenuButton* p = new CQelPColorMenuButton(kColorCmd, L"Colour");
    for (COLORREF c : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) p->m_Colors.Add(c);
    p->m_nColumns = 4;
    p->m_nHorzDockRows = 2;
    p->m_nVertDockColumns = 3;
    p->EnableAutomaticButton(L"自动", RGB(1, 2, 3));
    p->EnableOtherButton(L"其他颜色...", FALSE);
    p->EnableDocumentColors(L"文档颜色");
    return p;
}

TEST(ColorMenuButton, ArchiveExtensionHoldsTheThirteenItemsButNotTheColour) {
    ToolbarTestState state;
    std::unique_ptr<CQelPColorMenuButton> button(ColorButton());
    button->m_Color = RGB(9, 9, 9);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { button->Serialize(ar); });
    const std::vector<BYTE> plain = StoreBytes([&](CArchive& ar) { button->CQelPToolbarMenuButton::Serialize(ar); });
    ASSERT_GT(bytes.size(), plain.size());
    // The extension starts with the count and the colours, 32-bit little-endian.
    const BYTE* ext = bytes.data() + plain.size();
    EXPECT_EQ(3, *(const int32_t*)ext);
    EXPECT_EQ(RGB(255, 0, 0), *(const uint32_t*)(ext + 4));
    EXPECT_EQ(4, *(const int32_t*)(ext + 16));
    EXPECT_EQ(2, *(const int32_t*)(ext + 20));
    EXPECT_EQ(3, *(const int32_t*)(ext + 24));
    CQelPColorMenuButton copy;
    LoadBytes(bytes, [&](CArchive& ar) { copy.Serialize(ar); });
    EXPECT_EQ(QelNoColor, copy.GetColor()) << "the colour is not stored";
    EXPECT_EQ(3, copy.m_Colors.GetSize());
    EXPECT_EQ(RGB(1, 2, 3), copy.m_colorAutomatic);
    EXPECT_TRUE(copy.m_bIsAutomaticButton && copy.m_bIsOtherButton && copy.m_bIsDocumentColors);
    EXPECT_TRUE(copy.m_bStdColorDlg);
    EXPECT_EQ(CString(L"文档颜色"), copy.m_strDocumentColorsLabel);
    EXPECT_EQ(4, copy.m_nColumns);
    // A damaged count is refused.
    std::vector<BYTE> broken = bytes;
    *(int32_t*)(broken.data() + plain.size()) = -5;
    bool thrown = false;
    try {
        CQelPColorMenuButton bad;
        LoadBytes(broken, [&](CArchive& ar) { bad.Serialize(ar); });
    } catch (CArchiveException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

TEST(ColorMenuButton, ALoadedButtonTakesItsCommandsColourAndSetColorReachesTheOthersOnce) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    host.bar.InsertButton(ColorButton());
    host.bar2.InsertButton(ColorButton());
    CQelPColorMenuButton* a = DYNAMIC_DOWNCAST(CQelPColorMenuButton, host.bar.GetButton(0));
    CQelPColorMenuButton* b = DYNAMIC_DOWNCAST(CQelPColorMenuButton, host.bar2.GetButton(0));
    ASSERT_TRUE(a && b);
    b->SetColor(RGB(10, 20, 30), FALSE);
    std::unique_ptr<CQelPColorMenuButton> model(ColorButton());
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { model->Serialize(ar); });
    CQelPColorMenuButton loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(RGB(10, 20, 30), loaded.GetColor());

    // A colour bar of the command follows too.
    CArray<COLORREF, COLORREF> colors;
    colors.Add(RGB(255, 0, 0));
    CList<COLORREF, COLORREF> docs;
    CQelPColorBar colorBar(colors, QelNoColor, NULL, NULL, NULL, docs, -1, -1, -1, 0, kColorCmd);
    ASSERT_TRUE(colorBar.Create(host.wnd.Wnd(), WS_CHILD | CBRS_TOP, 7));
    a->SetColor(RGB(40, 50, 60), TRUE);
    EXPECT_EQ(RGB(40, 50, 60), b->GetColor());
    EXPECT_EQ(RGB(40, 50, 60), colorBar.GetColor());
}

TEST(ColorMenuButton, TheAutomaticColourShowsInTheBandUnderTheImage) {
    ToolbarTestState state;
    RecordingLookScope look;
    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 32;
    CQelPToolBarImages strip;
    ASSERT_TRUE(strip.Load(30100));
    strip.SetImageSize(CSize(16, 15));
    for (BOOL large : {FALSE, TRUE}) {
        SCOPED_TRACE(large);
        CQelPToolBar::LargeIcons = large;
        std::unique_ptr<CQelPColorMenuButton> button(ColorButton());
        button->m_colorAutomatic = RGB(0, 128, 255);
        button->m_iImage = 0;
        button->m_bImage = TRUE;
        button->m_bText = FALSE;
        DibCanvas canvas(40, 40, RGB(255, 255, 255));
        QelImagePassState ps;
        ASSERT_TRUE(strip.PrepareDrawImage(ps));
        button->OnDraw(&canvas.cdc(), CRect(0, 0, 40, 40), &strip);
        CRect image = strip.GetLastImageRect();
        strip.EndDrawImage(ps);
        ASSERT_FALSE(image.IsRectEmpty());
        const int band = large ? 10 : 5;
        // Inside the band's sunken frame: the automatic colour.
        const int y = image.bottom + 1 - band + band / 2;
        EXPECT_EQ(RGB(0, 128, 255), canvas.Pixel(image.CenterPoint().x, y));
        EXPECT_NE(RGB(0, 128, 255), canvas.Pixel(image.CenterPoint().x, image.bottom - band - 1));
    }
    CQelPToolBar::LargeIcons = FALSE;
}

TEST(ColorMenuButton, AnEightBitPaletteHoldsTheFirstHundredColours) {
    ToolbarTestState state;
    RecordingLookScope look;
    DisplayRecordScope display;
    CQelPToolBarImages strip;
    ASSERT_TRUE(strip.Load(30100));
    strip.SetImageSize(CSize(16, 15));
    std::unique_ptr<CQelPColorMenuButton> button(ColorButton());
    for (int i = 0; i < 150; i++) button->m_Colors.Add(RGB(i, i, i));
    button->m_iImage = 0;
    button->m_bImage = TRUE;
    DibCanvas canvas(40, 40);
    QelImagePassState ps;
    ASSERT_TRUE(strip.PrepareDrawImage(ps));
    // Loading the strip reads the screen's depth again: the 8-bit screen is played from here.
    g_QelGlobalData.nBitsPerPixel = 8;
    button->OnDraw(&canvas.cdc(), CRect(0, 0, 40, 40), &strip);
    strip.EndDrawImage(ps);
    ASSERT_NE(nullptr, button->m_Palette.GetSafeHandle());
    EXPECT_EQ(100, button->m_Palette.GetEntryCount());
}

// Answers the document colours request.
class DocColorsFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelTOOLBAR__GETDOCUMENTCOLORS && message != 0) {
            asked = (UINT)wParam;
            ((CList<COLORREF, COLORREF>*)lParam)->AddTail(RGB(7, 7, 7));
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    UINT asked = 0;
};

// The colour menu button of ColorButton on a bar of such a frame.
struct ColorButtonOnFrame {
    DocColorsFrame* frame = new DocColorsFrame;  // deletes itself with its window
    CQelPToolBar bar;
    CQelPColorMenuButton* button = NULL;
    ColorButtonOnFrame() {
        EXPECT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
        EXPECT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
        bar.InsertButton(ColorButton());
        button = DYNAMIC_DOWNCAST(CQelPColorMenuButton, bar.GetButton(0));
    }
    ~ColorButtonOnFrame() {
        bar.DestroyWindow();
        frame->DestroyWindow();
    }
};

TEST(ColorMenuButton, ThePopupAsksTheFrameForDocumentColoursAndRefusesCustomizeMode) {
    ToolbarTestState state;
    RecordingLookScope look;
    ColorButtonOnFrame host;
    DocColorsFrame* frame = host.frame;
    CQelPToolBar& bar = host.bar;
    CQelPColorMenuButton* button = host.button;
    ASSERT_NE(nullptr, button);
    std::unique_ptr<CQelPPopupMenu> popup(button->CreatePopupMenu());
    CColorPopup* colorPopup = DYNAMIC_DOWNCAST(CColorPopup, popup.get());
    ASSERT_NE(nullptr, colorPopup);
    EXPECT_EQ(kColorCmd, frame->asked);
    EXPECT_EQ(1, colorPopup->m_wndColorBar.m_lstDocColors.GetCount());
    EXPECT_TRUE(colorPopup->m_wndColorBar.m_bStdColorDlg);
    // No popup while the toolbars are customized.
    QelCustomizeMode = frame;
    EXPECT_FALSE(button->OpenPopupMenu(&bar));
    QelCustomizeMode = NULL;
    EXPECT_TRUE(button->OpenPopupMenu(&bar));
    EXPECT_TRUE(button->IsDroppedDown());
    // A colour chosen in the popup becomes the button's.
    CColorPopup* open = DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu);
    ASSERT_NE(nullptr, open);
    CQelPToolBarColorButton* cell = NULL;
    for (int i = 0; i < open->m_wndColorBar.GetCount() && cell == NULL; i++) {
        CQelPToolBarColorButton* p = DYNAMIC_DOWNCAST(CQelPToolBarColorButton, open->m_wndColorBar.GetButton(i));
        if (p != NULL && p->IsSwatch() && p->m_Color == RGB(0, 255, 0)) cell = p;
    }
    ASSERT_NE(nullptr, cell);
    open->m_wndColorBar.OnSendCommand(cell);
    EXPECT_EQ(RGB(0, 255, 0), button->GetColor());
    button->OnCancelMode();
}

TEST(ColorMenuButton, ItsPopupTearsOffIntoAColourBarOfTheButtonsCommandAndAnOtherPopupDoesNot) {
    ToolbarTestState state;
    RecordingLookScope look;
    ColorButtonOnFrame host;
    CWnd* frame = host.frame;
    CQelPColorMenuButton* button = host.button;
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->OpenPopupMenu(&host.bar));
    CColorPopup* open = DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu);
    ASSERT_NE(nullptr, open);
    CQelPToolBar* torn = open->BuildTearOffBar(frame, 0x7003, L"颜色");
    ASSERT_NE(nullptr, torn);
    CQelPColorBar* tornBar = DYNAMIC_DOWNCAST(CQelPColorBar, torn);
    ASSERT_NE(nullptr, tornBar);
    EXPECT_EQ(kColorCmd, tornBar->m_nCommandID);
    EXPECT_EQ(0x7003, tornBar->GetDlgCtrlID());
    EXPECT_EQ(0x50000000u, tornBar->GetStyle() & 0x50000000u);
    EXPECT_EQ(0x402808u | (DWORD)(CBRS_TOOLTIPS | CBRS_FLYBY),
              tornBar->GetBarStyle() & (0x402808u | (DWORD)(CBRS_TOOLTIPS | CBRS_FLYBY)));
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, tornBar->GetEnabledAlignment());
    CString text;
    tornBar->GetWindowText(text);
    EXPECT_EQ(CString(L"颜色"), text);
    // The copy keeps the colours, the texts and the document colours.
    ASSERT_EQ(3, tornBar->m_colors.GetSize());
    EXPECT_EQ(RGB(255, 0, 0), tornBar->m_colors[0]);
    EXPECT_EQ(RGB(0, 0, 255), tornBar->m_colors[2]);
    EXPECT_EQ(CString(L"自动"), tornBar->m_strAutoColor);
    EXPECT_EQ(CString(L"其他颜色..."), tornBar->m_strOtherColor);
    EXPECT_EQ(CString(L"文档颜色"), tornBar->m_strDocColors);
    EXPECT_EQ(1, tornBar->m_lstDocColors.GetCount());
    torn->DestroyWindow();
    delete torn;
    button->OnCancelMode();
    // A colour popup that no colour menu button opened cannot be torn off.
    CArray<COLORREF, COLORREF> colors;
    colors.Add(RGB(9, 9, 9));
    CList<COLORREF, COLORREF> docColors;
    CColorPopup* loose = new CColorPopup(colors, RGB(9, 9, 9), NULL, NULL, NULL, docColors, 4, 0, 0, QelNoColor, 77);
    ASSERT_TRUE(loose->Create(frame, 10, 10, NULL, FALSE, TRUE));
    EXPECT_EQ(nullptr, loose->BuildTearOffBar(frame, 0x7004, L"x"));
    loose->DestroyWindow();
}

// A click of the mouse itself on a point of a bar: the cursor goes there
// (buttons read it) and the bar gets the press and the release.
void ClickBarAt(CWnd& bar, CPoint pt) {
    CPoint screen = pt;
    bar.ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

int CommandsFor(const MessageRecorder& rec, UINT uiCmd) {
    int n = 0;
    for (const auto& e : rec.entries())
        if ((e.msg == WM_COMMAND) && LOWORD(e.wParam) == uiCmd) n++;
    return n;
}

// On a toolbar the button is a split drop-down: a click on its arrow opens
// the palette, a click on its main part sends the command, and moving onto it
// while another menu of the bar is open opens the palette.
TEST(ColorMenuButton, OnABarTheArrowOpensThePaletteAndTheMainPartSendsTheCommand) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    HMENU hOther = CreatePopupMenu();
    AppendMenuW(hOther, MF_STRING, 0x9A01, L"Inner");
    host.bar.InsertButton(ColorButton());
    host.bar.InsertButton(new CQelPToolbarMenuButton(0, hOther, -1, L"Other"));
    DestroyMenu(hOther);
    CQelPColorMenuButton* button = DYNAMIC_DOWNCAST(CQelPColorMenuButton, host.bar.GetButton(0));
    ASSERT_NE(nullptr, button);
    EXPECT_TRUE(button->m_bDrawDownArrow);
    EXPECT_FALSE(button->m_bMenuMode);
    button->m_bText = TRUE;  // the main part shows the text
    host.bar.SetWindowPos(NULL, 0, 0, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    host.bar.AdjustLocations();
    host.bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const CRect arrow = button->m_rectArrow;
    ASSERT_FALSE(arrow.IsRectEmpty()) << "painting places the arrow";
    POINT saved;
    GetCursorPos(&saved);
    MessageRecorder rec(host.wnd.Hwnd());

    ClickBarAt(host.bar, arrow.CenterPoint());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu)) << "the palette";
    EXPECT_EQ(0, CommandsFor(rec, kColorCmd));
    button->OnCancelMode();

    ClickBarAt(host.bar, CPoint(button->Rect().left + 3, button->Rect().CenterPoint().y));
    EXPECT_EQ(nullptr, button->m_pPopupMenu);
    EXPECT_EQ(1, CommandsFor(rec, kColorCmd));

    // Another menu of the bar is open: moving onto the button opens its palette.
    auto* other = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, host.bar.GetButton(1));
    const CPoint ptOther = other->Rect().CenterPoint();
    host.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptOther.x, ptOther.y));
    ClickBarAt(host.bar, ptOther);
    ASSERT_NE(nullptr, other->m_pPopupMenu);
    const CPoint pt = button->Rect().CenterPoint();
    CPoint screen = pt;
    host.bar.ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    host.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(nullptr, other->m_pPopupMenu);
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu));
    button->OnCancelMode();
    SetCursorPos(saved.x, saved.y);
}

// An item bar with a colour or calendar button among its items.
struct MenuWithButton {
    Host host;
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    HWND hwnd = NULL;
    int savedDelay = CQelPPopupMenuBar::m_nMenuShowDelay;
    explicit MenuWithButton(const CQelPToolbarButton& button) {
        HMENU hSub = CreatePopupMenu();
        AppendMenuW(hSub, MF_STRING, 0x9A02, L"Inner");
        HMENU h = CreatePopupMenu();
        AppendMenuW(h, MF_POPUP, (UINT_PTR)hSub, button.m_strText);
        AppendMenuW(h, MF_STRING, 0x9A03, L"Plain");
        EXPECT_TRUE(menu->Create(host.wnd.Wnd(), 100, 100, h, FALSE, TRUE));
        hwnd = menu->GetSafeHwnd();
        menu->m_bAutoMenuEnable = FALSE;
        EXPECT_EQ(0, menu->InsertItem(button, 0));
        menu->RecalcLayout(TRUE);
        CQelPPopupMenuBar::m_nMenuShowDelay = 1;
    }
    ~MenuWithButton() {
        CQelPPopupMenuBar::m_nMenuShowDelay = savedDelay;
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    CQelPPopupMenuBar* Bar() { return menu->GetMenuBar(); }
    // Puts the cursor on an item and tells the bar (its first move is ignored).
    void Hover(int iItem) {
        const CPoint pt = Bar()->GetButton(iItem)->Rect().CenterPoint();
        CPoint screen = pt;
        Bar()->ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
        for (int i = 0; i < 2; i++) Bar()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    }
};

// In a menu the button is a menu item: measured and drawn as one, with the
// sub-menu arrow; resting on it opens the palette after the menu delay, and
// a click opens it at once and runs no command.
TEST(ColorMenuButton, InAMenuItIsAMenuItemThatOpensThePaletteOnHoverAndOnAClick) {
    ToolbarTestState state;
    RecordingLookScope look;
    std::unique_ptr<CQelPColorMenuButton> model(ColorButton());
    MenuWithButton m(*model);
    CQelPColorMenuButton* button = DYNAMIC_DOWNCAST(CQelPColorMenuButton, m.Bar()->GetButton(0));
    ASSERT_NE(nullptr, button);
    EXPECT_TRUE(button->m_bMenuMode);
    EXPECT_TRUE(button->m_bDrawDownArrow);
    // Its row is the size of the sub-menu item of the same text beside it.
    auto* twin = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.Bar()->GetButton(1));
    ASSERT_NE(nullptr, twin);
    ASSERT_TRUE(twin->HasSubMenu());
    EXPECT_EQ(twin->Rect().Height(), button->Rect().Height());
    {
        CClientDC dc(m.Bar());
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        const CSize sizeDefault = m.Bar()->GetDefaultItemSize();
        button->m_bImage = twin->m_bImage = FALSE;
        EXPECT_EQ(twin->OnCalculateSize(&dc, sizeDefault, TRUE), button->OnCalculateSize(&dc, sizeDefault, TRUE));
        dc.SelectObject(pOld);
    }
    DibCanvas canvas(button->Rect().right + 2, button->Rect().bottom + 2, RGB(255, 255, 255));
    look.ClearLog();
    button->OnDraw(&canvas.cdc(), button->Rect(), NULL, TRUE, FALSE, TRUE);
    EXPECT_EQ(1, look.Count(QelVMSlot_GetMenuItemTextColor)) << "drawn as a menu item";
    EXPECT_EQ(1, look.Count(QelVMSlot_OnHighlightMenuItem));
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawButtonBorder)) << "no toolbar face";

    POINT saved;
    GetCursorPos(&saved);
    MessageRecorder rec(m.host.wnd.Hwnd());
    m.Hover(0);
    EXPECT_TRUE(PumpUntil([&] { return button->m_pPopupMenu != NULL; })) << "the palette after the delay";
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu));
    button->OnCancelMode();
    ASSERT_EQ(nullptr, button->m_pPopupMenu);
    ClickBarAt(*m.Bar(), button->Rect().CenterPoint());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CColorPopup, button->m_pPopupMenu)) << "a click opens it at once";
    EXPECT_TRUE(IsWindow(m.hwnd));
    FlushEvents();
    EXPECT_EQ(0, CommandsFor(rec, kColorCmd));
    button->OnCancelMode();
    SetCursorPos(saved.x, saved.y);
}

// ---- Calendar menu button ------------------------------------------------------------------------

TEST(CalendarMenuButton, ANewButtonShowsTodayAndTheArchiveHoldsNoDate) {
    ToolbarTestState state;
    CQelPCalendarMenuButton button(kDateCmd, L"Date");
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.GetYear(), button.GetDate().GetYear());
    EXPECT_EQ(now.GetDayOfYear(), button.GetDate().GetDayOfYear());
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { button.Serialize(ar); });
    const std::vector<BYTE> plain = StoreBytes([&](CArchive& ar) { button.CQelPToolbarMenuButton::Serialize(ar); });
    ASSERT_EQ(plain.size() + 16, bytes.size());
    const int32_t* ext = (const int32_t*)(bytes.data() + plain.size());
    EXPECT_EQ(-1, ext[0]);
    EXPECT_EQ(-1, ext[1]);
    EXPECT_EQ(-1, ext[2]);
    EXPECT_EQ(0, ext[3]);
}

TEST(CalendarMenuButton, SetDateReachesTheOtherButtonsAndCalendarBarsAndLoadsCopyIt) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    host.bar.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"Date"));
    host.bar2.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"Date"));
    CQelPCalendarMenuButton* a = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar.GetButton(0));
    CQelPCalendarMenuButton* b = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar2.GetButton(0));
    CQelPCalendarBar calendarBar(COleDateTime(2020, 1, 1, 0, 0, 0), kDateCmd);
    ASSERT_TRUE(calendarBar.Create(host.wnd.Wnd(), WS_CHILD | CBRS_TOP, 9));
    const COleDateTime date(2024, 2, 29, 0, 0, 0);
    a->SetDate(date, TRUE);
    EXPECT_EQ(date, b->GetDate());
    EXPECT_EQ(date.GetDayOfYear(), calendarBar.m_wndCalendar.GetDate().GetDayOfYear());
    CQelPCalendarMenuButton loaded;
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a->Serialize(ar); });
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(date, loaded.GetDate());
}

TEST(CalendarMenuButton, AClickOpensAndASecondClickClosesAndTheTornOffBarIsACalendarBar) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    host.bar.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"Date"));
    CQelPCalendarMenuButton* button = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar.GetButton(0));
    button->SetRect(CRect(0, 0, 40, 22));
    button->SetDate(COleDateTime(2023, 5, 6, 0, 0, 0), FALSE);
    ASSERT_TRUE(button->OnClick(&host.bar, FALSE));
    CCalendarPopup* popup = DYNAMIC_DOWNCAST(CCalendarPopup, button->m_pPopupMenu);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(0x18u, popup->m_wndCalendarBar.GetStyle());
    EXPECT_EQ(1, popup->m_wndCalendarBar.GetDlgCtrlID());
    EXPECT_EQ(6, popup->m_wndCalendarBar.m_wndCalendar.GetDate().GetDay());
    CQelPToolBar* torn = popup->BuildTearOffBar(host.wnd.Wnd(), 0x7001, L"日期");
    ASSERT_NE(nullptr, torn);
    EXPECT_TRUE(torn->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar)));
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, torn->GetEnabledAlignment());
    torn->DestroyWindow();
    delete torn;
    HWND hwnd = popup->GetSafeHwnd();
    ASSERT_TRUE(button->OnClick(&host.bar, FALSE));
    EXPECT_EQ(nullptr, button->m_pPopupMenu);
    EXPECT_FALSE(IsWindow(hwnd));
    // Customization mode: the popup refuses, the click reports it.
    QelCustomizeMode = host.wnd.Wnd();
    EXPECT_FALSE(button->OnClick(&host.bar, FALSE));
    QelCustomizeMode = NULL;
}

// In a menu a delayed click leaves the opening to the menu's delay, as for
// a sub-menu; the whole button is the drop-down, never an arrow part.
TEST(CalendarMenuButton, ADelayedClickInAMenuWaitsForTheMenuDelay) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    CQelPPopupMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(host.wnd.Wnd(), WS_CHILD | CBRS_TOP, 9));
    menuBar.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"Date"));
    CQelPCalendarMenuButton* button = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, menuBar.GetButton(0));
    ASSERT_NE(nullptr, button);
    button->m_bClickedOnMenu = TRUE;
    EXPECT_TRUE(button->OnClick(&menuBar, TRUE));
    EXPECT_EQ(nullptr, button->m_pPopupMenu) << "not yet";
    EXPECT_EQ(button, menuBar.m_pPendingOpenItem);
    EXPECT_FALSE(button->m_bClickedOnMenu);
    menuBar.ScheduleSubMenu(NULL, 1);
    menuBar.DestroyWindow();
}

// A day chosen in the popup of a calendar menu button is that button's (and
// its peers'); a day chosen in a calendar bar elsewhere reaches every
// calendar menu button of the command and the owner hears the command.
TEST(CalendarMenuButton, ADayChosenInTheCalendarBarReachesTheButtonsOfItsCommand) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    host.bar.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"Date"));
    host.bar2.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"Date"));
    CQelPCalendarMenuButton* a = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar.GetButton(0));
    CQelPCalendarMenuButton* b = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar2.GetButton(0));
    a->SetRect(CRect(0, 0, 40, 22));
    a->SetDate(COleDateTime(2023, 5, 6, 0, 0, 0), TRUE);

    ASSERT_TRUE(a->OnClick(&host.bar, FALSE));
    CCalendarPopup* popup = DYNAMIC_DOWNCAST(CCalendarPopup, a->m_pPopupMenu);
    ASSERT_NE(nullptr, popup);
    const COleDateTime inPopup(2023, 5, 20, 0, 0, 0);
    EXPECT_TRUE(popup->m_wndCalendarBar.OnDateChosen(inPopup));
    EXPECT_EQ(inPopup, a->GetDate());
    EXPECT_EQ(inPopup, b->GetDate());
    FlushEvents();

    CQelPCalendarBar loose(COleDateTime(2020, 1, 1, 0, 0, 0), kDateCmd);
    ASSERT_TRUE(loose.Create(host.wnd.Wnd(), WS_CHILD | CBRS_TOP, 9));
    loose.SetOwner(host.wnd.Wnd());
    MessageRecorder rec(host.wnd.Hwnd());
    const COleDateTime elsewhere(2024, 2, 29, 0, 0, 0);
    EXPECT_TRUE(loose.OnDateChosen(elsewhere));
    EXPECT_EQ(elsewhere, a->GetDate());
    EXPECT_EQ(elsewhere, b->GetDate());
    int commands = 0;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && e.wParam == kDateCmd && e.lParam == 0) commands++;
    EXPECT_EQ(1, commands);
    loose.DestroyWindow();
}

TEST(CalendarMenuButton, OnABarItsFaceHasAnArrowAndLooksPressedWhileOpen) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    host.bar.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"D"));
    CQelPCalendarMenuButton* button = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar.GetButton(0));
    button->SetRect(CRect(0, 0, 40, 22));
    const CRect rect(0, 0, 40, 22);
    const CRect arrowZone(40 - CQelPMenuImages::Size().cx - 4, 0, 40, 22);
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open) {
            ASSERT_TRUE(button->OnClick(&host.bar, FALSE));
        }
        DibCanvas canvas(40, 22, RGB(255, 255, 255));
        look.ClearLog();
        button->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, FALSE);
        EXPECT_GT(canvas.CountOther(RGB(255, 255, 255), arrowZone), 0) << "the drop-down arrow";
        EXPECT_EQ(open, look.Count(QelVMSlot_OnDrawButtonBorder) > 0) << "a pressed border while open";
    }
    button->OnClick(&host.bar, FALSE);
}

// In a menu the calendar button is a menu item (measured and drawn as one);
// on a bar a menu-only button's arrow points to the side.
TEST(CalendarMenuButton, InAMenuItIsAMenuItemAndAMenuOnlyButtonsArrowPointsAside) {
    ToolbarTestState state;
    RecordingLookScope look;
    {
        CQelPCalendarMenuButton model(kDateCmd, L"Date");
        MenuWithButton m(model);
        auto* button = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, m.Bar()->GetButton(0));
        ASSERT_NE(nullptr, button);
        EXPECT_TRUE(button->m_bMenuMode);
        auto* twin = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m.Bar()->GetButton(1));
        CClientDC dc(m.Bar());
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        const CSize sizeDefault = m.Bar()->GetDefaultItemSize();
        button->m_bImage = twin->m_bImage = FALSE;
        EXPECT_EQ(twin->OnCalculateSize(&dc, sizeDefault, TRUE), button->OnCalculateSize(&dc, sizeDefault, TRUE));
        dc.SelectObject(pOld);
        DibCanvas canvas(button->Rect().right + 2, button->Rect().bottom + 2, RGB(255, 255, 255));
        look.ClearLog();
        button->OnDraw(&canvas.cdc(), button->Rect(), NULL, TRUE, FALSE, TRUE);
        EXPECT_EQ(1, look.Count(QelVMSlot_GetMenuItemTextColor)) << "drawn as a menu item";
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawButtonBorder)) << "no toolbar face";
    }
    Host host;
    host.bar.InsertButton(new CQelPCalendarMenuButton(kDateCmd, L"D"));
    CQelPCalendarMenuButton* button = DYNAMIC_DOWNCAST(CQelPCalendarMenuButton, host.bar.GetButton(0));
    EXPECT_FALSE(button->m_bMenuMode);
    EXPECT_TRUE(button->m_bDrawDownArrow);
    const CRect rect(0, 0, 40, 22);
    auto draw = [&](DibCanvas& canvas) { button->OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, FALSE); };
    DibCanvas down(40, 22, RGB(255, 255, 255)), aside(40, 22, RGB(255, 255, 255));
    draw(down);
    button->m_bMenuOnly = TRUE;
    draw(aside);
    button->m_bMenuOnly = FALSE;
    // Only the arrow can differ between the two faces.
    EXPECT_FALSE(down.SameColors(aside)) << "the menu-only arrow points aside";
}

// ---- Tear-off ------------------------------------------------------------------------------------

TEST(TearOff, TheBarHoldsNoReservedCommandAndEndsWithoutASeparator) {
    ToolbarTestState state;
    RecordingLookScope look;
    for (UINT id : {0xE110u, 0xE11Fu, 0xF000u, 0xF1EFu, 0xFF00u, 0xFFFFu, 0xE210u, 0xE21Fu})
        EXPECT_TRUE(CQelPPopupMenu::IsReservedCommand(id)) << id;
    // The top range counts as signed: sub-menus (-1) and labels (-2) stay.
    for (UINT id : {0xE10Fu, 0xE120u, 0xF1F0u, 0xE220u, 100u, 0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u})
        EXPECT_FALSE(CQelPPopupMenu::IsReservedCommand(id)) << id;
    // The menu entry that stands for the user tools.
    CQelPUserToolsManager tools(0x9200, 0x9210);
    tools.SetToolsEntryCmd(0x9300);
    struct ToolsScope {
        CQelPUserToolsManager* saved = g_pUserToolsManager;
        explicit ToolsScope(CQelPUserToolsManager* p) { g_pUserToolsManager = p; }
        ~ToolsScope() { g_pUserToolsManager = saved; }
    } toolsScope(&tools);
    EXPECT_TRUE(CQelPPopupMenu::IsReservedCommand(0x9300));
    EXPECT_FALSE(CQelPPopupMenu::IsReservedCommand(0x9301));

    TestWindow frameHost(0, true);
    HMENU menu = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 300, L"Deep");
    AppendMenuW(menu, MF_STRING, 100, L"&Open");
    AppendMenuW(menu, MF_STRING, 0xE110, L"1 recent");
    AppendMenuW(menu, MF_STRING, 0x9300, L"Tools");
    AppendMenuW(menu, MF_POPUP, (UINT_PTR)sub, L"More\tAlt+M");
    AppendMenuW(menu, MF_SEPARATOR, 0, NULL);
    AppendMenuW(menu, MF_STRING, 0xF060, L"Close");
    CQelPPopupMenu* popup = new CQelPPopupMenu;
    ASSERT_TRUE(popup->Create(frameHost.Wnd(), 50, 50, menu, FALSE, TRUE));
    CQelPToolBar* bar = popup->BuildTearOffBar(frameHost.Wnd(), 0x7002, L"Tools");
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(0x50000000u, bar->GetStyle() & 0x50000000u);
    EXPECT_EQ(0x402808u | 0x34u, bar->GetBarStyle() & (0x402808u | 0x34u));
    EXPECT_EQ((DWORD)CBRS_ALIGN_ANY, bar->GetEnabledAlignment());
    ASSERT_EQ(2, bar->GetCount());
    EXPECT_EQ(100u, bar->GetButton(0)->m_nID);
    EXPECT_EQ((UINT)-1, bar->GetButton(1)->m_nID);
    EXPECT_EQ(CString(L"More"), bar->GetButton(1)->m_strText);
    CString text;
    bar->GetWindowText(text);
    EXPECT_EQ(CString(L"Tools"), text);
    bar->DestroyWindow();
    delete bar;
    popup->DestroyWindow();
}

// A torn-off palette keeps the rows of the palette.
TEST(TearOff, ATornOffPaletteKeepsItsRows) {
    ToolbarTestState state;
    RecordingLookScope look;
    Host host;
    HMENU sub = CreatePopupMenu();
    for (UINT id = 0x9B01; id <= 0x9B06; id++) {
        AppendMenuW(sub, MF_STRING, id, L"Cell");
        GetCommandManager()->SetCommandImage(id, (int)(id - 0x9B01));  // image cells
    }
    host.bar.InsertButton(new CQelPToolbarMenuButton((UINT)-1, sub, -1, L"Palette"));
    DestroyMenu(sub);
    auto* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, host.bar.GetButton(0));
    button->m_bMenuPaletteMode = TRUE;
    button->m_nPaletteRows = 2;
    button->SetRect(CRect(0, 0, 40, 22));
    ASSERT_TRUE(button->OpenPopupMenu(&host.bar));
    CQelPToolBar* torn = button->m_pPopupMenu->BuildTearOffBar(host.wnd.Wnd(), 0x7005, L"Palette");
    ASSERT_NE(nullptr, torn);
    ASSERT_EQ(6, torn->GetCount());
    // Six cells laid out for a length of 6 / 2 + 1 cells: two rows.
    int nWraps = 0;
    for (int i = 0; i < torn->GetCount(); i++) nWraps += torn->GetButton(i)->m_bWrap ? 1 : 0;
    EXPECT_EQ(1, nWraps);
    torn->DestroyWindow();
    delete torn;
    button->OnCancelMode();
}

TEST(TearOff, LeavingThePressedCaptionTearsOffAndAnExistingBarMovesInstead) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 100, L"Open");
    AppendMenuW(sub, MF_STRING, 101, L"Save");
    bar.InsertButton(new CQelPToolbarMenuButton((UINT)-1, sub, -1, L"&File"));
    CQelPToolbarMenuButton* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    button->SetTearOff(0x7003);
    button->SetRect(CRect(0, 0, 40, 22));
    auto countBars = [] {
        int n = 0;
        for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
            CQelPToolBar* p = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
            if (p != NULL && p->GetSafeHwnd() != NULL && p->GetDlgCtrlID() == 0x7003) n++;
        }
        return n;
    };
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(button->OpenPopupMenu(&bar));
        CQelPPopupMenu* popup = button->m_pPopupMenu;
        CRect caption = popup->m_rectTearOffCaption;
        ASSERT_EQ(10, caption.Height());
        ASSERT_NE(nullptr, popup->m_wndTearOffTip.GetSafeHwnd());
        // Tool 1 over the caption says what dragging does.
        wchar_t tip[128] = {};
        TOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = popup->GetSafeHwnd();
        ti.uId = 1;
        ti.lpszText = tip;
        popup->m_wndTearOffTip.SendMessage(TTM_GETTEXTW, 128, (LPARAM)&ti);
        EXPECT_STREQ(L"通过拖动可使此菜单浮动", tip);
        // Press on the caption, move off it.
        CPoint in = caption.CenterPoint();
        popup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(in.x, in.y));
        EXPECT_TRUE(popup->m_bTearOffTracking);
        popup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(in.x, in.y));
        EXPECT_TRUE(popup->m_bTearOffTracking) << "nothing while the cursor stays on the caption";
        // A new bar follows the cursor in its mini frame until the button
        // comes up: the release is waiting in the queue.
        frame->PostMessage(WM_LBUTTONUP, 0, 0);
        popup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(in.x + 100 * round, caption.bottom + 40));
        EXPECT_FALSE(popup->m_bTearOffTracking);
        EXPECT_EQ(1, countBars()) << "an existing bar is moved, not doubled";
        button->OnCancelMode();
    }
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* p = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (p != NULL && p->GetSafeHwnd() != NULL && p->GetDlgCtrlID() == 0x7003) {
            p->DestroyWindow();
            delete p;
            break;
        }
    }
    bar.DestroyWindow();
    frame->DestroyWindow();
    DestroyMenu(sub);
}

// A bar torn off before follows the cursor like a new one: the drag puts the
// cursor at its mini frame's top centre and runs until the button comes up
// (the menu then closes) or Escape cancels it (the menu shows again). A
// cancelled drag leaves a bar that existed before the tear-off where it is:
// destroying it would take away the user's bar.
TEST(TearOff, AnExistingBarFollowsTheCursorAndStaysWhenTheDragIsCancelled) {
    ToolbarTestState state;
    RecordingLookScope look;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 100, L"Open");
    bar.InsertButton(new CQelPToolbarMenuButton((UINT)-1, sub, -1, L"&File"));
    CQelPToolbarMenuButton* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    button->SetTearOff(0x7006);
    button->SetRect(CRect(0, 0, 40, 22));
    auto findTorn = []() -> CQelPToolBar* {
        for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
            CQelPToolBar* p = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
            if (p != NULL && p->GetSafeHwnd() != NULL && p->GetDlgCtrlID() == 0x7006) return p;
        }
        return nullptr;
    };
    // Tears the menu off with a message waiting for the drag; answers whether
    // the menu is still open afterwards.
    auto tearOff = [&](UINT uiWaiting, WPARAM wParam) {
        EXPECT_TRUE(button->OpenPopupMenu(&bar));
        CQelPPopupMenu* popup = button->m_pPopupMenu;
        const CPoint in = popup->m_rectTearOffCaption.CenterPoint();
        popup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(in.x, in.y));
        frame->PostMessage(uiWaiting, wParam, 0);
        popup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(in.x, popup->m_rectTearOffCaption.bottom + 40));
        MSG msg;
        EXPECT_FALSE(::PeekMessageW(&msg, frame->GetSafeHwnd(), uiWaiting, uiWaiting, PM_NOREMOVE))
            << "the drag took the message";
        return button->IsMenuOpen();
    };
    // The first tear-off makes the bar.
    EXPECT_FALSE(tearOff(WM_LBUTTONUP, 0)) << "the release keeps the new bar and closes the menu";
    CQelPToolBar* torn = findTorn();
    ASSERT_NE(nullptr, torn);
    CQelPMiniFrameWnd* mini = torn->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, mini);
    // Torn off again, with Escape waiting: the existing bar is dragged and stays.
    ::SetCursorPos(2, 2);
    EXPECT_TRUE(tearOff(WM_KEYDOWN, VK_ESCAPE)) << "Escape shows the menu again";
    ASSERT_EQ(torn, findTorn()) << "the bar that was there stays";
    mini = torn->GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, mini);
    CRect rectMini;
    mini->GetWindowRect(&rectMini);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    EXPECT_EQ(CPoint(rectMini.CenterPoint().x, rectMini.top + 5), ptCursor) << "the drag held the bar's frame";
    EXPECT_TRUE(button->m_pPopupMenu->IsWindowVisible());
    button->OnCancelMode();
    // With the release waiting the drag of the existing bar ends the menu.
    EXPECT_FALSE(tearOff(WM_LBUTTONUP, 0));
    EXPECT_EQ(torn, findTorn());
    torn->DestroyWindow();
    delete torn;
    bar.DestroyWindow();
    frame->DestroyWindow();
    DestroyMenu(sub);
}

TEST(TearOff, AFrameThatIsNotTheLibrarysTakesNoTornOffMenu) {
    ToolbarTestState state;
    RecordingLookScope look;
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 100, L"Open");
    bar.InsertButton(new CQelPToolbarMenuButton((UINT)-1, sub, -1, L"&File"));
    CQelPToolbarMenuButton* button = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, bar.GetButton(0));
    button->SetTearOff(0x7004);
    button->SetRect(CRect(0, 0, 40, 22));
    ASSERT_TRUE(button->OpenPopupMenu(&bar));
    CQelPPopupMenu* popup = button->m_pPopupMenu;
    const CPoint in = popup->m_rectTearOffCaption.CenterPoint();
    popup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(in.x, in.y));
    popup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(in.x, popup->m_rectTearOffCaption.bottom + 40));
    EXPECT_FALSE(popup->m_bTearOffTracking);
    int bars = 0;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* p = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (p != NULL && p->GetSafeHwnd() != NULL && p->GetDlgCtrlID() == 0x7004) bars++;
    }
    EXPECT_EQ(0, bars);
    EXPECT_TRUE(button->IsMenuOpen()) << "the menu stays open";
    button->OnCancelMode();
    bar.DestroyWindow();
    frame->DestroyWindow();
    DestroyMenu(sub);
}

// ---- Dialog popup menu ---------------------------------------------------------------------------

class PopupContent : public CQelPDialog {
    DECLARE_DYNCREATE(PopupContent)
};
IMPLEMENT_DYNCREATE(PopupContent, CQelPDialog)

TEST(DlgPopupMenu, ShowsItsDialogWithoutAnimationOrLogo) {
    ToolbarTestState state;
    RecordingLookScope look;
    PopupHost top(0, 0, 500, 400);
    const int saved = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 3;
    for (bool customize : {false, true}) {
        SCOPED_TRACE(customize);
        QelCustomizeMode = customize ? &top : NULL;
        CQelPDlgPopupMenu* popup = new CQelPDlgPopupMenu((CQelPEdit*)NULL, RUNTIME_CLASS(PopupContent), 30300);
        EXPECT_TRUE(popup->m_bNoAnimation);
        EXPECT_EQ(0, popup->m_iLogoSize);
        ASSERT_TRUE(popup->Create(&top, 40, 40, NULL, TRUE, TRUE));
        EXPECT_TRUE(popup->m_bAnimationComplete);
        ASSERT_NE(nullptr, popup->m_pDlg->GetSafeHwnd());
        CRect client, dlg;
        popup->GetClientRect(&client);
        popup->m_pDlg->GetWindowRect(&dlg);
        popup->ScreenToClient(&dlg);
        const int b = popup->GetFrameBorderSize();
        const int d = customize ? 0 : popup->GetShadowDepth();
        EXPECT_EQ(CRect(b, b, client.right - d - b, client.bottom - d - b), dlg);
        EXPECT_EQ(0, popup->GetMenuBar()->IsWindowVisible());
        popup->DestroyWindow();
    }
    QelCustomizeMode = NULL;
    CQelPPopupMenu::m_nAnimationType = saved;
    // A class that is not a library dialog gives no dialog: the menu does not open.
    CQelPDlgPopupMenu* none = new CQelPDlgPopupMenu((CQelPEdit*)NULL, RUNTIME_CLASS(CWnd), 30300);
    EXPECT_EQ(nullptr, none->m_pDlg);
    EXPECT_FALSE(none->Create(&top, 40, 40, NULL, TRUE, TRUE));
    delete none;
}

// In a right-to-left menu the dialog leaves the drawn shadow free as well:
// on the screen the shadow stays on the right and the dialog left of it.
TEST(DlgPopupMenu, InARightToLeftMenuTheDialogLeavesTheShadowFree) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow rtlOwner(WS_EX_LAYOUTRTL);
    CQelPDlgPopupMenu* popup = new CQelPDlgPopupMenu((CQelPEdit*)NULL, RUNTIME_CLASS(PopupContent), 30300);
    ASSERT_TRUE(popup->Create(rtlOwner.Wnd(), 300, 40, NULL, TRUE, TRUE));
    ASSERT_NE(0u, popup->GetExStyle() & WS_EX_LAYOUTRTL);
    const int d = popup->GetShadowDepth();
    ASSERT_GT(d, 0);
    const int b = popup->GetFrameBorderSize();
    CRect rectPopup, rectDlg;
    popup->GetWindowRect(&rectPopup);
    popup->m_pDlg->GetWindowRect(&rectDlg);
    EXPECT_EQ(rectPopup.left + b, rectDlg.left);
    EXPECT_EQ(rectPopup.right - d - b, rectDlg.right);
    popup->DestroyWindow();
}

// A ribbon button's dialog may come from a run-time class too.
TEST(DlgPopupMenu, ARibbonButtonsDialogComesFromItsClass) {
    ToolbarTestState state;
    CQelPRibbonButton button(0x9C40, L"Dialog");
    CQelPDlgPopupMenu* popup = new CQelPDlgPopupMenu(&button, RUNTIME_CLASS(PopupContent), 30300);
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(PopupContent, popup->m_pDlg));
    EXPECT_EQ(30300u, popup->m_nTemplateID);
    EXPECT_EQ(&button, popup->m_pParentRibbonButton);
    EXPECT_TRUE(popup->m_bNoAnimation);
    delete popup;
    CQelPDlgPopupMenu* none = new CQelPDlgPopupMenu(&button, RUNTIME_CLASS(CWnd), 30300);
    EXPECT_EQ(nullptr, none->m_pDlg);
    delete none;
}

TEST(DlgPopupMenu, StaysOpenWhileAComboListOfItsDialogIsDropped) {
    ToolbarTestState state;
    RecordingLookScope look;
    PopupHost top(0, 0, 500, 400);
    CQelPDlgPopupMenu* popup = new CQelPDlgPopupMenu((CQelPEdit*)NULL, RUNTIME_CLASS(PopupContent), 30300);
    ASSERT_TRUE(popup->Create(&top, 40, 40, NULL, TRUE, TRUE));
    CWnd* combo = popup->m_pDlg->GetDlgItem(1001);
    ASSERT_NE(nullptr, combo);
    combo->SendMessage(CB_ADDSTRING, 0, (LPARAM)L"one");
    EXPECT_EQ(CQelPPopupMenu::MENU_HIT_OUTSIDE, popup->HitTest(CPoint(480, 380)));
    combo->SetFocus();
    combo->SendMessage(CB_SHOWDROPDOWN, TRUE);
    EXPECT_TRUE(popup->IsChildListDropped());
    EXPECT_EQ(CQelPPopupMenu::MENU_HIT_BODY, popup->HitTest(CPoint(480, 380)));
    combo->SendMessage(CB_SHOWDROPDOWN, FALSE);
    popup->DestroyWindow();
}

TEST(DlgPopupMenu, TheEditsBrowseButtonOpensItBelowTheEditAndCancelClosesIt) {
    ToolbarTestState state;
    RecordingLookScope look;
    PopupHost top(0, 0, 400, 300);
    CQelPEdit edit;
    ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 32), &top, 7));
    edit.SetBrowseMode(CQelPEdit::BrowseMode_PopupDialog);
    edit.m_pDlgClass = RUNTIME_CLASS(PopupContent);
    edit.m_nDlgTemplateID = 30300;
    edit.OnBrowse();
    ASSERT_NE(nullptr, edit.m_pWndPopupDlg);
    CQelPDlgPopupMenu* popup = DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, edit.m_pWndPopupDlg->GetParent());
    ASSERT_NE(nullptr, popup);
    CRect rectEdit, rectPopup;
    edit.GetWindowRect(&rectEdit);
    popup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectEdit.left - 1, rectPopup.left);
    EXPECT_EQ(rectEdit.bottom, rectPopup.top);
    HWND hwnd = popup->GetSafeHwnd();
    edit.m_pWndPopupDlg->SendMessage(WM_COMMAND, IDCANCEL);
    FlushEvents();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(nullptr, edit.m_pWndPopupDlg);
    edit.DestroyWindow();
}

// The edit's popup dialog is an ordinary menu of the library dialog that
// holds the edit: a click elsewhere in the dialog closes it, and a click on
// the edit is taken by the edit's own area (the popup closes there and the
// press does not open it again).
TEST(DlgPopupMenu, AClickOutsideTheEditsPopupDialogClosesIt) {
    ToolbarTestState state;
    RecordingLookScope look;
    DialogTemplate t(L"owner", 300, 200);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    dlg.SetWindowPos(NULL, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    MainWindowScope main(&dlg);
    CQelPEdit edit;
    ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 32), &dlg, 7));
    edit.SetBrowseMode(CQelPEdit::BrowseMode_PopupDialog);
    edit.m_pDlgClass = RUNTIME_CLASS(PopupContent);
    edit.m_nDlgTemplateID = 30300;
    for (int pass = 0; pass < 2; pass++) {
        edit.OnBrowse();
        ASSERT_NE(nullptr, edit.m_pWndPopupDlg) << pass;
        CQelPDlgPopupMenu* popup = DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, edit.m_pWndPopupDlg->GetParent());
        ASSERT_NE(nullptr, popup);
        EXPECT_FALSE(popup->IsMenuLocked());
        const HWND hwnd = popup->GetSafeHwnd();
        CRect rectPopup;
        popup->GetWindowRect(&rectPopup);
        CPoint pt(3, 150);                   // in the dialog, left of the popup
        if (pass == 1) pt = CPoint(20, 20);  // on the edit
        dlg.ClientToScreen(&pt);
        ASSERT_FALSE(rectPopup.PtInRect(pt));
        EXPECT_EQ(pass == 1, dlg.Impl.CloseMenuAtPoint(pt) != FALSE) << "only the edit's own area takes the click";
        FlushEvents();
        EXPECT_FALSE(::IsWindow(hwnd)) << pass;
        EXPECT_EQ(nullptr, edit.m_pWndPopupDlg) << pass;
    }
    edit.DestroyWindow();
    dlg.DestroyWindow();
}

// The edit hands its popup option to the popup as its resizable flag.
TEST(DlgPopupMenu, TheEditsPopupOptionMakesThePopupResizable) {
    for (int option : {0, 1}) {
        ToolbarTestState state;
        RecordingLookScope look;
        PopupHost top(0, 0, 400, 300);
        CQelPEdit edit;
        ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 32), &top, 7));
        edit.SetBrowseMode(CQelPEdit::BrowseMode_PopupDialog);
        edit.m_pDlgClass = RUNTIME_CLASS(PopupContent);
        edit.m_nDlgTemplateID = 30300;
        edit.m_nPopupDlgOption = option;
        edit.OnBrowse();
        ASSERT_NE(nullptr, edit.m_pWndPopupDlg);
        CQelPDlgPopupMenu* popup = DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, edit.m_pWndPopupDlg->GetParent());
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(option != 0, !popup->GetResizeBarRect().IsRectEmpty()) << option;
        popup->DestroyWindow();
        edit.DestroyWindow();
    }
}

// ---- Menu button with a popup dialog ----------------------------------------------------------

// A menu push button whose popup is the dialog of template 30300.
struct PopupButton : CQelPMenuButton {
    using CQelPMenuButton::GetMenuAnchor;
    int beforeShow = 0;
    void OnBeforeShowPopupDlg(CQelPDialog* pDlg) override {
        beforeShow++;
        EXPECT_NE(nullptr, pDlg);
        EXPECT_EQ(nullptr, pDlg->GetSafeHwnd()) << "told before the dialog's window is made";
    }
};

struct PopupButtonFixture {
    ToolbarTestState state;
    RecordingLookScope look;
    PopupHost top{0, 0, 400, 300};
    PopupButton* button = new PopupButton;  // deleted by the test or the fixture
    PopupButtonFixture() {
        EXPECT_TRUE(button->Create(L"Pick", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 140, 46), &top, 61));
        button->m_pPopupDlgClass = RUNTIME_CLASS(PopupContent);
        button->m_nPopupDlgTemplate = 30300;
        button->m_bStayPressed = TRUE;
    }
    ~PopupButtonFixture() { delete button; }
    // The popup window of the open dialog, or NULL.
    CQelPDlgPopupMenu* Popup() const {
        return button->m_pPopupDlg != NULL && button->m_pPopupDlg->GetSafeHwnd() != NULL
                   ? DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, button->m_pPopupDlg->GetParent())
                   : nullptr;
    }
};

TEST(MenuButtonPopupDialog, OpensBelowTheButtonAndStaysPressedUntilItsOkClosesIt) {
    PopupButtonFixture f;
    f.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    CQelPDlgPopupMenu* popup = f.Popup();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(1, f.button->beforeShow);
    EXPECT_TRUE(f.button->m_bMenuIsActive);
    EXPECT_TRUE(f.button->IsPushed());
    CRect rectButton, rectPopup;
    f.button->GetWindowRect(&rectButton);
    popup->GetWindowRect(&rectPopup);
    EXPECT_EQ(rectButton.left, rectPopup.left);
    EXPECT_EQ(rectButton.bottom, rectPopup.top);

    // The dialog's OK reaches the button through the dialog's popup owner.
    const HWND hwndPopup = popup->GetSafeHwnd();
    f.button->m_pPopupDlg->SendMessage(WM_COMMAND, IDOK);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndPopup));
    EXPECT_EQ(nullptr, f.button->m_pPopupDlg);
    EXPECT_FALSE(f.button->m_bMenuIsActive);
    EXPECT_FALSE(f.button->IsPushed());
}

TEST(MenuButtonPopupDialog, CancelClosesItAndASecondActivationClosesItToo) {
    PopupButtonFixture f;
    f.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    ASSERT_NE(nullptr, f.Popup());
    HWND hwndPopup = f.Popup()->GetSafeHwnd();
    f.button->m_pPopupDlg->SendMessage(WM_COMMAND, IDCANCEL);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndPopup));
    EXPECT_FALSE(f.button->m_bMenuIsActive);

    f.button->SendMessage(WM_KEYDOWN, VK_DOWN);
    ASSERT_NE(nullptr, f.Popup());
    hwndPopup = f.Popup()->GetSafeHwnd();
    f.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndPopup)) << "the second activation closes the open popup";
    EXPECT_EQ(nullptr, f.button->m_pPopupDlg);
    EXPECT_FALSE(f.button->IsPushed());
    // Open again: a mouse press reaches the button once the popup is gone.
    f.button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_NE(nullptr, f.Popup());
}

TEST(MenuButtonPopupDialog, APopupClosedFromOutsideLetsTheButtonPopOut) {
    PopupButtonFixture f;
    f.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    ASSERT_NE(nullptr, f.Popup());
    f.Popup()->SendMessage(WM_CLOSE);
    FlushEvents();
    EXPECT_EQ(nullptr, f.button->m_pPopupDlg);
    EXPECT_FALSE(f.button->m_bMenuIsActive);
    EXPECT_FALSE(f.button->IsPushed());
    f.button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_NE(nullptr, f.Popup()) << "the button is not left waiting for a popup that is gone";
}

TEST(MenuButtonPopupDialog, DestroyingTheButtonWhileItIsOpenClosesThePopup) {
    PopupButtonFixture f;
    f.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    CQelPDlgPopupMenu* popup = f.Popup();
    ASSERT_NE(nullptr, popup);
    const HWND hwndPopup = popup->GetSafeHwnd();
    const HWND hwndDlg = f.button->m_pPopupDlg->GetSafeHwnd();
    f.button->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hwndPopup));
    EXPECT_FALSE(::IsWindow(hwndDlg));
    delete f.button;
    f.button = nullptr;
    FlushEvents();

    // The object deleted with its window still open: the popup goes as well.
    PopupButtonFixture g;
    g.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    ASSERT_NE(nullptr, g.Popup());
    const HWND hwndPopup2 = g.Popup()->GetSafeHwnd();
    delete g.button;
    g.button = nullptr;
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndPopup2));
}

TEST(MenuButtonPopupDialog, AnOpenLibraryPopupMenuClosesFirst) {
    PopupButtonFixture f;
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 0x9A30, L"Item");
    // Tracked, as a menu opened for a window that is no library frame or
    // dialog must be to be the active one.
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    menu->SetTrackMode(TRUE);
    ASSERT_TRUE(menu->Create(&f.top, 200, 200, hMenu, FALSE, TRUE));
    const HWND hwndMenu = menu->GetSafeHwnd();
    ASSERT_EQ(menu, CQelPPopupMenu::GetActiveMenu());
    f.button->SendMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_NE(nullptr, f.Popup());
    ::DestroyMenu(hMenu);
}

TEST(MenuButtonPopupDialog, TheAnchorMirrorsOnlyForThePopupOfARightToLeftButton) {
    PopupButtonFixture f;
    CRect r;
    f.button->GetWindowRect(&r);
    const struct {
        BOOL rightArrow, rightAlign, rtl, popup;
        CPoint anchor;
    } cases[] = {
        {FALSE, FALSE, FALSE, TRUE, CPoint(r.left, r.bottom)}, {TRUE, FALSE, FALSE, TRUE, CPoint(r.right, r.top)},
        {FALSE, TRUE, FALSE, TRUE, CPoint(r.right, r.bottom)}, {FALSE, FALSE, TRUE, TRUE, CPoint(r.right, r.bottom)},
        {TRUE, FALSE, TRUE, TRUE, CPoint(r.left, r.top)},      {FALSE, TRUE, TRUE, TRUE, CPoint(r.left, r.bottom)},
        {FALSE, FALSE, TRUE, FALSE, CPoint(r.left, r.bottom)}, {TRUE, FALSE, TRUE, FALSE, CPoint(r.right, r.top)},
    };
    for (const auto& c : cases) {
        f.button->m_bRightArrow = c.rightArrow;
        f.button->m_bPopupRightAlign = c.rightAlign;
        f.button->ModifyStyleEx(c.rtl ? 0 : WS_EX_LAYOUTRTL, c.rtl ? WS_EX_LAYOUTRTL : 0);
        f.button->GetWindowRect(&r);
        EXPECT_EQ(c.anchor, f.button->GetMenuAnchor(c.popup))
            << c.rightArrow << c.rightAlign << c.rtl << (c.popup ? " popup" : " menu");
    }
}

}  // namespace
