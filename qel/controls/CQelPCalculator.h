// CQelPCalculator: a pocket calculator built as a popup menu bar: a display
// row on top (CCalculatorDisplay) and a grid of keys (CCalculatorButton),
// each a toolbar button. It works with doubles: the value on the display, an
// operand with one pending operator (+ - * /), a memory register, an error
// state left only by CE and C, and optional function keys (commands 50-59)
// and user keys (commands 100 and up).
//
// Repeated = repeats the last operation with the same operand (2 + 3 = =
// shows 5, then 8). M+ and the user keys apply the pending operation and keep
// it pending, so a later = applies it once more (2 + 3 M+ = shows 7). A
// result that is not finite is the error state, whatever the runtime prints
// for it.
//
// The mouse is the toolbar's: it highlights, presses, tracks the capture,
// drags a floating calculator and customizes; a key released under the mouse
// is chosen (OnChooseButton) once the toolbar is done with the release.
//
// It lives in a CQelPCalculatorPopup under a library edit in calculator mode
// (= writes the result into the edit and closes the popup, Esc closes it) or
// as a child control (Create). It paints as a toolbar (its background and
// non-client area are the toolbar's). Keys draw an image from the key strip
// (resource IDB_QELP_CALCULATOR_KEYS), recoloured per key kind in the look's
// key text colours, where the strip was loaded; the library does not ship
// that strip, so keys draw their texts.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPPopupMenuBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"

class CQelPEdit;
class CQelPCalculator;

// Command numbers of the calculator keys.
enum QelCalculatorCommand : UINT {
    QelCalc_None = 0,
    QelCalc_ClearEntry = 1,  // CE
    QelCalc_Clear = 2,       // C
    QelCalc_MemoryClear = 3,
    QelCalc_MemoryRecall = 4,
    QelCalc_MemoryAdd = 5,
    QelCalc_Add = 6,
    QelCalc_Subtract = 7,
    QelCalc_Multiply = 8,
    QelCalc_Divide = 9,
    QelCalc_Negate = 10,
    QelCalc_Point = 11,
    QelCalc_Sqrt = 12,
    QelCalc_Percent = 13,
    QelCalc_Equals = 14,
    QelCalc_Reciprocal = 15,
    QelCalc_Backspace = 16,
    QelCalc_Sin = 50,
    QelCalc_Cos = 51,
    QelCalc_Tan = 52,
    QelCalc_Square = 53,
    QelCalc_Cube = 54,
    QelCalc_Exp = 55,
    QelCalc_Pow10 = 56,
    QelCalc_Ln = 57,
    QelCalc_Log = 58,
    QelCalc_Pi = 59,
    QelCalc_FirstUser = 100
};

// The calculator's command names, command -> name ("CE", "Sqrt", "Pi", ...),
// process-wide, filled on first use (CQelPCalculator::GetCommandName).
extern CMap<UINT, UINT, CString, LPCTSTR> QelCalculatorCommandNames;

// States a calculator key is drawn in (the nState of the looks'
// OnFillCalculatorButton).
enum QelCalculatorKeyState : int { QelCalcKey_Normal = 0, QelCalcKey_Pressed = 1, QelCalcKey_Highlighted = 2 };

// One key: a digit (m_nDigit 0-9) or a command.
class CCalculatorButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CCalculatorButton)
public:
    CCalculatorButton();
    explicit CCalculatorButton(int nDigit);
    CCalculatorButton(LPCTSTR lpszText, UINT uiCmd, UINT uiKey, UINT uiAltKey = 0, BOOL bVirtual = FALSE,
                      BOOL bCtrl = FALSE, BOOL bUserKey = FALSE);

    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    // Calculator keys have no tooltips.
    virtual int OnToolHitTest(const CWnd* /*pWnd*/, TOOLINFO* /*pTI*/) { return FALSE; }

    short m_nDigit;    // 0..9, -1 for a command key
    UINT m_uiCommand;  // QelCalculatorCommand, 0 for digits
    UINT m_uiKey;      // character or virtual key
    UINT m_uiAltKey;   // second code, 0 none
    CQelPCalculator* m_pCalculator;
    BOOL m_bVirtualKey;  // codes are WM_KEYDOWN virtual keys, else WM_CHAR characters
    BOOL m_bNeedsCtrl;   // matched only while Ctrl is down
    BOOL m_bUserKey;     // an additional (user) command
    int m_nImageIndex;   // in the key image strip, -1 none
};

// The display key: the text and the memory mark.
class CCalculatorDisplay : public CQelPToolbarButton {
    DECLARE_SERIAL(CCalculatorDisplay)
public:
    CCalculatorDisplay();
    explicit CCalculatorDisplay(LPCTSTR lpszText);
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    virtual int OnToolHitTest(const CWnd* /*pWnd*/, TOOLINFO* /*pTI*/) { return FALSE; }

    BOOL m_bMemory;  // show the "M" mark
    CQelPCalculator* m_pCalculator;
};

class CQelPCalculator : public CQelPPopupMenuBar {
    DECLARE_SERIAL(CQelPCalculator)
public:
    CQelPCalculator();
    CQelPCalculator(double dblValue, UINT uiCmdID, CQelPEdit* pParentEdit);
    ~CQelPCalculator() override;

    void Serialize(CArchive& ar) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoPaint(CDC* pDC) override;
    // The size that shows every key with its text.
    virtual CSize CalcBarSize();
    BOOL AllowsTextLabels() const override { return FALSE; }
    virtual void LayoutButtons();
    // A key was chosen by a click or its keyboard code.
    virtual BOOL OnChooseButton(CQelPToolbarButton* pButton);
    BOOL IsShownInCustomizeList() const override { return TRUE; }
    // The calculator's command id is the prompt of every key (the idle
    // prompt for the id -1).
    void ShowCommandPrompt(UINT uiCmd) override;
    BOOL IndentsSeparators() const override { return FALSE; }
    // A key released under the mouse, or Enter on the highlighted key.
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    void AdjustLayout() override { LayoutButtons(); }
    void AdjustLocations() override { LayoutButtons(); }
    CSize CalcCurrentSize() override { return CalcBarSize(); }

    // Creates the bar as a child control of pParentWnd in rect.
    virtual BOOL Create(CWnd* pParentWnd, const RECT& rect, UINT nID);
    // A user key (command 100 and up) chosen without an owner edit.
    virtual void OnUserCommand(UINT /*uiCmd*/) {}
    virtual void DrawKey(CDC* pDC, const CRect& rect, CCalculatorButton* pButton, int nState);
    virtual void DrawDisplay(CDC* pDC, const CRect& rect, const CString& strText, BOOL bMemory);
    virtual void BuildKeys();
    virtual void AddDigit(int nDigit);
    // A key code: bVirtual for WM_KEYDOWN, else a WM_CHAR character; TRUE
    // when it chose a key (or closed the popup).
    virtual BOOL OnCalcKey(UINT uiKey, BOOL bVirtual);

    void SetValue(double dblValue);
    double GetValue() const { return m_dblValue; }
    // The display format; a format that IsValueFormat refuses is not taken
    // (the format stays as it was).
    void SetFormat(LPCTSTR lpszFormat);
    // TRUE for a format with exactly one floating-point conversion (flags,
    // width, precision and an "l" allowed; "%%" is a literal percent sign).
    static BOOL IsValueFormat(LPCTSTR lpszFormat);
    void SetAdditionalCommands(const CStringList& lstCommands);
    void SetExtendedCommands(const CList<UINT, UINT>& lstCommands);
    // The text the display shows ("Error" in the error state).
    CString GetDisplayText() const;
    BOOL IsError() const { return m_bError; }
    BOOL HasMemory() const { return m_dblMemory != 0; }
    int GetRows() const { return m_nRows; }
    int GetHorzMargin() const { return m_nHorzMargin; }
    int GetVertMargin() const { return m_nVertMargin; }
    CQelPEdit* GetOwnerEdit() const { return m_pParentEdit; }
    // The key of a command (or digit with bDigit), NULL when not shown.
    CCalculatorButton* FindKey(UINT uiCmdOrDigit, BOOL bDigit = FALSE) const;

    static CString GetCommandName(UINT uiCmd);

    // Copied by a tear-off from the bar it leaves.
    void CopyStateFrom(const CQelPCalculator& src);
    // The popup names its torn-off copy's command and refreshes its keys.
    friend class CQelPCalculatorPopup;

protected:
    void Reset(double dblValue);
    // Performs the pending operator on operand and value.
    void ApplyPendingOperator();
    CString FormatValue();
    void UpdateDisplay();
    void SetError();
    // New number, formatted value, display.
    void Finish();
    CCalculatorDisplay* GetDisplay() const;
    CCalculatorButton* KeyAt(int i) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    double m_dblValue;    // the x register shown on the display
    double m_dblOperand;  // first operand of the pending operator, or the repeat operand after =
    double m_dblMemory;
    CString m_strDisplay;
    UINT m_uiPendingOp;  // QelCalc_Add .. QelCalc_Divide, 0 none
    UINT m_uiCmdID;      // for the status-bar prompt
    CQelPEdit* m_pParentEdit;
    int m_nVertMargin;
    int m_nHorzMargin;
    CRect m_rectDisplay;
    BOOL m_bNewNumber;  // the next digit starts a new number
    BOOL m_bError;
    BOOL m_bAfterEquals;  // the last command was = (operand order of - and /)
    int m_nRows;
    int m_nColumns;
    CStringList m_lstAdditionalCommands;
    CList<UINT, UINT> m_lstExtendedCommands;
    CString m_strFormat;

public:
    // The key images: the strip (25 x 20 images, black glyphs) and its copies
    // recoloured for digit keys and the point, command keys and user keys.
    CQelPToolBarImages m_KeyImages;
    CQelPToolBarImages m_KeyImagesDigits;
    CQelPToolBarImages m_KeyImagesCommands;
    CQelPToolBarImages m_KeyImagesUser;

protected:
    // Makes the three recoloured copies of the key strip (when it has images).
    void RecolorKeyImages();

    BOOL m_bReleasing;                   // the toolbar handles a left button release
    CQelPToolbarButton* m_pReleasedKey;  // the key that release chose, NULL none
};
