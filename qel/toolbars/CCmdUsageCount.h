// CCmdUsageCount: how often each command was chosen from a toolbar, the menu
// bar or a popup menu. Menus that show only recently used commands hide the
// commands these counts do not mark as frequently used (more than the
// minimum usage percentage of all counted uses).
//
// Archive (also the binary registry value "CommandsUsage" of the toolbar
// settings): the total as a 32-bit unsigned number, then the map as an MFC
// archive count followed by (command id, count) pairs of 32-bit unsigned
// numbers. Loading adds to the map without emptying it first.
//
// The one instance is QelCommandUsage, used on the user-interface thread only.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CCmdUsageCount : public CObject {
    DECLARE_SERIAL(CCmdUsageCount)
public:
    CCmdUsageCount();
    ~CCmdUsageCount() override;

    void Serialize(CArchive& ar) override;

    // Counts one use; nothing in customize mode, for ids 0 and -1, commands
    // of the always-shown list and standard commands (IsStandardCommand).
    void AddCmd(UINT uiCmd);
    // Empties the counts.
    void Reset();
    UINT GetCount(UINT uiCmd) const;
    UINT GetTotal() const { return m_nTotalUsage; }
    // TRUE once the total reaches the start count.
    BOOL HasEnoughInformation() const;
    BOOL IsFrequentlyUsedCmd(UINT uiCmd) const;

    // Window-list, system, OLE-verb commands, ids from 0xFF00 up to
    // 0x7FFFFFFF and the user-tools placeholder: never counted, never hidden.
    static BOOL IsStandardCommand(UINT uiCmd);

    // The total a menu needs before it hides anything (0), and the share a
    // command must exceed to count as frequently used (5 percent).
    static UINT m_nStartCount;
    static UINT m_nMinUsagePercentage;

protected:
    CMap<UINT, UINT, UINT, UINT> m_CmdUsage;  // command id -> times chosen
    UINT m_nTotalUsage;                       // counted uses of all commands
};

extern CCmdUsageCount QelCommandUsage;
