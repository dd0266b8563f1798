// The tiles arrangement in the registry (in a sandbox of the test key): the
// key and value names, one line of text with the tag manager's line layout
// put back, the order after a drag, defaults left out, classes named in the
// text, and texts that cannot be read.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "AppRegistryScope.h"
#include "CQelPTagManager.h"
#include "ObjectsTestSupport.h"

using namespace objectstest;

namespace {

typedef ObjectHost<CQelPWinUITiles> TilesHost;

// The application's registry key in a sandbox (the program has no
// application object of its own: the scope makes one).
class StateScope {
public:
    explicit StateScope(const wchar_t* name) : registry_(name) {}
    std::wstring Below(const std::wstring& rel) const { return registry_.Below(rel); }
    const RegistrySandbox& sandbox() const { return registry_.sandbox(); }

private:
    MainWindowScope app_{nullptr};
    AppRegistryScope registry_;
};

// A tile class of the application's own, named in the saved text (found by
// its name once it is registered, as serial classes are).
class CAppTile : public CQelPWinUITile {
    DECLARE_SERIAL(CAppTile)
};
IMPLEMENT_SERIAL(CAppTile, CQelPWinUITile, 1)

std::wstring ReadValue(const std::wstring& key, DWORD* pType = nullptr) {
    HKEY hkey = NULL;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hkey) != ERROR_SUCCESS) return L"<no key>";
    wchar_t buf[16384] = {};
    DWORD cb = sizeof(buf) - sizeof(wchar_t), type = 0;
    const LONG rc = ::RegQueryValueExW(hkey, L"CustomizationData", NULL, &type, (BYTE*)buf, &cb);
    ::RegCloseKey(hkey);
    if (pType != nullptr) *pType = type;
    return rc == ERROR_SUCCESS ? std::wstring(buf) : L"<no value>";
}

void WriteValue(const std::wstring& key, const wchar_t* text) {
    HKEY hkey = NULL;
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hkey, NULL));
    ::RegSetValueExW(hkey, L"CustomizationData", 0, REG_SZ, (const BYTE*)text,
                     (DWORD)((wcslen(text) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hkey);
}

// A surface with a caption, a button, two group captions and four tiles
// (cells 100 x 80, so that the layout is known).
void Populate(CQelPWinUITiles& tiles) {
    tiles.SetSquareSize(CQelPSize(100, 80));
    tiles.SetCaption(L"Start & <go>", 4.0);
    tiles.SetHorzLayout(FALSE);
    tiles.SetRoundedShapes(TRUE);
    tiles.EnableTilesDragAndDrop(TRUE);
    CQelPWinUITilesCaptionButton* pButton = new CQelPWinUITilesCaptionButton(77);
    pButton->SetName(L"Help");
    pButton->SetDescription(L"about");
    tiles.AddCaptionButton(pButton);
    tiles.SetGroupCaption(0, L"First", CQelPColor(RGB(1, 2, 3)), TRUE);
    tiles.SetGroupCaption(1, L"Second");
    const wchar_t* names[] = {L"a", L"b", L"c", L"d"};
    for (int i = 0; i < 4; i++) {
        CQelPWinUITile* p = new CQelPWinUITile(names[i], i == 3 ? CQelPWinUITile::Wide : CQelPWinUITile::Square);
        p->SetHeader(L"h");
        p->SetBadgeNumber(i);
        tiles.AddTile(p, i < 2 ? 0 : 1);
    }
}

CString Names(const CQelPWinUITiles& tiles, bool bDisplay) {
    CString str;
    for (int i = 0; i < tiles.GetTileCount(); i++) {
        const CQelPWinUITile* p = bDisplay ? tiles.GetDisplayedTile(i) : tiles.GetTile(i);
        CString s;
        s.Format(L"%s%d ", (LPCWSTR)p->GetName(), p->GetGroup());
        str += s;
    }
    return str;
}

}  // namespace

TEST(TilesState, TheArrangementIsOneLineOfTextUnderTheSurfacesKey) {
    StateScope scope(L"TilesStateKey");
    TilesHost host;
    Populate(host.object);
    for (BOOL bFormat : {TRUE, FALSE}) {
        CQelPTagManager::m_bFormatLines = bFormat;
        EXPECT_TRUE(host.object.SaveState());
        EXPECT_EQ(bFormat, CQelPTagManager::m_bFormatLines);
    }
    CQelPTagManager::m_bFormatLines = TRUE;
    DWORD type = 0;
    const std::wstring text = ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5"), &type);
    EXPECT_EQ((DWORD)REG_SZ, type);
    EXPECT_EQ(0u, text.find(L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME>")) << text;
    EXPECT_EQ(std::wstring::npos, text.find_first_of(L"\r\n"));
    EXPECT_NE(std::wstring::npos, text.find(L"<TYLE_TYPE>1</TYLE_TYPE>"));
    EXPECT_NE(std::wstring::npos, text.find(L"<CAPTION>Start &amp; &lt;go&gt;</CAPTION>"));

    // Another index, an id, a profile path of the caller's.
    EXPECT_TRUE(host.object.SaveState(NULL, 3));
    EXPECT_NE(L"<no key>", ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-3")));
    EXPECT_TRUE(host.object.SaveState(NULL, 3, 0x1A));
    EXPECT_NE(L"<no key>", ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-31a")));
    const std::wstring profile = scope.sandbox().path() + L"\\Custom\\";
    EXPECT_TRUE(host.object.SaveState(profile.c_str(), 2));
    EXPECT_NE(L"<no key>", ReadValue(scope.sandbox().path() + L"\\Custom\\QelPWinUITiles-2"));
}

TEST(TilesState, LoadingBuildsTheSameSurfaceAgain) {
    StateScope scope(L"TilesStateLoad");
    TilesHost saved;
    Populate(saved.object);
    ASSERT_TRUE(saved.object.SaveState());

    TilesHost loaded;
    loaded.object.AddTile(new CQelPWinUITile(L"old", 0));
    ASSERT_TRUE(loaded.object.LoadState());
    CQelPWinUITiles& t = loaded.object;
    EXPECT_EQ(L"Start & <go>", t.GetCaption());
    EXPECT_EQ(4.0, t.GetCaptionExtraHeight());
    EXPECT_FALSE(t.IsHorzLayout());
    EXPECT_TRUE(t.IsRoundedShapes());
    EXPECT_TRUE(t.IsTilesDragAndDropEnabled());
    EXPECT_EQ(CQelPSize(100, 80), t.GetSquareSize());
    ASSERT_EQ(1, t.GetCaptionButtonCount());
    EXPECT_EQ(77u, t.GetCaptionButton(0)->GetCommandID());
    EXPECT_EQ(L"about", t.GetCaptionButton(0)->GetDescription());
    ASSERT_EQ(2, t.GetGroupCaptionCount());
    EXPECT_TRUE(t.FindGroupCaption(0)->IsClickable());
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)t.FindGroupCaption(0)->GetTextColor());
    EXPECT_EQ(Names(saved.object, true), Names(t, true));
    EXPECT_EQ(CQelPWinUITile::Wide, t.GetDisplayedTile(3)->GetType());
    EXPECT_EQ(3, t.GetDisplayedTile(3)->GetBadgeNumber());
    EXPECT_EQ(&t, t.GetDisplayedTile(0)->GetOwner());
}

TEST(TilesState, AfterADragTheSavedOrderIsTheDisplayOrder) {
    StateScope scope(L"TilesStateDrag");
    TilesHost host;
    Populate(host.object);
    host.object.SetHorzLayout(TRUE);
    host.Layout();
    // Drag "a" (group 0) onto the right half of "c" (group 1).
    CQelPWinUITile* a = host.object.GetDisplayedTile(0);
    CQelPWinUITile* c = host.object.GetDisplayedTile(2);
    const CQelPPoint grab(a->GetRect().left + 5, a->GetRect().top + 5);
    ASSERT_TRUE(host.object.OnMouseDown(0, grab));
    const CQelPPoint drop(c->GetRect().left + 20 + 5, c->GetRect().top + 5);
    host.object.OnMouseMove(drop);
    host.object.OnMouseUp(0, drop);
    EXPECT_EQ(L"b0 c1 a1 d1 ", Names(host.object, true));
    EXPECT_EQ(L"a1 b0 c1 d1 ", Names(host.object, false));

    ASSERT_TRUE(host.object.SaveState());
    EXPECT_EQ(L"b0 c1 a1 d1 ", Names(host.object, false));
    TilesHost loaded;
    ASSERT_TRUE(loaded.object.LoadState());
    EXPECT_EQ(L"b0 c1 a1 d1 ", Names(loaded.object, true));
    EXPECT_EQ(L"b0 c1 a1 d1 ", Names(loaded.object, false));
}

// The order on screen comes back as it was saved, also where the tiles'
// importances would sort newly added tiles otherwise: a tile of a greater
// importance dragged in front of a lesser one, and a tile of a greater
// importance that stands after another group.
TEST(TilesState, LoadingShowsTheSavedOrderWhateverTheImportances) {
    StateScope scope(L"TilesStateImportance");
    TilesHost dragged;
    dragged.object.SetSquareSize(CQelPSize(100, 80));
    CQelPWinUITile* a = new CQelPWinUITile(L"a", 0);
    CQelPWinUITile* b = new CQelPWinUITile(L"b", 0);
    b->SetImportance(3);
    dragged.object.AddTile(a, 0);
    dragged.object.AddTile(b, 0);
    dragged.object.EnableTilesDragAndDrop(TRUE);
    dragged.Layout();
    // b (120, 10) grabbed 5 in and dropped with its corner at (15, 7): before a.
    ASSERT_TRUE(dragged.object.OnMouseDown(0, CQelPPoint(125, 15)));
    dragged.object.OnMouseMove(CQelPPoint(20, 12));
    dragged.object.OnMouseUp(0, CQelPPoint(20, 12));
    ASSERT_EQ(L"b0 a0 ", Names(dragged.object, true));

    TilesHost apart;
    CQelPWinUITile* x = new CQelPWinUITile(L"x", 0);
    x->SetImportance(5);
    apart.object.AddTile(x, 0);
    apart.object.AddTile(new CQelPWinUITile(L"y", 0), 1);
    apart.object.AddTile(new CQelPWinUITile(L"z", 0), 0);
    ASSERT_EQ(L"z0 y1 x0 ", Names(apart.object, true));

    for (TilesHost* saved : {&dragged, &apart}) {
        const CString order = Names(saved->object, true);
        ASSERT_TRUE(saved->object.SaveState(NULL, 4));
        TilesHost loaded;
        ASSERT_TRUE(loaded.object.LoadState(NULL, 4));
        EXPECT_EQ(order, Names(loaded.object, true));
        EXPECT_EQ(order, Names(loaded.object, false));
    }
}

TEST(TilesState, SettingsAtTheirDefaultsAreLeftOut) {
    StateScope scope(L"TilesStateDefaults");
    TilesHost host;
    host.object.AddTile(new CQelPWinUITile(L"t", 0));
    ASSERT_TRUE(host.object.SaveState());
    const std::wstring text = ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5"));
    for (const wchar_t* tag :
         {L"<HORIZONTAL_LAYOUT>", L"<ROUNDED_SHAPES>", L"<MARGIN_HORZ>", L"<MARGIN_VERT>", L"<SQUARE_WIDTH>",
          L"<SQUARE_HEIGHT>", L"<CAPTION>", L"<CAPTION_HEIGHT>", L"<CAPTION_BRUSH>", L"<TILES_DND>", L"<GROUP>",
          L"<TYLE_TYPE>", L"<BORDER_WIDTH>", L"<VISIBLE>", L"<BADGE_NUMBER>", L"<RTC_NAME>"})
        EXPECT_EQ(std::wstring::npos, text.find(tag)) << tag;
    EXPECT_NE(std::wstring::npos, text.find(L"<TILE>"));

    TilesHost loaded;
    loaded.object.SetHorzLayout(FALSE);
    ASSERT_TRUE(loaded.object.LoadState());
    const CQelPWinUITiles fresh;
    EXPECT_TRUE(loaded.object.IsHorzLayout());
    EXPECT_EQ(fresh.GetSquareSize(), loaded.object.GetSquareSize());
    EXPECT_EQ(10.0, loaded.object.GetHorzMargin());
    EXPECT_EQ(RGB(70, 130, 180), (COLORREF)loaded.object.GetFillBrush().GetColor());
}

TEST(TilesState, TextThatCannotBeReadChangesNothing) {
    StateScope scope(L"TilesStateBad");
    TilesHost host;
    CQelPWinUITile* p = new CQelPWinUITile(L"keep", 0);
    host.object.AddTile(p);
    EXPECT_FALSE(host.object.LoadState());  // no key
    const std::wstring key = scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5");
    for (const wchar_t* text : {L"", L"garbage", L"<ELEMENT_NAME>TagCloud</ELEMENT_NAME>", L"<TILES><TILE>"}) {
        WriteValue(key, text);
        EXPECT_FALSE(host.object.LoadState()) << text;
        ASSERT_EQ(1, host.object.GetTileCount()) << text;
        EXPECT_EQ(p, host.object.GetTile(0)) << text;
    }

    // Without a registry key of the application there is nowhere to keep it.
    CWinApp* app = AfxGetApp();
    LPCTSTR saved = app->m_pszRegistryKey;
    app->m_pszRegistryKey = NULL;
    EXPECT_FALSE(host.object.SaveState());
    EXPECT_FALSE(host.object.LoadState());
    app->m_pszRegistryKey = saved;
}

TEST(TilesState, ANamedClassIsUsedOnlyWhenItDerivesFromTheElementsClass) {
    StateScope scope(L"TilesStateClasses");
    TilesHost host;
    host.object.AddTile(new CAppTile);
    CQelPWinUITile* plain = new CQelPWinUITile(L"v", 0);
    plain->SetView(RUNTIME_CLASS(CQelPVisualContainerCtrl), 141, L"Version");
    host.object.AddTile(plain);
    ASSERT_TRUE(host.object.SaveState());
    const std::wstring text = ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5"));
    EXPECT_NE(std::wstring::npos, text.find(L"<RTC_NAME>CAppTile</RTC_NAME>"));

    TilesHost loaded;
    ASSERT_TRUE(loaded.object.LoadState());
    ASSERT_EQ(2, loaded.object.GetTileCount());
    EXPECT_EQ(RUNTIME_CLASS(CAppTile), loaded.object.GetTile(0)->GetRuntimeClass());
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualContainerCtrl), loaded.object.GetTile(1)->GetViewClass());
    EXPECT_EQ(141u, loaded.object.GetTile(1)->GetViewResID());
    EXPECT_EQ(L"Version", loaded.object.GetTile(1)->GetViewTitle());

    // Classes of other kinds fall back to the standard ones; a view must be a window.
    WriteValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5"),
               L"<ELEMENT_NAME>WinUITiles</ELEMENT_NAME><CAPTION_BUTTONS><CAPTION_BUTTON><RTC_NAME>CAppTile</RTC_NAME>"
               L"</CAPTION_BUTTON></CAPTION_BUTTONS><GROUP_CAPTIONS><GROUP_CAPTION><RTC_NAME>CStatic</RTC_NAME>"
               L"<GROUP>2</GROUP></GROUP_CAPTION></GROUP_CAPTIONS><TILES><TILE><RTC_NAME>CQelPWinUITilesCaptionButton"
               L"</RTC_NAME><VIEW><RTC_NAME>CAppTile</RTC_NAME></VIEW></TILE><TILE><RTC_NAME>NoSuchClass</RTC_NAME>"
               L"</TILE></TILES>");
    ASSERT_TRUE(loaded.object.LoadState());
    ASSERT_EQ(1, loaded.object.GetCaptionButtonCount());
    EXPECT_EQ(RUNTIME_CLASS(CQelPWinUITilesCaptionButton), loaded.object.GetCaptionButton(0)->GetRuntimeClass());
    ASSERT_EQ(1, loaded.object.GetGroupCaptionCount());
    EXPECT_EQ(RUNTIME_CLASS(CQelPWinUITilesGroupCaption), loaded.object.GetGroupCaption(0)->GetRuntimeClass());
    EXPECT_EQ(2, loaded.object.GetGroupCaption(0)->GetGroup());
    ASSERT_EQ(2, loaded.object.GetTileCount());
    EXPECT_EQ(RUNTIME_CLASS(CQelPWinUITile), loaded.object.GetTile(0)->GetRuntimeClass());
    EXPECT_EQ(nullptr, loaded.object.GetTile(0)->GetViewClass());
    EXPECT_EQ(RUNTIME_CLASS(CQelPWinUITile), loaded.object.GetTile(1)->GetRuntimeClass());
}

// The surface's settings come in a fixed order before its three lists, and
// each element of a list starts with its common items before its own.
TEST(TilesState, ItemsAreWrittenInTheirFixedOrder) {
    StateScope scope(L"TilesStateOrder");
    TilesHost host;
    Populate(host.object);
    ASSERT_TRUE(host.object.SaveState());
    const std::wstring text = ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5"));
    // Each tag found after the previous one, starting from the given tag.
    auto inOrder = [&](std::initializer_list<const wchar_t*> tags) {
        size_t pos = 0;
        for (const wchar_t* tag : tags) {
            const size_t next = text.find(std::wstring(L"<") + tag + L">", pos);
            EXPECT_NE(std::wstring::npos, next) << "<" << CStringA(tag).GetString() << "> after " << pos;
            if (next == std::wstring::npos) return;
            pos = next + 1;
        }
    };
    inOrder({L"HORIZONTAL_LAYOUT", L"ROUNDED_SHAPES", L"SQUARE_WIDTH", L"SQUARE_HEIGHT", L"CAPTION", L"CAPTION_HEIGHT",
             L"TILES_DND", L"CAPTION_BUTTONS", L"GROUP_CAPTIONS", L"TILES"});
    inOrder({L"CAPTION_BUTTON", L"TEXT_NAME", L"ID_CMD", L"TEXT_DESCRIPTION", L"GROUP_CAPTIONS"});
    inOrder({L"GROUP_CAPTION", L"TEXT_NAME", L"TEXT_BRUSH", L"CLICKABLE", L"TILES"});
    inOrder({L"TILES", L"TILE", L"TEXT_NAME", L"TEXT_HEADER", L"BADGE_NUMBER", L"TILE"});
}

// Every setting and element value away from its default is kept in its own item and comes back.
TEST(TilesState, EveryKeptValueIsWrittenInItsItemAndReadBack) {
    StateScope scope(L"TilesStateEvery");
    TilesHost host;
    CQelPWinUITiles& t = host.object;
    t.SetHorzMargin(4.0);
    t.SetVertMargin(6.0);
    t.SetFillBrush(CQelPBrush(CQelPColor(RGB(10, 20, 30))), FALSE);
    t.SetCaptionTextColor(CQelPColor(RGB(40, 50, 60)), FALSE);
    CQelPImage badges;
    badges.SetPath(L"badges.png");
    t.SetCustomBadgeImages(badges);
    CQelPWinUITilesCaptionButton* button = new CQelPWinUITilesCaptionButton(9);
    CQelPImage buttonImage;
    buttonImage.SetPath(L"button.png");
    button->SetImage(buttonImage);
    t.AddCaptionButton(button);
    t.SetGroupCaption(3, L"G", CQelPColor(), FALSE, CQelPBrush(CQelPColor(RGB(1, 1, 1))),
                      CQelPBrush(CQelPColor(RGB(2, 2, 2))));
    CQelPWinUITile* glyph = new CQelPWinUITile(L"g", 0);
    glyph->SetToolTip(L"tip");
    glyph->SetToolTipDescription(L"more");
    glyph->SetBadgeGlyph(3);
    glyph->SetImportance(2);
    glyph->SetBorderWidth(3.0);
    glyph->SetBorderColor(CQelPColor(RGB(70, 80, 90)));
    glyph->SetFillBrush(CQelPBrush(CQelPColor(RGB(100, 110, 120))));
    CQelPImage tileImage;
    tileImage.SetPath(L"tile.png");
    glyph->SetImage(tileImage, FALSE, 0, TRUE);
    t.AddTile(glyph, 3);
    CQelPWinUITile* custom = new CQelPWinUITile(L"c", 0);
    custom->SetBadgeCustomImage(1);
    t.AddTile(custom, 3);
    ASSERT_TRUE(t.SaveState());

    const std::wstring text = ReadValue(scope.Below(L"QelPWinUITiles\\QelPWinUITiles-5"));
    size_t at = 0;
    for (const wchar_t* tag : {L"<MARGIN_HORZ>4.000000</MARGIN_HORZ>",
                               L"<MARGIN_VERT>6.000000</MARGIN_VERT>",
                               L"<FILL_BRUSH>",
                               L"<CAPTION_BRUSH>",
                               L"<BADGE_CUSTOM_IMAGE>",
                               L"<PATH>badges.png</PATH>",
                               L"<CAPTION_BUTTON>",
                               L"<ID_CMD>9</ID_CMD>",
                               L"<IMAGE>",
                               L"<PATH>button.png</PATH>",
                               L"<GROUP_CAPTION>",
                               L"<GROUP>3</GROUP>",
                               L"<FILL_BRUSH>",
                               L"<FILL_OUTLINE>",
                               L"<TILE>",
                               L"<BADGE_CUSTOM_NUMBER>1</BADGE_CUSTOM_NUMBER>",
                               L"<TILE>",
                               L"<TOOLTIP>tip</TOOLTIP>",
                               L"<DESCRIPTION>more</DESCRIPTION>",
                               L"<BADGE_GLYPH>3</BADGE_GLYPH>",
                               L"<IMPORTANCE>2</IMPORTANCE>",
                               L"<BORDER_WIDTH>3.000000</BORDER_WIDTH>",
                               L"<PATH>tile.png</PATH>",
                               L"<IMAGE_STRETCH>TRUE</IMAGE_STRETCH>",
                               L"<FILL_BRUSH>",
                               L"<FILL_OUTLINE>"}) {
        const size_t found = text.find(tag, at);
        ASSERT_NE(std::wstring::npos, found) << tag << "\n" << text;
        at = found + 1;
    }

    TilesHost loaded;
    ASSERT_TRUE(loaded.object.LoadState());
    CQelPWinUITiles& l = loaded.object;
    EXPECT_EQ(4.0, l.GetHorzMargin());
    EXPECT_EQ(6.0, l.GetVertMargin());
    EXPECT_EQ(RGB(10, 20, 30), (COLORREF)l.GetFillBrush().GetColor());
    EXPECT_EQ(RGB(40, 50, 60), (COLORREF)l.GetCaptionTextBrush().GetColor());
    EXPECT_EQ(L"badges.png", l.GetCustomBadgeImages().GetPath());
    ASSERT_EQ(1, l.GetCaptionButtonCount());
    EXPECT_EQ(L"button.png", l.GetCaptionButton(0)->GetImage().GetPath());
    ASSERT_NE(nullptr, l.FindGroupCaption(3));
    EXPECT_EQ(RGB(2, 2, 2), (COLORREF)l.FindGroupCaption(3)->GetOutlineBrush().GetColor());
    ASSERT_EQ(2, l.GetTileCount());
    // The less important tile comes first in the display order, and so in the text.
    EXPECT_EQ(1, l.GetTile(0)->GetBadgeCustomImage());
    const CQelPWinUITile* g = l.GetTile(1);
    EXPECT_EQ(L"tip", g->GetToolTip());
    EXPECT_EQ(L"more", g->GetToolTipDescription());
    EXPECT_EQ(3, g->GetBadgeGlyph());
    EXPECT_EQ(2, g->GetImportance());
    EXPECT_EQ(3.0, g->GetBorderWidth());
    EXPECT_EQ(RGB(70, 80, 90), (COLORREF)g->GetBorderColor());
    EXPECT_EQ(RGB(100, 110, 120), (COLORREF)g->GetFillBrush().GetColor());
    EXPECT_EQ(L"tile.png", g->GetImage().GetPath());
    EXPECT_TRUE(g->IsImageStretched());
    EXPECT_EQ(3, g->GetGroup());
}
