// User tools: command ids, icons, the stored list and starting a tool.
#include <afxwin.h>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "AfxBoxRecorder.h"
#include "AppRegistryScope.h"
#include "CQelPRegistry.h"
#include "CQelPToolBar.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "ClipboardHolder.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "ScratchFolder.h"

namespace {

// Shared icons the test can tell apart from shell icons.
struct SharedIcons {
    HICON savedDefault, savedLink;
    SharedIcons() : savedDefault(g_QelGlobalData.hiconUserToolDefault), savedLink(g_QelGlobalData.hiconUserToolLink) {
        g_QelGlobalData.hiconUserToolDefault = LoadIconW(NULL, IDI_APPLICATION);
        g_QelGlobalData.hiconUserToolLink = LoadIconW(NULL, IDI_INFORMATION);
    }
    ~SharedIcons() {
        g_QelGlobalData.hiconUserToolDefault = savedDefault;
        g_QelGlobalData.hiconUserToolLink = savedLink;
    }
};

// A toolbar with a plain list of button commands, entered in the process's
// toolbar list for the life of the object.
class CButtonListToolBar : public CQelPToolBar {
public:
    explicit CButtonListToolBar(std::vector<UINT> commands, bool refuseRemoval = false)
        : commands(std::move(commands)), refuse(refuseRemoval) {
        QelAllToolbars.AddTail(this);
    }
    ~CButtonListToolBar() override {
        POSITION pos = QelAllToolbars.Find(this);
        if (pos) QelAllToolbars.RemoveAt(pos);
    }
    int FindCommandIndex(UINT uiCmd, int iIndexFirst) const override {
        for (size_t i = iIndexFirst < 0 ? 0 : iIndexFirst; i < commands.size(); ++i)
            if (commands[i] == uiCmd) return (int)i;
        return -1;
    }
    BOOL RemoveButton(int iIndex) override {
        if (refuse || iIndex < 0 || iIndex >= (int)commands.size()) return FALSE;
        commands.erase(commands.begin() + iIndex);
        return TRUE;
    }
    void AdjustLayout() override { ++layouts; }

    std::vector<UINT> commands;
    bool refuse;
    int layouts = 0;
};

// A look that recolours its images (as the flat dark looks do).
class CRecolouringLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(CRecolouringLook)
public:
    BOOL UsesRecoloredImages() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CRecolouringLook, CQelPVisualManager)

// Installs a look class for the life of the scope.
struct LookScope {
    explicit LookScope(CRuntimeClass* pClass) {
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = pClass;
    }
    ~LookScope() {
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = NULL;
    }
};

// A 16x16 icon of one opaque colour.
HICON SolidToolIcon(COLORREF color) {
    HBITMAP color32 = OpaqueBitmap(16, 16, [&](int, int) { return color; });
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, NULL);
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
    SelectObject(dc, old);
    DeleteDC(dc);
    ICONINFO ii = {TRUE, 0, 0, mask, color32};
    HICON icon = CreateIconIndirect(&ii);
    DeleteObject(mask);
    DeleteObject(color32);
    return icon;
}

// The bytes of a binary registry value, empty when it is missing.
std::vector<BYTE> ReadBinaryValue(const std::wstring& key, const wchar_t* value) {
    std::vector<BYTE> data;
    HKEY h;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return data;
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(h, value, NULL, &type, NULL, &size) == ERROR_SUCCESS && type == REG_BINARY) {
        data.resize(size);
        RegQueryValueExW(h, value, NULL, &type, data.data(), &size);
    }
    RegCloseKey(h);
    return data;
}

// Where the UTF-16 text occurs in the bytes, -1 when it does not.
long FindText(const std::vector<BYTE>& bytes, const std::wstring& text) {
    const BYTE* b = reinterpret_cast<const BYTE*>(text.data());
    std::vector<BYTE> needle(b, b + text.size() * sizeof(wchar_t));
    auto it = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    return it == bytes.end() ? -1 : (long)(it - bytes.begin());
}

}  // namespace

TEST(UserTools, NewToolsTakeTheLowestFreeIdOfTheRange) {
    CQelPUserToolsManager mgr(100, 102);
    EXPECT_EQ(&mgr, g_pUserToolsManager);
    CQelPUserTool* a = mgr.CreateNewTool();
    CQelPUserTool* b = mgr.CreateNewTool();
    CQelPUserTool* c = mgr.CreateNewTool();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(NULL, mgr.CreateNewTool()) << "all three ids used";
    EXPECT_TRUE(mgr.RemoveTool(b));
    EXPECT_FALSE(mgr.RemoveTool(b)) << "no longer in the list";
    CQelPUserTool* again = mgr.CreateNewTool();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(101u, again->GetCommandId());
    EXPECT_EQ(nullptr, mgr.FindTool(99));
    EXPECT_EQ(c, mgr.FindTool(102));
    EXPECT_TRUE(mgr.IsUserToolCommand(100));
    EXPECT_FALSE(mgr.IsUserToolCommand(103));
}

TEST(UserTools, MovingPastTheEndsFails) {
    CQelPUserToolsManager mgr(100, 102);
    CQelPUserTool* a = mgr.CreateNewTool();
    CQelPUserTool* b = mgr.CreateNewTool();
    EXPECT_FALSE(mgr.MoveToolUp(a));
    EXPECT_FALSE(mgr.MoveToolDown(b));
    EXPECT_TRUE(mgr.MoveToolDown(a));
    EXPECT_EQ(b, mgr.GetUserTools().GetHead());
    CQelPUserTool stranger;
    EXPECT_FALSE(mgr.MoveToolUp(&stranger));
}

// Without icons given, the shared ones come from the library's resources at
// the small-icon size, one for programs and one for addresses, loaded once.
TEST(UserTools, DefaultIconsAreTheLibrarysOwn) {
    HICON savedDefault = g_QelGlobalData.hiconUserToolDefault, savedLink = g_QelGlobalData.hiconUserToolLink;
    g_QelGlobalData.hiconUserToolDefault = g_QelGlobalData.hiconUserToolLink = NULL;
    CQelPUserTool program, link;
    program.ChangeCommand(L"Z:\\nowhere\\tool.exe");
    link.ChangeCommand(L"https://example.test/");
    ASSERT_NE(nullptr, program.GetIcon());
    ASSERT_NE(nullptr, link.GetIcon());
    EXPECT_NE(program.GetIcon(), link.GetIcon());
    EXPECT_EQ(g_QelGlobalData.hiconUserToolDefault, program.GetIcon());
    EXPECT_EQ(g_QelGlobalData.hiconUserToolLink, link.GetIcon());
    for (HICON icon : {program.GetIcon(), link.GetIcon()}) {
        ICONINFO ii = {};
        ASSERT_TRUE(GetIconInfo(icon, &ii));
        BITMAP bm = {};
        GetObject(ii.hbmColor, sizeof(bm), &bm);
        EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), bm.bmWidth);
        EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), bm.bmHeight);
        DeleteObject(ii.hbmColor);
        DeleteObject(ii.hbmMask);
    }
    CQelPUserTool again;
    again.ChangeCommand(L"mailto:ops@example.test");
    EXPECT_EQ(link.GetIcon(), again.GetIcon()) << "loaded once and shared";
    g_QelGlobalData.hiconUserToolDefault = savedDefault;
    g_QelGlobalData.hiconUserToolLink = savedLink;
}

TEST(UserTools, IconsFollowTheCommand) {
    SharedIcons icons;
    CQelPUserTool tool;
    const struct {
        const wchar_t* command;
        bool link;
    } links[] = {{L"HTTPS://example.test/", true},
                 {L"hTTp://x", true},
                 {L"mailto:ops@example.test", true},
                 {L"ftp://host/", true},
                 {L"no-such-program-anywhere", false}};
    for (const auto& c : links) {
        tool.ChangeCommand(c.command);
        EXPECT_EQ(c.link ? g_QelGlobalData.hiconUserToolLink : g_QelGlobalData.hiconUserToolDefault, tool.GetIcon())
            << c.command;
    }
    // A bare name found on the search path gets the shell's icon of the file.
    tool.ChangeCommand(L"notepad.exe");
    HICON shellIcon = tool.GetIcon();
    EXPECT_NE(nullptr, shellIcon);
    EXPECT_NE(g_QelGlobalData.hiconUserToolDefault, shellIcon);
    tool.ChangeCommand(L"notepad.exe");
    EXPECT_EQ(shellIcon, tool.GetIcon()) << "the same text keeps the icon";
    // A command with ":" is a path, not searched for: a missing file gets the default.
    tool.ChangeCommand(L"Z:\\nowhere\\notepad.exe");
    EXPECT_EQ(g_QelGlobalData.hiconUserToolDefault, tool.GetIcon());
    EXPECT_ANY_THROW(tool.ChangeCommand(NULL));
}

TEST(UserTools, SavedListLoadsBackInOrder) {
    AppRegistryScope scope(L"tools");
    SharedIcons icons;
    CString path = BuildRegistryPath(L"QelWorkspace");
    {
        CQelPUserToolsManager mgr(100, 110);
        const wchar_t* labels[] = {L"Ping", L"Trace", L"网页"};
        const wchar_t* commands[] = {L"ping.exe", L"tracert.exe", L"https://example.test/"};
        for (int i = 0; i < 3; ++i) {
            CQelPUserTool* t = mgr.CreateNewTool();
            t->m_strLabel = labels[i];
            t->ChangeCommand(commands[i]);
            t->m_strArguments.Format(L"-n %d", i);
            t->m_strInitialDirectory.Format(L"C:\\dir%d", i);
        }
        mgr.MoveToolUp((CQelPUserTool*)mgr.GetUserTools().GetTail());
        ASSERT_TRUE(mgr.SaveState(path));
    }
    CQelPUserToolsManager mgr(100, 110);
    mgr.CreateNewTool();  // replaced by the loaded list
    ASSERT_TRUE(mgr.LoadState(path));
    const struct {
        const wchar_t* label;
        const wchar_t* command;
        const wchar_t* args;
        const wchar_t* dir;
        UINT id;
    } expected[] = {{L"Ping", L"ping.exe", L"-n 0", L"C:\\dir0", 100},
                    {L"网页", L"https://example.test/", L"-n 2", L"C:\\dir2", 102},
                    {L"Trace", L"tracert.exe", L"-n 1", L"C:\\dir1", 101}};
    ASSERT_EQ(3, mgr.GetUserTools().GetCount());
    POSITION pos = mgr.GetUserTools().GetHeadPosition();
    for (const auto& e : expected) {
        CQelPUserTool* t = (CQelPUserTool*)mgr.GetUserTools().GetNext(pos);
        EXPECT_STREQ(e.label, t->m_strLabel);
        EXPECT_STREQ(e.command, t->GetCommand());
        EXPECT_STREQ(e.args, t->m_strArguments);
        EXPECT_STREQ(e.dir, t->m_strInitialDirectory);
        EXPECT_EQ(e.id, t->GetCommandId());
        EXPECT_NE(nullptr, t->GetIcon()) << "loading sets the command and its icon";
    }

    CQelPUserToolsManager empty(100, 110);
    EXPECT_FALSE(empty.LoadState(BuildRegistryPath(L"Nothing")));
    EXPECT_EQ(0, empty.GetUserTools().GetCount());
}

// The stored record of a tool is label, command, arguments, initial folder,
// then the 32-bit command id, under "QelUserToolsManager" value "Tools" of the
// application's registry path.
TEST(UserTools, ToolsValueHoldsTheRecordFieldsInTheirOrder) {
    AppRegistryScope scope(L"toolsvalue");
    SharedIcons icons;
    CQelPUserToolsManager mgr(0x8100, 0x8110);
    CQelPUserTool* t = mgr.CreateNewTool();
    t->m_strLabel = L"LabelText";
    t->ChangeCommand(L"CommandText");
    t->m_strArguments = L"ArgumentText";
    t->m_strInitialDirectory = L"FolderText";
    ASSERT_TRUE(mgr.SaveState(NULL));
    std::vector<BYTE> bytes = ReadBinaryValue(scope.Below(L"QelUserToolsManager"), L"Tools");
    ASSERT_FALSE(bytes.empty());
    const char kClass[] = "CQelPUserTool";
    EXPECT_NE(bytes.end(), std::search(bytes.begin(), bytes.end(), kClass, kClass + 13)) << "stored with its class";
    long label = FindText(bytes, L"LabelText"), command = FindText(bytes, L"CommandText"),
         args = FindText(bytes, L"ArgumentText"), folder = FindText(bytes, L"FolderText");
    ASSERT_GE(label, 0);
    EXPECT_LT(label, command);
    EXPECT_LT(command, args);
    EXPECT_LT(args, folder);
    const size_t idAt = folder + 10 * sizeof(wchar_t);
    ASSERT_EQ(idAt + 4, bytes.size()) << "the id ends the record";
    EXPECT_EQ(0x8100u, bytes[idAt] | bytes[idAt + 1] << 8 | bytes[idAt + 2] << 16 | (DWORD)bytes[idAt + 3] << 24);

    CQelPUserToolsManager loaded(0x8100, 0x8110);
    ASSERT_TRUE(loaded.LoadState(NULL));
    ASSERT_EQ(1, loaded.GetUserTools().GetCount());
    EXPECT_STREQ(L"ArgumentText", ((CQelPUserTool*)loaded.GetUserTools().GetHead())->m_strArguments);
}

// A stored list that holds something other than tools loads only the tools.
TEST(UserTools, ForeignObjectsInTheStoredListAreDropped) {
    AppRegistryScope scope(L"toolsforeign");
    SharedIcons icons;
    {
        CObList list;
        CQelPUserTool* tool = new CQelPUserTool;
        tool->m_strLabel = L"Ping";
        tool->SetCommandId(100);
        CStringArray* stranger = new CStringArray;
        stranger->Add(L"not a tool");
        list.AddTail(stranger);
        list.AddTail(tool);
        CQelPRegistryHolder holder;
        CQelPRegistry* reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg->CreateKey(BuildRegistryPath(L"QelUserToolsManager")));
        ASSERT_TRUE(reg->WriteCollection(L"Tools", list));
        while (!list.IsEmpty()) delete list.RemoveHead();
    }
    CQelPUserToolsManager mgr(100, 110);
    ASSERT_TRUE(mgr.LoadState(NULL));
    ASSERT_EQ(1, mgr.GetUserTools().GetCount());
    EXPECT_STREQ(L"Ping", ((CQelPUserTool*)mgr.GetUserTools().GetHead())->m_strLabel);
}

TEST(UserTools, RemovingAToolTakesItsButtonsOffEveryToolbar) {
    CQelPUserToolsManager mgr(100, 105);
    CQelPUserTool* a = mgr.CreateNewTool();
    CQelPUserTool* b = mgr.CreateNewTool();
    CButtonListToolBar first({100, 5, 101, 100, 100}), second({7, 8}), third({101});
    ASSERT_TRUE(mgr.RemoveTool(a));
    EXPECT_EQ((std::vector<UINT>{5, 101}), first.commands);
    EXPECT_EQ(1, first.layouts);
    EXPECT_EQ((std::vector<UINT>{7, 8}), second.commands);
    EXPECT_EQ(0, second.layouts) << "a toolbar that lost nothing keeps its layout";

    // With the buttons kept, removing the tool leaves the toolbars alone.
    mgr.SetKeepButtons(TRUE);
    ASSERT_TRUE(mgr.RemoveTool(b));
    EXPECT_EQ((std::vector<UINT>{5, 101}), first.commands);
    EXPECT_EQ((std::vector<UINT>{101}), third.commands);
    EXPECT_EQ(0, third.layouts);
}

TEST(UserTools, AToolbarThatKeepsItsLastButtonDoesNotHoldTheRemoval) {
    CQelPUserToolsManager mgr(100, 105);
    CQelPUserTool* a = mgr.CreateNewTool();
    CButtonListToolBar stubborn({100}, true);
    EXPECT_TRUE(mgr.RemoveTool(a));
    EXPECT_EQ((std::vector<UINT>{100}), stubborn.commands);
    EXPECT_EQ(0, stubborn.layouts);
    EXPECT_EQ(0, mgr.GetUserTools().GetCount());
}

// The icon is drawn centred at its own size (never left of or above the
// rectangle), in grey when the look recolours its images.
TEST(UserTools, IconIsDrawnCentredAndInGreyForARecolouringLook) {
    SharedIcons icons;
    HICON red = SolidToolIcon(RGB(255, 0, 0));
    HICON savedDefault = g_QelGlobalData.hiconUserToolDefault;
    g_QelGlobalData.hiconUserToolDefault = red;
    {
        CQelPUserTool tool;
        tool.ChangeCommand(L"no-such-program-anywhere");
        ASSERT_EQ(red, tool.GetIcon());
        {
            LookScope plain(RUNTIME_CLASS(CQelPVisualManager));
            DibCanvas canvas(60, 60);
            tool.DrawToolIcon(CDC::FromHandle(canvas.dc()), CRect(10, 10, 43, 43));  // 33 wide: (33-16)/2 = 8
            EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(17, 17));
            EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(18, 18));
            EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(33, 33));
            EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(34, 34));

            DibCanvas small(30, 30);
            tool.DrawToolIcon(CDC::FromHandle(small.dc()), CRect(4, 6, 12, 14));
            EXPECT_EQ(RGB(255, 0, 0), small.Pixel(4, 6)) << "a rectangle smaller than the icon: drawn at its corner";
            EXPECT_EQ(RGB(255, 255, 255), small.Pixel(3, 6));
            EXPECT_EQ(RGB(255, 255, 255), small.Pixel(4, 5));
        }
        {
            LookScope recolouring(RUNTIME_CLASS(CRecolouringLook));
            DibCanvas canvas(40, 40);
            tool.DrawToolIcon(CDC::FromHandle(canvas.dc()), CRect(0, 0, 16, 16));
            COLORREF c = canvas.Pixel(8, 8);
            EXPECT_EQ(GetRValue(c), GetGValue(c)) << std::hex << c;
            EXPECT_EQ(GetGValue(c), GetBValue(c)) << std::hex << c;
            EXPECT_NE(RGB(255, 255, 255), c) << "the grey icon was drawn";
            EXPECT_EQ(red, tool.GetIcon()) << "the colour icon is kept";
        }
    }
    g_QelGlobalData.hiconUserToolDefault = savedDefault;
    DestroyIcon(red);
}

// The icon goes to the clipboard as a small-icon-sized bitmap; a clipboard
// that cannot be opened is reported with the library's message 16010.
TEST(UserTools, IconIsCopiedToTheClipboardOrTheFailureReported) {
    SharedIcons icons;
    HICON red = SolidToolIcon(RGB(255, 0, 0));
    HICON savedDefault = g_QelGlobalData.hiconUserToolDefault;
    g_QelGlobalData.hiconUserToolDefault = red;
    {
        LookScope plain(RUNTIME_CLASS(CQelPVisualManager));
        CQelPUserTool tool;
        tool.ChangeCommand(L"no-such-program-anywhere");

        {
            ClipboardHolder holder;
            ASSERT_TRUE(holder.holding());
            AfxBoxRecorder boxes;
            BOOL held = tool.CopyIconToClipboard();
            EXPECT_FALSE(held);
            EXPECT_EQ(1, boxes.count());
            EXPECT_EQ(L"\u65e0\u6cd5\u5c06\u4f4d\u56fe\u56fe\u50cf\u590d\u5236\u5230\u526a\u8d34\u677f!", boxes.last());
        }

        BOOL copied;
        {
            AfxBoxRecorder boxes;
            copied = tool.CopyIconToClipboard();
            EXPECT_EQ(0, boxes.count());
        }
        EXPECT_TRUE(copied);
        ASSERT_TRUE(::OpenClipboard(NULL));
        HBITMAP bmp = (HBITMAP)::GetClipboardData(CF_BITMAP);
        ASSERT_NE(nullptr, bmp);
        BITMAP info = {};
        ::GetObjectW(bmp, sizeof(info), &info);
        EXPECT_EQ(::GetSystemMetrics(SM_CXSMICON), info.bmWidth);
        EXPECT_EQ(::GetSystemMetrics(SM_CYSMICON), info.bmHeight);
        HDC dc = ::CreateCompatibleDC(NULL);
        HGDIOBJ prev = ::SelectObject(dc, bmp);
        EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(dc, info.bmWidth / 2, info.bmHeight / 2)) << "the icon is drawn in it";
        ::SelectObject(dc, prev);
        ::DeleteDC(dc);
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    g_QelGlobalData.hiconUserToolDefault = savedDefault;
    DestroyIcon(red);
}

TEST(UserTools, InvokeStartsTheCommandThroughTheShell) {
    ScratchFolder folder(L"usertools");
    std::wstring marker = folder.path() + L"\\started.txt";
    CQelPUserToolsManager mgr(100, 101);
    CQelPUserTool* tool = mgr.CreateNewTool();
    tool->ChangeCommand(L"cmd.exe");
    tool->m_strArguments = L"/c echo started> started.txt";
    tool->m_strInitialDirectory = folder.path().c_str();
    ASSERT_TRUE(mgr.InvokeTool(100));
    EXPECT_TRUE(PumpUntil([&] { return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000))
        << "ran in the initial folder";
    // The arguments reached the program as given.
    std::string content;
    PumpUntil(
        [&] {
            std::ifstream in(marker.c_str(), std::ios::binary);
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return content.find('\n') != std::string::npos;
        },
        5000);
    EXPECT_EQ(0u, content.find("started")) << content;

    CQelPUserTool* missing = mgr.CreateNewTool();
    missing->ChangeCommand(L"Z:\\no\\such\\program.exe");
    EXPECT_FALSE(missing->Invoke());
    EXPECT_FALSE(mgr.InvokeTool(105));
    CQelPUserTool blank;
    EXPECT_FALSE(blank.Invoke());
}
