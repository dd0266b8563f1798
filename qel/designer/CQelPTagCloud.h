// CQelPTagCloud: a visual object that shows weighted words. Every
// CQelPTagCloudElement has a label and a value; the value range is divided
// into font steps, each step with a text format of its own size, and each
// label is drawn in the format of its step, so larger values get larger
// text. The labels are laid out in rows like the words of a paragraph, in
// insertion order or sorted by label (case-insensitively) or by value.
//
// The cloud highlights the label under the mouse, moves a keyboard focus
// through the labels (the arrows wrap from the last to the first and back),
// shows "label: value" tooltips and posts QelM_ON_CLICK_TAG_CLOUD (wParam the
// cloud's id, lParam the element) to the window that its host notifies when
// a label is clicked (pressed and released over the same label) or chosen
// with Enter or Space.
//
// Sorting and the steps are worked out lazily, on the next layout pass after
// a change; the step formats are rebuilt at once when the step settings or
// the base format change. There is always at least one step format, and an
// element's step never points past the last one.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPBrush.h"
#include "CQelPTextFormat.h"

class CQelPTagCloud;

class CQelPTagCloudElement : public CObject {
    friend class CQelPTagCloud;

public:
    CQelPTagCloudElement(const CString& strLabel, double dblValue, const CQelPColor& clrText = CQelPColor(),
                         const CQelPBrush& brBackground = CQelPBrush(), const CQelPColor& clrBorder = CQelPColor());
    virtual ~CQelPTagCloudElement() {}

    virtual void Serialize(CArchive&) {}
    // Draws the label in its box; nothing for an empty rectangle or label.
    virtual void OnDraw(CQelPTagCloud* pCloud, CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, BOOL bPressed,
                        BOOL bHot);

    CQelPTagCloud* GetOwner() const { return m_pOwner; }
    double GetValue() const { return m_dblValue; }
    const CString& GetLabel() const { return m_strLabel; }
    // The font step set by the last layout pass (-1 before the first).
    int GetStep() const { return m_nStep; }
    const CQelPColor& GetTextColor() const { return m_clrText; }
    const CQelPColor& GetHighlightedTextColor() const { return m_clrTextHighlighted; }
    void SetHighlightedTextColor(const CQelPColor& clr) { m_clrTextHighlighted = clr; }
    const CQelPBrush& GetBackgroundBrush() const { return m_brBackground; }
    const CQelPColor& GetBorderColor() const { return m_clrBorder; }
    const CQelPRect& GetRect() const { return m_rect; }
    double GetTextHeight() const { return m_dblTextHeight; }

protected:
    CQelPTagCloud* m_pOwner;          // set by Add
    double m_dblValue;                // weight
    int m_nStep;                      // index of the step format, -1 until computed
    CString m_strLabel;               // text shown
    CQelPColor m_clrText;             // empty: the cloud's text colour
    CQelPColor m_clrTextHighlighted;  // empty: the cloud's highlighted text colour
    CQelPBrush m_brBackground;        // box behind the label, empty: none
    CQelPColor m_clrBorder;           // frame of the box, empty: none
    CQelPRect m_rect;                 // set by the layout, empty: not shown
    double m_dblTextHeight;           // label height in its step format, set by the layout
};

class CQelPTagCloud : public CQelPBaseVisualObject {
    DECLARE_DYNAMIC(CQelPTagCloud)

public:
    // Sort orders (SetSortOrder).
    enum { SortNone = 0, SortByLabel = 1, SortByValue = 2 };

    CQelPTagCloud(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPTagCloud();

    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    void OnCancelMode() override;
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override;
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    // Posts the click notification for the element.
    virtual void NotifyClick(CQelPTagCloudElement* pElement);

    // The cloud owns the element from here on.
    void Add(CQelPTagCloudElement* pElement);
    void RemoveAll();
    int GetCount() const { return (int)m_lstElements.GetCount(); }
    // The elements in insertion order and in display order; NULL out of range.
    CQelPTagCloudElement* GetAt(int nIndex) const;
    CQelPTagCloudElement* GetDisplayedAt(int nIndex) const;

    void SetSortOrder(int nOrder);
    int GetSortOrder() const { return m_nSortOrder; }
    void SetDescending(BOOL bDescending);
    BOOL IsDescending() const { return m_bDescending; }
    void SetFontSteps(int nSteps);
    int GetFontSteps() const { return m_nFontSteps; }
    void SetFontSizeStep(double dblStep);
    double GetFontSizeStep() const { return m_dblFontSizeStep; }
    void SetTextFormat(const CQelPTextFormat& tf);
    const CQelPTextFormat& GetTextFormat() const { return m_tfBase; }
    // The format of a step, clamped to the formats that exist.
    const CQelPTextFormat& GetStepFormat(int nStep) const;
    int GetStepFormatCount() const { return (int)m_arFormats.GetSize(); }
    void SetHorzMargin(double dblMargin);
    void SetVertMargin(double dblMargin);
    double GetHorzMargin() const { return m_dblMarginHorzUnscaled; }
    double GetVertMargin() const { return m_dblMarginVertUnscaled; }
    void SetFillBrush(const CQelPBrush& br);
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    void SetTextColor(const CQelPColor& clr);
    const CQelPColor& GetTextColor() const { return m_clrText; }
    void SetHighlightedTextColor(const CQelPColor& clr) { m_clrTextHighlighted = clr; }
    const CQelPColor& GetHighlightedTextColor() const { return m_clrTextHighlighted; }
    void SetUnderlineHot(BOOL b) { m_bUnderlineHot = b; }
    BOOL IsUnderlineHot() const { return m_bUnderlineHot; }

    // The first label of the display order whose rectangle holds the point
    // (edges included).
    CQelPTagCloudElement* HitTestElement(const CQelPPoint& pt) const;
    CQelPTagCloudElement* GetHotElement() const { return m_pHot; }
    CQelPTagCloudElement* GetPressedElement() const { return m_pPressed; }
    CQelPTagCloudElement* GetFocusedElement() const { return m_pFocused; }
    // The insets in use (scaled).
    double GetHorzInset() const { return m_dblMarginHorz; }
    double GetVertInset() const { return m_dblMarginVert; }

protected:
    // Lays the labels out in rows; runs from OnDraw while the object is marked.
    virtual void RecalcLayout(CQelPGraphicsManager* pGM);
    void InsertSorted(CQelPTagCloudElement* pElement);
    // Compares the sort keys of two elements (<0, 0, >0).
    int CompareKeys(const CQelPTagCloudElement* p1, const CQelPTagCloudElement* p2) const;
    void RebuildFormats();
    void DeleteFormats();
    void ComputeSteps();
    void RepaintElement(const CQelPTagCloudElement* pElement) const;
    // The label of display index n - 1 for accessible child n; NULL out of range.
    CQelPTagCloudElement* GetAccChild(const VARIANT& varChild) const;
    static BOOL IsPopupMenuShown();

    int m_nSortOrder;       // SortNone, SortByLabel, SortByValue
    BOOL m_bDescending;     // sort from the largest key down
    int m_nFontSteps;       // number of step formats asked for
    BOOL m_bStepsOutdated;  // steps to be recomputed on the next layout
    BOOL m_bOrderOutdated;  // display order to be rebuilt on the next layout
    double m_dblMinValue;   // value range; DBL_MAX and DBL_MIN mean "not set"
    double m_dblMaxValue;
    CList<CQelPTagCloudElement*, CQelPTagCloudElement*> m_lstElements;  // insertion order, owned
    CList<CQelPTagCloudElement*, CQelPTagCloudElement*> m_lstDisplay;   // display order
    CArray<CQelPTextFormat*, CQelPTextFormat*> m_arFormats;             // one per font step, at least one; owned
    CQelPTextFormat m_tfBase;                                           // the format the steps derive from
    double m_dblFontSizeStep;                                           // size difference between steps, 0: automatic
    CQelPTagCloudElement* m_pHot;
    CQelPTagCloudElement* m_pPressed;
    CQelPTagCloudElement* m_pFocused;
    double m_dblMarginHorz;  // inset around each label, scaled
    double m_dblMarginVert;
    double m_dblMarginHorzUnscaled;  // the same at scale 1
    double m_dblMarginVertUnscaled;
    CQelPBrush m_brFill;  // fills the object
    CQelPColor m_clrText;
    CQelPColor m_clrTextHighlighted;
    BOOL m_bUnderlineHot;  // the hot label toggles underline
};
