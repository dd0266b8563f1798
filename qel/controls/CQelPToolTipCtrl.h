// CQelPToolTipCtrl: the library's owner-painted tooltip control. The tooltip
// manager creates it for a tooltip kind and hands it that kind's appearance
// record (ApplyParams); owners give it a description per tip. The system
// control keeps the tools, the timing and the hit testing; this control
// measures and places the tip on TTN_SHOW and paints an image, a label (bold
// when a description follows), a separator, a word-wrapped description and a
// footer line with a small icon, in the record's colours, margins and delays.
//
// The tip's image comes from an owner that answers QelM_GET_TOOLTIP_IMAGE_SIZE,
// else, on a library toolbar, it is the image of the button under the cursor.
// A ribbon bar attaches the ribbon element a tip describes, with the help
// footer of a tracked command (AttachRibbonButton); the tip then shows that
// element's image (it looks for no toolbar button), and it forgets both when
// it pops and the bar its last command. The frame's corners are cut by the
// size the look gives at each show; the tip stands behind a remembered
// detached MDI frame.
//
// CQelPInplaceToolTipCtrl: a plain popup that an owner (the grid) lays over
// an item whose text is cut, showing the whole text at the item's place and
// passing every mouse message through to the owner.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "QelToolTipParams.h"

class CQelPBaseRibbonElement;
class CQelPToolBar;
class CQelPToolBarImages;
class CQelPToolbarButton;

class CQelPToolTipCtrl : public CToolTipCtrl {
    DECLARE_DYNCREATE(CQelPToolTipCtrl)

public:
    explicit CQelPToolTipCtrl(const QelToolTipParams* pParams = NULL);
    ~CQelPToolTipCtrl() override;

    // Takes a copy of the record (NULL: the defaults), switches the balloon
    // style and applies the delays.
    void ApplyParams(const QelToolTipParams* pParams);
    void SetParams(const QelToolTipParams* pParams) { ApplyParams(pParams); }
    const QelToolTipParams& GetParams() const { return m_Params; }
    void ApplyDelays();

    void SetDescription(const CString& strDescription) { AssignDescription(strDescription); }
    const CString& GetDescription() const { return m_strDescription; }
    // A fixed screen position for the next show.
    void PinLocation(int x, int y) { m_ptLocation = CPoint(x, y); }
    int EffectiveFixedWidth() const;

    virtual void AssignDescription(const CString& strDescription);
    virtual CSize MeasureImage();
    virtual void PaintBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine);
    virtual CString QueryLabelText();
    virtual void PaintFrame(CDC* pDC, CRect rect, COLORREF clrLine);
    virtual BOOL PaintImage(CDC* pDC, CRect rect);
    virtual CSize PaintLabel(CDC* pDC, CRect rect, BOOL bCalcOnly);
    virtual CSize PaintDescription(CDC* pDC, CRect rect, BOOL bCalcOnly);
    virtual void PaintSeparatorLine(CDC* pDC, int x1, int x2, int y);
    virtual CSize PaintFooter(CDC* pDC, CRect rect, BOOL bCalcOnly);

    // The ribbon element the tip describes (NULL: none); the footer becomes
    // the text when both are given and the element has a command id other
    // than 0 and -1, else it is emptied.
    void AttachRibbonButton(CQelPBaseRibbonElement* pButton, LPCTSTR lpszFooter);
    CQelPBaseRibbonElement* GetRibbonButton() const { return m_pRibbonButton; }

    // TTN_SHOW: measures and places the tip; TRUE when the library placed it.
    BOOL HandleShow();
    void HandlePop();

public:
    CQelPToolBar* m_pToolBar;                        // the library toolbar the tip was created for
    CQelPToolbarButton* m_pHotButton;                // toolbar button under the cursor at the last show
    CQelPToolBarImages* m_pHotImages;                // the strip that button draws its image from, or NULL
    CQelPBaseRibbonElement* m_pRibbonButton = NULL;  // ribbon element of the current tip
    int m_nRibbonImageKind = 0;                      // which image of the ribbon button the tip shows
    CString m_strFooter;                             // footer text
    CString m_strDescription;                        // text below the label
    CSize m_sizeImage;                               // image of the current tip
    CSize m_sizeCornerRounded;                       // corner cut of the frame
    int m_nHorzMargin;                               // computed at every show
    int m_nVertMargin;                               // computed at every show
    CPoint m_ptLocation;                             // fixed screen position of the next show; (-1, -1) none
    int m_nFixedWidthRegular;                        // fixed width of a tip with a description
    int m_nFixedWidthWithImage;                      // fixed width when the image is larger than 32 pixels
    BOOL m_bResetDelay;                              // the next ApplyDelays restores the system delays
    BOOL m_bOwnerDrawnImage;                         // the owner measured the image and draws it
    QelToolTipParams m_Params;                       // appearance of this tooltip

protected:
    // The toolbar button under the cursor and its strip: the bar's own
    // strip when the bar is locked, else the shared user images (their
    // scaled copy when it holds images) for a user-image button, else the
    // shared menu images when they hold images, else the shared images.
    void LocateHotButton();
    // Draws the hot toolbar button's image into the rectangle; FALSE when
    // its strip cannot be drawn from.
    BOOL PaintHotButtonImage(CDC* pDC, const CRect& rect);
    // Label text: tabs as four spaces, "&&" as "&".
    static CString CleanText(CString str, BOOL bTabs);
    CFont* TooltipFont() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnShow(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPop(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};

class CQelPInplaceToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CQelPInplaceToolTipCtrl)

public:
    CQelPInplaceToolTipCtrl();
    ~CQelPInplaceToolTipCtrl() override;

    virtual BOOL Create(CWnd* pWndParent);
    // Shows the whole text over an item (screen rectangle); the same item
    // and text again does nothing.
    void ShowForItem(CRect rect, const CString& strText);
    void HideTip();
    void Reset();
    BOOL PreTranslateMessage(MSG* pMsg) override;

public:
    CString m_strText;
    CRect m_rectLast;  // item of the last show
    int m_nTextMargin;
    CFont* m_pFont;  // from WM_SETFONT; NULL: the default GUI font
    CWnd* m_pWndOwner;
    BOOL m_bMultiLine;

protected:
    HFONT CurrentFont() const;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
