// The print preview view's toolbar as it is made: which image strip it
// loads (the high-colour hot strip only with colour effects on a screen of
// 16 bits or more outside high contrast), and a preview whose toolbar cannot
// be created or loaded, which opens without toolbar and without looking for
// the status bar. The printer is the stand-in of tests/support.
#include <afxpriv.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPrintPreviewView.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBarImages.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "StandInPrinter.h"

namespace {

class ToolbarPreviewedView : public CView {
    DECLARE_DYNCREATE(ToolbarPreviewedView)
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(3);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo*) override { pDC->FillSolidRect(0, 0, 600, 600, RGB(40, 100, 200)); }
};
IMPLEMENT_DYNCREATE(ToolbarPreviewedView, CView)

class ToolbarPreviewView : public CQelPPrintPreviewView {
    DECLARE_DYNCREATE(ToolbarPreviewView)
public:
    using CQelPPrintPreviewView::OnDisplayPageNumber;
};
IMPLEMENT_DYNCREATE(ToolbarPreviewView, CQelPPrintPreviewView)

// A library frame that records the message texts it is sent.
class ToolbarPreviewFrame : public CQelPFrameWnd {
public:
    std::vector<CString> m_messages;

protected:
    afx_msg LRESULT OnSetMessageString(WPARAM, LPARAM lParam) {
        m_messages.push_back(lParam != 0 ? CString((LPCTSTR)lParam) : CString());
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ToolbarPreviewFrame, CQelPFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, &ToolbarPreviewFrame::OnSetMessageString)
END_MESSAGE_MAP()

// Refuses, while it lives, the creation of every window with the toolbar's
// control id (AFX_IDW_TOOLBAR) on this thread.
class ToolbarCreationRefusal {
public:
    ToolbarCreationRefusal() { s_hHook = ::SetWindowsHookEx(WH_CBT, &Hook, NULL, ::GetCurrentThreadId()); }
    ~ToolbarCreationRefusal() { ::UnhookWindowsHookEx(s_hHook); }
    bool IsSet() const { return s_hHook != NULL; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
        if (nCode == HCBT_CREATEWND) {
            const CREATESTRUCT* pcs = reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
            if ((pcs->style & WS_CHILD) != 0 && (UINT_PTR)pcs->hMenu == AFX_IDW_TOOLBAR) return 1;
        }
        return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static HHOOK s_hHook;
};
HHOOK ToolbarCreationRefusal::s_hHook = NULL;

class PreviewToolbarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_effects_ = g_QelGlobalData.bHighColorEffects;
        saved_bits_ = g_QelGlobalData.nBitsPerPixel;
        saved_white_ = g_QelGlobalData.bIsHighContrastWhite;
        saved_black_ = g_QelGlobalData.bIsHighContrastBlack;
        frame_ = new ToolbarPreviewFrame;
        ASSERT_TRUE(frame_->Create(NULL, L"preview frame", WS_OVERLAPPEDWINDOW, CRect(20, 20, 660, 440)));
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(ToolbarPreviewedView);
        view_ = static_cast<ToolbarPreviewedView*>(frame_->CreateView(&context));
        ASSERT_NE(nullptr, view_);
        frame_->SetActiveView(view_);
        frame_->ShowWindow(SW_SHOWNOACTIVATE);
        frame_->RecalcLayout(TRUE);
    }
    void TearDown() override {
        g_QelGlobalData.bHighColorEffects = saved_effects_;
        g_QelGlobalData.nBitsPerPixel = saved_bits_;
        g_QelGlobalData.bIsHighContrastWhite = saved_white_;
        g_QelGlobalData.bIsHighContrastBlack = saved_black_;
        if (::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
        FlushEvents();
    }
    BOOL Start() { return view_->DoPrintPreview(0, view_, RUNTIME_CLASS(ToolbarPreviewView), new CPrintPreviewState); }
    ToolbarPreviewView* Preview() const {
        return DYNAMIC_DOWNCAST(ToolbarPreviewView,
                                CWnd::FromHandlePermanent(::GetDlgItem(frame_->m_hWnd, AFX_IDW_PANE_FIRST)));
    }
    void Close() {
        if (ToolbarPreviewView* pView = Preview()) pView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }

    StandInPrinter printer_;
    ToolbarPreviewFrame* frame_ = NULL;
    ToolbarPreviewedView* view_ = NULL;
    BOOL saved_effects_ = FALSE;
    int saved_bits_ = 0;
    BOOL saved_white_ = FALSE;
    BOOL saved_black_ = FALSE;
};

TEST_F(PreviewToolbarFixture, TheHotStripIsLoadedOnlyWithEffectsOnAHighColourScreenOutsideHighContrast) {
    // The toolbar's own strip is bitmap 16960 (4 bits per pixel), its hot
    // strip bitmap 16957 (24 bits per pixel); the bar's strip holds one.
    const UINT kOwn = 16960, kHot = 16957;
    struct Case {
        BOOL bEffects;
        int nBits;
        BOOL bWhite;
        BOOL bBlack;
        UINT uiStrip;
    };
    const Case cases[] = {
        {TRUE, 32, FALSE, FALSE, kHot}, {TRUE, 16, FALSE, FALSE, kHot}, {FALSE, 32, FALSE, FALSE, kOwn},
        {TRUE, 8, FALSE, FALSE, kOwn},  {TRUE, 32, TRUE, FALSE, kOwn},  {TRUE, 32, FALSE, TRUE, kOwn},
    };
    for (const Case& c : cases) {
        g_QelGlobalData.bHighColorEffects = c.bEffects;
        g_QelGlobalData.nBitsPerPixel = c.nBits;
        g_QelGlobalData.bIsHighContrastWhite = c.bWhite;
        g_QelGlobalData.bIsHighContrastBlack = c.bBlack;
        ASSERT_TRUE(Start());
        ToolbarPreviewView* pView = Preview();
        ASSERT_NE(nullptr, pView);
        CQelPPrintPreviewToolBar& bar = pView->GetToolBar();
        ASSERT_NE(nullptr, bar.GetSafeHwnd());
        SCOPED_TRACE(testing::Message() << "effects " << c.bEffects << ", " << c.nBits << " bits, high contrast "
                                        << c.bWhite << c.bBlack);
        CQelPToolBarImages* pImages = bar.GetImages();
        ASSERT_NE(nullptr, pImages);
        EXPECT_EQ(0, pImages->GetResourceOffset(c.uiStrip));
        EXPECT_EQ(-1, pImages->GetResourceOffset(c.uiStrip == kHot ? kOwn : kHot));
        EXPECT_EQ(7, bar.GetCount());
        Close();
        ASSERT_EQ(nullptr, Preview());
    }
}

TEST_F(PreviewToolbarFixture, APreviewWhoseToolbarFailsOpensWithoutItAndWithoutTheStatusBar) {
    CQelPStatusBar status;
    ASSERT_TRUE(status.CWnd::Create(AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)),
                                    L"status", WS_CHILD | WS_VISIBLE, CRect(0, 390, 600, 410), frame_,
                                    AFX_IDW_STATUS_BAR));
    CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(frame_);
    ASSERT_NE(nullptr, pDockManager);

    enum Failure { kCreation, kLoading };
    for (Failure failure : {kCreation, kLoading}) {
        SCOPED_TRACE(failure == kCreation ? "the window is refused" : "the resource is missing");
        status.SetPaneText(255, L"left over", FALSE);
        BOOL bStarted = FALSE;
        if (failure == kCreation) {
            ToolbarCreationRefusal refusal;
            ASSERT_TRUE(refusal.IsSet());
            bStarted = Start();
        } else {
            // A resource module without the toolbar's resource.
            const HINSTANCE hSaved = AfxGetResourceHandle();
            AfxSetResourceHandle(::GetModuleHandle(L"kernel32.dll"));
            bStarted = Start();
            AfxSetResourceHandle(hSaved);
        }
        ASSERT_TRUE(bStarted) << "the view still opens";
        ToolbarPreviewView* pView = Preview();
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(nullptr, pView->GetToolBar().GetSafeHwnd());
        EXPECT_EQ(nullptr, ::GetDlgItem(pView->m_pToolBar->GetSafeHwnd(), AFX_IDW_TOOLBAR));
        EXPECT_EQ(nullptr, pDockManager->FindBarById(AFX_IDW_TOOLBAR, FALSE));
        EXPECT_EQ(L"left over", status.GetPaneText(255)) << "the status bar was not looked for";

        // Page numbers then go to the frame's message line.
        pView->m_pPreviewInfo->m_strPageDesc = L"Page %u\nPages %u-%u";
        frame_->m_messages.clear();
        pView->OnDisplayPageNumber(2, 1);
        EXPECT_EQ(std::vector<CString>{L"Page 2"}, frame_->m_messages);
        EXPECT_EQ(L"left over", status.GetPaneText(255));
        Close();
        ASSERT_EQ(nullptr, Preview());
    }
    status.DestroyWindow();
}

}  // namespace
