// The process-wide companions of the menus: the menu hash of customized
// lists, the command usage counts, the menu sound thread and the menu show
// delay.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

#include "CCmdUsageCount.h"
#include "CQelPMenuHash.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "QelMenuSound.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// ---- Menu hash ------------------------------------------------------------------------------------

// The "Qel*.tmp" files of the temporary folder.
std::vector<std::wstring> HashFiles() {
    wchar_t dir[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, dir);
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((std::wstring(dir) + L"Qel*.tmp").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(fd.cFileName);
    while (FindNextFileW(h, &fd));
    FindClose(h);
    return names;
}

struct HashBar {
    TestWindow host;
    CQelPToolBar bar;
    HashBar() { EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 78)); }
    void Add(UINT id, const wchar_t* text) { bar.InsertButton(new CQelPToolbarMenuButton(id, NULL, -1, text)); }
};

TEST(MenuHash, OneFilePerMenuReplacedBySaveAndGoneAfterRemove) {
    ToolbarTestState state;
    QelMenuHash.CleanUp();
    const size_t before = HashFiles().size();
    HashBar b;
    b.Add(10, L"Ten");
    b.Add(11, L"Eleven");
    HMENU key = CreateMenu();
    ASSERT_TRUE(QelMenuHash.SaveMenuBar(key, &b.bar));
    EXPECT_EQ(before + 1, HashFiles().size());
    ASSERT_TRUE(QelMenuHash.SaveMenuBar(key, &b.bar));
    EXPECT_EQ(before + 1, HashFiles().size()) << "the second save replaces the first file";

    // An empty bar saves nothing and keeps the old entry.
    HashBar empty;
    EXPECT_FALSE(QelMenuHash.SaveMenuBar(key, &empty.bar));
    EXPECT_TRUE(QelMenuHash.LoadMenuBar(key, &empty.bar));
    ASSERT_EQ(2, empty.bar.GetCount());
    EXPECT_STREQ(L"Eleven", empty.bar.GetButton(1)->m_strText);

    HMENU never = CreateMenu();
    HashBar untouched;
    untouched.Add(5, L"Five");
    EXPECT_FALSE(QelMenuHash.LoadMenuBar(never, &untouched.bar));
    EXPECT_EQ(1, untouched.bar.GetCount());

    EXPECT_TRUE(QelMenuHash.RemoveMenu(key));
    EXPECT_FALSE(QelMenuHash.RemoveMenu(key));
    EXPECT_EQ(before, HashFiles().size());
    DestroyMenu(key);
    DestroyMenu(never);
}

// A bar whose archive fails half-way.
class BrokenBar : public CQelPToolBar {
public:
    void Serialize(CArchive& ar) override {
        CQelPToolBar::Serialize(ar);
        AfxThrowArchiveException(CArchiveException::genericException);
    }
};

TEST(MenuHash, TheActiveFlagIsClearAfterAnException) {
    ToolbarTestState state;
    TestWindow host;
    BrokenBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 79));
    bar.InsertButton(new CQelPToolbarMenuButton(10, NULL, -1, L"Ten"));
    HMENU key = CreateMenu();
    EXPECT_FALSE(QelMenuHash.SaveMenuBar(key, &bar));
    EXPECT_FALSE(QelMenuHash.IsActive());
    EXPECT_FALSE(QelMenuHash.RemoveMenu(key)) << "a failed save leaves no entry";
    DestroyMenu(key);
}

// ---- Usage counts ---------------------------------------------------------------------------------

TEST(CommandUsage, FrequentCommandsNeedMoreThanFivePercent) {
    ToolbarTestState state;
    CCmdUsageCount counts;
    for (int i = 0; i < 4; i++) counts.AddCmd(100);
    for (int i = 0; i < 16; i++) counts.AddCmd(200);
    EXPECT_EQ(20u, counts.GetTotal());
    EXPECT_TRUE(counts.IsFrequentlyUsedCmd(100));
    EXPECT_TRUE(counts.IsFrequentlyUsedCmd(200));
    CCmdUsageCount once;
    once.AddCmd(300);
    for (int i = 0; i < 19; i++) once.AddCmd(301);
    EXPECT_FALSE(once.IsFrequentlyUsedCmd(300)) << "1 in 20 is exactly 5 percent";
    EXPECT_FALSE(CCmdUsageCount().IsFrequentlyUsedCmd(100)) << "nothing counted yet";
}

TEST(CommandUsage, StandardCommandsAndCustomizeModeCountNothing) {
    ToolbarTestState state;
    CCmdUsageCount counts;
    for (UINT id : {0u, (UINT)-1, 0xF060u, 0xE110u, 0xE21Fu, 0xFF00u}) counts.AddCmd(id);
    EXPECT_EQ(0u, counts.GetTotal());
    counts.AddCmd(0x80000001u);
    EXPECT_EQ(1u, counts.GetTotal()) << "ids from 0x80000000 compare as negative and are counted";
    TestWindow dialog;
    QelCustomizeMode = dialog.Wnd();
    counts.AddCmd(100);
    QelCustomizeMode = NULL;
    EXPECT_EQ(0u, counts.GetCount(100));
}

TEST(CommandUsage, TheStoreIsTotalThenPairs) {
    ToolbarTestState state;
    CCmdUsageCount empty;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        empty.Serialize(ar);
    }
    ASSERT_EQ(6u, (UINT)file.GetLength());
    BYTE bytes[6] = {1, 1, 1, 1, 1, 1};
    file.SeekToBegin();
    file.Read(bytes, 6);
    for (BYTE b : bytes) EXPECT_EQ(0, b);

    CCmdUsageCount counts;
    counts.AddCmd(0x1234);
    counts.AddCmd(0x1234);
    CMemFile file2;
    {
        CArchive ar(&file2, CArchive::store);
        counts.Serialize(ar);
    }
    const BYTE expected[] = {2, 0, 0, 0, 1, 0, 0x34, 0x12, 0, 0, 2, 0, 0, 0};
    ASSERT_EQ(sizeof(expected), (size_t)file2.GetLength());
    BYTE got[sizeof(expected)] = {};
    file2.SeekToBegin();
    file2.Read(got, sizeof(got));
    EXPECT_EQ(0, memcmp(expected, got, sizeof(got)));
    file2.SeekToBegin();
    CCmdUsageCount back;
    {
        CArchive ar(&file2, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(2u, back.GetCount(0x1234));
    EXPECT_EQ(2u, back.GetTotal());
}

TEST(CommandUsage, ShortMenusHideRarelyUsedCommandsOnlyWhenPersonalized) {
    ToolbarTestState state;
    EXPECT_FALSE(CQelPToolBar::IsHiddenInShortMenus(500)) << "no always-shown list: nothing hidden";
    CQelPToolBar::AddAlwaysShownCommand(1);
    EXPECT_TRUE(CQelPToolBar::IsHiddenInShortMenus(500));
    for (UINT id : {1u, 0u, (UINT)-1, 0xF060u, 17020u, 17021u, 17024u})
        EXPECT_FALSE(CQelPToolBar::IsHiddenInShortMenus(id)) << id;
    CQelPToolBar::CountCommandUse(500);
    EXPECT_FALSE(CQelPToolBar::IsHiddenInShortMenus(500)) << "now frequently used";
}

// ---- Sounds ---------------------------------------------------------------------------------------

std::mutex g_soundLock;
std::vector<std::pair<std::wstring, DWORD>> g_sounds;

BOOL RecordSound(LPCWSTR alias, HMODULE, DWORD flags) {
    std::lock_guard<std::mutex> lock(g_soundLock);
    g_sounds.emplace_back(alias != NULL ? alias : L"", flags);
    return TRUE;
}

// Waits until the player took the request (the word is back at 0).
bool WaitIdle() {
    for (int i = 0; i < 400; i++) {
        if (QelMenuSoundRequestWord() == 0) return true;
        Sleep(5);
    }
    return false;
}

struct SoundScope {
    QelMenuSoundPlayerProc saved = QelMenuSoundPlayer;
    SoundScope() {
        QelMenuSoundResetForTest();
        QelMenuSoundPlayer = RecordSound;
        std::lock_guard<std::mutex> lock(g_soundLock);
        g_sounds.clear();
    }
    ~SoundScope() {
        QelMenuSoundResetForTest();
        QelMenuSoundPlayer = saved;
        QelMenuSoundsEnabled = TRUE;
    }
};

TEST(MenuSound, TheFirstRequestStartsThePlayerWhichPlaysTheAliases) {
    SoundScope scope;
    EXPECT_EQ(-2, QelMenuSoundRequestWord());
    PlayMenuSound(QelMenuSoundCommand);
    EXPECT_TRUE(QelMenuSoundThreadRunning());
    ASSERT_TRUE(WaitIdle());
    PlayMenuSound(QelMenuSoundPopup);
    ASSERT_TRUE(WaitIdle());
    std::lock_guard<std::mutex> lock(g_soundLock);
    ASSERT_EQ(2u, g_sounds.size());
    EXPECT_EQ(L"MenuCommand", g_sounds[0].first);
    EXPECT_EQ(0x12002u, g_sounds[0].second);
    EXPECT_EQ(L"MenuPopup", g_sounds[1].first);
    EXPECT_EQ(0x12002u, g_sounds[1].second);
}

// Records a sound and, while the first one plays, asks for another sound
// (or, with g_stopWhilePlaying, a stop).
bool g_stopWhilePlaying = false;
BOOL RecordAndRequest(LPCWSTR alias, HMODULE hModule, DWORD flags) {
    bool bFirst = false;
    {
        std::lock_guard<std::mutex> lock(g_soundLock);
        bFirst = g_sounds.empty();
    }
    if (bFirst) PlayMenuSound(g_stopWhilePlaying ? QelMenuSoundStop : QelMenuSoundPopup);
    return RecordSound(alias, hModule, flags);
}

// A sound asked for while another plays is lost; a stop asked for then
// still ends the player.
TEST(MenuSound, ARequestWhileASoundPlaysIsLostButAStopIsNot) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "a stop" : "a sound");
        SoundScope scope;
        g_stopWhilePlaying = stop;
        QelMenuSoundPlayer = RecordAndRequest;
        PlayMenuSound(QelMenuSoundCommand);
        if (!stop) {
            ASSERT_TRUE(WaitIdle());
            Sleep(50);  // several of the player's polls
            std::lock_guard<std::mutex> lock(g_soundLock);
            ASSERT_EQ(1u, g_sounds.size());
            EXPECT_EQ(L"MenuCommand", g_sounds[0].first);
            continue;
        }
        for (int i = 0; i < 400 && QelMenuSoundThreadRunning(); i++) Sleep(5);
        EXPECT_FALSE(QelMenuSoundThreadRunning()) << "the player ended";
        std::lock_guard<std::mutex> lock(g_soundLock);
        ASSERT_EQ(2u, g_sounds.size());
        EXPECT_EQ((DWORD)SND_PURGE, g_sounds.back().second);
    }
}

TEST(MenuSound, AStopFirstOrDisabledSoundsStartNothing) {
    SoundScope scope;
    PlayMenuSound(QelMenuSoundStop);
    EXPECT_EQ(-2, QelMenuSoundRequestWord());
    EXPECT_FALSE(QelMenuSoundThreadRunning());
    QelMenuSoundsEnabled = FALSE;
    PlayMenuSound(QelMenuSoundCommand);
    EXPECT_FALSE(QelMenuSoundThreadRunning());
    EXPECT_EQ(-2, QelMenuSoundRequestWord());
}

TEST(MenuSound, AStopEndsThePlayerWithAPurge) {
    SoundScope scope;
    PlayMenuSound(QelMenuSoundPopup);
    ASSERT_TRUE(WaitIdle());
    PlayMenuSound(QelMenuSoundStop);
    for (int i = 0; i < 400 && QelMenuSoundThreadRunning(); i++) Sleep(5);
    EXPECT_FALSE(QelMenuSoundThreadRunning());
    std::lock_guard<std::mutex> lock(g_soundLock);
    ASSERT_FALSE(g_sounds.empty());
    EXPECT_EQ((DWORD)SND_PURGE, g_sounds.back().second);
}

// ---- Menu show delay ------------------------------------------------------------------------------

TEST(MenuShowDelay, UnreadableGivesFiveHundredAndLargeOrNegativeFiveThousand) {
    const struct {
        BOOL read;
        const wchar_t* text;
        int delay;
    } rows[] = {{FALSE, L"", 500},     {TRUE, L"400", 400},   {TRUE, L"0", 0},
                {TRUE, L"6000", 5000}, {TRUE, L"5000", 5000}, {TRUE, L"-1", 5000}};
    for (const auto& r : rows) EXPECT_EQ(r.delay, CQelPPopupMenuBar::ParseMenuShowDelay(r.read, r.text)) << r.text;
}

}  // namespace
