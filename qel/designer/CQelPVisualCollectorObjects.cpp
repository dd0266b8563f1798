// The visual collector's elements of the designer's own objects: tag clouds,
// tree maps and tiles surfaces.
#include <windows.h>

#include "CQelPTagCloud.h"
#include "CQelPTreeMap.h"
#include "CQelPVisualCollector.h"
#include "CQelPWinUITiles.h"

namespace {

typedef CQelPVisualInfo VI;

// The class name of an element, empty for its standard class.
CString ClassNameUnless(const CObject& object, CRuntimeClass* pStandard) {
    CRuntimeClass* pClass = object.GetRuntimeClass();
    return pClass == pStandard ? CString() : CString(pClass->m_lpszClassName);
}

}  // namespace

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectTagCloud(const CQelPTagCloud& cloud) {
    VI::XElementTagCloud* e = new VI::XElementTagCloud;
    CollectBaseElement(cloud, *e);
    e->m_nSortOrder = cloud.GetSortOrder();
    e->m_bSortDescending = cloud.IsDescending();
    e->m_nMaxWeight = cloud.GetFontSteps();
    e->m_dblFontSizeStep = cloud.GetFontSizeStep();
    e->m_dblMarginHorz = cloud.GetHorzMargin();
    e->m_dblMarginVert = cloud.GetVertMargin();
    e->m_TextFormat = cloud.GetTextFormat();
    e->m_brFill = cloud.GetFillBrush();
    e->m_clrText = cloud.GetTextColor();
    e->m_clrTextHighlighted = cloud.GetHighlightedTextColor();
    if ((m_dwFlags & 0x1) == 0) return e;
    for (int i = 0; i < cloud.GetCount(); i++) {
        const CQelPTagCloudElement* p = cloud.GetAt(i);
        VI::XTagCloudData* d = new VI::XTagCloudData;
        d->m_dblValue = p->GetValue();
        d->m_strLabel = p->GetLabel();
        d->m_brFill = p->GetBackgroundBrush();
        d->m_clrText = p->GetTextColor();
        d->m_clrTextHighlighted = p->GetHighlightedTextColor();
        d->m_clrOutline = p->GetBorderColor();
        e->m_arData.Add(d);
    }
    return e;
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectTreeMap(const CQelPTreeMap& map) {
    VI::XElementTreeMap* e = new VI::XElementTreeMap;
    CollectBaseElement(map, *e);
    e->m_nLayoutType = map.GetLayoutType();
    CollectTreeMapGroup(map.GetRoot(), e->m_Root);
    return e;
}

// A group and, with flag 0x2, its children in their order (the group keeps
// them by descending value).
void CQelPVisualCollector::CollectTreeMapGroup(const CQelPTreeMapGroup& group, CQelPVisualInfo::XTreeMapGroup& e) {
    e.m_strLabel = group.GetLabel();
    e.m_dblMarginHorz = group.GetHorzMargin();
    e.m_dblMarginVert = group.GetVertMargin();
    e.m_TextFormat = group.GetTextFormat();
    e.m_brFill = group.GetFillBrush();
    e.m_brText = group.GetCaptionTextBrush();
    if ((m_dwFlags & 0x2) == 0) return;
    for (int i = 0; i < group.GetChildCount(); i++) {
        CQelPBaseTreeMapNode* pChild = group.GetChild(i);
        if (CQelPTreeMapGroup* pGroup = DYNAMIC_DOWNCAST(CQelPTreeMapGroup, pChild)) {
            VI::XTreeMapGroup* g = new VI::XTreeMapGroup;
            CollectTreeMapGroup(*pGroup, *g);
            e.m_arChildren.Add(g);
        } else if (pChild != NULL) {
            VI::XTreeMapNode* n = new VI::XTreeMapNode;
            n->m_dblValue = pChild->GetValue();
            n->m_strLabel = pChild->GetLabel();
            e.m_arChildren.Add(n);
        }
    }
}

void CQelPVisualCollector::CollectWinUIBaseElement(const CQelPWinUIBaseObject& part,
                                                   CQelPVisualInfo::XWinUIBaseElement& e) {
    e.m_strName = part.GetName();
    e.m_strToolTip = part.GetToolTip();
    e.m_strDescription = part.GetToolTipDescription();
    e.m_bIsVisible = part.IsVisible();
    e.m_clrText = part.GetTextColor();
    e.m_strCustomProps = part.GetCustomProps();
    if (part.GetViewClass() != NULL) {
        e.m_strViewRTC = part.GetViewClass()->m_lpszClassName;
        e.m_nViewID = part.GetViewResID();
        e.m_strViewText = part.GetViewTitle();
    }
}

// The back button is not a caption button of the description: the element
// only records that it is shown and, when not the standard one, its class.
// Tiles come in display order; while a view hides them they count as shown,
// as they are again once the view closes.
CQelPVisualInfo::XElement* CQelPVisualCollector::CollectWinUITiles(const CQelPWinUITiles& constTiles) {
    CQelPWinUITiles& tiles = const_cast<CQelPWinUITiles&>(constTiles);
    VI::XElementWinUITiles* e = new VI::XElementWinUITiles;
    CollectBaseElement(tiles, *e);
    e->m_bIsHorizontalLayout = tiles.IsHorzLayout();
    e->m_bRoundedShapes = tiles.IsRoundedShapes();
    e->m_dblMarginHorz = tiles.GetHorzMarginUnscaled();
    e->m_dblMarginVert = tiles.GetVertMarginUnscaled();
    e->m_sizeSquare = tiles.GetSquareSizeUnscaled();
    e->m_strCaption = tiles.GetSavedCaption();
    e->m_dblCaptionHeight = tiles.GetCaptionExtraHeight();
    e->m_brFill = tiles.GetFillBrush();
    e->m_clrCaption = tiles.GetCaptionTextBrush().GetColor();
    e->m_bTilesDragAndDrop = tiles.IsTilesDragAndDropEnabled();
    CollectImage(tiles.GetCustomBadgeImages(), e->m_BadgeCustomImage);

    for (int i = 0; i < tiles.GetCaptionButtonCount(); i++) {
        const CQelPWinUITilesCaptionButton* p = tiles.GetCaptionButton(i);
        if (p->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesNavigationButton))) {
            e->m_bHasNavigationButton = TRUE;
            if (p->GetRuntimeClass() != RUNTIME_CLASS(CQelPWinUITilesNavigationButton))
                e->m_pRTINavigationButton = p->GetRuntimeClass();
            continue;
        }
        VI::XWinUICaptionButton* b = new VI::XWinUICaptionButton;
        CollectWinUIBaseElement(*p, *b);
        b->m_strRTC = ClassNameUnless(*p, RUNTIME_CLASS(CQelPWinUITilesCaptionButton));
        b->m_nCommandID = p->GetCommandID();
        CollectImage(p->GetImage(), b->m_Image);
        b->m_strDescriptionText = p->GetDescription();
        e->m_arCaptionButtons.Add(b);
    }
    if ((m_dwFlags & 0x4) == 0) return e;

    for (int i = 0; i < tiles.GetGroupCaptionCount(); i++) {
        const CQelPWinUITilesGroupCaption* p = tiles.GetGroupCaption(i);
        VI::XWinUIGroupCaption* g = new VI::XWinUIGroupCaption;
        CollectWinUIBaseElement(*p, *g);
        g->m_strRTC = ClassNameUnless(*p, RUNTIME_CLASS(CQelPWinUITilesGroupCaption));
        g->m_nGroup = p->GetGroup();
        g->m_bIsClickable = p->IsClickable();
        g->m_brFill = p->GetFillBrush();
        g->m_brOutline = p->GetOutlineBrush();
        e->m_arGroupCaptions.Add(g);
    }
    const BOOL bViewOpen = tiles.GetViewWindow() != NULL;
    for (int i = 0; i < tiles.GetTileCount(); i++) {
        const CQelPWinUITile* p = tiles.GetDisplayedTile(i);
        VI::XWinUITile* t = new VI::XWinUITile;
        CollectWinUIBaseElement(*p, *t);
        if (bViewOpen) t->m_bIsVisible = TRUE;
        t->m_strRTC = ClassNameUnless(*p, RUNTIME_CLASS(CQelPWinUITile));
        t->m_strHeader = p->GetHeader();
        t->m_strText = p->GetText();
        t->m_nBadgeNumber = p->GetBadgeNumber();
        t->m_nBadgeGlyph = p->GetBadgeGlyph();
        t->m_nBadgeCustomNumber = p->GetBadgeCustomImage();
        CollectImage(p->GetImage(), t->m_Image);
        t->m_bStretchImage = p->IsImageStretched();
        t->m_nGroup = p->GetGroup();
        t->m_nImportance = p->GetImportance();
        t->m_nType = p->GetType();
        t->m_brFill = p->GetFillBrush();
        t->m_clrOutline = p->GetBorderColor();
        t->m_dblBorderWidth = p->GetBorderWidth();
        e->m_arTiles.Add(t);
    }
    return e;
}
