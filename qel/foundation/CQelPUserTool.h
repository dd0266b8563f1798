// One user tool: an external program, document or address that the user
// attaches to a menu or toolbar command. The tool starts its command through
// the shell with its arguments and initial folder, and shows the icon of the
// command (the shell's icon of the file, or one of the two shared default
// icons of the display record for commands that cannot be found and for
// addresses). Tools are kept by the user-tools manager, which stores them in
// the registry as an object list.
#pragma once
#include <afxwin.h>

class CQelPUserTool : public CObject {
    DECLARE_SERIAL(CQelPUserTool)
public:
    CQelPUserTool();
    ~CQelPUserTool() override;

    void Serialize(CArchive& ar) override;
    // Starts the command; TRUE when the shell reports success.
    virtual BOOL Invoke();
    // The icon of the command: the shell's small icon of the file or
    // LoadDefaultIcon.
    virtual HICON LoadToolIcon();
    virtual void CopyFrom(const CQelPUserTool& src);
    // The display record's link icon for addresses, else its default tool icon.
    virtual HICON LoadDefaultIcon();
    // Destroys the icons the tool owns (never the shared default icons).
    virtual void DeleteIcon();

    // Sets the command and, when it differs, loads its icon again. A NULL
    // text raises a COM error (E_FAIL).
    void ChangeCommand(LPCTSTR lpszCommand);
    // Draws the icon centred in the rectangle at its own size.
    void DrawToolIcon(CDC* pDC, const CRect& rectImage);
    // Puts a small bitmap of the icon on the clipboard; FALSE when that fails
    // (the user is told why).
    BOOL CopyIconToClipboard();

    const CString& GetCommand() const { return m_strCommand; }
    UINT GetCommandId() const { return m_uiCmdId; }
    void SetCommandId(UINT uiCmdId) { m_uiCmdId = uiCmdId; }
    HICON GetIcon() const { return m_hIcon; }

    CString m_strLabel;             // text of the menu item or button
    CString m_strArguments;         // command-line arguments of the command
    CString m_strInitialDirectory;  // working folder of the command

protected:
    UINT m_uiCmdId;        // the menu command that runs the tool
    CString m_strCommand;  // what is started: program, document or address
    HICON m_hIcon;         // icon of the command (shared default icons are not owned)
    HICON m_hIconGray;     // grey copy, made on first need (owned)
};
