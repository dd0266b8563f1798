// The dialog implementation object: which children get which control object,
// who is told the visual-manager mode, control colours, destruction, tooltips
// and info tips, and the window placement in the registry.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <string>

#include "CQelPButton.h"
#include "CQelPComboBox.h"
#include "CQelPDialog.h"
#include "CQelPDlgImpl.h"
#include "CQelPEdit.h"
#include "CQelPGroup.h"
#include "CQelPProgressCtrl.h"
#include "CQelPPropertySheet.h"
#include "CQelPRegistry.h"
#include "CQelPScrollBar.h"
#include "CQelPSliderCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPStatic.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPWorkspace.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "RegistrySandbox.h"
#include "TestWindow.h"

namespace {

// Counts the QelM_ONSETCONTROLVMMODE messages every child receives.
struct ModeSpy {
    std::map<HWND, int> counts;
    std::map<HWND, WPARAM> last;
    std::vector<HWND> hooked;
    void Hook(HWND parent) {
        for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            SetWindowSubclass(h, Proc, 0x5EED, (DWORD_PTR)this);
            hooked.push_back(h);
        }
    }
    ~ModeSpy() {
        for (HWND h : hooked)
            if (IsWindow(h)) RemoveWindowSubclass(h, Proc, 0x5EED);
    }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == QelM_ONSETCONTROLVMMODE) {
            reinterpret_cast<ModeSpy*>(ref)->counts[h]++;
            reinterpret_cast<ModeSpy*>(ref)->last[h] = w;
        }
        return DefSubclassProc(h, m, w, l);
    }
};

std::wstring ClassOf(HWND h) {
    wchar_t name[64] = {};
    GetClassNameW(h, name, 64);
    return name;
}

// One child of each window class the dialog meets.
DialogTemplate ChildPerClass() {
    DialogTemplate t(L"classes", 300, 200);
    t.Add(L"Static", 1, L"text", SS_LEFT, 5, 5, 60, 10);
    t.Add(L"Button", 2, L"group", BS_GROUPBOX, 5, 20, 60, 30);
    t.Add(L"Button", 3, L"push", BS_PUSHBUTTON, 70, 5, 40, 14);
    t.Add(L"Button", 4, L"check", BS_AUTOCHECKBOX, 70, 25, 40, 14);
    t.Add(L"Edit", 5, L"", WS_BORDER, 120, 5, 40, 14);
    t.Add(L"ComboBox", 6, L"", CBS_DROPDOWNLIST, 120, 25, 40, 50);
    t.Add(L"ScrollBar", 7, L"", SBS_HORZ, 170, 5, 40, 10);
    t.Add(L"msctls_progress32", 8, L"", 0, 170, 20, 40, 10);
    t.Add(L"msctls_trackbar32", 9, L"", 0, 170, 35, 40, 20);
    t.Add(L"msctls_updown32", 10, L"", 0, 220, 5, 10, 14);
    t.Add(L"SysListView32", 11, L"", LVS_REPORT, 5, 60, 80, 40);
    t.Add(L"ListBox", 12, L"", WS_BORDER, 90, 60, 60, 40);
    t.Add(L"RichEdit20W", 13, L"", WS_BORDER, 160, 60, 60, 40);
    return t;
}

struct Modeless {
    CQelPDialog dlg;
    explicit Modeless(const DialogTemplate& t, CWnd* parent = NULL) {
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), parent));
    }
    ~Modeless() {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
    }
};

// The kind of a child is chosen by its exact class name: a class whose name
// only resembles a standard one (a version prefix, as side-by-side classes
// have, or a suffix) is left to the system, and still hears the mode.
TEST(DlgImpl, OnlyExactClassNamesGetALibraryObject) {
    RecordingLookScope look;
    const wchar_t* names[] = {L"6.0.2600.0!Button", L"EDIT_"};
    for (const wchar_t* name : names) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = name;
        RegisterClassW(&wc);
    }
    DialogTemplate t(L"names", 200, 100);
    t.Add(L"Button", 1, L"push", BS_PUSHBUTTON, 5, 5, 40, 14);
    Modeless m(t);
    HWND hVersioned = CreateWindowW(names[0], L"v", WS_CHILD | WS_VISIBLE, 5, 30, 40, 14, m.dlg.GetSafeHwnd(), (HMENU)2,
                                    AfxGetInstanceHandle(), NULL);
    HWND hOther = CreateWindowW(names[1], L"", WS_CHILD | WS_VISIBLE, 50, 30, 40, 14, m.dlg.GetSafeHwnd(), (HMENU)3,
                                AfxGetInstanceHandle(), NULL);
    ASSERT_NE(nullptr, hVersioned);
    ASSERT_NE(nullptr, hOther);
    ModeSpy spy;
    spy.Hook(m.dlg);
    m.dlg.Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPButton, CWnd::FromHandlePermanent(::GetDlgItem(m.dlg, 1))) != NULL);
    for (HWND h : {hVersioned, hOther}) {
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h)) << ClassOf(h).c_str();
        EXPECT_EQ(1, spy.counts[h]);
    }
    EXPECT_EQ(1, m.dlg.Impl.ControlObjects.GetSize());
}

TEST(DlgImpl, EachChildGetsTheObjectOfItsClassAndEveryChildTheMode) {
    RecordingLookScope look;
    LoadLibraryW(L"riched20.dll");
    DialogTemplate t = ChildPerClass();
    Modeless m(t);
    ModeSpy spy;
    spy.Hook(m.dlg);
    m.dlg.Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    auto objectOf = [&](int id) { return CWnd::FromHandlePermanent(::GetDlgItem(m.dlg, id)); };
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPStatic, objectOf(1)) != NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPGroup, objectOf(2)) != NULL);
    for (int id : {11, 12, 13}) EXPECT_EQ(nullptr, objectOf(id)) << "left to the system: " << id;
    for (int id : {3, 4}) EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPButton, objectOf(id)) != NULL) << id;
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPEdit, objectOf(5)) != NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPComboBox, objectOf(6)) != NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPScrollBar, objectOf(7)) != NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPProgressCtrl, objectOf(8)) != NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPSliderCtrl, objectOf(9)) != NULL);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPSpinButtonCtrl, objectOf(10)) != NULL);
    EXPECT_EQ(10, m.dlg.Impl.ControlObjects.GetSize()) << "one object for each child of ids 1 to 10";
    // The replaced children take the mode into their own flags; the scroll
    // bar and the children left to the system receive the message once.
    EXPECT_TRUE(((CQelPStatic*)objectOf(1))->m_bVisualManagerStyle);
    EXPECT_TRUE(((CQelPGroup*)objectOf(2))->m_bVisualManagerStyle);
    for (int id : {3, 4}) EXPECT_TRUE(((CQelPButton*)objectOf(id))->m_bVisualManagerStyle) << id;
    EXPECT_TRUE(((CQelPEdit*)objectOf(5))->m_bVisualManagerStyle);
    EXPECT_TRUE(((CQelPComboBox*)objectOf(6))->m_bVisualManagerStyle);
    EXPECT_TRUE(((CQelPProgressCtrl*)objectOf(8))->m_bVisualManagerStyle);
    EXPECT_TRUE(((CQelPSliderCtrl*)objectOf(9))->m_bVisualManagerStyle);
    EXPECT_TRUE(((CQelPSpinButtonCtrl*)objectOf(10))->m_bVisualManagerStyle);
    for (int id : {7, 11, 12, 13}) {
        HWND h = ::GetDlgItem(m.dlg, id);
        EXPECT_EQ(1, spy.counts[h]) << "child " << id;
        EXPECT_EQ((WPARAM)TRUE, spy.last[h]) << "child " << id;
    }
}

TEST(DlgImpl, ExcludedIdsAndClassesAreNeitherReplacedNorTold) {
    RecordingLookScope look;
    DialogTemplate t = ChildPerClass();
    Modeless m(t);
    ModeSpy spy;
    spy.Hook(m.dlg);
    m.dlg.Impl.ExcludedClasses.AddTail(L"Static");
    CList<UINT, UINT> excluded;
    excluded.AddTail(2);
    excluded.AddTail(12);
    m.dlg.Impl.EnableThemedDrawing(TRUE, FALSE, &excluded);
    for (int id : {1, 2, 12}) {
        HWND h = ::GetDlgItem(m.dlg, id);
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h)) << id;
        EXPECT_EQ(0, spy.counts[h]) << id;
    }
    EXPECT_EQ(1, spy.counts[::GetDlgItem(m.dlg, 11)]);
    EXPECT_EQ(2, m.dlg.Impl.ExcludedIds.GetCount()) << "the list is taken over";
}

// A control class of the application for a kind, counting its objects.
int g_liveStatics = 0;
class AppStatic : public CQelPStatic {
    DECLARE_DYNCREATE(AppStatic)
public:
    AppStatic() { g_liveStatics++; }
    ~AppStatic() override { g_liveStatics--; }
};
IMPLEMENT_DYNCREATE(AppStatic, CQelPStatic)

TEST(DlgImpl, ApplicationClassesReplaceKindsAndDestroyDeletesEveryObjectAndTheTooltip) {
    RecordingLookScope look;
    QelControlClassMap.SetAt(CQelPDlgImpl::QelPStatic, RUNTIME_CLASS(AppStatic));
    CWnd* made = CQelPDlgImpl::CreateControlObject(CQelPDlgImpl::QelPStatic);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(AppStatic, made) != NULL);
    delete made;
    EXPECT_EQ(nullptr, CQelPDlgImpl::CreateControlObject((CQelPDlgImpl::QelPControlClass)9));
    {
        DialogTemplate t(L"statics", 200, 100);
        for (WORD id = 1; id <= 3; id++) t.Add(L"Static", id, L"s", SS_LEFT, 5, 5 + 12 * id, 60, 10);
        CQelPDialog dlg;
        dlg.EnableThemedDrawing(TRUE, FALSE);
        ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        EXPECT_EQ(3, g_liveStatics);
        EXPECT_NE(nullptr, dlg.Impl.ToolTip);
        dlg.DestroyWindow();
        EXPECT_EQ(0, g_liveStatics);
        EXPECT_EQ(0, dlg.Impl.ControlObjects.GetSize());
        EXPECT_EQ(nullptr, dlg.Impl.ToolTip);
    }
    QelControlClassMap.RemoveKey(CQelPDlgImpl::QelPStatic);
}

TEST(DlgImpl, ControlColoursAsATable) {
    RecordingLookScope look;
    CBrush dlgBrush;
    dlgBrush.CreateSolidBrush(RGB(1, 2, 3));
    look.Set<CBrush*>(QelVMSlot_GetDlgBackBrush, &dlgBrush);
    look.Set<COLORREF>(QelVMSlot_GetDlgTextColor, RGB(9, 9, 9));
    DialogTemplate t(L"colours", 200, 100);
    t.Add(L"Static", 1, L"s", SS_LEFT, 5, 5, 60, 10);
    t.Add(L"Static", 2, L"", SS_ICON, 5, 20, 20, 20);
    t.Add(L"Button", 3, L"c", BS_AUTOCHECKBOX, 70, 5, 60, 14);
    t.Add(L"Button", 4, L"p", BS_PUSHBUTTON, 70, 25, 60, 14);
    t.Add(L"Edit", 5, L"", 0, 70, 45, 60, 14);
    Modeless m(t);
    HBRUSH nullBrush = (HBRUSH)GetStockObject(NULL_BRUSH), white = (HBRUSH)GetStockObject(WHITE_BRUSH);
    const struct {
        int id;
        BOOL themed;
        BOOL whiteBack;
        UINT kind;
        HBRUSH expected;
    } cases[] = {
        {1, TRUE, FALSE, CTLCOLOR_STATIC, nullBrush},
        {2, TRUE, FALSE, CTLCOLOR_STATIC, (HBRUSH)dlgBrush.GetSafeHandle()},
        {2, TRUE, TRUE, CTLCOLOR_STATIC, white},
        {3, TRUE, FALSE, CTLCOLOR_STATIC, (HBRUSH)dlgBrush.GetSafeHandle()},
        {4, FALSE, FALSE, CTLCOLOR_STATIC, nullBrush},
        {4, FALSE, TRUE, CTLCOLOR_STATIC, white},
        {5, TRUE, FALSE, CTLCOLOR_EDIT, NULL},
        {4, TRUE, FALSE, CTLCOLOR_BTN, NULL},
    };
    HDC dc = CreateCompatibleDC(NULL);
    for (const auto& c : cases) {
        m.dlg.Impl.ThemedDrawing = c.themed;
        m.dlg.Impl.WhiteBackground = c.whiteBack;
        CWnd* ctrl = CWnd::FromHandle(::GetDlgItem(m.dlg, c.id));
        EXPECT_EQ(c.expected, m.dlg.Impl.OnCtlColor(CDC::FromHandle(dc), ctrl, c.kind)) << "control " << c.id;
    }
    m.dlg.Impl.ThemedDrawing = TRUE;
    m.dlg.Impl.WhiteBackground = FALSE;
    SetBkMode(dc, OPAQUE);
    m.dlg.Impl.OnCtlColor(CDC::FromHandle(dc), CWnd::FromHandle(::GetDlgItem(m.dlg, 1)), CTLCOLOR_STATIC);
    EXPECT_EQ(TRANSPARENT, GetBkMode(dc));
    EXPECT_EQ(RGB(9, 9, 9), GetTextColor(dc));
    m.dlg.Impl.ExcludedIds.AddTail(1);
    EXPECT_EQ(nullptr,
              m.dlg.Impl.OnCtlColor(CDC::FromHandle(dc), CWnd::FromHandle(::GetDlgItem(m.dlg, 1)), CTLCOLOR_STATIC));
    DeleteDC(dc);
}

TEST(DlgImpl, TooltipHasOneToolOverTheClientAreaAndInfoTipsMoveToTheirControls) {
    RecordingLookScope look;
    DialogTemplate t(L"tips", 200, 100);
    t.Add(L"Edit", 7, L"", WS_BORDER, 10, 10, 60, 14);
    CQelPDialog dlg;
    dlg.Impl.AddInfoTip(7, L"Port\nThe port to protect", 4, 0, TRUE, NULL);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    ASSERT_NE(nullptr, dlg.Impl.ToolTip);
    EXPECT_EQ(640, dlg.Impl.ToolTip->GetMaxTipWidth());
    EXPECT_EQ(1, dlg.Impl.ToolTip->GetToolCount());
    EXPECT_TRUE(dlg.Impl.InfoTipsById.IsEmpty());
    CQelPControlInfoTip info;
    ASSERT_TRUE(dlg.Impl.InfoTips.Lookup(::GetDlgItem(dlg, 7), info));
    EXPECT_EQ(CString(L"Port"), info.Text);
    EXPECT_EQ(CString(L"The port to protect"), info.Description);
    dlg.DestroyWindow();
}

TEST(DlgImpl, InfoTipSitsBesideItsControlAndAnswersClicks) {
    RecordingLookScope look;
    DialogTemplate t(L"tips", 200, 100);
    t.Add(L"Edit", 7, L"", WS_BORDER, 10, 10, 60, 14);
    CQelPDialog dlg;
    dlg.Impl.AddInfoTip(7, L"tip", 0, 999, TRUE, NULL);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    CWnd* edit = dlg.GetDlgItem(7);
    CRect rectEdit;
    edit->GetWindowRect(&rectEdit);
    dlg.ScreenToClient(&rectEdit);
    const int size = 16;  // 96 DPI
    const struct {
        int align;
        int top;
    } cases[] = {{0, rectEdit.top}, {4, rectEdit.top + (rectEdit.Height() - size) / 2}, {8, rectEdit.bottom - size}};
    for (const auto& c : cases) {
        CRect r = dlg.Impl.GetInfoTipRect(edit, c.align, CPoint(2, 1));
        EXPECT_EQ(rectEdit.right + size / 3 + 2, r.left);
        EXPECT_EQ(c.top + 1, r.top) << "alignment " << c.align;
        EXPECT_EQ(size, r.Width());
    }
    // The owner draws image 999; the look does when the owner leaves it.
    DibCanvas canvas(400, 200);
    MessageRecorder rec(dlg.GetSafeHwnd());
    ASSERT_EQ(1, dlg.Impl.InfoTips.GetCount());
    dlg.Impl.DrawInfoTips(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawInfoTip)) << "without theming the base look's own body draws";
    dlg.Impl.ThemedDrawing = TRUE;
    dlg.Impl.DrawInfoTips(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(2, rec.Count(QelM_ONDRAWCUSTOMINFOTIP));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawInfoTip)) << "the owner returned 0";
    CQelPControlInfoTip info;
    ASSERT_TRUE(dlg.Impl.InfoTips.Lookup(edit->GetSafeHwnd(), info));
    EXPECT_TRUE(dlg.Impl.OnInfoTipClick(info.m_rectImage.CenterPoint()));
    ASSERT_EQ(1, rec.Count(QelM_ONCLICKINFOTIP));
    for (const auto& e : rec.entries()) {
        if (e.msg == QelM_ONCLICKINFOTIP) {
            EXPECT_EQ((LPARAM)edit->GetSafeHwnd(), e.lParam);
        }
    }
    EXPECT_FALSE(dlg.Impl.OnInfoTipClick(CPoint(1, 1)));
    dlg.DestroyWindow();
}

TEST(DlgImpl, InfoTipStripIsChosenByTheDisplay) {
    DisplayRecordScope scope;
    const struct {
        double scale;
        int bpp;
        BOOL effects;
        BOOL highContrast;
        UINT resId;
        int size;
    } cases[] = {
        {1.0, 32, TRUE, FALSE, 17312, 16}, {1.2, 32, TRUE, FALSE, 17313, 20}, {1.3, 32, TRUE, FALSE, 17314, 24},
        {1.6, 32, TRUE, FALSE, 17315, 32}, {1.6, 8, TRUE, FALSE, 17317, 16},  {1.6, 32, FALSE, FALSE, 17317, 16},
        {1.0, 32, TRUE, TRUE, 17317, 16},
    };
    for (const auto& c : cases) {
        g_QelGlobalData.dblDpiScale = c.scale;
        g_QelGlobalData.bDpiScaling = TRUE;
        g_QelGlobalData.nBitsPerPixel = c.bpp;
        g_QelGlobalData.bHighColorEffects = c.effects;
        g_QelGlobalData.bIsHighContrastBlack = c.highContrast;
        int size = 0;
        EXPECT_EQ(c.resId, CQelPDlgImpl::GetInfoTipImageResId(&size)) << "scale " << c.scale;
        EXPECT_EQ(c.size, size);
        HBITMAP bmp = (HBITMAP)LoadImageW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(c.resId), IMAGE_BITMAP, 0, 0, 0);
        ASSERT_NE(nullptr, bmp) << "strip " << c.resId << " is in the library's resources";
        BITMAP bm = {};
        GetObjectW(bmp, sizeof(bm), &bm);
        EXPECT_EQ(c.size, bm.bmWidth);
        EXPECT_EQ(c.size, bm.bmHeight);
        DeleteObject(bmp);
    }
}

// ---- Window placement --------------------------------------------------------

TEST(DlgImpl, PlacementSectionIsBuiltFromTheTemplateId) {
    CQelPDialog byId(130), byName(L"NAMED");
    CString section;
    ASSERT_TRUE(byId.Impl.GetPlacementSection(NULL, section));
    EXPECT_EQ(0, section.Right(14).Compare(L"QelPDialog-130")) << (LPCTSTR)section;
    ASSERT_TRUE(byName.Impl.GetPlacementSection(NULL, section));
    EXPECT_EQ(0, section.Right(16).Compare(L"QelPDialog-NAMED")) << (LPCTSTR)section;
    CQelPDialog noTemplate;
    EXPECT_FALSE(noTemplate.Impl.GetPlacementSection(NULL, section));
}

TEST(DlgImpl, PlacementIsSavedAndReadOnceAndAnOffScreenRectangleIsIgnored) {
    RegistrySandbox sandbox(L"placement");
    DialogTemplate t(L"placed", 100, 60);
    CQelPDialog dlg;
    dlg.Impl.SavePlacementEnabled = TRUE;
    dlg.Impl.PlacementSection = (std::wstring(L"Software\\VarnholdTests\\placement\\QelPDialog-130")).c_str();
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    dlg.SetWindowPos(NULL, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(dlg.Impl.SavePlacement(NULL));
    EXPECT_FALSE(dlg.Impl.PlacementRestored);

    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, TRUE);
    ASSERT_TRUE(reg->Open(dlg.Impl.PlacementSection));
    CRect saved;
    int flags = -1, show = -1;
    EXPECT_TRUE(reg->ReadRect(L"WindowRect", saved));
    EXPECT_TRUE(reg->ReadInt(L"Flags", flags));
    EXPECT_TRUE(reg->ReadInt(L"ShowCmd", show));

    dlg.SetWindowPos(NULL, 200, 210, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(dlg.Impl.LoadPlacement(NULL));
    CRect now;
    dlg.GetWindowRect(&now);
    EXPECT_EQ(saved.TopLeft(), now.TopLeft());
    dlg.SetWindowPos(NULL, 220, 230, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_FALSE(dlg.Impl.LoadPlacement(NULL)) << "read once";

    // A rectangle off every work area keeps the current position.
    CQelPRegistryHolder writer;
    CQelPRegistry* w = writer.Create(FALSE, FALSE);
    ASSERT_TRUE(w->CreateKey(dlg.Impl.PlacementSection));
    CRect offScreen(30000, 30000, 30100, 30060);
    w->WriteRect(L"WindowRect", offScreen);
    dlg.Impl.PlacementRestored = FALSE;
    dlg.Impl.LoadPlacement(NULL);
    dlg.GetWindowRect(&now);
    EXPECT_EQ(CPoint(220, 230), now.TopLeft());
    dlg.Impl.SavePlacementEnabled = FALSE;
    dlg.DestroyWindow();
}

// A dialog and a property sheet that place themselves their own way.
class SelfPlacingDialog : public CQelPDialog {
public:
    int calls = 0;
    BOOL SetPlacement(const WINDOWPLACEMENT&) override {
        calls++;
        return TRUE;
    }
};

class SelfPlacingSheet : public CQelPPropertySheet {
public:
    explicit SelfPlacingSheet() : CQelPPropertySheet(L"sheet") {}
    int calls = 0;
    BOOL SetPlacement(const WINDOWPLACEMENT&) override {
        calls++;
        return TRUE;
    }
};

class EmptyPage : public CQelPPropertyPage {
public:
    EmptyPage() : tmpl_(L"page", 120, 60, WS_CHILD | DS_CONTROL) { ConstructIndirect(tmpl_.get(), L"page"); }

private:
    DialogTemplate tmpl_;
};

// A loaded placement is applied by the owner's own operation, for a dialog
// and for a property sheet alike.
TEST(DlgImpl, ALoadedPlacementGoesThroughTheOwnersOwnOperation) {
    RegistrySandbox sandbox(L"placement-owner");
    const CString section = L"Software\\VarnholdTests\\placement-owner\\QelPDialog-self";
    {
        CQelPRegistryHolder writer;
        CQelPRegistry* w = writer.Create(FALSE, FALSE);
        ASSERT_TRUE(w->CreateKey(section));
        CRect rect(40, 50, 240, 170);
        ASSERT_TRUE(w->WriteRect(L"WindowRect", rect));
        ASSERT_TRUE(w->WriteInt(L"Flags", 0));
        ASSERT_TRUE(w->WriteInt(L"ShowCmd", SW_SHOWNORMAL));
    }
    DialogTemplate t(L"placed", 100, 60);
    SelfPlacingDialog dlg;
    dlg.Impl.SavePlacementEnabled = TRUE;
    dlg.Impl.PlacementSection = section;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_TRUE(dlg.Impl.LoadPlacement(NULL));
    EXPECT_EQ(1, dlg.calls);
    dlg.Impl.SavePlacementEnabled = FALSE;
    dlg.DestroyWindow();

    EmptyPage page;
    SelfPlacingSheet sheet;
    sheet.AddPage(&page);
    sheet.Impl.SavePlacementEnabled = TRUE;
    sheet.Impl.PlacementSection = section;
    ASSERT_TRUE(sheet.Create());
    sheet.Impl.PlacementRestored = FALSE;
    sheet.calls = 0;
    EXPECT_TRUE(sheet.Impl.LoadPlacement(NULL));
    EXPECT_EQ(1, sheet.calls);
    sheet.Impl.SavePlacementEnabled = FALSE;
    sheet.DestroyWindow();
}
}  // namespace
