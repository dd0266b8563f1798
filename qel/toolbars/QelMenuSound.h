// The menus' sounds: "MenuPopup" when a popup menu (or a drop-down palette)
// opens and "MenuCommand" when a menu or toolbar command is chosen, played on
// a worker thread so that the user-interface thread never waits for the
// sound system. PlayMenuSound is the only entry point; the thread starts with
// the first request and then stays for the rest of the process.
//
// The request word is shared by the user-interface thread and the player
// thread through interlocked reads and writes: -2 no thread yet, 0 idle,
// 1 command sound, 2 popup sound, -1 stop. A sound requested while a sound
// plays is lost (the player clears the word after each sound; a stop stays),
// and an unread request is replaced by the next one. The player touches
// nothing that is destroyed at process exit.
#pragma once
#include <windows.h>

enum QelMenuSoundRequest {
    QelMenuSoundStop = -1,
    QelMenuSoundCommand = 1,
    QelMenuSoundPopup = 2,
};

// Asks the player for a sound (1 command, 2 popup) or to stop (-1).
void PlayMenuSound(int nSound);

// Requests are ignored while FALSE (TRUE; nothing in the library changes it).
extern BOOL QelMenuSoundsEnabled;

// What plays a sound: PlaySound in production. Tests put a recorder here
// (system sounds may be silent where they run).
typedef BOOL (*QelMenuSoundPlayerProc)(LPCWSTR lpszAlias, HMODULE hModule, DWORD dwFlags);
extern QelMenuSoundPlayerProc QelMenuSoundPlayer;

// The state of the request word and whether a player thread runs; for tests.
int QelMenuSoundRequestWord();
BOOL QelMenuSoundThreadRunning();
// Stops a running player, waits for its end and returns to the state before
// the first request; for tests.
void QelMenuSoundResetForTest();
