// CQelPRibbonQuickAccessToolbar: the small row of command copies next to
// the application button, in the frame caption or below the ribbon. A
// buttons group the ribbon bar embeds; its last element is always its
// CQelPRibbonQuickAccessCustomizeButton, which lists the commands that have
// no room and otherwise asks the bar for the customize menu.
//
// Commands are copies of ribbon elements (AddCommand) and take the key tips
// "1" ... "9", "09" ... "01", "0a" ... "0z" by position; from the 45th on
// they have none.
#pragma once
#include <afxtempl.h>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"

class CQelPRibbonQuickAccessCustomizeButton;

class CQelPRibbonQuickAccessToolbar : public CQelPRibbonButtonsGroup {
    DECLARE_DYNCREATE(CQelPRibbonQuickAccessToolbar)
public:
    CQelPRibbonQuickAccessToolbar();
    ~CQelPRibbonQuickAccessToolbar() override;

    // --- accessibility ------------------------------------------------------
    HRESULT get_accChildCount(long* pcountChildren) override;
    // Child 0: the toolbar on screen; child n: visible element n. A child
    // that is not a number leaves the answer as it stands (S_OK).
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    // The 1-based visible element under a screen point, its data filled;
    // S_FALSE without a ribbon bar window or an element there.
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL OnSetAccData(long lVal) override;
    // "Quick Access Toolbar" (or its text), a toolbar (role 22), state 0.
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;

    // --- element operations -----------------------------------------------------
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    BOOL IsQuickAccessToolbar() const override { return TRUE; }
    void SetParentRibbonBar(CWnd* pRibbonBar) override;

    // A copy of the element goes in before the customize button; the key
    // tips follow the new positions. FALSE when the element makes no copy.
    BOOL AddCommand(CQelPBaseRibbonElement* pElement);
    // A separator goes in before the customize button.
    void AddSeparator();
    // Every command goes; the customize button stays.
    void RemoveCommands();
    // The commands (every element but the customize button).
    int GetCommandCount() const { return GetCount() - 1; }
    void UpdateKeyTips();
    // The customize button's list of the commands that have no room.
    void UpdateHiddenElements();
    CQelPRibbonQuickAccessCustomizeButton* GetCustomizeButton() const { return m_pCustomizeButton; }
    // The commands part: the toolbar's rectangle up to the customize button.
    CRect GetCommandsRect() const { return m_rectCommands; }
    // The key tip keys of the command at position i (0-based); empty from the 45th on.
    static CString KeysOfPosition(int i);

    // The toolbar's default state, kept for the ribbon bar's customization:
    // the commands of the default toolbar and whether each is shown.
    struct DefaultState {
        CArray<UINT, UINT> arCommands;
        CArray<BOOL, BOOL> arVisible;
    };
    DefaultState& GetDefaultState() { return m_DefaultState; }
    const DefaultState& GetDefaultState() const { return m_DefaultState; }

protected:
    // Visible element n (1-based), or NULL.
    CQelPBaseRibbonElement* GetVisibleChild(long n);

    DefaultState m_DefaultState;                                // kept for the bar's customization
    CQelPRibbonQuickAccessCustomizeButton* m_pCustomizeButton;  // the last element, owned by the group
    CRect m_rectCommands;                                       // commands part
};

class CQelPRibbonQuickAccessCustomizeButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonQuickAccessCustomizeButton)
public:
    CQelPRibbonQuickAccessCustomizeButton();

    // Empty while dropped down; "更多按钮" while commands are hidden.
    CString GetToolTipText() const override;
    CSize GetCompactSize(CDC* pDC) override;
    CSize GetRegularSize(CDC* pDC) override { return GetCompactSize(pDC); }
    CSize GetImageSize(BOOL bSmall) const override;
    BOOL HasMenu() const override { return TRUE; }
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    BOOL OnShowPopupMenu() override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void OnLButtonDown(CPoint point) override;

    // The menu glyph drawn: 29 with nothing hidden, else 31 (25 right to left).
    int GetGlyph() const;
    CQelPRibbonElementArray& GetHiddenElements() { return m_arHidden; }
    const CString& GetMoreButtonsTip() const { return m_strMoreButtons; }

protected:
    CQelPRibbonElementArray m_arHidden;  // the toolbar's commands without room, not owned
    CString m_strMoreButtons;            // tooltip while commands are hidden
};
