// OLE data transfer: data cached in a data source and read through a data
// object (copies, unknown formats, a memory file), the clipboard keeping the
// data after its source is gone, and a drop target that gets client points
// and the dragged data while registered and refuses drops once revoked.
#include <afxole.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TestWindow.h"

namespace {

struct OleScope {
    HRESULT hr = ::OleInitialize(NULL);
    ~OleScope() {
        if (SUCCEEDED(hr)) ::OleUninitialize();
    }
};

HGLOBAL GlobalText(const char* text) {
    const size_t n = strlen(text) + 1;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(::GlobalLock(h), text, n);
    ::GlobalUnlock(h);
    return h;
}

std::string TextOf(HGLOBAL h) {
    std::string s((const char*)::GlobalLock(h));
    ::GlobalUnlock(h);
    return s;
}

CLIPFORMAT TestFormat() { return (CLIPFORMAT)::RegisterClipboardFormatW(L"VarnholdOleDataTest"); }

TEST(OleData, SourceDataReadsBackAsCopiesAndAsAFile) {
    OleScope ole;
    COleDataSource source;
    source.CacheGlobalData(TestFormat(), GlobalText("first"));
    source.CacheGlobalData(TestFormat(), GlobalText("second"));  // replaces the first
    COleDataObject data;
    data.Attach(source.GetDataObject(TRUE));
    EXPECT_TRUE(data.IsDataAvailable(TestFormat()));
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(nullptr, data.GetGlobalData(CF_TEXT));
    EXPECT_EQ(nullptr, data.GetFileData(CF_TEXT));

    HGLOBAL a = data.GetGlobalData(TestFormat());
    HGLOBAL b = data.GetGlobalData(TestFormat());
    ASSERT_NE(nullptr, a);
    EXPECT_NE(a, b);  // every reader gets its own block
    EXPECT_EQ("second", TextOf(a));
    ::GlobalFree(a);
    ::GlobalFree(b);

    CFile* pFile = data.GetFileData(TestFormat());
    ASSERT_NE(nullptr, pFile);
    char buffer[16] = {};
    EXPECT_EQ(7u, pFile->Read(buffer, sizeof(buffer)));
    EXPECT_STREQ("second", buffer);
    delete pFile;

    // The enumeration lists the cached format once.
    IEnumFORMATETC* pEnum = NULL;
    ASSERT_EQ(S_OK, source.GetDataObject(FALSE)->EnumFormatEtc(DATADIR_GET, &pEnum));
    FORMATETC fe[4];
    ULONG got = 0;
    pEnum->Next(4, fe, &got);
    pEnum->Release();
    ASSERT_EQ(1u, got);
    EXPECT_EQ(TestFormat(), fe[0].cfFormat);
}

TEST(OleData, ClipboardKeepsTheDataAfterItsSourceIsGone) {
    OleScope ole;
    {
        COleDataSource source;
        source.CacheGlobalData(TestFormat(), GlobalText("kept"));
        source.SetClipboard();
    }
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    HGLOBAL h = data.GetGlobalData(TestFormat());
    ASSERT_NE(nullptr, h);
    EXPECT_EQ("kept", TextOf(h));
    ::GlobalFree(h);
    data.Release();
    ::OleSetClipboard(NULL);
}

// A target that records what it was told and accepts copies.
class RecordingTarget : public COleDropTarget {
public:
    std::vector<std::string> calls;
    CPoint last;
    std::string text;
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* pData, DWORD, CPoint point) override {
        calls.push_back("enter");
        last = point;
        return pData->IsDataAvailable(TestFormat()) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) override {
        calls.push_back("over");
        last = point;
        return DROPEFFECT_COPY;
    }
    BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT effect, CPoint point) override {
        calls.push_back("drop");
        last = point;
        HGLOBAL h = pData->GetGlobalData(TestFormat());
        if (h != NULL) {
            text = TextOf(h);
            ::GlobalFree(h);
        }
        return effect == DROPEFFECT_COPY;
    }
    void OnDragLeave(CWnd*) override { calls.push_back("leave"); }
};

TEST(OleData, DropTargetSeesClientPointsAndDataWhileRegistered) {
    OleScope ole;
    TestWindow window(0, true);
    RecordingTarget target;
    ASSERT_TRUE(target.Register(window.Wnd()));
    EXPECT_TRUE(target.IsRegistered());
    RecordingTarget second;
    EXPECT_FALSE(second.Register(window.Wnd()));  // one target per window

    COleDataSource source;
    source.CacheGlobalData(TestFormat(), GlobalText("dropped"));
    CPoint origin(0, 0);
    ::ClientToScreen(window.Hwnd(), &origin);
    POINTL pt = {origin.x + 7, origin.y + 9};
    IDropTarget* pTarget = target.GetDropTarget();
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, pTarget->DragEnter(source.GetDataObject(FALSE), MK_LBUTTON, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, effect);
    EXPECT_EQ(CPoint(7, 9), target.last);
    effect = DROPEFFECT_MOVE;  // the target's copy is not among the allowed effects
    pTarget->DragOver(MK_LBUTTON, pt, &effect);
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, effect);
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(S_OK, pTarget->Drop(source.GetDataObject(FALSE), 0, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, effect);
    EXPECT_EQ("dropped", target.text);
    EXPECT_EQ(std::vector<std::string>({"enter", "over", "over", "drop"}), target.calls);

    // Revoked: the same interface refuses and tells the object nothing.
    pTarget->AddRef();
    target.Revoke();
    EXPECT_FALSE(target.IsRegistered());
    target.calls.clear();
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(S_OK, pTarget->Drop(source.GetDataObject(FALSE), 0, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, effect);
    EXPECT_TRUE(target.calls.empty());
    pTarget->Release();
    // The window takes a new target after the revocation.
    EXPECT_TRUE(second.Register(window.Wnd()));
}

// A target that scrolls while the pointer is in its top 10 pixels.
class ScrollingTarget : public RecordingTarget {
public:
    DROPEFFECT OnDragScroll(CWnd*, DWORD dwKeyState, CPoint point) override {
        calls.push_back("scroll");
        if (point.y >= 10) return DROPEFFECT_NONE;
        return DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
    }
};

TEST(OleData, DragScrollIsAskedFirstAndItsAnswerStandsWhileScrolling) {
    OleScope ole;
    TestWindow window(0, true);
    ScrollingTarget target;
    ASSERT_TRUE(target.Register(window.Wnd()));
    COleDataSource source;
    source.CacheGlobalData(TestFormat(), GlobalText("x"));
    CPoint origin(0, 0);
    ::ClientToScreen(window.Hwnd(), &origin);
    IDropTarget* pTarget = target.GetDropTarget();

    // Near the top: the scroll answer (within what the source allows) with the scroll bit.
    POINTL top = {origin.x + 20, origin.y + 5};
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, pTarget->DragEnter(source.GetDataObject(FALSE), MK_LBUTTON, top, &effect));
    EXPECT_EQ((DWORD)(DROPEFFECT_SCROLL | DROPEFFECT_MOVE), effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragOver(MK_LBUTTON | MK_CONTROL, top, &effect);
    EXPECT_EQ((DWORD)(DROPEFFECT_SCROLL | DROPEFFECT_COPY), effect);
    // Away from it: the target's own answer.
    POINTL middle = {origin.x + 20, origin.y + 30};
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragOver(MK_LBUTTON, middle, &effect);
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, effect);
    EXPECT_EQ(std::vector<std::string>({"scroll", "scroll", "scroll", "over"}), target.calls);
    pTarget->DragLeave();

    // The base scrolls nothing; the settings start at the system's defaults.
    COleDropTarget plain;
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, plain.OnDragScroll(window.Wnd(), 0, CPoint(0, 0)));
    EXPECT_EQ(11, COleDropTarget::nScrollInset);
    EXPECT_EQ(50u, COleDropTarget::nScrollDelay);
    EXPECT_EQ(50u, COleDropTarget::nScrollInterval);
}

}  // namespace

namespace {
// A drop source whose start rectangle a test sets.
class CStartSource : public COleDropSource {
public:
    void SetStart(const CRect& rect) { m_rectStartDrag = rect; }
    BOOL Started() const { return m_bDragStarted; }
};
}  // namespace

TEST(OleData, ADragBeginsOnlyOutsideItsStartRectangleOrAfterTheDelay) {
    CStartSource source;
    EXPECT_TRUE(source.OnBeginDrag(NULL)) << "nothing to wait on";
    TestWindow window(0, true);
    CWnd* pWnd = window.Wnd();
    ASSERT_TRUE(SetCursorPos(300, 300));
    POINT pt;
    GetCursorPos(&pt);
    const CRect around(pt.x - 5, pt.y - 5, pt.x + 5, pt.y + 5);

    // The pointer already outside.
    source.SetStart(CRect(0, 0, 1, 1) + CPoint(pt.x + 50, pt.y));
    EXPECT_TRUE(source.OnBeginDrag(pWnd));
    EXPECT_TRUE(source.Started());

    // Inside, the button comes up first: no drag, the capture is given back.
    source.SetStart(around);
    MSG drop;
    while (PeekMessage(&drop, NULL, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {}
    PostMessage(window.Hwnd(), WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(source.OnBeginDrag(pWnd));
    EXPECT_FALSE(source.Started());
    EXPECT_NE(window.Hwnd(), GetCapture());

    // Inside and held: the drag begins when the delay has passed.
    const DWORD start = GetTickCount();
    EXPECT_TRUE(source.OnBeginDrag(pWnd));
    EXPECT_GE(GetTickCount() - start, 150u);
    EXPECT_NE(window.Hwnd(), GetCapture());
}

namespace {
// A view that records the drop calls its window's target hands it.
class DropView : public CView {
public:
    void OnDraw(CDC*) override {}
    DROPEFFECT OnDragEnter(COleDataObject* pData, DWORD, CPoint point) override {
        calls.push_back("enter");
        last = point;
        return pData->IsDataAvailable(TestFormat()) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(COleDataObject*, DWORD dwKeyState, CPoint point) override {
        calls.push_back("over");
        last = point;
        return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }
    void OnDragLeave() override { calls.push_back("leave"); }
    BOOL OnDrop(COleDataObject* pData, DROPEFFECT effect, CPoint) override {
        calls.push_back(effect == DROPEFFECT_MOVE ? "drop move" : "drop");
        HGLOBAL h = pData->GetGlobalData(TestFormat());
        if (h != NULL) {
            text = TextOf(h);
            ::GlobalFree(h);
        }
        return TRUE;
    }
    std::vector<std::string> calls;
    CPoint last;
    std::string text;
};

// A view of the class library's base, overriding nothing of the drop.
class PlainDropView : public CView {
public:
    void OnDraw(CDC*) override {}
};
}  // namespace

TEST(OleData, ThePlainTargetHandsAViewsWindowItsCallsInClientPoints) {
    OleScope ole;
    PopupHost host(30, 40);
    DropView* pView = new DropView;  // a view deletes itself with its window
    DropView& view = *pView;
    ASSERT_TRUE(view.Create(NULL, L"drop", WS_CHILD | WS_VISIBLE, CRect(5, 6, 205, 106), &host, 1, NULL));
    COleDropTarget target;
    ASSERT_TRUE(target.Register(&view));
    COleDataSource source;
    source.CacheGlobalData(TestFormat(), GlobalText("into the view"));
    CPoint origin(0, 0);
    view.ClientToScreen(&origin);
    POINTL pt = {origin.x + 12, origin.y + 3};
    IDropTarget* pTarget = target.GetDropTarget();
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, pTarget->DragEnter(source.GetDataObject(FALSE), MK_LBUTTON, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_COPY, effect);
    EXPECT_EQ(CPoint(12, 3), view.last);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    pTarget->DragOver(MK_LBUTTON, pt, &effect);
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, effect);
    pTarget->DragLeave();
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, pTarget->DragEnter(source.GetDataObject(FALSE), MK_LBUTTON, pt, &effect));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, pTarget->Drop(source.GetDataObject(FALSE), MK_LBUTTON, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_MOVE, effect);
    EXPECT_EQ("into the view", view.text);
    EXPECT_EQ(std::vector<std::string>({"enter", "over", "leave", "enter", "over", "drop move"}), view.calls);
    target.Revoke();
    pView->DestroyWindow();
}

TEST(OleData, AViewThatTakesNoDropsRefusesThem) {
    OleScope ole;
    PopupHost host(30, 40);
    PlainDropView* pView = new PlainDropView;  // a view deletes itself with its window
    ASSERT_TRUE(pView->Create(NULL, L"plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &host, 1, NULL));
    COleDropTarget target;
    ASSERT_TRUE(target.Register(pView));
    COleDataSource source;
    source.CacheGlobalData(TestFormat(), GlobalText("refused"));
    CPoint origin(0, 0);
    pView->ClientToScreen(&origin);
    POINTL pt = {origin.x + 4, origin.y + 4};
    IDropTarget* pTarget = target.GetDropTarget();
    DWORD effect = DROPEFFECT_COPY;
    ASSERT_EQ(S_OK, pTarget->DragEnter(source.GetDataObject(FALSE), MK_LBUTTON, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, effect);
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(S_OK, pTarget->Drop(source.GetDataObject(FALSE), MK_LBUTTON, pt, &effect));
    EXPECT_EQ((DWORD)DROPEFFECT_NONE, effect);
    target.Revoke();
    pView->DestroyWindow();
}
