// Tooltip manager: kinds, the control made per kind, parameter records,
// owners and their notification, tool texts of balloon kinds.
#include <afxcmn.h>
#include <afxwin.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

// An owner window with a permanent window object.
struct Owner {
    TestWindow window;
    CWnd wnd;
    explicit Owner(DWORD exStyle = 0) : window(exStyle) { wnd.Attach(window.Hwnd()); }
    ~Owner() { wnd.Detach(); }
};

TEST(TooltipParams, Defaults) {
    QelToolTipParams p;
    EXPECT_FALSE(p.bBalloon);
    EXPECT_TRUE(p.bDrawIcon);
    EXPECT_TRUE(p.bDrawDescription);
    EXPECT_EQ(200, p.nMaxDescrWidth);
    EXPECT_FALSE(p.bRoundedCorners);
    EXPECT_TRUE(p.bBoldLabel);
    EXPECT_EQ(QelNoColor, p.clrFill);
    EXPECT_EQ(QelNoColor, p.clrFillGradient);
    EXPECT_EQ(-1, p.nGradientAngle);
    EXPECT_EQ(QelNoColor, p.clrText);
    EXPECT_EQ(QelNoColor, p.clrBorder);
    EXPECT_FALSE(p.bDrawSeparator);
    EXPECT_FALSE(p.bFromVisualManager);
    EXPECT_EQ(0, p.nPaddingX + p.nPaddingY + p.nDelayAutoPop + p.nDelayInitial + p.nDelayReshow + p.nDelayAutomatic);
    EXPECT_EQ(nullptr, p.hIcon);
}

TEST(TooltipManager, OnlySingleKindBitsAreAccepted) {
    CQelPTooltipManager manager;
    Owner owner;
    CToolTipCtrl* pTip = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipToolbar));
    CToolTipCtrl* pBefore = pTip;
    HWND hTip = pTip->GetSafeHwnd();

    const UINT bad[] = {0, 3, 0x4000, 0x8000, 0xFFFF, 0x2001};
    for (UINT kind : bad) {
        EXPECT_FALSE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, kind)) << kind;
        EXPECT_EQ(pBefore, pTip);
        EXPECT_TRUE(::IsWindow(hTip));
    }
    EXPECT_EQ(-1, CQelPTooltipManager::KindIndex(3));
    EXPECT_EQ(0, CQelPTooltipManager::KindIndex(0x0001));
    EXPECT_EQ(13, CQelPTooltipManager::KindIndex(0x2000));
    CQelPTooltipManager::DeleteToolTip(pTip);
    EXPECT_EQ(nullptr, pTip);
    EXPECT_FALSE(::IsWindow(hTip));
}

TEST(TooltipManager, ControlStylesOwnersAndWidth) {
    CQelPTooltipManager manager;
    const int nMaxWidth = g_QelGlobalData.nMaxToolTipWidth;
    Owner owner(WS_EX_LAYOUTRTL);

    g_QelGlobalData.nMaxToolTipWidth = 150;
    CToolTipCtrl* pTip = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipTab));
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipTab));
    EXPECT_EQ(1, (int)manager.GetOwnerCountForTest());
    EXPECT_TRUE(manager.IsOwnerForTest(owner.window.Hwnd()));

    const LONG style = ::GetWindowLongW(pTip->GetSafeHwnd(), GWL_STYLE);
    EXPECT_EQ((LONG)(TTS_ALWAYSTIP | TTS_NOPREFIX), style & (TTS_ALWAYSTIP | TTS_NOPREFIX));
    EXPECT_NE(0, ::GetWindowLongW(pTip->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    EXPECT_EQ(owner.window.Hwnd(), ::GetParent(pTip->GetSafeHwnd()) != NULL
                                       ? ::GetParent(pTip->GetSafeHwnd())
                                       : ::GetWindow(pTip->GetSafeHwnd(), GW_OWNER));
    EXPECT_EQ(150, (int)pTip->SendMessage(TTM_GETMAXTIPWIDTH));
    CQelPTooltipManager::DeleteToolTip(pTip);
    EXPECT_EQ(0, (int)manager.GetOwnerCountForTest());

    // Without a limit the control keeps its own.
    g_QelGlobalData.nMaxToolTipWidth = -1;
    Owner plain;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &plain.wnd, QelTooltipTab));
    EXPECT_EQ(-1, (int)pTip->SendMessage(TTM_GETMAXTIPWIDTH));
    EXPECT_EQ(0, ::GetWindowLongW(pTip->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    CQelPTooltipManager::DeleteToolTip(pTip);
    g_QelGlobalData.nMaxToolTipWidth = nMaxWidth;
}

TEST(TooltipManager, KindClassAndRecordReachTheControl) {
    CQelPTooltipManager manager;
    QelToolTipParams params;
    params.bBalloon = TRUE;
    params.nMaxDescrWidth = 321;
    manager.SetTooltipParams(QelTooltipButton | QelTooltipGrid, RUNTIME_CLASS(CQelPToolTipCtrl), &params);
    EXPECT_EQ(RUNTIME_CLASS(CQelPToolTipCtrl), manager.GetToolTipClass(6));
    EXPECT_EQ(321, manager.GetParams(6).nMaxDescrWidth);
    EXPECT_EQ(321, manager.GetParams(13).nMaxDescrWidth);
    EXPECT_EQ(200, manager.GetParams(5).nMaxDescrWidth);
    EXPECT_EQ(nullptr, manager.GetToolTipClass(5));

    Owner owner;
    CToolTipCtrl* pTip = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipButton));
    ASSERT_TRUE(pTip->IsKindOf(RUNTIME_CLASS(CQelPToolTipCtrl)));
    EXPECT_EQ(321, static_cast<CQelPToolTipCtrl*>(pTip)->GetParams().nMaxDescrWidth);
    CQelPTooltipManager::DeleteToolTip(pTip);

    // A class that is not a library tooltip: the class is kept, the record is the default one.
    manager.SetTooltipParams(QelTooltipButton, RUNTIME_CLASS(CToolTipCtrl), &params);
    EXPECT_EQ(RUNTIME_CLASS(CToolTipCtrl), manager.GetToolTipClass(6));
    EXPECT_EQ(200, manager.GetParams(6).nMaxDescrWidth);
    EXPECT_FALSE(manager.GetParams(6).bBalloon);
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipButton));
    EXPECT_FALSE(pTip->IsKindOf(RUNTIME_CLASS(CQelPToolTipCtrl)));
    CQelPTooltipManager::DeleteToolTip(pTip);
}

TEST(TooltipManager, OwnersAreToldAndDeadOnesForgotten) {
    CQelPTooltipManager manager;
    Owner first, second;
    CToolTipCtrl* pTip1 = NULL;
    CToolTipCtrl* pTip2 = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip1, &first.wnd, QelTooltipToolbar));
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip2, &second.wnd, QelTooltipGrid));
    EXPECT_EQ(2, (int)manager.GetOwnerCountForTest());

    MessageRecorder rec1(first.window.Hwnd()), rec2(second.window.Hwnd());
    manager.SetTooltipParams(QelTooltipToolbar | QelTooltipTab, NULL, NULL);
    ASSERT_EQ(1, rec1.Count(QelM_UPDATETOOLTIPS));
    ASSERT_EQ(1, rec2.Count(QelM_UPDATETOOLTIPS));
    for (const MessageRecorder::Entry& e : rec1.entries()) {
        if (e.msg == QelM_UPDATETOOLTIPS) {
            EXPECT_EQ((WPARAM)(QelTooltipToolbar | QelTooltipTab), e.wParam);
            EXPECT_EQ(0, (int)e.lParam);
        }
    }

    // The second owner goes away without deleting its tooltip first.
    HWND hSecond = second.window.Hwnd();
    second.wnd.Detach();
    ::DestroyWindow(hSecond);
    delete pTip2;  // its window went with its parent
    manager.UpdateTooltips();
    EXPECT_EQ(2, rec1.Count(QelM_UPDATETOOLTIPS));
    EXPECT_EQ(1, (int)manager.GetOwnerCountForTest());
    EXPECT_FALSE(manager.IsOwnerForTest(hSecond));

    CQelPTooltipManager::DeleteToolTip(pTip1);
}

TEST(TooltipManager, WithoutAManagerPlainControlsAreMade) {
    ASSERT_EQ(nullptr, g_pTooltipManager);
    Owner owner;
    CToolTipCtrl* pTip = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipDialog));
    EXPECT_FALSE(pTip->IsKindOf(RUNTIME_CLASS(CQelPToolTipCtrl)));
    CQelPTooltipManager::DeleteToolTip(pTip);
    EXPECT_EQ(nullptr, pTip);
    {
        CQelPTooltipManager manager;
        EXPECT_EQ(&manager, g_pTooltipManager);
    }
    EXPECT_EQ(nullptr, g_pTooltipManager);
}

TEST(TooltipManager, BalloonToolTexts) {
    CQelPTooltipManager manager;
    QelToolTipParams params;
    params.bBalloon = TRUE;
    manager.SetTooltipParams(QelTooltipToolbar, RUNTIME_CLASS(CQelPToolTipCtrl), &params);

    Owner owner;
    CToolTipCtrl* pTip = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipToolbar));

    TOOLINFO ti = {};
    CQelPTooltipManager::SetTooltipText(&ti, pTip, QelTooltipToolbar, _T("Open"), _T(""));
    ASSERT_NE(nullptr, ti.lpszText);
    EXPECT_EQ(std::wstring(L"Open"), std::wstring(ti.lpszText));
    free(ti.lpszText);
    EXPECT_TRUE(static_cast<CQelPToolTipCtrl*>(pTip)->GetDescription().IsEmpty());

    TOOLINFO ti2 = {};
    CQelPTooltipManager::SetTooltipText(&ti2, pTip, QelTooltipToolbar, _T("Open"), _T("Opens a file"));
    ASSERT_NE(nullptr, ti2.lpszText);
    EXPECT_EQ(std::wstring(L"Opens a file"), std::wstring(ti2.lpszText));
    free(ti2.lpszText);
    EXPECT_EQ(L"Opens a file", static_cast<CQelPToolTipCtrl*>(pTip)->GetDescription());

    // A kind that is not a single bit leaves the tool alone.
    TOOLINFO ti3 = {};
    CQelPTooltipManager::SetTooltipText(&ti3, pTip, 3, _T("Open"), NULL);
    EXPECT_EQ(nullptr, ti3.lpszText);
    CQelPTooltipManager::DeleteToolTip(pTip);
}

// The title of a balloon: the label when a description is given, cleared
// (an empty text) when not; kinds that are not balloons get no title at all.
TEST(TooltipManager, BalloonTitles) {
    CQelPTooltipManager manager;
    QelToolTipParams balloon;
    balloon.bBalloon = TRUE;
    manager.SetTooltipParams(QelTooltipToolbar, RUNTIME_CLASS(CQelPToolTipCtrl), &balloon);
    manager.SetTooltipParams(QelTooltipTab, RUNTIME_CLASS(CQelPToolTipCtrl), NULL);

    Owner owner;
    CToolTipCtrl* pBalloon = NULL;
    CToolTipCtrl* pPlain = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pBalloon, &owner.wnd, QelTooltipToolbar));
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pPlain, &owner.wnd, QelTooltipTab));
    MessageRecorder recBalloon(pBalloon->GetSafeHwnd()), recPlain(pPlain->GetSafeHwnd());

    const CString strLabel(_T("Open"));
    const CString strDescr(_T("Opens a file"));
    const CString strEmpty;
    struct Case {
        CToolTipCtrl* pTip;
        MessageRecorder* pRec;
        UINT nKind;
        const CString* pDescr;
        int nTitles;
        WPARAM nIcon;
        const wchar_t* title;
        const wchar_t* text;
    };
    const Case cases[] = {
        {pBalloon, &recBalloon, QelTooltipToolbar, &strDescr, 1, TTI_INFO, L"Open", L"Opens a file"},
        {pBalloon, &recBalloon, QelTooltipToolbar, &strEmpty, 1, TTI_NONE, L"", L"Open"},
        {pPlain, &recPlain, QelTooltipTab, &strDescr, 0, 0, nullptr, L"Open"},
    };
    for (const Case& c : cases) {
        c.pRec->Clear();
        TOOLINFO ti = {};
        CQelPTooltipManager::SetTooltipText(&ti, c.pTip, c.nKind, strLabel, *c.pDescr);
        ASSERT_NE(nullptr, ti.lpszText);
        EXPECT_EQ(std::wstring(c.text), std::wstring(ti.lpszText));
        free(ti.lpszText);
        ASSERT_EQ(c.nTitles, c.pRec->Count(TTM_SETTITLE)) << "kind " << c.nKind;
        for (const MessageRecorder::Entry& e : c.pRec->entries()) {
            if (e.msg != TTM_SETTITLE) continue;
            EXPECT_EQ(c.nIcon, e.wParam);
            ASSERT_NE(0, (int)(e.lParam != 0));
            EXPECT_EQ(std::wstring(c.title), std::wstring(reinterpret_cast<LPCWSTR>(e.lParam)));
        }
        // The library control shows the description below the label.
        EXPECT_EQ(*c.pDescr, static_cast<CQelPToolTipCtrl*>(c.pTip)->GetDescription());
    }
    CQelPTooltipManager::DeleteToolTip(pPlain);
    CQelPTooltipManager::DeleteToolTip(pBalloon);
}

// Asking again for an owner's tooltip replaces the control: the old window
// goes, the owner stays listed once.
TEST(TooltipManager, RecreatingReplacesTheControl) {
    CQelPTooltipManager manager;
    Owner owner;
    CToolTipCtrl* pTip = NULL;
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipGrid));
    const HWND hFirst = pTip->GetSafeHwnd();
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner.wnd, QelTooltipGrid));
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_TRUE(::IsWindow(pTip->GetSafeHwnd()));
    EXPECT_NE(hFirst, pTip->GetSafeHwnd());
    EXPECT_EQ(1, (int)manager.GetOwnerCountForTest());
    CQelPTooltipManager::DeleteToolTip(pTip);
}

// A library class without a record gives the kinds the default record.
TEST(TooltipManager, LibraryClassWithoutARecordTakesTheDefaults) {
    CQelPTooltipManager manager;
    QelToolTipParams params;
    params.nMaxDescrWidth = 77;
    manager.SetTooltipParams(QelTooltipPlanner, RUNTIME_CLASS(CQelPToolTipCtrl), &params);
    EXPECT_EQ(77, manager.GetParams(8).nMaxDescrWidth);
    manager.SetTooltipParams(QelTooltipPlanner, RUNTIME_CLASS(CQelPToolTipCtrl), NULL);
    EXPECT_EQ(200, manager.GetParams(8).nMaxDescrWidth);
    EXPECT_EQ(RUNTIME_CLASS(CQelPToolTipCtrl), manager.GetToolTipClass(8));
}

}  // namespace
