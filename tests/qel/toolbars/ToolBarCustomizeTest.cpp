// The toolbars' customize mode: the mode switch, the drop target's answers,
// the insertion index and marker, drops and drags between bars (the OLE loop
// is played by the test: the dragging bar's loop calls the target bar's drop
// target with the archived button), the width drag, the button context menu
// and its commands, and the reset prompt.
#include <afxwin.h>

#include <commctrl.h>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "AfxBoxRecorder.h"
#include "CCustomizeButton.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarDropTarget.h"
#include "ClipboardHolder.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"
#include "qel/QelCustomizeResources.h"

namespace {

// A button that records what the bar does to it.
class CNoteButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CNoteButton)
public:
    CNoteButton() {}
    CNoteButton(UINT id, int image, LPCTSTR text = NULL) : CQelPToolbarButton(id, image, text, FALSE, TRUE) {}
    void CopyFrom(const CQelPToolbarButton& src) override {
        CQelPToolbarButton::CopyFrom(src);
        const CNoteButton* p = DYNAMIC_DOWNCAST(CNoteButton, const_cast<CQelPToolbarButton*>(&src));
        if (p != NULL) {
            m_bRefuseBar = p->m_bRefuseBar;
            m_bResizable = p->m_bResizable;
        }
    }
    void Serialize(CArchive& ar) override {
        CQelPToolbarButton::Serialize(ar);
        if (ar.IsStoring())
            ar << m_bRefuseBar;
        else
            ar >> m_bRefuseBar;
    }
    BOOL CanDropOn(CQelPToolBar*) override { return !m_bRefuseBar; }
    void EnableWindow(BOOL bEnable) override { enables.push_back(bEnable); }
    BOOL IsResizable() const override { return m_bResizable; }
    void OnSize(int iSize) override { sizes.push_back(iSize); }
    BOOL m_bRefuseBar = FALSE;
    BOOL m_bResizable = FALSE;
    std::vector<BOOL> enables;
    std::vector<int> sizes;
};
IMPLEMENT_SERIAL(CNoteButton, CQelPToolbarButton, VERSIONABLE_SCHEMA | 1)

// A bar whose OLE drag loop, appearance dialog and menu tracking a test plays.
class CTestBar : public CQelPToolBar {
public:
    std::function<DROPEFFECT(COleDataSource&)> drag;
    int dialogs = 0;
    BOOL dialogAnswer = TRUE;
    int tracked = 0;
    std::function<void(CMenu*)> onTrack;
    std::vector<BOOL> modes;
    // Without a drag given the press is a click: the drag never starts.
    DROPEFFECT DoButtonDragDrop(COleDataSource& source, const CRect&) override {
        if (!drag) return DROPEFFECT_NONE;
        QelToolbarDropSource.m_bDragStarted = TRUE;
        return drag(source);
    }
    BOOL RunButtonAppearanceDlg(CQelPToolbarButton*) override {
        dialogs++;
        return dialogAnswer;
    }
    BOOL TrackButtonMenu(CMenu* pPopup, CPoint) override {
        tracked++;
        if (onTrack) onTrack(pPopup);
        return TRUE;
    }
    void OnCustomizeModeChanged(BOOL b) override {
        modes.push_back(b);
        CQelPToolBar::OnCustomizeModeChanged(b);
    }
    void SetLocked(BOOL b) { m_bLocked = b; }
};

// Two bars of four buttons (0x9701.. and 0x9801..) one above the other in a
// visible host; the cursor is kept away from them (a drag that ends over its
// own button only highlights it).
struct Bars {
    TestWindow host{0, true};
    CTestBar a, b;
    Bars() {
        Make(a, 0x9701, 7, 0);
        Make(b, 0x9801, 8, 40);
        SetCursorPos(2000, 2000);
    }
    void Make(CTestBar& bar, UINT first, UINT id, int y) {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
        for (UINT i = 0; i < 4; i++) bar.InsertButton(new CNoteButton(first + i, (int)i));
        bar.SetWindowPos(NULL, 0, y, 300, 30, SWP_NOZORDER);
        bar.AdjustLocations();
    }
    static std::vector<UINT> Ids(const CQelPToolBar& bar) {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetCount(); i++) ids.push_back(bar.GetButton(i)->m_nID);
        return ids;
    }
    static CPoint Centre(const CQelPToolBar& bar, int i) { return bar.GetButton(i)->Rect().CenterPoint(); }
    static void Press(CQelPToolBar& bar, CPoint pt, UINT flags = MK_LBUTTON) {
        bar.SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(pt.x, pt.y));
    }
};

// OLE data holding one archived button.
struct ButtonData {
    COleDataSource source;
    COleDataObject data;
    explicit ButtonData(CQelPToolbarButton& button) {
        EXPECT_TRUE(button.WriteToDataSource(&source));
        data.Attach(source.GetDataObject(TRUE));
    }
};

// Customize mode for the length of a test.
struct CustomizeScope {
    CustomizeScope() { CQelPToolBar::SetCustomizeMode(TRUE); }
    ~CustomizeScope() { CQelPToolBar::SetCustomizeMode(FALSE); }
};

// Records beeps instead of sounding them.
int g_nBeeps = 0;
BOOL WINAPI RecordBeep(UINT) {
    g_nBeeps++;
    return TRUE;
}

TEST(ToolBarCustomize, TheModeSwitchTellsEveryBarAndAnswersFalseForTheSameMode) {
    ToolbarTestState state;
    Bars bars;
    EXPECT_FALSE(CQelPToolBar::SetCustomizeMode(FALSE));
    EXPECT_TRUE(bars.a.modes.empty());

    ASSERT_TRUE(CQelPToolBar::SetCustomizeMode(TRUE));
    EXPECT_NE(nullptr, QelCustomizeMode);
    EXPECT_EQ(std::vector<BOOL>({TRUE}), bars.a.modes);
    EXPECT_EQ(std::vector<BOOL>({TRUE}), bars.b.modes);
    // Hosted controls are disabled; a disabled button is left alone.
    EXPECT_EQ(std::vector<BOOL>({FALSE}), ((CNoteButton*)bars.a.GetButton(0))->enables);
    EXPECT_FALSE(CQelPToolBar::SetCustomizeMode(TRUE));
    EXPECT_EQ(1u, bars.a.modes.size());

    // A click selects instead of sending; leaving clears the selection bar.
    Bars::Press(bars.a, Bars::Centre(bars.a, 2));
    bars.a.SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(2, bars.a.GetSelectedIndex());
    EXPECT_EQ(&bars.a, CQelPToolBar::m_pSelToolbar);
    // Selecting on the other bar unselects the first.
    Bars::Press(bars.b, Bars::Centre(bars.b, 1));
    EXPECT_EQ(-1, bars.a.GetSelectedIndex());
    EXPECT_EQ(&bars.b, CQelPToolBar::m_pSelToolbar);

    ASSERT_TRUE(CQelPToolBar::SetCustomizeMode(FALSE));
    EXPECT_EQ(nullptr, QelCustomizeMode);
    EXPECT_EQ(nullptr, CQelPToolBar::m_pSelToolbar);
    EXPECT_EQ(-1, bars.b.GetSelectedIndex());
    EXPECT_EQ(std::vector<BOOL>({FALSE, TRUE}), ((CNoteButton*)bars.a.GetButton(0))->enables);
}

// The drop source shows the copy or move cursor for the effect a toolbar
// reports and the remove cursor for none, keeps the Escape flag of the last
// query, and leaves the cursor to OLE while it has none of its own.
TEST(ToolBarCustomize, TheDropSourceCursorFollowsTheEffectAndEscapeIsKept) {
    CQelPToolbarDropSource source;
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source.GiveFeedback(DROPEFFECT_MOVE)) << "no cursors yet";
    source.m_hcurCopy = ::LoadCursor(NULL, IDC_CROSS);
    source.m_hcurMove = ::LoadCursor(NULL, IDC_SIZEALL);
    source.m_hcurDelete = ::LoadCursor(NULL, IDC_NO);
    const struct {
        DROPEFFECT effect;
        HCURSOR cursor;
    } cases[] = {{DROPEFFECT_COPY, source.m_hcurCopy},
                 {DROPEFFECT_MOVE, source.m_hcurMove},
                 {DROPEFFECT_NONE, source.m_hcurDelete}};
    for (const auto& c : cases) {
        EXPECT_EQ(S_OK, source.GiveFeedback(c.effect)) << c.effect;
        EXPECT_EQ(c.cursor, ::GetCursor()) << c.effect;
    }
    source.m_bDeleteOnDrop = TRUE;
    ::SetCursor(source.m_hcurCopy);
    EXPECT_EQ(DRAGDROP_S_CANCEL, source.QueryContinueDrag(TRUE, MK_LBUTTON));
    EXPECT_TRUE(source.m_bEscapePressed);
    EXPECT_EQ(source.m_hcurDelete, ::GetCursor()) << "over no toolbar";
    source.m_bDeleteOnDrop = FALSE;
    ::SetCursor(source.m_hcurCopy);
    EXPECT_EQ(S_OK, source.QueryContinueDrag(FALSE, MK_LBUTTON));
    EXPECT_FALSE(source.m_bEscapePressed);
    EXPECT_EQ(source.m_hcurCopy, ::GetCursor()) << "over a toolbar the effect decides";
}

TEST(ToolBarCustomize, TheDropTargetAcceptsButtonsOnlyInCustomizeModeOnBarsThatTakeThem) {
    ToolbarTestState state;
    Bars bars;
    CQelPToolbarDropTarget target;
    target.Register(&bars.b);
    EXPECT_EQ(&bars.b, target.GetOwner());
    CNoteButton button(0x9901, 0);
    ButtonData moved(button);
    CNoteButton refusing(0x9902, 0);
    refusing.m_bRefuseBar = TRUE;
    ButtonData refused(refusing);
    COleDataSource otherSource;
    otherSource.CacheGlobalData(CF_TEXT, GlobalAlloc(GMEM_MOVEABLE, 4));
    COleDataObject other;
    other.Attach(otherSource.GetDataObject(TRUE));
    const CPoint over = Bars::Centre(bars.b, 1);

    // Outside customize mode nothing is accepted, button data neither.
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragEnter(&bars.b, &moved.data, 0, over));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(&bars.b, &moved.data, 0, over));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(&bars.b, &moved.data, DROPEFFECT_MOVE, 3, over));

    CustomizeScope customize;
    const struct {
        const char* name;
        COleDataObject* data;
        DWORD keys;
        BOOL locked;
        DROPEFFECT expected;
    } cases[] = {
        {"a moved button", &moved.data, MK_LBUTTON, FALSE, DROPEFFECT_MOVE},
        {"Ctrl copies", &moved.data, MK_LBUTTON | MK_CONTROL, FALSE, DROPEFFECT_COPY},
        {"no button format", &other, MK_LBUTTON, FALSE, DROPEFFECT_NONE},
        {"the button refuses the bar", &refused.data, MK_LBUTTON, FALSE, DROPEFFECT_NONE},
        {"a locked bar", &moved.data, MK_LBUTTON, TRUE, DROPEFFECT_NONE},
    };
    for (const auto& c : cases) {
        bars.b.SetLocked(c.locked);
        EXPECT_EQ(c.expected, target.OnDragEnter(&bars.b, c.data, c.keys, over)) << c.name;
        EXPECT_EQ(c.expected, target.OnDragOver(&bars.b, c.data, c.keys, over)) << c.name;
        target.OnDragLeave(&bars.b);
    }
    bars.b.SetLocked(FALSE);
    // A bar that refuses drops.
    bars.b.m_bRefusesDrops = TRUE;
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragEnter(&bars.b, &moved.data, MK_LBUTTON, over));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(&bars.b, &moved.data, DROPEFFECT_MOVE, 3, over));
    EXPECT_EQ(4, bars.b.GetCount());
    bars.b.m_bRefusesDrops = FALSE;

    // Enter clears the source's outside flag, leave sets it and empties the marker.
    QelToolbarDropSource.m_bDeleteOnDrop = TRUE;
    EXPECT_EQ(DROPEFFECT_MOVE, target.OnDragEnter(&bars.b, &moved.data, MK_LBUTTON, over));
    EXPECT_FALSE(QelToolbarDropSource.m_bDeleteOnDrop);
    EXPECT_EQ(1, bars.b.GetDropIndex());
    EXPECT_FALSE(bars.b.GetDropMarker().IsRectEmpty());
    target.OnDragLeave(&bars.b);
    EXPECT_TRUE(QelToolbarDropSource.m_bDeleteOnDrop);
    EXPECT_EQ(-1, bars.b.GetDropIndex());
    EXPECT_TRUE(bars.b.GetDropMarker().IsRectEmpty());

    // The drop inserts a copy and answers the default effect.
    target.OnDragEnter(&bars.b, &moved.data, MK_LBUTTON, over);
    EXPECT_EQ(DROPEFFECT_MOVE, target.OnDropEx(&bars.b, &moved.data, DROPEFFECT_MOVE, 3, over));
    EXPECT_EQ(std::vector<UINT>({0x9801, 0x9901, 0x9802, 0x9803, 0x9804}), Bars::Ids(bars.b));
    EXPECT_TRUE(bars.b.GetButton(1)->IsKindOf(RUNTIME_CLASS(CNoteButton)));
}

TEST(ToolBarCustomize, TheDropIndexFollowsTheNearerEdgeWithASixPixelMarker) {
    ToolbarTestState state;
    Bars bars;
    const CRect r1 = bars.b.GetButton(1)->Rect();
    const CRect r3 = bars.b.GetButton(3)->Rect();
    const struct {
        CPoint pt;
        int index;
        int edge;
    } cases[] = {
        {CPoint(r1.left + 2, r1.CenterPoint().y), 1, r1.left},
        {CPoint(r1.right - 2, r1.CenterPoint().y), 2, r1.right},
        {CPoint(r3.right - 2, -5), 4, r3.right},  // a negative y counts as 0
        {CPoint(r3.right + 40, r3.top + 1), 4, r3.right},
    };
    for (const auto& c : cases) {
        CRect marker;
        EXPECT_EQ(c.index, bars.b.FindDropIndex(c.pt, marker)) << c.pt.x;
        EXPECT_EQ(CRect(c.edge - 3, r1.top, c.edge + 3, r1.bottom), marker) << c.pt.x;
    }
    // Below the only row: no place.
    CRect marker;
    EXPECT_EQ(-1, bars.b.FindDropIndex(CPoint(r1.left + 2, 3 * r1.Height() + 5), marker));

    // Never after the chevron.
    bars.b.EnableCustomizeButton(TRUE, 0, CString());
    ASSERT_NE(nullptr, bars.b.GetCustomizeButton());
    bars.b.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER | SWP_NOMOVE);
    bars.b.AdjustLocations();
    EXPECT_EQ(4, bars.b.FindDropIndex(CPoint(r3.right + 40, r3.top + 1), marker));
    EXPECT_EQ(5, bars.b.GetCount());

    // An empty bar: index 0, the whole client area.
    CTestBar empty;
    ASSERT_TRUE(empty.Create(bars.host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 9));
    empty.SetWindowPos(NULL, 0, 80, 100, 30, SWP_NOZORDER);
    CRect client;
    empty.GetClientRect(&client);
    EXPECT_EQ(0, empty.FindDropIndex(CPoint(5, 5), marker));
    EXPECT_EQ(client, marker);
}

TEST(ToolBarCustomize, ThePointInTheSecondRowOfAWrappedBarGivesThatRowsIndexes) {
    ToolbarTestState state;
    Bars bars;
    bars.b.GetButton(1)->m_bWrap = TRUE;
    bars.b.SetWindowPos(NULL, 0, 0, 300, 80, SWP_NOZORDER | SWP_NOMOVE);
    bars.b.AdjustLocations();
    const CRect r2 = bars.b.GetButton(2)->Rect(), r3 = bars.b.GetButton(3)->Rect();
    ASSERT_GT(r2.top, bars.b.GetButton(1)->Rect().top) << "button 2 starts the second row";
    CRect marker;
    EXPECT_EQ(2, bars.b.FindDropIndex(CPoint(r2.left + 1, r2.top + 2), marker));
    // (The marker stays inside the client area.)
    EXPECT_EQ(CRect(0, r2.top, 6, r2.bottom), marker);
    EXPECT_EQ(3, bars.b.FindDropIndex(CPoint(r3.left + 2, r3.bottom - 2), marker));
    EXPECT_EQ(4, bars.b.FindDropIndex(CPoint(r3.right + 30, r3.top + 2), marker));
    // The end of the first row: after its last button, before the second row.
    const CRect r1 = bars.b.GetButton(1)->Rect();
    EXPECT_EQ(2, bars.b.FindDropIndex(CPoint(r1.right + 30, r1.top + 2), marker));
    EXPECT_EQ(r1.right - 3, marker.left);
}

// The dragging bar's OLE loop: the drop lands on a bar at a point.
std::function<DROPEFFECT(COleDataSource&)> DropOn(CQelPToolBar& bar, CPoint pt, DWORD keys = MK_LBUTTON) {
    return [&bar, pt, keys](COleDataSource& source) {
        COleDataObject data;
        data.Attach(source.GetDataObject(TRUE));
        const DROPEFFECT effect = bar.OnDragEnter(&data, keys, pt);
        if (effect == DROPEFFECT_NONE) {
            bar.OnDragLeave();
            return (DROPEFFECT)DROPEFFECT_NONE;
        }
        return bar.OnDrop(&data, effect, pt) ? effect : (DROPEFFECT)DROPEFFECT_NONE;
    };
}

TEST(ToolBarCustomize, AMovedButtonLeavesItsBarACopyOrAnEscapedDragKeepsIt) {
    ToolbarTestState state;
    Bars bars;
    CustomizeScope customize;
    // Moved to the other bar.
    bars.a.drag = DropOn(bars.b, Bars::Centre(bars.b, 0) - CPoint(8, 0));
    Bars::Press(bars.a, Bars::Centre(bars.a, 1));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9703, 0x9704}), Bars::Ids(bars.a));
    EXPECT_EQ(std::vector<UINT>({0x9702, 0x9801, 0x9802, 0x9803, 0x9804}), Bars::Ids(bars.b));
    EXPECT_EQ(nullptr, bars.a.GetDraggedButton());

    // Copied with Ctrl.
    bars.a.drag = DropOn(bars.b, Bars::Centre(bars.b, 0) - CPoint(8, 0), MK_LBUTTON | MK_CONTROL);
    Bars::Press(bars.a, Bars::Centre(bars.a, 0), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9703, 0x9704}), Bars::Ids(bars.a));
    EXPECT_EQ(0x9701u, bars.b.GetButton(0)->m_nID);

    // Dropped outside every bar: removed; with Escape: kept.
    bars.a.drag = [](COleDataSource&) { return (DROPEFFECT)DROPEFFECT_NONE; };
    QelToolbarDropSource.m_bEscapePressed = TRUE;
    Bars::Press(bars.a, Bars::Centre(bars.a, 2));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9703, 0x9704}), Bars::Ids(bars.a));
    QelToolbarDropSource.m_bEscapePressed = FALSE;
    Bars::Press(bars.a, Bars::Centre(bars.a, 2));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9703}), Bars::Ids(bars.a));

    // A drag that never started only highlights the button.
    bars.a.drag = [](COleDataSource&) {
        QelToolbarDropSource.m_bDragStarted = FALSE;
        return (DROPEFFECT)DROPEFFECT_NONE;
    };
    Bars::Press(bars.a, Bars::Centre(bars.a, 1));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9703}), Bars::Ids(bars.a));
}

TEST(ToolBarCustomize, AShortDragAlongTheBarTogglesTheSeparatorBeforeTheButton) {
    ToolbarTestState state;
    Bars bars;
    CustomizeScope customize;
    const int s6 = g_QelGlobalUtils.ScaleByDPI(6);
    const CRect r2 = bars.a.GetButton(2)->Rect();
    // Less than S(6) to the right, onto the left half of the next button
    // (the drop index is the button's next one): nothing.
    bars.a.drag = DropOn(bars.a, CPoint(r2.right + 2, r2.CenterPoint().y));
    Bars::Press(bars.a, CPoint(r2.right + 2 - (s6 - 1), r2.CenterPoint().y));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9702, 0x9703, 0x9704}), Bars::Ids(bars.a));
    // At least S(6) away from the bar's start: a separator comes before it.
    Bars::Press(bars.a, CPoint(r2.right + 2 - s6, r2.CenterPoint().y));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9702, 0, 0x9703, 0x9704}), Bars::Ids(bars.a));
    EXPECT_TRUE(bars.a.GetButton(2)->IsSeparator());
    // Back toward the start by S(6), onto the separator's right half (the
    // drop index is the button's own): the separator goes.
    bars.a.AdjustLocations();
    const CRect r3 = bars.a.GetButton(3)->Rect();
    ASSERT_EQ(r3.left, bars.a.GetButton(2)->Rect().right);
    bars.a.drag = DropOn(bars.a, CPoint(r3.left - 3, r3.CenterPoint().y));
    Bars::Press(bars.a, CPoint(r3.left - 3 + s6, r3.CenterPoint().y));
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9702, 0x9703, 0x9704}), Bars::Ids(bars.a));
    // A real move within the bar.
    bars.a.AdjustLocations();
    bars.a.drag = DropOn(bars.a, CPoint(bars.a.GetButton(3)->Rect().right - 2, 10));
    Bars::Press(bars.a, Bars::Centre(bars.a, 0));
    EXPECT_EQ(std::vector<UINT>({0x9702, 0x9703, 0x9704, 0x9701}), Bars::Ids(bars.a));
}

TEST(ToolBarCustomize, AnAltDragCustomizesForOneDragOnly) {
    ToolbarTestState state;
    Bars bars;
    CQelPToolBar::m_bAltCustomization = TRUE;
    BOOL bModeDuringDrag = FALSE;
    auto drop = DropOn(bars.b, Bars::Centre(bars.b, 0) - CPoint(8, 0));
    bars.a.drag = [&](COleDataSource& source) {
        bModeDuringDrag = QelCustomizeMode != NULL && CQelPToolBar::m_bAltCustomizing;
        return drop(source);
    };
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_MENU] = 0x80;
    SetKeyboardState(keys);
    Bars::Press(bars.a, Bars::Centre(bars.a, 1));
    keys[VK_MENU] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(bModeDuringDrag);
    EXPECT_EQ(nullptr, QelCustomizeMode);
    EXPECT_FALSE(CQelPToolBar::m_bAltCustomizing);
    EXPECT_EQ(nullptr, CQelPToolBar::m_pSelToolbar);
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9703, 0x9704}), Bars::Ids(bars.a));
    EXPECT_EQ(0x9702u, bars.b.GetButton(0)->m_nID);
}

TEST(ToolBarCustomize, WithoutTheSheetHidingTheSelectionBarKeepsItsSelection) {
    ToolbarTestState state;
    Bars bars;
    CustomizeScope customize;  // customize mode without a customization sheet
    ASSERT_EQ(nullptr, QelCustomizeSheet);
    Bars::Press(bars.a, Bars::Centre(bars.a, 1));
    ASSERT_EQ(1, bars.a.GetSelectedIndex());
    bars.a.ShowWindow(SW_HIDE);
    EXPECT_EQ(1, bars.a.GetSelectedIndex());
}

TEST(ToolBarCustomize, AWidthDragResizesOnlyFarEnoughFromTheOldEdge) {
    ToolbarTestState state;
    Bars bars;
    CustomizeScope customize;
    CNoteButton* pButton = (CNoteButton*)bars.a.GetButton(1);
    pButton->m_bResizable = TRUE;
    const CRect rect = pButton->Rect();
    const int s5 = g_QelGlobalUtils.ScaleByDPI(5), s6 = g_QelGlobalUtils.ScaleByDPI(6);
    auto drag = [&](int x) {
        Bars::Press(bars.a, CPoint(rect.right - 1, rect.CenterPoint().y));
        EXPECT_TRUE(bars.a.IsStretching());
        bars.a.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, rect.CenterPoint().y));
        bars.a.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, rect.CenterPoint().y));
        EXPECT_FALSE(bars.a.IsStretching());
    };
    drag(rect.right + s6);     // not more than S(6) from the old edge
    drag(rect.left + s5 - 1);  // too near the left edge
    EXPECT_TRUE(pButton->sizes.empty());
    drag(rect.right + s6 + 1);
    EXPECT_EQ(std::vector<int>({rect.Width() + s6 + 1}), pButton->sizes);
    // WM_CANCELMODE ends it without resizing.
    Bars::Press(bars.a, CPoint(rect.right - 1, rect.CenterPoint().y));
    bars.a.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(bars.a.IsStretching());
    EXPECT_EQ(1u, pButton->sizes.size());
    EXPECT_NE(bars.a.GetSafeHwnd(), ::GetCapture());
}

// The states of the button menu's items as the bar leaves them.
struct MenuStates {
    std::vector<std::pair<UINT, UINT>> items;  // id, MF_GRAYED | MF_CHECKED
    UINT State(UINT id) const {
        for (const auto& i : items)
            if (i.first == id) return i.second;
        return 0xFFFF;
    }
    void Read(CMenu* pMenu) {
        items.clear();
        for (UINT id = ID_QELP_BUTTON_RESET; id <= ID_QELP_BUTTON_START_GROUP; id++)
            items.push_back({id, pMenu->GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED)});
    }
};

TEST(ToolBarCustomize, TheButtonMenuGraysAndChecksItsItemsForTheButton) {
    ToolbarTestState state;
    Bars bars;
    CustomizeScope customize;
    MenuStates states;
    bars.a.onTrack = [&](CMenu* pMenu) { states.Read(pMenu); };
    bars.a.GetButton(1)->m_bText = TRUE;
    bars.a.GetButton(3)->m_iImage = -1;
    bars.a.GetButton(3)->m_strText = _T("文本");
    bars.a.GetButton(3)->m_bText = TRUE;
    bars.a.AdjustLocations();
    auto menuAt = [&](int i) {
        CPoint pt = Bars::Centre(bars.a, i);
        bars.a.ClientToScreen(&pt);
        bars.a.SendMessage(WM_CONTEXTMENU, (WPARAM)bars.a.GetSafeHwnd(), MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(i, bars.a.GetSelectedIndex());
    };
    menuAt(0);
    EXPECT_EQ((UINT)MF_GRAYED, states.State(ID_QELP_BUTTON_START_GROUP)) << "the first button";
    EXPECT_EQ((UINT)MF_CHECKED, states.State(ID_QELP_BUTTON_IMAGE));
    EXPECT_EQ(0u, states.State(ID_QELP_BUTTON_COPY_IMAGE));
    menuAt(1);
    EXPECT_EQ(0u, states.State(ID_QELP_BUTTON_START_GROUP));
    EXPECT_EQ((UINT)MF_CHECKED, states.State(ID_QELP_BUTTON_IMAGE_AND_TEXT));
    EXPECT_EQ((UINT)MF_GRAYED, states.State(ID_QELP_BUTTON_RESET)) << "a button of a locked bar";
    bars.a.GetButton(2)->m_bLocked = FALSE;
    menuAt(2);
    EXPECT_EQ(0u, states.State(ID_QELP_BUTTON_RESET));
    menuAt(3);
    EXPECT_EQ((UINT)MF_GRAYED, states.State(ID_QELP_BUTTON_COPY_IMAGE)) << "no image";
    // After a separator the group item is checked.
    bars.a.InsertSeparator(3);
    bars.a.AdjustLocations();
    menuAt(4);
    EXPECT_EQ((UINT)MF_CHECKED, states.State(ID_QELP_BUTTON_START_GROUP));
    EXPECT_EQ(5, bars.a.tracked);

    // A locked bar only beeps.
    g_nBeeps = 0;
    CQelPToolBar::s_pfnMessageBeep = RecordBeep;
    bars.a.SetLocked(TRUE);
    bars.a.SendMessage(WM_CONTEXTMENU, (WPARAM)bars.a.GetSafeHwnd(), MAKELPARAM(10, 10));
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_EQ(5, bars.a.tracked);

    // Commands 0 and -1 have no default to go back to.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_QELP_BUTTON_MENU));
    bars.b.InsertButton(new CNoteButton((UINT)-1, 0), 1);
    ASSERT_TRUE(bars.b.PrepareButtonMenu(bars.b.GetButton(1), menu.GetSubMenu(0)));
    states.Read(menu.GetSubMenu(0));
    EXPECT_EQ((UINT)MF_GRAYED, states.State(ID_QELP_BUTTON_RESET));
}

TEST(ToolBarCustomize, TheButtonMenuCommandsChangeTheSelectedButton) {
    ToolbarTestState state;
    Bars bars;
    CustomizeScope customize;
    g_nBeeps = 0;
    CQelPToolBar::s_pfnMessageBeep = RecordBeep;
    auto command = [&](int iSelected, UINT id) {
        Bars::Press(bars.a, Bars::Centre(bars.a, iSelected));
        bars.a.SendMessage(WM_COMMAND, id, 0);
    };
    // Text only without a text or a command string: a beep, the image stays.
    command(1, ID_QELP_BUTTON_TEXT);
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_TRUE(bars.a.GetButton(1)->m_bImage);
    EXPECT_FALSE(bars.a.GetButton(1)->m_bText);
    // With a text it shows the text alone.
    bars.a.GetButton(1)->m_strText = _T("名字");
    command(1, ID_QELP_BUTTON_TEXT);
    EXPECT_EQ(1, g_nBeeps);
    EXPECT_FALSE(bars.a.GetButton(1)->m_bImage);
    EXPECT_TRUE(bars.a.GetButton(1)->m_bText);
    // Image only for a button without an image asks the dialog; Cancel restores.
    bars.a.GetButton(1)->m_iImage = -1;
    bars.a.dialogAnswer = FALSE;
    command(1, ID_QELP_BUTTON_IMAGE);
    EXPECT_EQ(1, bars.a.dialogs);
    EXPECT_FALSE(bars.a.GetButton(1)->m_bImage);
    EXPECT_TRUE(bars.a.GetButton(1)->m_bText);
    // The group item inserts a separator and removes it again.
    command(2, ID_QELP_BUTTON_START_GROUP);
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9702, 0, 0x9703, 0x9704}), Bars::Ids(bars.a));
    EXPECT_EQ(3, bars.a.GetSelectedIndex()) << "the selection follows the button";
    bars.a.SendMessage(WM_COMMAND, ID_QELP_BUTTON_START_GROUP, 0);
    EXPECT_EQ(std::vector<UINT>({0x9701, 0x9702, 0x9703, 0x9704}), Bars::Ids(bars.a));
    // Delete.
    bars.a.AdjustLocations();
    command(0, ID_QELP_BUTTON_DELETE);
    EXPECT_EQ(std::vector<UINT>({0x9702, 0x9703, 0x9704}), Bars::Ids(bars.a));
    EXPECT_EQ(-1, bars.a.GetSelectedIndex());
}

TEST(ToolBarCustomize, TheDefaultTextIsTheSecondPartOfTheCommandsString) {
    ToolbarTestState state;
    const struct {
        UINT id;
        BOOL bAnswer;
        LPCTSTR text;  // the button's text afterwards (it starts as "old")
    } cases[] = {
        {30201, TRUE, _T("Open")},  {30205, TRUE, _T("Copy")},  // a third part is not part of the label
        {30204, FALSE, _T("old")},                              // a prompt only
        {30206, FALSE, _T("old")},                              // an empty label
        {0x9FFE, FALSE, _T("old")},                             // no string
        {0, FALSE, _T("old")},      {(UINT)-1, FALSE, _T("old")},
    };
    CQelPToolBar bar;
    for (const auto& c : cases) {
        CQelPToolbarButton button(c.id, 0, _T("old"), FALSE, TRUE);
        EXPECT_EQ(c.bAnswer, bar.OnSetDefaultButtonText(&button)) << c.id;
        EXPECT_EQ(CString(c.text), button.m_strText) << c.id;
    }
}

TEST(ToolBarCustomize, TheResetPromptNamesTheBarAndRebuildsItOnOk) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    ASSERT_TRUE(bar.LoadToolBar(30100));
    bar.RemoveButton(0);
    std::vector<WPARAM> resets;
    struct Log {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
            if (m == QelTOOLBAR_RESETTOOLBAR) ((std::vector<WPARAM>*)ref)->push_back(w);
            return DefSubclassProc(h, m, w, l);
        }
    };
    SetWindowSubclass(host.Hwnd(), Log::Proc, 9, (DWORD_PTR)&resets);
    AfxBoxRecorder boxes;
    boxes.answerWith(IDCANCEL);
    bar.SendMessage(QelTOOLBAR_RESETRPROMPT);
    EXPECT_EQ(1, boxes.count());
    EXPECT_EQ(CString(L"所有更改都将丢失! 是否确实要重置工具栏“<无标题>”?"), boxes.last());
    EXPECT_EQ(0x31u, boxes.lastType());
    EXPECT_EQ(3, bar.GetCount()) << "Cancel keeps the bar";
    EXPECT_TRUE(resets.empty());

    boxes.answerWith(IDOK);
    bar.SetWindowText(_T("  标准  "));
    bar.SendMessage(QelTOOLBAR_RESETRPROMPT);
    EXPECT_EQ(CString(L"所有更改都将丢失! 是否确实要重置工具栏“标准”?"), boxes.last());
    EXPECT_EQ(4, bar.GetCount());
    EXPECT_EQ(std::vector<WPARAM>({30100}), resets);
    RemoveWindowSubclass(host.Hwnd(), Log::Proc, 9);
}

TEST(ToolBarCustomize, AFloatingBarsMiniFrameFollowsTheChevronAndTheReset) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(pFrame->EnableDocking(CBRS_ALIGN_ANY));
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 7));
        ASSERT_TRUE(bar.LoadToolBar(30100));
        bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&bar);
        ASSERT_TRUE(bar.FloatControlBar(CRect(200, 150, 400, 250), 0, true));
        CQelPMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame);
        auto clientSize = [pMiniFrame] {
            CRect rect;
            pMiniFrame->GetClientRect(&rect);
            return rect.Size();
        };
        // (The frame starts at the size it was floated with.)
        ASSERT_NE(bar.CalcFixedLayout(FALSE, TRUE), clientSize());

        // With the chevron the caption offers close and the customize menu,
        // and the frame takes the bar's size.
        bar.EnableCustomizeButton(TRUE, 0x9AFF, _T("自定义..."));
        ASSERT_NE(nullptr, bar.GetCustomizeButton());
        EXPECT_EQ((DWORD)(QelMFB_CLOSE | QelMFB_OPTIONS), pMiniFrame->GetCaptionButtonFlags());
        EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), clientSize());

        // Without it, close only; the frame fits the bar again.
        pMiniFrame->SetWindowPos(NULL, 0, 0, 300, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        bar.EnableCustomizeButton(FALSE, 0, CString());
        EXPECT_EQ(nullptr, bar.GetCustomizeButton());
        EXPECT_EQ((DWORD)QelMFB_CLOSE, pMiniFrame->GetCaptionButtonFlags());
        EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), clientSize());

        // A reset bar fits its frame again.
        bar.RemoveButton(0);
        bar.RemoveButton(0);
        ASSERT_EQ(2, bar.GetCount());
        pMiniFrame->SetWindowPos(NULL, 0, 0, 300, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        bar.RestoreOriginalState();
        EXPECT_EQ(4, bar.GetCount());
        EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), clientSize()) << "the mini frame fits the rebuilt bar";
        pFrame->DestroyWindow();
    }
}

}  // namespace

namespace {

TEST(ToolBarCustomize, CopyButtonImagePutsTheImageOnTheClipboardOrSaysWhyNot) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CTestBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    ASSERT_TRUE(bar.LoadToolBar(30100));
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    CustomizeScope customize;
    const CPoint centre = bar.GetButton(1)->Rect().CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    ASSERT_EQ(1, bar.GetSelectedIndex());
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    CloseClipboard();

    AfxBoxRecorder boxes;
    bar.SendMessage(WM_COMMAND, ID_QELP_BUTTON_COPY_IMAGE, 0);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(0, boxes.count());

    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    CloseClipboard();
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.holding());
        bar.SendMessage(WM_COMMAND, ID_QELP_BUTTON_COPY_IMAGE, 0);
        EXPECT_EQ(1, boxes.count());
        EXPECT_EQ(CString(L"无法将位图图像复制到剪贴板!"), boxes.last());
    }
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

}  // namespace
