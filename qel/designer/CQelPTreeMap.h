// CQelPTreeMap: a visual object that shows a hierarchy of weighted items as
// nested rectangles whose areas follow their values. Groups
// (CQelPTreeMapGroup, with an optional caption strip) hold nodes
// (CQelPTreeMapNode, the leaves) and further groups; the tree map's own root
// group holds the top level.
//
// A group keeps its children in descending order of value (read when a child
// is added; a value changed later is not re-sorted) and its value is the sum
// of its children's non-negative values. A group below the root gives its
// children paler copies of its own colour, the largest child keeping it.
//
// The layout runs lazily on the next drawing after a change: slice-and-dice
// (layout type 0: slices across, alternating direction with depth) or split by
// half the weight (any other type, the default), leaving 1-unit gaps where the
// background shows as separators. A range whose values sum to 0 gives its
// children empty rectangles.
//
// A click (button down and up over the same node) posts
// QelM_ON_CLICK_TREEMAP_NODE (wParam the tree map's id, lParam the node) to
// the window that the host notifies; tooltips show "label: value".
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPBrush.h"
#include "CQelPTextFormat.h"

class CQelPTreeMap;
class CQelPTreeMapGroup;

class CQelPBaseTreeMapNode : public CObject {
    DECLARE_DYNAMIC(CQelPBaseTreeMapNode)
    friend class CQelPTreeMapGroup;
    friend class CQelPTreeMap;

public:
    CQelPBaseTreeMapNode();
    virtual ~CQelPBaseTreeMapNode() {}

    virtual void Serialize(CArchive&) {}
    virtual void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, const CQelPBrush& brSeparator) = 0;
    virtual void RecalcLayout(CQelPGraphicsManager* pGM) {}
    virtual void OnScaleRatioChanged(double dblRatio) {}
    virtual void SetRect(const CQelPRect& rect) { m_rect = rect; }
    // Itself when the point lies in its rectangle (edges included), else NULL.
    virtual CQelPBaseTreeMapNode* HitTest(const CQelPPoint& pt);

    double GetValue() const { return m_dblValue; }
    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& str) { m_strLabel = str; }
    const CQelPRect& GetRect() const { return m_rect; }
    CQelPTreeMapGroup* GetParentGroup() const { return m_pParent; }
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    void SetFillBrush(const CQelPBrush& br) { m_brFill = br; }
    // Groups only: -1 for both means the margins of the nearest ancestor that
    // has margins.
    double GetHorzMargin() const { return m_dblMarginHorz; }
    double GetVertMargin() const { return m_dblMarginVert; }
    void SetMargins(double dblHorz, double dblVert) {
        m_dblMarginHorz = dblHorz;
        m_dblMarginVert = dblVert;
    }

protected:
    // Draws the text twice, shifted by one in black and then with the brush;
    // not at all when it does not fit and the format neither clips nor trims.
    void DrawTextWithShadow(CQelPGraphicsManager* pGM, const CString& strText, const CQelPRect& rect,
                            const CQelPBrush& br, const CQelPTextFormat& tf);

    double m_dblValue;  // weight; a group's is the sum of its children's
    CString m_strLabel;
    CQelPRect m_rect;              // set by the layout
    CQelPTreeMapGroup* m_pParent;  // NULL for the root
    CQelPTreeMap* m_pOwner;        // set on the root only
    CQelPBrush m_brFill;           // cell colour
    double m_dblMarginHorz;        // groups only, -1: inherited
    double m_dblMarginVert;
};

class CQelPTreeMapNode : public CQelPBaseTreeMapNode {
    DECLARE_DYNAMIC(CQelPTreeMapNode)

public:
    CQelPTreeMapNode(double dblValue = 0.0, const CString& strLabel = CString());
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, const CQelPBrush& brSeparator) override;
};

class CQelPTreeMapGroup : public CQelPBaseTreeMapNode {
    DECLARE_DYNAMIC(CQelPTreeMapGroup)
    friend class CQelPTreeMap;

public:
    CQelPTreeMapGroup();
    // nReserved is kept for callers that pass it; the tree map does not use it.
    CQelPTreeMapGroup(const CQelPBrush& brFill, const CString& strLabel, const CQelPColor& clrCaptionText,
                      const CQelPTextFormat* pTextFormat = NULL, int nReserved = 0);
    virtual ~CQelPTreeMapGroup();

    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, const CQelPBrush& brSeparator) override;
    void RecalcLayout(CQelPGraphicsManager* pGM) override;
    void OnScaleRatioChanged(double dblRatio) override;
    void SetRect(const CQelPRect& rect) override;
    CQelPBaseTreeMapNode* HitTest(const CQelPPoint& pt) override;

    // The group owns the node from here on.
    void AddChild(CQelPBaseTreeMapNode* pNode);
    void RemoveAll();
    int GetChildCount() const { return (int)m_arChildren.GetSize(); }
    CQelPBaseTreeMapNode* GetChild(int nIndex) const;
    // Below the root: child i of n takes the group's colour lightened by
    // 0.8 i / n, so the largest child keeps it (AddChild runs it on every
    // insertion). The root leaves its children's colours alone.
    void RecolorChildren();
    // The sum of the values of children nFirst..nLast, negative ones as 0.
    double GetSum(int nFirst, int nLast) const;
    // A copy of the format, or the default one for NULL.
    void SetTextFormat(const CQelPTextFormat* pTextFormat);
    const CQelPTextFormat& GetTextFormat() const { return m_tf; }
    const CQelPBrush& GetCaptionTextBrush() const { return m_brCaptionText; }
    void SetCaptionTextBrush(const CQelPBrush& br) { m_brCaptionText = br; }
    const CQelPRect& GetCaptionRect() const { return m_rectCaption; }
    // The caption strip's fill: the solid first colour of the fill brush given
    // to the constructor, darkened by 0.1 (empty for a default group). It
    // stays when a parent recolours the group's fill.
    const CQelPBrush& GetCaptionBrush() const { return m_brCaption; }
    BOOL IsRoot() const { return m_bIsRoot; }
    // The number of ancestors (0 for the root).
    int GetDepth() const;

protected:
    void LayoutSlice(CQelPGraphicsManager* pGM, int nFirst, int nLast, const CQelPRect& rect, BOOL bHorizontal);
    void LayoutSplit(CQelPGraphicsManager* pGM, int nFirst, int nLast, const CQelPRect& rect);
    void PlaceChild(CQelPGraphicsManager* pGM, CQelPBaseTreeMapNode* pChild, const CQelPRect& rect);
    int GetLayoutType() const;

    CArray<CQelPBaseTreeMapNode*, CQelPBaseTreeMapNode*> m_arChildren;  // owned, descending value
    CQelPBrush m_brCaptionText;  // caption text, and the labels of the group's nodes
    CQelPTextFormat m_tf;        // caption and label format
    CQelPRect m_rectCaption;     // set by the layout, empty without a label
    CQelPBrush m_brCaption;      // caption background
    BOOL m_bIsRoot;
};

class CQelPTreeMap : public CQelPBaseVisualObject {
    DECLARE_DYNAMIC(CQelPTreeMap)

public:
    CQelPTreeMap(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPTreeMap();

    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    void OnCancelMode() override;
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    virtual void NotifyNodeClick(CQelPBaseTreeMapNode* pNode);

    // The tree map owns the node from here on.
    void AddNode(CQelPBaseTreeMapNode* pNode);
    CQelPTreeMapGroup& GetRoot() { return m_root; }
    const CQelPTreeMapGroup& GetRoot() const { return m_root; }
    void SetFillBrush(const CQelPBrush& br);
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    // The root's margins become max(0, cx) and max(0, cy).
    void SetGroupMargin(const CQelPSize& size);
    void SetLayoutType(int nType);
    int GetLayoutType() const { return m_nLayoutType; }
    // The node or group under the point, NULL over the root alone.
    CQelPBaseTreeMapNode* HitTestNode(const CQelPPoint& pt);
    CQelPBaseTreeMapNode* GetPressedNode() const { return m_pPressed; }

protected:
    CQelPTreeMapGroup m_root;          // owner = this, margins 1 and 1
    CQelPBrush m_brFill;               // background and separators
    int m_nLayoutType;                 // 0 slice-and-dice, else split by half weight
    CQelPBaseTreeMapNode* m_pPressed;  // node under the mouse at button-down
};
