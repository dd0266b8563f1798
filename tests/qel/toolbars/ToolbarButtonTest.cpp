// The toolbar button: its archive by data version, its OLE form, SetImage and
// the command manager, customizable commands, mnemonic stripping, the
// accessibility record, the sizes it measures at two DPI scales, where it
// draws a label beside its image, its mnemonic and its place in a group.
#include <afxole.h>

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ArchiveBytes.h"
#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPWorkspace.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "QelGlobalData.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// A workspace with a stored data version (major, minor; -1 for none stored)
// for the life of the scope.
class WorkspaceScope {
public:
    WorkspaceScope(int nMajor, int nMinor) {
        workspace_.m_nMajorVersion = nMajor;
        workspace_.m_nMinorVersion = nMinor;
    }

private:
    CQelPWorkspace workspace_;
};

// A derived button with a field of its own; records whether the button was
// marked as transferring while its archive was written or read.
class CMarkedButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CMarkedButton)
public:
    int m_nMark = 0;
    BOOL m_bSawTransfer = FALSE;
    void Serialize(CArchive& ar) override {
        CQelPToolbarButton::Serialize(ar);
        m_bSawTransfer = m_bTransferring;
        if (ar.IsStoring())
            ar << m_nMark;
        else
            ar >> m_nMark;
    }
};
IMPLEMENT_SERIAL(CMarkedButton, CQelPToolbarButton, VERSIONABLE_SCHEMA | 1)

class CUnstorableButton : public CQelPToolbarButton {
public:
    BOOL IsStorable() const override { return FALSE; }
};

TEST(ToolbarButton, ArchiveCarriesTheVisibleFieldFromDataVersion641) {
    ToolbarTestState state;
    CQelPToolbarButton button(0x9001, 3, _T("Ab"));
    button.m_bVisible = FALSE;
    button.m_nStyle = TBBS_CHECKBOX | TBBS_CHECKED;
    EXPECT_EQ(0x80000001u, RUNTIME_CLASS(CQelPToolbarButton)->m_wSchema);

    const struct {
        int major, minor;  // -1, -1: a workspace with nothing stored
        bool workspace;
        BOOL nine;  // the visible flag is written and read
        size_t bytes;
        BOOL visibleAfter;
    } cases[] = {
        {6, 40, true, FALSE, 36, TRUE},   // 0x60400: eight fields
        {6, 41, true, TRUE, 40, FALSE},   // 0x60410: nine
        {25, 10, true, TRUE, 40, FALSE},  // the current version
        {-1, -1, true, FALSE, 36, TRUE},  // nothing read or stored yet: eight
        {0, 0, false, FALSE, 36, TRUE},   // no workspace
    };
    for (const auto& c : cases) {
        std::unique_ptr<WorkspaceScope> ws(c.workspace ? new WorkspaceScope(c.major, c.minor) : nullptr);
        EXPECT_EQ(c.nine, CQelPToolbarButton::IsArchiveVersionAtLeast(0x60410)) << c.major << "." << c.minor;
        const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { button.Serialize(ar); });
        EXPECT_EQ(c.bytes, bytes.size()) << c.major << "." << c.minor;
        CQelPToolbarButton copy;
        LoadBytes(bytes, [&](CArchive& ar) { copy.Serialize(ar); });
        EXPECT_EQ(0x9001u, copy.m_nID);
        EXPECT_EQ(button.m_nStyle, copy.m_nStyle);
        EXPECT_EQ(CString(_T("Ab")), copy.m_strText);
        EXPECT_EQ(3, copy.GetImage());
        EXPECT_EQ(c.visibleAfter, copy.m_bVisible) << c.major << "." << c.minor;

        // Data that ends early raises the archive's end-of-file exception.
        std::vector<BYTE> shorter = bytes;
        shorter.resize(shorter.size() - 2);
        bool thrown = false;
        try {
            CQelPToolbarButton broken;
            LoadBytes(shorter, [&](CArchive& ar) { broken.Serialize(ar); });
        } catch (CArchiveException* e) {
            thrown = e->m_cause == CArchiveException::endOfFile;
            e->Delete();
        }
        EXPECT_TRUE(thrown);
    }
}

TEST(ToolbarButton, OleDataKeepsTheClassAndRefusesWhatIsNoButton) {
    ToolbarTestState state;
    COleDataSource source;
    CMarkedButton button;
    button.m_nID = 0x9002;
    button.m_strText = _T("marked");
    button.m_nMark = 77;
    ASSERT_TRUE(button.WriteToDataSource(&source));
    EXPECT_TRUE(button.m_bSawTransfer);
    EXPECT_FALSE(button.m_bTransferring);

    COleDataObject data;
    data.Attach(source.GetDataObject(TRUE));
    ASSERT_TRUE(data.IsDataAvailable(CQelPToolbarButton::GetClipboardFormat()));
    CQelPToolbarButton* pCopy = CQelPToolbarButton::CreateFromOleData(&data);
    ASSERT_NE(nullptr, pCopy);
    ASSERT_TRUE(pCopy->IsKindOf(RUNTIME_CLASS(CMarkedButton)));
    EXPECT_EQ(77, ((CMarkedButton*)pCopy)->m_nMark);
    EXPECT_TRUE(((CMarkedButton*)pCopy)->m_bSawTransfer);
    EXPECT_FALSE(pCopy->m_bTransferring);
    EXPECT_EQ(CString(_T("marked")), pCopy->m_strText);
    delete pCopy;

    // Data naming a class the program does not have, or a class that is no
    // button, gives no button.
    auto dataOfClass = [](const char* name, COleDataSource& src) {
        CSharedFile file(GMEM_MOVEABLE);
        const WORD tag = 0xFFFF, schema = 1, length = (WORD)strlen(name);
        file.Write(&tag, 2);
        file.Write(&schema, 2);
        file.Write(&length, 2);
        file.Write(name, length);
        BYTE rest[64] = {};
        file.Write(rest, sizeof(rest));
        src.CacheGlobalData(CQelPToolbarButton::GetClipboardFormat(), file.Detach());
    };
    for (const char* name : {"CNoSuchButtonClass", "CQelPUserTool"}) {
        COleDataSource other;
        dataOfClass(name, other);
        COleDataObject otherData;
        otherData.Attach(other.GetDataObject(TRUE));
        EXPECT_EQ(nullptr, CQelPToolbarButton::CreateFromOleData(&otherData)) << name;
    }

    // A button that is not storable writes nothing and says so is fine.
    COleDataSource empty;
    CUnstorableButton unstorable;
    EXPECT_TRUE(unstorable.WriteToDataSource(&empty));
    COleDataObject emptyData;
    emptyData.Attach(empty.GetDataObject(TRUE));
    EXPECT_FALSE(emptyData.IsDataAvailable(CQelPToolbarButton::GetClipboardFormat()));
}

TEST(ToolbarButton, ClipboardFormatNameIsTheInstanceInLowerCaseHex) {
    WCHAR szName[128] = {};
    ASSERT_GT(GetClipboardFormatNameW(CQelPToolbarButton::GetClipboardFormat(), szName, 128), 0);
    CString expected;
    expected.Format(_T("QelToolbarButton%x"), (unsigned)(ULONG_PTR)AfxGetInstanceHandle());
    EXPECT_EQ(expected, CString(szName));
    EXPECT_EQ(CQelPToolbarButton::GetClipboardFormat(), CQelPToolbarButton::GetClipboardFormat());
}

TEST(ToolbarButton, SetImageRecordsAndLooksUpTheCommandsImage) {
    ToolbarTestState state;
    CQelPCommandManager* m = GetCommandManager();
    m->SetCommandImage(0x9101, 4);  // a standard image of its own
    const struct {
        const char* what;
        UINT id;
        int image;
        BOOL user, locked;
        int expectImage;  // GetImage()
        BOOL expectUser, expectImageShown, expectTextShown;
        int managerStandard, managerUser;  // lookups after the button exists
    } cases[] = {
        {"no image anywhere: text instead", 0x9100, -1, FALSE, FALSE, -1, TRUE, FALSE, TRUE, -1, -1},
        {"user button without a user image takes its standard one", 0x9101, -1, TRUE, FALSE, 4, FALSE, TRUE, FALSE, 4,
         -1},
        {"a given image is recorded", 0x9102, 7, FALSE, FALSE, 7, FALSE, TRUE, FALSE, 7, -1},
        {"a user image is recorded as one", 0x9103, 2, TRUE, FALSE, 2, TRUE, TRUE, FALSE, -1, 2},
        {"a locked button leaves the manager alone", 0x9104, 5, FALSE, TRUE, 5, FALSE, TRUE, FALSE, -1, -1},
    };
    for (const auto& c : cases) {
        CQelPToolbarButton b(c.id, c.image, NULL, c.user, c.locked);
        EXPECT_EQ(c.expectImage, b.GetImage()) << c.what;
        EXPECT_EQ(c.expectUser, b.m_bUserButton) << c.what;
        EXPECT_EQ(c.expectImageShown, b.m_bImage) << c.what;
        EXPECT_EQ(c.expectTextShown, b.m_bText) << c.what;
        EXPECT_EQ(c.managerStandard, m->GetCommandImage(c.id, FALSE)) << c.what;
        EXPECT_EQ(c.managerUser, m->GetCommandImage(c.id, TRUE)) << c.what;
    }
    // A separator keeps its width in the image field and nothing else.
    CQelPToolbarButton separator;
    separator.m_nStyle = TBBS_SEPARATOR;
    separator.SetImage(12);
    EXPECT_EQ(12, separator.m_iImage);
    EXPECT_TRUE(separator.m_bImage);
    // With standard-image recording off a changed standard image is not
    // recorded (the button's own image still was, when it was made).
    CQelPToolbarButton::m_bUpdateImages = FALSE;
    CQelPToolbarButton late(0x9105, 1);
    late.SetImage(6);
    EXPECT_EQ(1, m->GetCommandImage(0x9105, FALSE));
    EXPECT_EQ(6, late.GetImage());
}

// The reserved ranges are not customizable, with one exception: -1, the
// command of every item that opens a sub-menu and of the customization
// dialog's new menu, stays customizable. Counted among the ids from 0xFF00
// on, every such item would be drawn disabled in customize mode and could
// be neither selected nor moved, and the dialog would leave the new menu out.
TEST(ToolbarButton, ReservedCommandsAreNotCustomizable) {
    const struct {
        UINT id;
        BOOL customizable;
    } cases[] = {{100, TRUE},     {0xE10F, TRUE},      {0xE110, FALSE},   {0xE11F, FALSE}, {0xE120, TRUE},
                 {0xE20F, TRUE},  {0xE210, FALSE},     {0xE21F, FALSE},   {0xE220, TRUE},  {0xEFFF, TRUE},
                 {0xF000, FALSE}, {0xF060, FALSE},     {0xF1EF, FALSE},   {0xF1F0, TRUE},  {0xFEFF, TRUE},
                 {0xFF00, FALSE}, {0xFFFFFFFE, FALSE}, {0xFFFFFFFF, TRUE}};
    for (const auto& c : cases) {
        CQelPToolbarButton b(c.id, -1, NULL, FALSE, TRUE);
        EXPECT_EQ(c.customizable, b.IsCustomizable()) << std::hex << c.id;
    }
    // The menu entry that stands for the user tools.
    CQelPUserToolsManager* saved = g_pUserToolsManager;
    {
        CQelPUserToolsManager tools(0x9200, 0x9210);
        tools.SetToolsEntryCmd(0x9300);
        g_pUserToolsManager = &tools;
        EXPECT_FALSE(CQelPToolbarButton(0x9300, -1, NULL, FALSE, TRUE).IsCustomizable());
        EXPECT_TRUE(CQelPToolbarButton(0x9301, -1, NULL, FALSE, TRUE).IsCustomizable());
        g_pUserToolsManager = saved;
    }
}

TEST(ToolbarButton, MnemonicStrippingKeepsDoubledAmpersands) {
    const struct {
        const wchar_t *text, *plain, *forPrefix;
    } cases[] = {
        {L"&Open", L"Open", L"Open"},   {L"Save && close", L"Save & close", L"Save && close"},
        {L"&&&A", L"&A", L"&&A"},       {L"A&", L"A", L"A"},
        {L"a&&b&c", L"a&bc", L"a&&bc"}, {L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.plain), CQelPToolbarButton::StripMnemonics(c.text, FALSE)) << c.text;
        EXPECT_EQ(CString(c.forPrefix), CQelPToolbarButton::StripMnemonics(c.text, TRUE)) << c.text;
    }
}

TEST(ToolbarButton, AccessibilityRecordIsAPushButtonWithItsStates) {
    ToolbarTestState state;
    TestWindow parent(0, true);
    const struct {
        UINT style;
        int states;
    } cases[] = {
        {0, 0x100080},
        {TBBS_CHECKED, 0x100090},
        {TBBS_DISABLED, 0x100081},
        {TBBS_PRESSED, 0x100004},
        {TBBS_CHECKED | TBBS_PRESSED | TBBS_DISABLED, 0x100015},
    };
    for (const auto& c : cases) {
        CQelPToolbarButton b(0x9200, 1, _T("&Open"), FALSE, TRUE);
        b.m_nStyle = c.style;
        b.SetRect(CRect(10, 5, 30, 25));
        QelAccessibilityData data;
        data.m_strAccHelp = _T("stale");
        ASSERT_TRUE(b.FillAccessibilityData(parent.Wnd(), data));
        EXPECT_EQ(43, data.m_nAccRole);
        EXPECT_EQ(c.states, data.m_nAccHit) << std::hex << c.style;
        EXPECT_EQ(CString(_T("Open")), data.m_strAccName);
        EXPECT_EQ(CString(_T("Press")), data.m_strAccDefAction);
        EXPECT_TRUE(data.m_strAccHelp.IsEmpty());
        CPoint origin(0, 0);
        ClientToScreen(parent.Hwnd(), &origin);
        CRect expected(10, 5, 30, 25);
        expected.OffsetRect(origin);
        EXPECT_EQ(expected, data.m_rectAccLocation);
    }
    // Without a text the name comes from the command's string after its line feed.
    CQelPToolbarButton unnamed(30202, 1, NULL, FALSE, TRUE);
    QelAccessibilityData data;
    unnamed.FillAccessibilityData(parent.Wnd(), data);
    EXPECT_EQ(CString(_T("Save  close")), data.m_strAccName);  // every "&" removed
}

TEST(ToolbarButton, SizesFollowTheirRulesAtTwoScales) {
    ToolbarTestState state;
    for (double scale : {1.0, 1.5}) {
        DisplayRecordScope display;
        display.SetDpiScale(scale);
        auto S = [](int n) { return g_QelGlobalUtils.ScaleByDPI(n); };
        DibCanvas canvas(8, 8);
        CDC& dc = canvas.cdc();
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        const CSize def(23, 22);
        const int w = dc.GetTextExtent(_T("Open")).cx;

        CQelPToolbarButton hidden(0x9300, 1, _T("Open"), FALSE, TRUE);
        hidden.m_bVisible = FALSE;
        EXPECT_EQ(CSize(0, 0), hidden.OnCalculateSize(&dc, def, TRUE)) << scale;

        CQelPToolbarButton separator;
        separator.m_nStyle = TBBS_SEPARATOR;
        EXPECT_EQ(CSize(S(8), 22), separator.OnCalculateSize(&dc, def, TRUE)) << scale;
        EXPECT_EQ(CSize(23, S(8)), separator.OnCalculateSize(&dc, def, FALSE)) << scale;
        separator.SetImage(12);
        EXPECT_EQ(CSize(12, 22), separator.OnCalculateSize(&dc, def, TRUE)) << scale;

        CQelPToolbarButton beside(0x9301, 1, _T("&Open"), FALSE, TRUE);
        beside.m_bText = TRUE;
        EXPECT_EQ(CSize(23 + w + 2 * S(3), 22), beside.OnCalculateSize(&dc, def, TRUE)) << scale;
        EXPECT_EQ(CSize(23, 22 + w + 2 * S(3)), beside.OnCalculateSize(&dc, def, FALSE)) << scale;
        beside.m_bImage = FALSE;  // no image: only the text and 3 x S(3)
        EXPECT_EQ(CSize(w + 3 * S(3), 22), beside.OnCalculateSize(&dc, def, TRUE)) << scale;

        const CString strLong = _T("A rather long label below");
        CQelPToolbarButton below(0x9302, 1, strLong, FALSE, TRUE);
        below.m_bTextBelow = TRUE;
        CRect rectMeasured(0, 0, 3 * def.cx, def.cy);
        dc.DrawText(strLong, rectMeasured, 0x411);
        const CSize size = below.OnCalculateSize(&dc, def, TRUE);
        EXPECT_EQ(std::max<int>(rectMeasured.Width() + 2 * S(3), def.cx) + 4 * S(3), size.cx) << scale;
        EXPECT_EQ(def.cy + rectMeasured.Height() + 1, size.cy) << scale;
        EXPECT_GT(rectMeasured.Height(), dc.GetTextExtent(strLong).cy) << "the label wraps";
        EXPECT_EQ(CSize(rectMeasured.Width() + 2 * S(3), rectMeasured.Height()), below.m_sizeTextBelow);
        dc.SelectObject(pOld);
    }
}

TEST(ToolbarButton, CopyFromCopiesTheListedFieldsAndClearsTheDragMark) {
    ToolbarTestState state;
    CQelPToolbarButton src(0x9400, 3, _T("Text"), FALSE, TRUE);
    src.m_nStyle = TBBS_CHECKBOX;
    src.m_bWrap = TRUE;
    src.m_strTextCustom = _T("Menu\\Path");
    src.m_bVisible = FALSE;
    src.m_dwdItemData = 0x1234;
    src.m_bDragFromCollection = TRUE;
    src.m_rect = CRect(1, 2, 3, 4);
    CQelPToolbarButton dst;
    dst.m_bDragFromCollection = TRUE;
    dst.CopyFrom(src);
    EXPECT_EQ(0x9400u, dst.m_nID);
    EXPECT_EQ(3, dst.GetImage());
    EXPECT_TRUE(dst.m_bLocked);
    EXPECT_TRUE(dst.m_bWrap);
    EXPECT_EQ(CString(_T("Menu\\Path")), dst.m_strTextCustom);
    EXPECT_FALSE(dst.m_bVisible);
    EXPECT_EQ((DWORD_PTR)0x1234, dst.m_dwdItemData);
    EXPECT_FALSE(dst.m_bDragFromCollection);
    EXPECT_TRUE(dst.m_rect.IsRectEmpty());  // the owner's layout places it
}

}  // namespace

// A button that shows its text beside its image: the image and the label each
// keep their own place, along a horizontal bar and down a vertical one, with
// normal and with large icons.
namespace button_text_beside {

const COLORREF kImage = RGB(255, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

// A strip of one solid red image of the given side.
void FillStrip(CQelPToolBarImages& strip, int nSide) {
    strip.SetImageSize(CSize(nSide, nSide));
    HBITMAP h = OpaqueBitmap(nSide, nSide, [](int, int) { return kImage; });
    EXPECT_GE(strip.AddImage(h, TRUE), 0);
    ::DeleteObject(h);
}

// The bounds of the pixels that match a test, empty when none does.
template <class Match>
CRect Bounds(const DibCanvas& canvas, Match match) {
    CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++)
            if (match(canvas.Pixel(x, y))) {
                r.left = std::min<int>(r.left, x);
                r.top = std::min<int>(r.top, y);
                r.right = std::max<int>(r.right, x + 1);
                r.bottom = std::max<int>(r.bottom, y + 1);
            }
    return r.left == INT_MAX ? CRect(0, 0, 0, 0) : r;
}

BOOL IsInk(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }

TEST(ToolbarButtonTextBeside, TheLabelStandsBesideTheImageAndLeavesItWhole) {
    const struct {
        BOOL bHorz;
        BOOL bLarge;
    } cases[] = {{TRUE, FALSE}, {FALSE, FALSE}, {TRUE, TRUE}, {FALSE, TRUE}};
    for (const auto& c : cases) {
        ToolbarTestState state;
        CQelPToolBar::LargeIcons = c.bLarge;
        const int nSide = c.bLarge ? 32 : 16;
        const CSize sizeDefault = c.bLarge ? CSize(46, 44) : CSize(23, 22);
        CQelPToolBarImages strip;
        FillStrip(strip, nSide);

        CQelPToolbarButton button(0x9501, 0, _T("WWW"), FALSE, TRUE);
        button.m_bText = TRUE;
        DibCanvas canvas(200, 200, kPaper);
        CDC& dc = canvas.cdc();
        CFont* pOld = dc.SelectObject(c.bHorz ? &g_QelGlobalData.fontRegular : &g_QelGlobalData.fontVert270);
        dc.SetBkMode(TRANSPARENT);
        const CSize size = button.OnCalculateSize(&dc, sizeDefault, c.bHorz);
        const CRect rect(CPoint(4, 4), size);
        // The strip is prepared around the drawing, as the bar's painting does.
        QelImagePassState ps;
        ASSERT_TRUE(strip.PrepareDrawImage(ps));
        button.OnDraw(&dc, rect, &strip, c.bHorz, FALSE, FALSE, FALSE, TRUE);
        strip.EndDrawImage(ps);
        dc.SelectObject(pOld);

        const CString where = c.bHorz ? _T("horizontal") : _T("vertical");
        const CString icons = c.bLarge ? _T(" large") : _T("");
        // The whole image is drawn, and nothing is drawn over it.
        EXPECT_EQ(nSide * nSide, canvas.Count(kImage)) << (LPCTSTR)where << (LPCTSTR)icons;
        const CRect rectImage = Bounds(canvas, [](COLORREF p) { return p == kImage; });
        const CRect rectInk = Bounds(canvas, IsInk);
        ASSERT_FALSE(rectInk.IsRectEmpty()) << (LPCTSTR)where << (LPCTSTR)icons;
        if (c.bHorz)
            EXPECT_GT(rectInk.left, rectImage.right) << (LPCTSTR)where << (LPCTSTR)icons;
        else
            EXPECT_GT(rectInk.top, rectImage.bottom) << (LPCTSTR)where << (LPCTSTR)icons;
        // The label stays inside the button.
        EXPECT_TRUE(rect.PtInRect(rectInk.TopLeft())) << (LPCTSTR)where << (LPCTSTR)icons;
        EXPECT_LE(rectInk.right, rect.right) << (LPCTSTR)where << (LPCTSTR)icons;
        EXPECT_LE(rectInk.bottom, rect.bottom) << (LPCTSTR)where << (LPCTSTR)icons;
    }
}

}  // namespace button_text_beside

namespace button_mnemonic_drawing {

BOOL IsInk(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }

// The ink a text-only button of a horizontal bar leaves on a white canvas:
// its pixel count and its columns.
struct Ink {
    int count = 0;
    int left = INT_MAX, right = INT_MIN;
};

Ink DrawLabel(LPCTSTR lpszText, BOOL bCues) {
    const BOOL savedCues = g_QelGlobalData.bShowKeyboardCues;
    g_QelGlobalData.bShowKeyboardCues = bCues;
    CQelPToolbarButton button(0x9601, -1, lpszText, FALSE, TRUE);  // no image: the text is shown
    DibCanvas canvas(120, 40, RGB(255, 255, 255));
    CDC& dc = canvas.cdc();
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    dc.SetBkMode(TRANSPARENT);
    const CSize size = button.OnCalculateSize(&dc, CSize(23, 22), TRUE);
    button.OnDraw(&dc, CRect(CPoint(2, 2), size), NULL, TRUE, FALSE, FALSE, FALSE, TRUE);
    dc.SelectObject(pOld);
    g_QelGlobalData.bShowKeyboardCues = savedCues;
    Ink ink;
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++)
            if (IsInk(canvas.Pixel(x, y))) {
                ink.count++;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
            }
    return ink;
}

TEST(ToolbarButtonMnemonic, TheLetterIsUnderlinedOnlyWhileCuesShowAndNoAmpersandIsDrawn) {
    ToolbarTestState state;
    const Ink plain = DrawLabel(_T("Wide"), FALSE);
    const Ink hidden = DrawLabel(_T("&Wide"), FALSE);
    const Ink shown = DrawLabel(_T("&Wide"), TRUE);
    ASSERT_GT(plain.count, 0);
    // Cues hidden: exactly the letters, no ampersand and no line.
    EXPECT_EQ(plain.count, hidden.count);
    EXPECT_EQ(plain.left, hidden.left);
    EXPECT_EQ(plain.right, hidden.right);
    // Cues shown: the same letters with a line under the first, still no ampersand.
    EXPECT_GT(shown.count, plain.count);
    EXPECT_GE(shown.left, plain.left - 1);
    EXPECT_LE(shown.right, plain.right);

    // A doubled ampersand is one literal ampersand, never a mnemonic: the same
    // ink with cues shown or hidden, one ampersand wide.
    const Ink literalHidden = DrawLabel(_T("A&&B"), FALSE);
    const Ink literalShown = DrawLabel(_T("A&&B"), TRUE);
    EXPECT_EQ(literalHidden.count, literalShown.count);
    CClientDC screen(NULL);
    CFont* pOld = screen.SelectObject(&g_QelGlobalData.fontRegular);
    const int nOneAmpersand = screen.GetTextExtent(_T("A&B")).cx;
    const int nTwoAmpersands = screen.GetTextExtent(_T("A&&B")).cx;
    screen.SelectObject(pOld);
    EXPECT_LE(literalShown.right - literalShown.left, nOneAmpersand);
    EXPECT_LT(literalShown.right - literalShown.left, nTwoAmpersands - 1);
}

// A text-only button of a vertical bar drawn on a white canvas in the rotated
// font, with keyboard cues shown or hidden.
std::unique_ptr<DibCanvas> DrawVerticalLabel(LPCTSTR lpszText, BOOL bCues) {
    const BOOL savedCues = g_QelGlobalData.bShowKeyboardCues;
    g_QelGlobalData.bShowKeyboardCues = bCues;
    CQelPToolbarButton button(0x9602, -1, lpszText, FALSE, TRUE);
    auto canvas = std::make_unique<DibCanvas>(40, 160, RGB(255, 255, 255));
    CDC& dc = canvas->cdc();
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontVert270);
    dc.SetBkMode(TRANSPARENT);
    const CSize size = button.OnCalculateSize(&dc, CSize(23, 22), FALSE);
    button.OnDraw(&dc, CRect(CPoint(4, 4), size), NULL, FALSE, FALSE, FALSE, FALSE, TRUE);
    dc.SelectObject(pOld);
    g_QelGlobalData.bShowKeyboardCues = savedCues;
    return canvas;
}

// Down a vertical bar the mnemonic is underlined by hand. A doubled ampersand
// before it stays one ampersand on screen and two characters in the drawn
// text: the line runs along the letter after the single ampersand ("C"),
// exactly as long as that letter is wide, and ends where the label ends.
TEST(ToolbarButtonMnemonic, DownAVerticalBarTheLineRunsAlongTheLetterAfterADoubledAmpersand) {
    ToolbarTestState state;
    const std::unique_ptr<DibCanvas> hidden = DrawVerticalLabel(_T("A&&B&C"), FALSE);
    const std::unique_ptr<DibCanvas> shown = DrawVerticalLabel(_T("A&&B&C"), TRUE);
    // The line: the ink the cues add.
    int nLineX = -1, nLineTop = INT_MAX, nLineBottom = INT_MIN, nLine = 0;
    int nInkBottom = INT_MIN;
    for (int y = 0; y < shown->height(); y++)
        for (int x = 0; x < shown->width(); x++) {
            if (IsInk(hidden->Pixel(x, y))) nInkBottom = std::max(nInkBottom, y + 1);
            if (!IsInk(shown->Pixel(x, y)) || IsInk(hidden->Pixel(x, y))) continue;
            nLine++;
            EXPECT_TRUE(nLineX == -1 || nLineX == x) << "one column, at " << x << "," << y;
            nLineX = x;
            nLineTop = std::min(nLineTop, y);
            nLineBottom = std::max(nLineBottom, y + 1);
        }
    ASSERT_GT(nLine, 0) << "the mnemonic is underlined";
    // The drawn text's widths before and after the letter, in the rotated font.
    CClientDC screen(NULL);
    CFont* pOld = screen.SelectObject(&g_QelGlobalData.fontVert270);
    CRect rectTo(0, 0, 0, 0), rectPast(0, 0, 0, 0);
    screen.DrawText(_T("A&&B"), rectTo, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
    screen.DrawText(_T("A&&BC"), rectPast, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
    screen.SelectObject(pOld);
    ASSERT_GT(rectPast.Width(), rectTo.Width());
    EXPECT_EQ(rectPast.Width() - rectTo.Width(), nLineBottom - nLineTop);
    EXPECT_EQ(nLine, nLineBottom - nLineTop) << "a solid line";
    EXPECT_LE(std::abs(nInkBottom - nLineBottom), 2) << "under the last letter";
}

}  // namespace button_mnemonic_drawing

// The command-list row of a button whose strip holds no images: no drawing
// pass starts, so none ends either. Ending one would release the strips' lock
// that this row never took (an unbalanced release of a lock the painting
// thread may hold, which lets another thread into the shared image DCs).
namespace button_command_list {

TEST(ToolbarButtonCommandList, ARowOverAnEmptyStripLeavesTheStripsLockAsItWas) {
    ToolbarTestState state;
    ASSERT_EQ(0, CQelPToolBar::GetGlobalImages().GetCount());
    const BOOL saved = g_bImagesThreadSafe;
    g_bImagesThreadSafe = TRUE;
    CQelPToolbarButton button(0x9801, 0, _T("Row"), FALSE, TRUE);  // an image index, but no image in the strip
    DibCanvas canvas(200, 24);
    // The lock is held once around the row, as a painting caller holds it.
    ::EnterCriticalSection(&g_csImages);
    button.DrawInCommandList(&canvas.cdc(), CRect(0, 0, 200, 24), TRUE);
    EXPECT_EQ(1, g_csImages.RecursionCount) << "the row left the caller's hold alone";
    const BOOL bStillHeld = (DWORD)(DWORD_PTR)g_csImages.OwningThread == ::GetCurrentThreadId();
    EXPECT_TRUE(bStillHeld);
    if (bStillHeld) ::LeaveCriticalSection(&g_csImages);
    g_bImagesThreadSafe = saved;
}

}  // namespace button_command_list

namespace button_groups {

// A button whose control window is its owner's host window.
class CControlButton : public CQelPToolbarButton {
public:
    CControlButton(UINT uiID, HWND hwnd) : CQelPToolbarButton(uiID, 0, NULL, FALSE, TRUE), m_hwnd(hwnd) {}
    HWND GetControlWindow() override { return m_hwnd; }
    HWND m_hwnd;
};

TEST(ToolbarButtonGroups, SeparatorsWrapsAndControlsBoundGroupsAndHiddenButtonsAreSkipped) {
    ToolbarTestState state;
    TestWindow host{0, true};
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    auto add = [&](CQelPToolbarButton* p) {
        EXPECT_GE(bar.InsertButton(p), 0);
        return p;
    };
    auto plain = [](UINT id) { return new CQelPToolbarButton(id, 0, NULL, FALSE, TRUE); };
    auto separator = [] {
        auto* p = new CQelPToolbarButton;
        p->m_nStyle = TBBS_SEPARATOR;
        return p;
    };
    add(plain(0x9701));                            // 0
    add(separator());                              // 1
    add(plain(0x9702));                            // 2
    add(plain(0x9703));                            // 3 ends its row (below)
    add(plain(0x9704));                            // 4
    add(plain(0x9705))->m_bVisible = FALSE;        // 5 hidden
    add(new CControlButton(0x9706, host.Hwnd()));  // 6 hosts a control
    add(plain(0x9707));                            // 7
    bar.EnableCustomizeButton(TRUE, 0x97FF, _T("Customize"), FALSE);
    ASSERT_EQ(9, bar.GetCount());
    // As a layout that wraps the row after button 3 leaves it.
    bar.GetButton(3)->m_bWrap = TRUE;

    const struct {
        int index;
        BOOL first, last;
    } rows[] = {
        {0, TRUE, TRUE},    // nothing before it; a separator behind it
        {1, FALSE, FALSE},  // the separator itself, between plain buttons
        {2, TRUE, FALSE},   // after the separator
        {3, FALSE, TRUE},   // a wrapping button is always last
        {4, TRUE, TRUE},    // starts the next row; behind it the hidden one is skipped, then the control
        {5, FALSE, TRUE},   // hidden: decided by its neighbours all the same
        {6, FALSE, FALSE},  // a control bounds the groups of its neighbours
        {7, TRUE, TRUE},    // after the control; behind it only the chevron
    };
    for (const auto& r : rows) {
        CQelPToolbarButton* p = bar.GetButton(r.index);
        EXPECT_EQ(r.first, p->IsFirstInGroup()) << r.index;
        EXPECT_EQ(r.last, p->IsLastInGroup()) << r.index;
    }
    // The chevron and a button on no toolbar belong to no group.
    EXPECT_FALSE(((CQelPToolbarButton*)bar.GetCustomizeButton())->IsFirstInGroup());
    EXPECT_FALSE(((CQelPToolbarButton*)bar.GetCustomizeButton())->IsLastInGroup());
    CQelPToolbarButton loose(0x9708, 0, NULL, FALSE, TRUE);
    EXPECT_FALSE(loose.IsFirstInGroup());
    EXPECT_FALSE(loose.IsLastInGroup());
}

}  // namespace button_groups
