// User tools: copies of a tool, the icons a tool owns, the store the tool list
// is read from and what a damaged stored list leaves behind.
#include <afxwin.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPRegistry.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

// A 16x16 icon whose left half is transparent and whose right half is opaque
// in the colour given.
HICON HalfTransparentIcon(COLORREF color) {
    void* pBits = nullptr;
    HBITMAP colour = TopDownDib(16, 16, 32, &pBits);
    uint32_t* px = static_cast<uint32_t*>(pBits);
    const uint32_t opaque = 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px[y * 16 + x] = x < 8 ? 0u : opaque;
    // Mask rows are word aligned: 16 pixels are two bytes, the left byte set.
    std::vector<BYTE> maskBits(16 * 2);
    for (int y = 0; y < 16; ++y) maskBits[y * 2] = 0xFF;
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, maskBits.data());
    ICONINFO ii = {TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

// A 16x16 opaque icon of one colour, owned by the caller.
HICON SolidIcon(COLORREF color) {
    HBITMAP colour = OpaqueBitmap(16, 16, [&](int, int) { return color; });
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, NULL);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
    SelectObject(dc, old);
    DeleteDC(dc);
    ICONINFO ii = {TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

bool IconAlive(HICON icon) {
    ICONINFO ii = {};
    if (!GetIconInfo(icon, &ii)) return false;
    DeleteObject(ii.hbmColor);
    DeleteObject(ii.hbmMask);
    return true;
}

// Puts icons the test made (not shared system icons) in the display record's
// two default slots for the life of the scope.
struct OwnDefaultIcons {
    HICON savedDefault, savedLink;
    HICON program = SolidIcon(RGB(0, 0, 255));
    HICON link = SolidIcon(RGB(0, 255, 0));
    OwnDefaultIcons()
        : savedDefault(g_QelGlobalData.hiconUserToolDefault), savedLink(g_QelGlobalData.hiconUserToolLink) {
        g_QelGlobalData.hiconUserToolDefault = program;
        g_QelGlobalData.hiconUserToolLink = link;
    }
    ~OwnDefaultIcons() {
        g_QelGlobalData.hiconUserToolDefault = savedDefault;
        g_QelGlobalData.hiconUserToolLink = savedLink;
        DestroyIcon(program);
        DestroyIcon(link);
    }
};

// A store that notes whether it was read-only when a key was opened.
class CReadOnlyNotingStore : public CQelPRegistry {
    DECLARE_DYNCREATE(CReadOnlyNotingStore)
public:
    BOOL Open(LPCTSTR lpszPath) override {
        opens.push_back(IsReadOnly());
        return CQelPRegistry::Open(lpszPath);
    }
    static std::vector<BOOL> opens;
};
IMPLEMENT_DYNCREATE(CReadOnlyNotingStore, CQelPRegistry)
std::vector<BOOL> CReadOnlyNotingStore::opens;

struct StoreClassScope {
    explicit StoreClassScope(CRuntimeClass* pClass) { CQelPRegistryHolder::SetRuntimeClass(pClass); }
    ~StoreClassScope() { CQelPRegistryHolder::SetRuntimeClass(NULL); }
};

// Writes raw bytes as the tool list's stored value.
void WriteRawToolsValue(const std::vector<BYTE>& bytes) {
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    ASSERT_TRUE(reg->CreateKey(BuildRegistryPath(L"QelUserToolsManager")));
    std::vector<BYTE> copy = bytes;
    ASSERT_TRUE(reg->WriteBinary(L"Tools", copy.data(), (UINT)copy.size()));
}

}  // namespace

// A copy takes the id, the texts and its own copy of the icon; the grey icon
// is not copied.
TEST(UserToolCopies, ACopyTakesTheRecordAndItsOwnCopyOfTheIcon) {
    OwnDefaultIcons icons;
    CQelPUserTool copy;
    {
        CQelPUserTool source;
        source.SetCommandId(0x8105);
        source.m_strLabel = L"记事本";
        source.ChangeCommand(L"no-such-program-anywhere");
        source.m_strArguments = L"/a b";
        source.m_strInitialDirectory = L"C:\\work";
        ASSERT_EQ(icons.program, source.GetIcon());
        copy.CopyFrom(source);
        EXPECT_EQ(0x8105u, copy.GetCommandId());
        EXPECT_STREQ(L"记事本", copy.m_strLabel);
        EXPECT_STREQ(L"no-such-program-anywhere", copy.GetCommand());
        EXPECT_STREQ(L"/a b", copy.m_strArguments);
        EXPECT_STREQ(L"C:\\work", copy.m_strInitialDirectory);
        ASSERT_NE(nullptr, copy.GetIcon());
        EXPECT_NE(source.GetIcon(), copy.GetIcon()) << "a copy of the icon, not the same handle";
    }
    // The copy's icon belongs to the copy: it is drawn after the source is gone.
    CQelPVisualManager::DestroyInstance(FALSE);
    DibCanvas canvas(20, 20);
    copy.DrawToolIcon(CDC::FromHandle(canvas.dc()), CRect(0, 0, 16, 16));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(8, 8));
}

// Deleting a tool (or changing its command) destroys only the icons the tool
// owns: the two shared default icons stay usable.
TEST(UserToolCopies, TheSharedDefaultIconsOutliveTheTools) {
    OwnDefaultIcons icons;
    {
        CQelPUserTool program, link;
        program.ChangeCommand(L"no-such-program-anywhere");
        link.ChangeCommand(L"mailto:ops@example.test");
        ASSERT_EQ(icons.program, program.GetIcon());
        ASSERT_EQ(icons.link, link.GetIcon());
        link.ChangeCommand(L"ftp://host/");
        EXPECT_TRUE(IconAlive(icons.link)) << "changing the command";
        link.DeleteIcon();
        EXPECT_EQ(nullptr, link.GetIcon());
    }
    EXPECT_TRUE(IconAlive(icons.program)) << "deleting the tool";
    EXPECT_TRUE(IconAlive(icons.link));
}

// Only a command that begins with an address prefix gets the link icon.
TEST(UserToolCopies, TheLinkIconNeedsThePrefixAtTheStart) {
    OwnDefaultIcons icons;
    const struct {
        const wchar_t* command;
        bool link;
    } rows[] = {{L"see http://example.test/", false},
                {L"xmailto:ops@example.test", false},
                {L"Ftp://host/", true},
                {L"MailTo:ops@example.test", true}};
    for (const auto& row : rows) {
        CQelPUserTool tool;
        EXPECT_EQ(icons.program, tool.LoadDefaultIcon()) << "an empty command";
        tool.ChangeCommand(row.command);
        EXPECT_EQ(row.link ? icons.link : icons.program, tool.LoadDefaultIcon()) << row.command;
    }
}

// The clipboard picture is the button face with the icon drawn over it, so a
// transparent part of the icon shows the face.
TEST(UserToolCopies, TheClipboardPictureShowsTheButtonFaceThroughTheIcon) {
    ASSERT_EQ(16, GetSystemMetrics(SM_CXSMICON));
    ASSERT_EQ(16, GetSystemMetrics(SM_CYSMICON));
    HICON icon = HalfTransparentIcon(RGB(200, 0, 0));
    HICON savedDefault = g_QelGlobalData.hiconUserToolDefault;
    g_QelGlobalData.hiconUserToolDefault = icon;
    {
        CQelPVisualManager::DestroyInstance(FALSE);
        CQelPUserTool tool;
        tool.ChangeCommand(L"no-such-program-anywhere");
        ASSERT_TRUE(tool.CopyIconToClipboard());
        ASSERT_TRUE(::OpenClipboard(NULL));
        HBITMAP bmp = (HBITMAP)::GetClipboardData(CF_BITMAP);
        ASSERT_NE(nullptr, bmp);
        HDC dc = ::CreateCompatibleDC(NULL);
        HGDIOBJ prev = ::SelectObject(dc, bmp);
        EXPECT_EQ(g_QelGlobalData.clrBtnFace, ::GetPixel(dc, 3, 8)) << "the face shows where the icon is clear";
        EXPECT_EQ(RGB(200, 0, 0), ::GetPixel(dc, 12, 8));
        ::SelectObject(dc, prev);
        ::DeleteDC(dc);
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    g_QelGlobalData.hiconUserToolDefault = savedDefault;
    DestroyIcon(icon);
}

// Loading and saving the list use a store for the current user that may
// write (the store class the holders make sees the flag).
TEST(UserToolStore, LoadingOpensAWritableStoreForTheCurrentUser) {
    AppRegistryScope scope(L"toolsstoremode");
    OwnDefaultIcons icons;
    {
        CQelPUserToolsManager mgr(100, 105);
        mgr.CreateNewTool()->m_strLabel = L"Ping";
        ASSERT_TRUE(mgr.SaveState(NULL));
    }
    StoreClassScope storeClass(RUNTIME_CLASS(CReadOnlyNotingStore));
    CReadOnlyNotingStore::opens.clear();
    CQelPUserToolsManager mgr(100, 105);
    ASSERT_TRUE(mgr.LoadState(NULL));
    EXPECT_EQ(1, mgr.GetUserTools().GetCount());
    ASSERT_EQ(1u, CReadOnlyNotingStore::opens.size());
    EXPECT_FALSE(CReadOnlyNotingStore::opens[0]) << "not a read-only store";
}

// A stored value that cannot be read as a tool list leaves no tool behind,
// neither a half-read one nor one of the list held before.
TEST(UserToolStore, ADamagedStoredListLeavesTheListEmpty) {
    AppRegistryScope scope(L"toolsdamaged");
    OwnDefaultIcons icons;
    const std::vector<BYTE> damaged[] = {
        {0x01},                    // too short for the list's count
        {0x02, 0x00, 0xFF, 0xFF},  // a count of two, then an unknown class tag
    };
    for (const std::vector<BYTE>& bytes : damaged) {
        WriteRawToolsValue(bytes);
        CQelPUserToolsManager mgr(100, 105);
        mgr.CreateNewTool();
        mgr.CreateNewTool();
        EXPECT_FALSE(mgr.LoadState(NULL)) << bytes.size();
        EXPECT_EQ(0, mgr.GetUserTools().GetCount()) << bytes.size();
        EXPECT_NE(nullptr, mgr.CreateNewTool()) << "the list still works";
    }
}
