// CQelPToolBar: the library's toolbar, a control bar that owns an ordered list
// of buttons (CQelPToolbarButton), lays them out in rows, draws them through
// the visual manager from shared image strips and turns mouse and keyboard
// input into commands for its owner. It is the base of the menu bar, the item
// bar of every popup menu and the bars of other components (colour bar,
// calendar bar, calculator, palettes).
//
// Process-wide state (class statics and the globals below; UI thread only,
// no locks): every toolbar window is in QelAllToolbars from WM_CREATE to
// WM_DESTROY; unlocked bars share eight global image strips, the global
// button and image sizes and the default image of each command loaded from a
// toolbar resource; the options ShowTooltips, ShowShortcutKeys and
// LargeIcons; the customize mode (QelCustomizeMode, the customization sheet
// while it is open); the context-help hook.
//
// The sources follow the bar's areas:
//   CQelPToolBar.cpp        creation, the button list, images and resource
//                           loading, command lookup and command update
//   CQelPToolBarLayout.cpp  sizes, wrapping into rows, placing the buttons,
//                           the chevron's overflow list
//   CQelPToolBarPaint.cpp   painting the client and non-client areas
//   CQelPToolBarInput.cpp   mouse, keys, hot button, commands, tooltips,
//                           context help, accessibility, TB_ messages
//
//   CQelPToolBarState.cpp   the class-wide options and the bar's state in
//                           the registry, the archive, the merge of changed
//                           toolbar resources
//   CQelPToolBarCustomize.cpp  customize mode: selecting and dragging
//                           buttons between bars, the width drag, drops and
//                           the insertion marker, the button context menu,
//                           the chevron switch and the reset prompt
//
// Docking in rows is the dock bars' (CQelPDockBarRow) and floating the mini
// frames'; the bar answers their size and layout questions here.
#pragma once
#include <afxcmn.h>
#include <afxole.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <commctrl.h>

#include "CQelPBaseToolBar.h"
#include "CQelPControlBarImpl.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarDropTarget.h"

class CCustomizeButton;
class CQelPRegistry;
class CQelPToolbarButton;
class CQelPToolbarMenuButton;

// The image parameter record of LoadBitmapEx and LoadToolBarEx: nine 32-bit
// fields, zero meaning none; the instance is used only when the module
// resource handle option is off.
struct QelToolBarImageParams {
    UINT m_uiColdResID;
    UINT m_uiHotResID;  // the images (the strip drawn for hot buttons and every other one without a cold strip)
    UINT m_uiDisabledResID;
    UINT m_uiLargeColdResID;
    UINT m_uiLargeHotResID;
    UINT m_uiLargeDisabledResID;
    UINT m_uiMenuResID;
    UINT m_uiMenuDisabledResID;
    HINSTANCE m_hInstance;
};

// The toolbar resource (RT_TOOLBAR, 241) in 16-bit words.
struct QelToolBarResourceHeader {
    WORD wVersion;    // 1
    WORD wWidth;      // image width
    WORD wHeight;     // image height
    WORD wItemCount;  // followed by one command id per item (0 = separator)
};
static_assert(sizeof(QelToolBarResourceHeader) == 8, "the resource header is four 16-bit words");

class CQelPToolBar : public CQelPBaseToolBar {
    DECLARE_SERIAL(CQelPToolBar)
public:
    CQelPToolBar();
    ~CQelPToolBar() override;

    // ---- Creation -------------------------------------------------------------------
    // CreateEx with the flat control style and borders of 1 pixel.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = 0xE800);
    // The bar style becomes (dwStyle & CBRS_ALL) | CBRS_GRIPPER (with
    // CBRS_HIDE_INPLACE for id 0xE800), the window style (dwCtrlStyle without
    // 0x2) | (dwStyle & 0xFFBF0000) | 0x4C; left and top borders below 1 count
    // as 1. FALSE when the window cannot be made.
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect rcBorders = CRect(1, 1, 1, 1),
                          UINT nID = 0xE800);
    using CQelPBaseToolBar::CreateEx;

    // ---- Images and resources ----------------------------------------------------------
    // Every unlocked button takes its default image again; a floating bar re-lays out.
    virtual void ResetImages();
    virtual BOOL LoadBitmap(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                            UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0);
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    // Loads the strips of the record (the global ones, or the bar's own when
    // bLocked); FALSE when one of the loads fails.
    virtual BOOL LoadBitmapEx(QelToolBarImageParams& params, BOOL bLocked = FALSE);
    // Loads the buttons of a toolbar resource and, unless the bar already has
    // a resource id, its strips; FALSE when the resource or a bitmap is missing.
    virtual BOOL LoadToolBarEx(UINT uiToolbarResID, QelToolBarImageParams& params, BOOL bLocked = FALSE);
    // Rebuilds the buttons from command ids (0 = separator); without an array
    // count separators are asked for. Tells the owner with
    // QelTOOLBAR_RESETTOOLBAR (wParam: the resource id).
    virtual BOOL SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages = TRUE);

    // ---- The button list (index = position, separators included) -----------------------
    // The bar owns the button; -1 (refused: a command that is not permitted,
    // an index outside 0..count) or its index. -1 inserts at the end, before
    // the chevron.
    virtual int InsertButton(CQelPToolbarButton* pButton, int iInsertAt = -1);
    // A copy of the button (its run-time class and CopyFrom).
    virtual int InsertButton(const CQelPToolbarButton& button, int iInsertAt = -1);
    // -1 for index 0 and on an empty bar.
    virtual int InsertSeparator(int iInsertAt = -1);
    // FALSE for the chevron and outside the list; separators left at the end
    // or doubled by the removal go too.
    virtual BOOL RemoveButton(int iIndex);
    virtual void RemoveAllButtons();
    int GetCount() const { return (int)m_Buttons.GetCount(); }
    CQelPToolbarButton* GetButton(int iIndex) const;
    int GetButtonIndex(const CQelPToolbarButton* pButton) const;
    int ButtonToIndex(const CQelPToolbarButton* pButton) const { return GetButtonIndex(pButton); }
    // The first index at or after iIndexFirst with the command, -1 when none.
    virtual int FindCommandIndex(UINT uiCmd, int iIndexFirst = 0) const;
    UINT GetItemID(int iIndex) const;
    UINT GetButtonStyle(int iIndex) const;
    CString GetButtonText(int iIndex) const;
    BOOL SetButtonText(int iIndex, LPCTSTR lpszText);
    void SetButtonInfo(int iIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage);
    // SetButtonInfo (a NULL text: the command's own) and the bar lays its
    // buttons out again for the new widths.
    void SetToolBarBtnText(UINT nBtnIndex, LPCTSTR szText = NULL, BOOL bShowText = TRUE, BOOL bShowImage = TRUE) {
        SetButtonInfo((int)nBtnIndex, szText, bShowText, bShowImage);
        if (GetSafeHwnd() != NULL) AdjustLayout();
    }
    virtual void GetItemRect(int iIndex, LPRECT lpRect) const;
    virtual void GetButtonUpdateRect(int iIndex, CRect& rect) const;
    // The style changes (a disabled button loses TBBS_PRESSED) and the button
    // is repainted.
    virtual void SetButtonStyle(int iIndex, UINT nStyle);
    CQelPToolbarButton* GetHighlightedButton() const { return GetButton(m_iHighlighted); }
    int GetHighlightedIndex() const { return m_iHighlighted; }
    int GetHotIndex() const { return m_iHot; }
    int GetPressedIndex() const { return m_iButtonCapture; }
    // The first menu button whose popup menu is open (its index in piIndex).
    CQelPToolbarMenuButton* GetOpenMenuButton(int* piIndex = NULL) const;
    // A menu of the bar is open and its button keeps the open menu where it
    // is (BlocksMenuSwitch): the highlight and the hot button stay.
    BOOL IsMenuSwitchBlocked() const;
    const CObList& GetAllButtons() const { return m_Buttons; }
    const CObList& GetOriginalButtons() const { return m_OrigButtons; }
    const CObList& GetResetButtons() const { return m_OrigResetButtons; }
    CCustomizeButton* GetCustomizeButton() const { return m_pCustomizeBtn; }
    // Adds (or updates) the chevron at the end of the bar, or removes it
    // (CQelPToolBarCustomize.cpp).
    void EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const CString& strCustomizeText,
                               BOOL bQuickCustomize = TRUE);
    UINT GetResourceID() const { return m_uiOriginalResID; }
    int GetImagesOffset() const { return m_iImagesOffset; }
    // Invalidates the button (the chevron with its surroundings); answers it.
    CQelPToolbarButton* InvalidateButton(int iIndex);

    // ---- Images and sizes -----------------------------------------------------------------
    BOOL IsLocked() const { return m_bLocked; }
    void EnableScaledSizes(BOOL bEnable = TRUE) { m_bScaledSizes = bEnable; }
    BOOL IsScaledSizes() const { return m_bScaledSizes; }
    void GetImageSize(SIZE& size) const;
    void GetButtonSize(SIZE& size, BOOL bScaled = TRUE) const;
    CSize GetImageSize() const;
    CSize GetButtonSize() const;
    // The strips this bar draws from (own strips of a locked bar; the large
    // ones while large icons are on and hold images).
    CQelPToolBarImages* GetImages() const;
    CQelPToolBarImages* GetColdImages() const;
    CQelPToolBarImages* GetDisabledImages() const;
    CQelPToolBarImages* GetMenuImages() const;
    CQelPToolBarImages* GetDisabledMenuImages() const;
    void SetLockedSizes(SIZE sizeButton, SIZE sizeImage, BOOL bNative = FALSE);
    // Shares another locked bar's six strips (images, cold, disabled and
    // their large forms), takes its four sizes and becomes locked
    // (CQelPDropDownToolbarButton.cpp: a palette's copy).
    void ShareLockedImagesOf(CQelPToolBar& source);

    static void GetMenuButtonSize(SIZE& size);
    static void GetMenuImageSize(SIZE& size);
    static void SetMenuImageSize(SIZE size) { m_sizeMenuImage = size; }
    // FALSE keeps the global images and menu images at their own size
    // (native image sizes): they are not scaled by the DPI.
    static void SetScaleImages(BOOL bScale) { m_bDontScaleImages = !bScale; }
    static COLORREF GetTextColor();
    static CQelPToolBarImages* GetUserImages(BOOL bForMenu = FALSE);
    static void SetSizes(SIZE sizeButton, SIZE sizeImage);
    static void SetLargeIcons(BOOL bLargeIcons = TRUE);
    static BOOL SetUserImages(CQelPToolBarImages* pUserImages, BOOL bAdjustSize = FALSE);
    static void ReloadAllImages();
    // Clears the global strips, the default image map and the command usage
    // counts, and releases the shared image resources.
    static void ReleaseGlobalImages();
    // The default image of a command loaded from a toolbar resource, -1 when none.
    static int GetDefaultImage(UINT uiCmd);
    static CQelPToolBarImages& GetGlobalImages() { return m_Images; }
    static CQelPToolBarImages& GetGlobalColdImages() { return m_ColdImages; }
    static CQelPToolBarImages& GetGlobalDisabledImages() { return m_DisabledImages; }
    static CQelPToolBarImages& GetGlobalMenuImages() { return m_MenuImages; }

    // ---- Layout (CQelPToolBarLayout.cpp) -----------------------------------------------------
    virtual int GetRowHeight() const;
    virtual int GetColumnWidth() const;
    virtual BOOL AllowsExtraButtonSize() const { return TRUE; }
    virtual BOOL AllowsTextLabels() const { return TRUE; }
    virtual int CalcMaxButtonHeight();
    // The size for a layout mode (LM_...) and a length (-1: none given).
    virtual CSize CalcLayout(DWORD dwMode, int nLength = -1);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcSize(int nLength, DWORD dwMode) override;
    // The size of the current arrangement, docked vertically or not.
    virtual CSize CalcCurrentSize(BOOL bVertDock);
    void AdjustLayout() override;
    // Places the buttons in the current client area.
    virtual void AdjustLocations();
    virtual void RecalcSize();
    void EnableTextLabels(BOOL bEnable = TRUE);
    BOOL AreTextLabels() const { return m_bTextLabels && AllowsTextLabels(); }
    // Wraps the buttons for a length along the bar (bVert: a height).
    void SizeToolBar(int nLength, BOOL bVert = FALSE);
    // Sets the wrap flags for a width; answers the number of wraps.
    int WrapButtons(int nWidth, int nHeight = 0x7FFF, CDC* pDC = NULL, int nColumnWidth = -1, int nRowHeight = -1);
    void AdjustSize();
    void UpdateRoundedRegion();
    void RedrawChevron();
    void SetMaximumStretch(int nMax) { m_nMaxLen = nMax; }
    // Selects the measuring font (the default font for a horizontal bar, the
    // vertical one otherwise); answers the previous font.
    CFont* SelectMeasuringFont(CDC* pDC);

    // ---- Drawing (CQelPToolBarPaint.cpp) ------------------------------------------------------
    void DoPaint(CDC* pDC) override;
    virtual BOOL DrawButton(CDC* pDC, CQelPToolbarButton* pButton, CQelPToolBarImages* pImages, BOOL bHighlighted,
                            BOOL bDrawDisabledImages);
    virtual void OnBeforeDrawButton() {}
    virtual void OnFillBackground(CDC* /*pDC*/) {}
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);
    virtual void GetSeparatorRect(CQelPToolbarButton* pButton, CRect& rect, BOOL bHorz) const;
    virtual void DrawDragMarker(CDC* pDC);
    virtual void OnChangeVisualManager();
    virtual void OnGlobalFontsChanged();
    // The look changed (the theme switch calls it): OnChangeVisualManager.
    virtual void ResetLook() { OnChangeVisualManager(); }
    virtual BOOL IsButtonHighlighted(int iButton) const;
    // The font the buttons are measured and drawn with.
    virtual CFont* GetPaintFont();
    virtual BOOL IsDrawBorders() const { return m_bDrawBorders; }
    // Whether the look starts separators after an image column.
    virtual BOOL IndentsSeparators() const { return TRUE; }

    // ---- Input, commands and tooltips (CQelPToolBarInput.cpp) ----------------------------------
    virtual int HitTest(CPoint point) const;
    virtual CWnd* GetCommandTarget() const;
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    virtual void ShowCommandMessageString(UINT uiCmdId);
    // The older name of ShowCommandMessageString.
    virtual void ShowCommandPrompt(UINT uiCmd) { ShowCommandMessageString(uiCmd); }
    virtual BOOL GetButtonAcceleratorText(CQelPToolbarButton* pButton, CString& strText) const;
    virtual BOOL OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const;
    // TRUE when the bar handled a released button itself (the base sends the
    // command).
    virtual BOOL OnSendCommand(CQelPToolbarButton* /*pButton*/) { return FALSE; }
    virtual BOOL AllowsDisabledHighlight() const { return FALSE; }
    virtual BOOL KeepsHighlightOnLeave() const { return FALSE; }
    virtual BOOL ProcessKey(UINT /*nChar*/) { return FALSE; }
    virtual int GetShownButtonCount() const;
    virtual void Deactivate();
    virtual void RestoreFocus();
    virtual void OnChangeHot(int iHot);
    // The menu switch of a new hot button: the open menu closes and the new
    // button's opens; the open button made hot again keeps its menu (but in
    // customize mode).
    void SwitchOpenMenuTo(CQelPToolbarMenuButton* pNew, CQelPToolbarMenuButton* pOpen);
    BOOL SetHotButton(CQelPToolbarButton* pButton);
    virtual BOOL NextMenu();
    virtual BOOL PrevMenu();
    // Opens the menu of the next (nStep 1) or previous (-1) enabled, shown
    // menu button, round the bar, when a menu of the bar is open.
    BOOL SwitchMenu(int nStep);
    BOOL DropDownMenu(CQelPToolbarButton* pButton);
    virtual BOOL TranslateChar(UINT nChar);
    BOOL SendButtonCommand(CQelPToolbarButton* pButton);
    virtual void RebuildMnemonics();
    virtual BOOL NotifyControlCommand(CQelPToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode, WPARAM wParam,
                                      LPARAM lParam);
    // The bar's keys for keyboard navigation: Left/Right (Up/Down on a
    // vertical bar) move the hot button over the separators, Enter chooses
    // it. TRUE when taken.
    virtual BOOL OnBarKey(UINT nKey);
    // A button chosen by key (Enter): its command goes to the command target.
    virtual BOOL OnChooseButton(CQelPToolbarButton* pButton);
    // Rebuilds the tooltip tools (one per button that is not a plain separator).
    void UpdateTooltips();
    // Moves the tools to their buttons' rectangles when the tooltip control
    // still holds the tools of the last rebuild for the same buttons; FALSE
    // when a rebuild is needed.
    BOOL MoveTipTools();
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    // The text the bar's tooltip shows for a button, empty when none.
    CString GetButtonToolText(int iIndex);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;
    // The command update of one button through the command target.
    void UpdateButton(int nIndex);
    static void SetContextHelpMode(BOOL bOn = TRUE);
    static BOOL IsContextHelpMode();

    // ---- Command lookup (class-wide) -------------------------------------------------------------
    static int FindButtonsByCommand(UINT uiCmd, CObList& lstButtons);
    static void AddAlwaysShownCommand(UINT uiCmd);
    static BOOL IsAlwaysShownCommand(UINT uiCmd);
    static void CountCommandUse(UINT uiCmd);
    static int GetCommandUseCount(UINT uiCmd);
    static BOOL IsHiddenInShortMenus(UINT uiCmd);
    static void RedrawMnemonicButtons();
    static CObList& GetAllToolbars();
    static void SetNonPermittedCommands(CList<UINT, UINT>& lstCommands);
    static BOOL IsCommandPermitted(UINT uiCmd);
    // FALSE without a library frame; whether the bar's id lies in its frame's
    // range of user-defined toolbars.
    BOOL IsUserDefined() const;

    // ---- Control-bar operations -----------------------------------------------------------------
    BOOL IsFloating() const override { return m_bFloating; }
    BOOL CanBeClosed() const override { return TRUE; }
    void SetEnabledAlignment(DWORD dwAlignment) override;
    void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void Serialize(CArchive& ar) override;
    BOOL OnSetAccData(long lVal) override;
    void AccNotifyObjectFocus(int iButton);
    // The window base's accessibility focus event for an item: the button's.
    void NotifyAccFocus(int nIndex) override { AccNotifyObjectFocus(nIndex); }
    // Docking notices the docking subsystem sends.
    virtual void OnAfterFloat();
    virtual void OnAfterDock();
    // Whether this bar is listed as a toolbar on the customization pages.
    virtual BOOL IsShownInCustomizeList() const { return TRUE; }
    virtual void OnLargeIconsChanged() {}
    virtual void OnBeforeReset() {}
    virtual BOOL OnSetDefaultButtonText(CQelPToolbarButton* pButton);

    // ---- Customize mode (CQelPToolBarCustomize.cpp) ---------------------------------------------------
    // Switches every toolbar into customize mode or out of it; FALSE when the
    // mode is already so. pSheet is the customization sheet that runs the
    // mode (QelCustomizeMode holds it; without one a window object without a
    // window stands in, as for an Alt+drag). Every live bar hears
    // OnCustomizeModeChanged, unlocked bars re-lay out, visible bars repaint;
    // leaving clears the selection bar.
    static BOOL SetCustomizeMode(BOOL bCustomize, CWnd* pSheet = NULL);
    // Pressed, highlighted and selected are cleared, open menus closed, and
    // hosted controls disabled while customizing.
    virtual void OnCustomizeModeChanged(BOOL bCustomize);
    virtual BOOL AllowsAltCustomization() const { return TRUE; }
    virtual BOOL CanRemoveDraggedButton(CQelPToolbarButton* /*pButton*/, DROPEFFECT /*dropEffect*/) { return TRUE; }
    virtual BOOL CanRemainHidden() const { return FALSE; }
    // Menu bars answer per button; other bars by their text-only mode.
    virtual BOOL IsPureMenuButton(CQelPToolbarButton* /*pButton*/) const { return m_bMenuMode; }
    // The bar's drop operations, called by its drop target with the point in
    // client coordinates. A locked bar, one that refuses drops and data
    // without a readable button (or one whose CanDropOn refuses the bar)
    // give DROPEFFECT_NONE; otherwise the marker follows FindDropIndex and
    // the answer is DROPEFFECT_COPY with MK_CONTROL, else DROPEFFECT_MOVE
    // (none without an insertion index).
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    // Inserts the dropped button at the insertion index; a button moved
    // within this bar leaves its old place, and dropped on its own place or
    // the next one it toggles the separator before it instead.
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // The insertion index for a point (-1: none) and the marker, 6 pixels
    // thick on the edge it marks; never after the chevron.
    virtual int FindDropIndex(CPoint point, CRect& rectDrag) const;
    // The button read from the data, its text cut at the first tab; NULL
    // when none, or when the appearance dialog for a button without image
    // and text is cancelled.
    virtual CQelPToolbarButton* CreateDroppedButton(COleDataObject* pDataObject);
    // A move of at least ScaleByDPI(6) along the bar: back toward the bar's
    // start removes a visible separator before the button, away inserts one.
    virtual void ToggleSeparatorByDrag(CQelPToolbarButton* pButton, CPoint ptStart, CPoint ptEnd);
    // Grays and checks the items of the button menu (16102) for the button.
    virtual BOOL PrepareButtonMenu(CQelPToolbarButton* pButton, CMenu* pMenu);
    // Runs the button appearance dialog on the button; TRUE for OK.
    virtual BOOL RunButtonAppearanceDlg(CQelPToolbarButton* pButton);
    // Tracks the button menu; the bar receives its commands.
    virtual BOOL TrackButtonMenu(CMenu* pPopup, CPoint ptScreen);
    // Runs the OLE drag loop for a button (start rectangle in screen
    // coordinates); the effect chosen.
    virtual DROPEFFECT DoButtonDragDrop(COleDataSource& source, const CRect& rectStartScreen);
    // A command of the button menu (16910-16918) on the selected button;
    // FALSE for other commands.
    virtual BOOL OnButtonMenuCommand(UINT uiCmd);
    int GetSelectedIndex() const { return m_iSelected; }
    int GetDropIndex() const { return m_iDragIndex; }
    const CRect& GetDropMarker() const { return m_rectDrag; }
    CQelPToolbarButton* GetDraggedButton() const { return m_pDragButton; }
    // The drag is a copy (Ctrl was held when it began).
    BOOL IsDragCopy() const { return m_bIsDragCopy; }
    void ClearDraggedButton() { m_pDragButton = NULL; }
    BOOL IsStretching() const { return m_bStretchButton; }
    // The beep of refused customize actions (MessageBeep; tests put a recorder here).
    static BOOL(WINAPI* s_pfnMessageBeep)(UINT uType);
    BOOL m_bRefusesDrops = FALSE;  // customization drops onto the bar are refused

    // ---- State in the registry and the archive (CQelPToolBarState.cpp) -------------------------------
    // The class-wide options below "<section path>QelToolbarParameters", in
    // this order: "Tooltips", "ShortcutKeys", "LargeIcons", "MenuAnimation",
    // "RecentlyUsedMenus", "MenuShadows", "ShowAllMenusAfterDelay",
    // "Look2000" (REG_DWORD) and "CommandsUsage" (REG_BINARY). Loading stops
    // at the first value that is missing and keeps every option it did not
    // read; TRUE only when all nine were read. The section path is the
    // profile path when one is given, else that of the section "QelToolBars".
    static BOOL LoadGlobalOptions(LPCTSTR lpszProfileName = NULL);
    // Stops at the first failed write with FALSE.
    static BOOL SaveGlobalOptions(LPCTSTR lpszProfileName = NULL);
    // Reads only "LargeIcons" (no re-layout).
    static BOOL LoadLargeIconsOption(LPCTSTR lpszProfileName = NULL);
    // The bar's key is "<section path>QelToolBar-<index>" or, with a second id,
    // "<section path>QelToolBar-<index><second id in hex>"; index -1 is the
    // window's control id. Values: "Name", "Buttons" (the bar's archive),
    // "OriginalItems" (with the workspace's resource tracking) and
    // "OrigResetItems". LoadState answers FALSE when the key or "Buttons" is
    // missing or the archive cannot be read (the bar then keeps its buttons);
    // otherwise the control bar's answer.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    // Deletes the bar's key with its sub-keys.
    virtual BOOL DeleteStateKey(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1);
    virtual BOOL LoadResetItems(CQelPRegistry& reg);
    virtual void SaveResetItems(CQelPRegistry& reg);
    virtual BOOL LoadOriginalItems(CQelPRegistry& reg);
    virtual void SaveOriginalItems(CQelPRegistry& reg);
    // Brings the buttons up to date with the current resource items: the
    // saved list holds the resource items of the program that stored the
    // state. Commands the resource lost leave the bar, new ones come in at
    // their resource place; IsResourceChanged tells whether they differ.
    virtual void MergeOriginalItems(CObList& lstSaved);
    virtual BOOL IsResourceChanged() const { return m_bResourceWasChanged; }
    // A copy of the button goes into the reset items at the index (-1: the
    // end); its index there, -1 for an index outside 0..count.
    int AddResetItem(const CQelPToolbarButton* pButton, int iIndex = -1);
    BOOL RemoveResetItem(UINT uiCmd);
    // The original items become the list's buttons (the bar owns them).
    void SetOriginalItems(CObList& lstOrigButtons);
    // Whether RestoreOriginalState can rebuild the bar: it has a resource id.
    virtual BOOL CanBeRestored() const { return m_uiOriginalResID != 0; }
    // Rebuilds the buttons from the bar's toolbar resource and lays the bar out again.
    virtual void RestoreOriginalState();
    // Set while the bar stands in a floating mini frame.
    virtual BOOL GetFloatFlag() const { return m_bFloating; }
    // Every button takes its default image again; the bar re-lays out.
    virtual void RestoreDefaultImages();

    // ---- Accessibility -----------------------------------------------------------------------------
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

    // ---- Class-wide options and state ----------------------------------------------------------------
    static BOOL ShowTooltips;                  // screen tips on toolbar buttons
    static BOOL ShowShortcutKeys;              // shortcut keys appended to screen tips
    static BOOL LargeIcons;                    // large icons (SetLargeIcons)
    static double m_dblLargeImageRatio;        // 2.0: the large-icons factor
    static BOOL m_bAutoGrayInactiveImages;     // build missing cold strips as lightened copies
    static int m_nGrayImagePercentage;         // lightening of those copies
    static BOOL m_bDisableAutoDisabledImages;  // inverse of the automatic disabled images option
    static BOOL m_bUseModuleResourceHandle;    // load from the module's resources, not the record's instance
    static BOOL m_bAltCustomization;           // Alt+drag customizes outside customize mode
    static BOOL m_bDontScaleImages;            // native image sizes: images keep their size
    static CString m_strRegistrySection;       // "QelToolBars"
    static BOOL m_bAltCustomizing;             // an Alt+drag customization is running
    static CQelPToolBar* m_pSelToolbar;        // the bar that holds the customize selection
    // The size of the buffer that TTN_NEEDTEXTW tips are copied into.
    enum { TooltipBufferSize = 1024 };

    // Set per bar.
    BOOL m_bLocked;             // the bar uses its own strips and sizes; a locked menu stays open
    CWnd* m_pOwnerWnd;          // receives the commands when set (else the parent)
    BOOL m_bSuppressLayout;     // layout operations return at once while set
    BOOL m_bTrackFocus;         // keeps the highlight while the bar has the focus; remembers the previous focus
    BOOL m_bRouteThroughFrame;  // commands go to the parent frame unless the owner is a frame
    HWND m_hwndLastFocus;       // the window that had the focus before the bar
    BOOL m_bDisableControlsIfNoHandler;  // command update disables hosted controls without a handler
    BOOL m_bDrawBorders;                 // buttons draw their hot and pressed borders
    BOOL m_bGrayDisabledButtons;         // disabled images are grayed when no disabled strip is used
    BOOL m_bIgnoreSetText;               // command updates may not change button texts
    BOOL m_bMenuMode;                    // text-only mode: the bar shows menu items
    BOOL m_bLocalResources;              // strings are loaded in the library's resource scope
    BOOL m_bNoDropTarget;                // the bar registers no drop target
    BOOL m_bQuickCustomize;              // the chevron offers quick customization
    BOOL m_bDontUpdateLocationsOnSize;   // WM_SIZE does not re-place the buttons

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSetControlAeroMsg(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
    afx_msg void OnCancelMode();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTipsMsg(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnGetButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetButtonCount(WPARAM, LPARAM);
    afx_msg LRESULT OnGetItemRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetButtonText(WPARAM wParam, LPARAM lParam);
    // Customize mode (CQelPToolBarCustomize.cpp).
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnResetPrompt(WPARAM, LPARAM);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    // The press, release and move logic that the handlers and the
    // context-help hook share.
    void PressButton(UINT nFlags, CPoint point);
    void ReleaseButton(UINT nFlags, CPoint point);
    void TrackMouse(CPoint point);
    void CancelMode();
    // Customize mode (CQelPToolBarCustomize.cpp): the press that selects or
    // drags, the end of a drag, the width drag and the selection bar.
    BOOL IsAltDragPress() const;
    void CustomizePress(UINT nFlags, CPoint point, BOOL bAltDrag);
    void AfterButtonDrag(CQelPToolbarButton* pButton, DROPEFFECT dropEffect, BOOL bAltDrag);
    void TrackStretch(CPoint point);
    void EndStretch(CPoint point, BOOL bApply);
    void SelectOnBar(int iIndex);
    void CopyButtonImage(CQelPToolbarButton* pButton);
    // Resolves the popup animation type (999: the system's choice) and
    // answers it.
    static int ResolveAnimationType();
    // The bar's registry key for LoadState, SaveState and DeleteStateKey;
    // empty when the application has no registry path.
    CString ToolBarStateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;
    // Loads one image into a strip; a resource id of 0 loads nothing.
    BOOL LoadStrip(CQelPToolBarImages& images, UINT uiResID, HINSTANCE hinst);
    // Wraps the buttons at the narrowest width keeping the row count of nWidth.
    void FitWidth(CDC* pDC, int nWidth, int nColumnWidth, int nRowHeight);
    void FitHeight(CDC* pDC, int nHeight, int nColumnWidth, int nRowHeight);
    // The 1-based accessibility child id of a button (shown buttons only), 0 when it has none.
    int ChildIdOf(int iButton) const;
    // The button of a 1-based child id, NULL when none.
    CQelPToolbarButton* ButtonOfChildId(long lChild) const;
    static LRESULT CALLBACK ContextHelpHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    // Own strips of a locked bar, in the order images, cold, disabled, large,
    // large cold, large disabled, menu, disabled menu.
    CQelPToolBarImages m_ImagesLocked;
    CQelPToolBarImages m_ColdImagesLocked;
    CQelPToolBarImages m_DisabledImagesLocked;
    CQelPToolBarImages m_LargeImagesLocked;
    CQelPToolBarImages m_LargeColdImagesLocked;
    CQelPToolBarImages m_LargeDisabledImagesLocked;
    CQelPToolBarImages m_MenuImagesLocked;
    CQelPToolBarImages m_MenuImagesLockedDisabled;
    BOOL m_bScaledSizes;          // sizes are scaled for large icons and the DPI
    CQelPControlBarImpl m_Impl;   // the non-client area
    BOOL m_bTextLabels;           // text labels under the images of a horizontal bar
    BOOL m_bDrawTextLabels;       // labels make rows taller than the button height
    int m_nMaxBtnHeight;          // tallest button with its label
    CSize m_sizeButtonLocked;     // button size of a locked bar
    CSize m_sizeImageLocked;      // image size of a locked bar
    CSize m_sizeCurButtonLocked;  // scaled for large icons
    CSize m_sizeCurImageLocked;
    BOOL m_bLockedSizesNative;            // the locked sizes are not DPI-scaled
    int m_iButtonCapture;                 // the button held down by the mouse, -1 none
    int m_iHighlighted;                   // the button under the mouse or keyboard highlight, -1 none
    int m_iSelected;                      // the button selected in customize mode, -1 none
    int m_iHot;                           // the button made hot by OnChangeHot, -1 none
    CObList m_Buttons;                    // the buttons in order (owned)
    CObList m_OrigButtons;                // one plain button per item of the toolbar resource (owned)
    CObList m_OrigResetButtons;           // copies of the buttons after the last reset (owned)
    BOOL m_bResourceWasChanged;           // the resource items differ from the stored ones
    BOOL m_bFloating;                     // the parent is a mini frame
    CQelPToolbarDropTarget m_DropTarget;  // customization drops
    CToolTipCtrl* m_pToolTip;             // the tooltip control (toolbar kind)
    int m_nTooltipsCount;                 // tools added to it
    // The tools of the last full rebuild, one per button, when every button
    // left its tool to the bar: a later pass over the same buttons only moves
    // the tools whose rectangles changed.
    struct QelTipTool {
        CQelPToolbarButton* pButton;
        CRuntimeClass* pClass;
        UINT_PTR uId;
        CRect rect;
    };
    CArray<QelTipTool, const QelTipTool&> m_TipTools;
    HWND m_hwndTipTools;                // the tooltip control m_TipTools describes, NULL: none
    int m_iDragIndex;                   // insertion index during a customization drag, -1 none
    CRect m_rectDrag;                   // where the insertion marker is drawn
    CPen m_penDrag;                     // one-pixel pen in the theme text colour
    CQelPToolbarButton* m_pDragButton;  // the button dragged out of this bar
    CPoint m_ptStartDrag;               // where the drag began, (-1, -1) none
    BOOL m_bIsDragCopy;                 // MK_CONTROL was held when the drag began
    BOOL m_bStretchButton;              // a button's width is being dragged
    CRect m_rectTrack;                  // the tracking rectangle of that drag
    int m_iImagesOffset;                // the bar's first image in the global strip, -1 none
    UINT m_uiOriginalResID;             // the toolbar resource the buttons came from
    BOOL m_bTracked;                    // mouse-leave tracking is running
    CPoint m_ptLastMouse;               // the last mouse point, (-1, -1) none
    CWnd* m_pWndLastCapture;            // the window that had the capture before the bar took it
    CSize m_sizeLast;                   // the window size at the last position change
    CMap<UINT, UINT, CQelPToolbarButton*, CQelPToolbarButton*> m_AcellKeys;  // mnemonic -> button
    int m_nMaxLen;                      // upper bound of a stretched length, 0 none
    CCustomizeButton* m_pCustomizeBtn;  // the chevron, NULL when the bar has none
    int m_iAccHotItem;                  // the button of the last accessibility timer, -10 none
    BOOL m_bRoundShape;                 // the look asks for rounded corners
    BOOL m_bAdjustingBand;              // the bar is reporting its size to its rebar band

public:
    // ---- Class-wide data (see the top of the header) --------------------------------------------
    static CSize m_sizeButton, m_sizeImage;
    static CSize m_sizeMenuButton, m_sizeMenuImage;
    static CSize m_sizeCurButton, m_sizeCurImage;
    static COLORREF m_clrTextColor;
    static CQelPToolBarImages m_Images, m_ColdImages, m_DisabledImages;
    static CQelPToolBarImages m_LargeImages, m_LargeColdImages, m_LargeDisabledImages;
    static CQelPToolBarImages m_MenuImages, m_DisabledMenuImages;
    static CQelPToolBarImages* m_pUserImages;
    static CQelPToolBarImages m_UserImagesScaled;
    static CMap<UINT, UINT, int, int> m_DefaultImages;
    static CList<UINT, UINT> m_lstUnpermittedCommands;
    static HHOOK m_hookMouseHelp;
    static CQelPToolBar* m_pLastHookedToolbar;
};

// Every toolbar window of the process (built empty at start-up).
extern CObList QelAllToolbars;
// The customization sheet while customize mode is on, NULL otherwise.
extern CWnd* QelCustomizeMode;
// Customize mode is on.
inline BOOL QelIsCustomizeMode() { return QelCustomizeMode != NULL; }
// A system command (SC_...: 0xF000 up to 0xF1EF).
inline BOOL QelIsSysCommand(UINT uiCmd) { return uiCmd >= 0xF000 && uiCmd < 0xF1F0; }
// The command of items that stand for the reset item and for buttons without
// their own command in the quick customize lists.
inline constexpr UINT QelCustomizeItemCmd = (UINT)-20;
// The prompts of the system commands: QelSysCommandPromptBase + ((id - 0xF000) >> 4).
inline constexpr UINT QelSysCommandPromptBase = 0xEF00;
// Set while the toolbars' context-help mode is on (the hook is installed).
extern BOOL QelToolbarContextHelpMode;
// The commands that short menus always show.
extern CList<UINT, UINT> QelAlwaysShownCommands;
// The menus' options that the toolbars' class-wide options store: the menu
// bar's recently-used-menus option ("RecentlyUsedMenus", TRUE) and the
// show-all button's show-after-delay option ("ShowAllMenusAfterDelay", TRUE).
extern BOOL QelRecentlyUsedMenus;
extern BOOL QelShowAllMenusAfterDelay;
