// CQelPKeyboardPage: the "键盘" page of the customization sheet. The user picks
// an accelerator table (the main frame's, "默认", or a multiple-document
// template's), a command by category, sees its keys, types a combination into
// the capture field and assigns it, removes a key, or resets every table to
// its resources. Every change builds a table from the page's working copy and
// has the keyboard manager install it at once.
#pragma once
#include "CKeyAssign.h"
#include "CQelPButton.h"
#include "CQelPComboBox.h"
#include "CQelPListBox.h"
#include "CQelPPropertySheet.h"
#include "CQelPStatic.h"

class CMultiDocTemplate;
class CQelPToolbarButton;
class CQelPToolbarCustomize;

class CQelPKeyboardPage : public CQelPPropertyPage {
    DECLARE_DYNCREATE(CQelPKeyboardPage)
public:
    explicit CQelPKeyboardPage(CFrameWnd* pParentFrame = NULL, BOOL bAutoSet = FALSE);
    ~CQelPKeyboardPage() override;

    void SetAllCommandsCategory(LPCTSTR lpszCategory) { m_strAllCommandsCategory = lpszCategory; }

    // Entries whose key and modifiers (FNOINVERT aside) equal the combination.
    static BOOL IsSameKey(const ACCEL& a, const ACCEL& b) {
        return a.key == b.key && (a.fVirt & 0x1D) == (b.fVirt & 0x1D);
    }

    // The working copy of the selected table (read-only view for callers).
    int GetEntryCount() const { return m_nAccelSize; }
    const ACCEL* GetEntries() const { return m_lpAccel; }

    CQelPStatic m_wndAssignedToTitle;
    CKeyAssign m_wndNewKey;
    CQelPComboBox m_wndViewTypeList;
    CQelPStatic m_wndViewIcon;
    CQelPButton m_wndRemoveButton;
    CQelPListBox m_wndCurrentKeysList;
    CQelPListBox m_wndCommandsList;
    CQelPComboBox m_wndCategoryList;
    CQelPButton m_wndAssignButton;
    CString m_strDescription;
    CString m_strAssignedTo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

public:
    afx_msg void OnSelchangeCategory();
    afx_msg void OnSelchangeCommandsList();
    afx_msg void OnSelchangeCurrentKeysList();
    afx_msg void OnSelchangeViewType();
    afx_msg void OnUpdateNewShortcutKey();
    afx_msg void OnAssign();
    afx_msg void OnRemove();
    afx_msg void OnResetAll();

protected:
    DECLARE_MESSAGE_MAP()

    CQelPToolbarCustomize* GetCustomizeSheet() const;
    // Installs the working copy for the selected table's owner; when the
    // keyboard manager refuses it (a copy without entries cannot make a
    // table) the copy is read again from the installed table and the page
    // beeps, so that it never shows keys the frame does not have.
    void InstallCopy();
    void CopySelectedTable();
    void FreeCopy();

    HACCEL m_hAccelTable;               // the selected table as read at its selection
    LPACCEL m_lpAccel;                  // working copy (owned)
    int m_nAccelSize;                   // entries in the copy
    CMultiDocTemplate* m_pSelTemplate;  // owner of the selected table, NULL for the main frame
    CQelPToolbarButton* m_pSelButton;   // selected command, NULL when none
    LPACCEL m_pSelEntry;                // entry selected in the current keys, NULL when none
    CFrameWnd* m_pParentFrame;          // frame given at construction
    BOOL m_bAutoSet;                    // list the document templates' tables
    CString m_strAllCommandsCategory;   // the category holding every command
    BOOL m_bIsAlreadyDefined;           // the typed combination is in the table
};
