// CQelPWinApp: the library's application base, a class-library application
// that also is the workspace. It selects the visual theme by number (the
// look class, its style and the frame's tab, ribbon and docking settings, see
// QelThemeTable.h), creates the library's managers at start-up, and writes
// the recent theme at exit. An application derives its own class from it and
// constructs one static instance; the constructor already applies theme 0,
// so the Windows-theme look is registered before any window exists.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPToolBarImages.h"
#include "CQelPWorkspace.h"
#include "QelThemeTable.h"

// Toolbar and customization settings of the application.
struct QelToolbarOptions {
    UINT nToolbarsMenuCommand;  // handed to the frame after loading when not 0
    UINT nToolbarsMenuCommand2;
    UINT nCustomizeCommand;     // opens the toolbar customization dialog
    CString strCustomizeLabel;  // "Customize..."
    BOOL bToolbarsCustomizeButton;
    int nToolbarsMenuValue;
    int nToolbarsMenuValue2;
    UINT nUserToolbarFirst;  // range of user-defined toolbars
    UINT nUserToolbarLast;
    CString strAppImagesResource;  // resource of the application image strip
    UINT nCustomizeFlags;          // customization dialog flags

    QelToolbarOptions()
        : nToolbarsMenuCommand(0),
          nToolbarsMenuCommand2(0),
          nCustomizeCommand(0),
          strCustomizeLabel(_T("Customize...")),
          bToolbarsCustomizeButton(TRUE),
          nToolbarsMenuValue(0),
          nToolbarsMenuValue2(0),
          nUserToolbarFirst(0),
          nUserToolbarLast(0),
          nCustomizeFlags(10) {}
};

class CQelPWinApp : public CWinApp, public CQelPWorkspace {
    DECLARE_DYNAMIC(CQelPWinApp)
public:
    explicit CQelPWinApp(BOOL bResourceSmartUpdate = FALSE);
    ~CQelPWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The application's recent-file list (0 entries without one): its size,
    // an entry's path and its display name shortened against a directory.
    virtual int GetRecentFileCount();
    virtual CString GetRecentFilePath(int nIndex);
    virtual BOOL GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                          BOOL bAtLeastName = TRUE);
    virtual void OnBeforeApplyTheme(QelThemeTabSettings& tabSettings, CWnd* pFrame) {}
    virtual void OnAfterApplyTheme(CWnd* pFrame) {}
    // Opens the modeless customization sheet for the main frame (its flags
    // from the toolbar options, user-defined toolbars when both their ids
    // are set, OnInitCustomizeDialog before its window is made); FALSE when
    // the main window is no frame window.
    virtual BOOL ShowToolbarsCustomizeDialog();
    virtual void OnInitCustomizeDialog(CObject* pDlg) {}

    BOOL LoadState(LPCTSTR lpszSectionName = NULL, CQelPFrameImpl* pFrameImpl = NULL) override;
    void PreSaveState() override;

    // Installs the look of a theme number (pClass overrides the table's
    // class) and applies the theme's settings to the main frame: a library
    // MDI frame's tabs or tab groups take its MDI tab settings, the frame's
    // ribbon its ribbon settings.
    void ApplyThemeByNumber(int nTheme, CRuntimeClass* pClass = NULL);
    int GetCurrentTheme() const { return m_nCurrentTheme; }
    const QelThemeTabSettings& GetTabSettings() const { return m_tabSettings; }
    int GetDockingMode() const { return m_nDockingMode; }

    BOOL m_bEnableDpiAwareness;
    BOOL m_bEnableAccessibility;
    BOOL m_bCreateTooltipManager;
    BOOL m_bCreateKeyboardManager;
    BOOL m_bCreateContextMenuManager;
    BOOL m_bCreateShellManager;
    int m_nCurrentTheme;                             // the theme applied last
    CWnd* m_pThemeTargetWnd;                         // the frame ApplyThemeByNumber works on while loading
    BOOL m_bSaveRecentTheme;                         // write the current theme at exit
    CString m_strRecentThemeValue;                   // "RecentVisualTheme"
    CMap<UINT, UINT, int, int> m_mapCommandToTheme;  // theme-switching commands
    CMap<int, int, CRuntimeClass*, CRuntimeClass*> m_mapThemeToClass;  // look overrides per theme
    CQelPToolBarImages m_imagesApp;                                    // application image strip
    QelThemeTabSettings m_tabSettings;                                 // settings of the current theme
    QelToolbarOptions m_toolbarOptions;                                // toolbar and customization settings
    int m_nDockingMode;                                                // docking mode of the current theme

protected:
    // Writes the recent theme when theme commands exist.
    void SaveRecentTheme();
};

// The running application's recent files: through its recent-file operations
// when it is a library application, else on the class library's own list.
// 0, an empty path and FALSE without an application or a list.
int GetRecentFileCount();
CString GetRecentFilePath(int nIndex);
BOOL GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL bAtLeastName = TRUE);
