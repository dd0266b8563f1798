// The kinds of view a frame can show: the scroll view (sizes, position,
// scrolling, the origin it gives a DC), the form view made from a dialog
// template, the control views (rich edit) and the HTML view class; each is
// made by the frame from a creation context and joins its document.
#include <afxext.h>
#include <afxhtml.h>
#include <afxrich.h>
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

const UINT IDD_FORM = 31020;
const int IDC_VIEW_NAME = 1001;

class PlainDoc : public CDocument {
    DECLARE_DYNCREATE(PlainDoc)
};
IMPLEMENT_DYNCREATE(PlainDoc, CDocument)

class SheetView : public CScrollView {
    DECLARE_DYNCREATE(SheetView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(SheetView, CScrollView)

class NameForm : public CFormView {
    DECLARE_DYNCREATE(NameForm)
public:
    NameForm() : CFormView(IDD_FORM) {}
    CString m_strName = L"\x9632\x706B\x5899";
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VIEW_NAME, m_strName); }
};
IMPLEMENT_DYNCREATE(NameForm, CFormView)

// A hidden frame of 400 x 300 showing a new document in a view of the class.
class ViewFixture : public ::testing::Test {
protected:
    CView* Make(CRuntimeClass* pViewClass) {
        doc_ = new PlainDoc;
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        context.m_pCurrentDoc = doc_;
        frame_ = new CFrameWnd;
        if (!frame_->Create(NULL, L"views", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), NULL, NULL, 0, &context)) {
            frame_ = nullptr;
            return nullptr;
        }
        CView* pView = dynamic_cast<CView*>(frame_->GetDlgItem(AFX_IDW_PANE_FIRST));
        if (pView != nullptr) frame_->InitialUpdateFrame(doc_, FALSE);
        return pView;
    }
    void TearDown() override {
        if (frame_ != nullptr) frame_->DestroyWindow();  // the view goes, and the document with it
    }
    bool InDocument(CView* pView) {
        for (POSITION pos = doc_->GetFirstViewPosition(); pos != NULL;)
            if (doc_->GetNextView(pos) == pView) return pView->GetDocument() == doc_;
        return false;
    }
    PlainDoc* doc_ = nullptr;
    CFrameWnd* frame_ = nullptr;
};

TEST_F(ViewFixture, ScrollViewScrollsItsDocumentSize) {
    SheetView* pView = static_cast<SheetView*>(Make(RUNTIME_CLASS(SheetView)));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(InDocument(pView));
    EXPECT_EQ(frame_->GetActiveView(), pView);
    pView->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    EXPECT_EQ(pView->GetTotalSize(), CSize(1000, 800));
    CRect rect;
    pView->GetClientRect(&rect);
    EXPECT_EQ(pView->GetScrollLimit(SB_VERT), 800 - rect.Height());
    pView->ScrollToPosition(CPoint(300, 200));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(300, 200));
    // The line step is a hundredth of the size, the page a tenth.
    pView->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(300, 208));
    pView->SendMessage(WM_HSCROLL, SB_PAGEUP);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(200, 208));
    // Past the end it stops at the end.
    pView->ScrollToPosition(CPoint(5000, 5000));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(pView->GetScrollLimit(SB_HORZ), pView->GetScrollLimit(SB_VERT)));
    pView->SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(pView->GetScrollPosition().y, 0);
    // Drawing starts where the document is scrolled to.
    pView->ScrollToPosition(CPoint(40, 30));
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    POINT org = {};
    ::GetViewportOrgEx(dc.GetSafeHdc(), &org);
    EXPECT_EQ(CPoint(org), CPoint(-40, -30));
}

TEST_F(ViewFixture, FormViewIsItsTemplateAndShowsTheData) {
    NameForm* pView = static_cast<NameForm*>(Make(RUNTIME_CLASS(NameForm)));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(InDocument(pView));
    EXPECT_EQ(pView->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(pView->GetStyle() & WS_CHILD);
    EXPECT_TRUE(pView->GetExStyle() & WS_EX_CLIENTEDGE) << "the view's border as a sunken edge";
    ASSERT_NE(pView->GetDlgItem(IDC_VIEW_NAME), nullptr);
    pView->SendMessage(WM_INITIALUPDATE);
    CString text;
    pView->GetDlgItemText(IDC_VIEW_NAME, text);
    EXPECT_EQ(text, L"\x9632\x706B\x5899") << "the data went into the controls";
    EXPECT_GT(pView->GetTotalSize().cx, 0) << "scrolls the template's size";
}

TEST_F(ViewFixture, RichEditViewIsARichEditControl) {
    CRichEditView* pView = static_cast<CRichEditView*>(Make(RUNTIME_CLASS(CRichEditView)));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(InDocument(pView));
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CCtrlView)));
    wchar_t cls[64] = {};
    ::GetClassNameW(pView->m_hWnd, cls, 64);
    EXPECT_EQ(lstrcmpiW(cls, RICHEDIT_CLASSW), 0);
    EXPECT_TRUE(pView->GetStyle() & ES_MULTILINE);
    pView->GetRichEditCtrl().SetWindowText(L"first line");
    CString text;
    pView->GetWindowText(text);
    EXPECT_EQ(text, L"first line");
    EXPECT_EQ(pView->GetRichEditCtrl().SendMessage(EM_GETLINECOUNT), 1);
}

TEST_F(ViewFixture, HtmlViewIsAFormViewClassWithoutABrowser) {
    EXPECT_TRUE(RUNTIME_CLASS(CHtmlView)->IsDerivedFrom(RUNTIME_CLASS(CFormView)));
    EXPECT_TRUE(RUNTIME_CLASS(CHtmlView)->IsDerivedFrom(RUNTIME_CLASS(CScrollView)));
    EXPECT_TRUE(RUNTIME_CLASS(CSplitterWnd)->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
    CView* pView = Make(RUNTIME_CLASS(CHtmlView));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CHtmlView)));
    EXPECT_TRUE(InDocument(pView));
    EXPECT_EQ(::GetWindow(pView->m_hWnd, GW_CHILD), (HWND)NULL) << "no browser inside";
}

}  // namespace
