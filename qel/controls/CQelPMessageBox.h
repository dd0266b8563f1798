// CQelPMessageBox: the library's themed replacement for the system message
// box. A library dialog that builds its whole content at run time from a
// MessageBoxParams record (icon, optional main instruction, text, optional
// check box, standard or custom buttons), sizes itself to its text, draws
// through the visual manager, copies its content on Ctrl+C and returns the
// id of the pressed button as MessageBox does (-1 without a window).
//
// The icon is copied into an image strip (with its alpha channel when it has
// one) at the system icon size and drawn from there.
#pragma once

#include <windows.h>

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPButton.h"
#include "CQelPButtonMB.h"
#include "CQelPDialog.h"

struct MessageBoxParams {
    // The first ten fields are those of MSGBOXPARAMS, in its order and meaning.
    UINT cbSize;                        // record size (ShowMessageBoxEx stores 132)
    HWND hwndOwner;                     // owner
    HINSTANCE hInstance;                // module of string resources and a user icon
    LPCWSTR lpszText;                   // text, or a string resource id
    LPCWSTR lpszCaption;                // caption, or a string resource id; NULL: the application's name
    DWORD dwStyle;                      // MB_ style bits
    LPCWSTR lpszIcon;                   // icon resource for MB_USERICON
    DWORD_PTR dwContextHelpId;          // help context
    MSGBOXCALLBACK lpfnMsgBoxCallback;  // help callback
    DWORD dwLanguageId;                 // language of the string resources
    BOOL NoThemedDrawing;               // do not draw through the visual manager
    BOOL NoThemedCaption;               // do not theme caption and frame
    BOOL UseButtonsArea;                // buttons band in visual-manager mode
    BOOL ShowCheckBox;                  // add a check box
    BOOL CheckBoxChecked;               // its initial state
    BOOL CheckBoxSeparated;             // the check box below a separator line
    LPCWSTR CheckBoxText;               // check box caption, or a string resource id
    int* CheckBoxResult;                // receives 0, or the ending id when checked
    HFONT TextFont;                     // font of the text (NULL: the message font)
    HFONT ButtonFont;                   // font of the buttons (NULL: the message font)
    LPCWSTR InstructionText;            // main instruction, or a string resource id
    BOOL CustomButtonsOnly;             // no standard buttons from the style
    int CenterMode;                     // 0 none, 1 CenterWindow(NULL), 2 over the owner
    BOOL WrapInstruction;               // word-wrap the instruction
    BOOL WrapText;                      // word-wrap the text
    LPCWSTR CustomButtonTexts[4];       // captions of up to four custom buttons
    UINT CustomButtonIds[4];            // their command ids; 0 = no button there

    MessageBoxParams();
};

int ShowMessageBox(HWND hwndOwner, LPCWSTR lpszText, LPCWSTR lpszCaption = NULL, UINT nStyle = MB_OK,
                   LPCWSTR lpszCheckBoxText = NULL, int* pCheckBoxResult = NULL, LPCWSTR lpszInstruction = NULL);
int ShowMessageBoxEx(HWND hwndOwner, LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nStyle, WORD wLanguageId,
                     LPCWSTR lpszCheckBoxText = NULL, int* pCheckBoxResult = NULL, LPCWSTR lpszInstruction = NULL);
int ShowMessageBoxIndirect(const MessageBoxParams* pParams);

class CQelPMessageBox : public CQelPDialog {
    DECLARE_DYNAMIC(CQelPMessageBox)

public:
    explicit CQelPMessageBox(const MessageBoxParams* pParams);
    ~CQelPMessageBox() override;

    virtual void DrawInstruction(CDC* pDC);
    virtual void DrawMessageText(CDC* pDC);

    // The width and height units of a font measured in a window DC of the box.
    CSize GetFontBaseUnits(HFONT hFont);

    // The text Ctrl+C puts on the clipboard.
    CString GetClipboardText() const;

    // IAccessible: the text and the instruction are extra children.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp) override;
    HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

    MessageBoxParams Params;  // the caller's record over the defaults
    HWND Owner;               // the resolved owner
    CQelPToolBarImages Icon;  // the box's icon as the one image of a strip; empty for none
    BOOL HasIcon() const { return Icon.GetCount() > 0; }
    CString Caption, Instruction, Text, CheckBoxCaption;
    CFont InstructionFont, TextFont, ButtonFont;
    int DefaultButton;                               // index of the default button, -1 none
    long TextChildId;                                // accessibility id of the text, -1 until counted
    long InstructionChildId;                         // accessibility id of the instruction, -1 until counted
    CArray<CQelPButtonMB*, CQelPButtonMB*> Buttons;  // owned
    CQelPButton CheckBox;
    BOOL CancelAllowed;  // Esc and the close box end the box
    UINT TextFlags;      // DrawText flags of the text
    CRect ButtonsAreaRect, IconRect, InstructionRect, TextRect;
    int SeparatorY;    // the separator above a separated check box
    int ButtonsWidth;  // running width of the button row
    BOOL RightAlign;   // MB_RIGHT
    // Metrics: dialog units until RecalcLayout converts them to pixels.
    CRect Margins;             // left, top, right, bottom
    CRect ButtonsAreaMargins;  // left, top extra, right, bottom
    int IconGap, MinButtonWidth, ButtonHeight, CheckBoxHeight, CheckBoxGap, ButtonGap;

protected:
    void Initialize();
    BOOL CopyIconToStrip(HICON hIcon);
    void RecalcLayout();
    void AddButton(UINT nId, HINSTANCE hModule, LPCWSTR lpszCaption = NULL);
    void AlignButtons(CRect rect, BOOL bRightAlign, BOOL bRTL);
    CString LoadText(LPCWSTR lpsz) const;
    BOOL UsesButtonsArea() const;
    BOOL IsOwnStaticChild(long id, CString* pText, CRect* pRect) const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnGetDefId(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetDefId(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
