// The visual constructor's filling of the designer's own objects: tag
// clouds, tree maps and tiles surfaces.
#include <windows.h>

#include "CQelPTagCloud.h"
#include "CQelPTreeMap.h"
#include "CQelPVisualConstructor.h"
#include "CQelPWinUITiles.h"

namespace {

typedef CQelPVisualInfo VI;

// An object of the class the element names when that class derives from the
// element's standard class, else of the standard class: a description or a
// registry text never makes an object of an unrelated class. (Classes are
// found by name once they are serial classes.)
template <typename T>
T* CreatePart(const CString& strClass, CRuntimeClass* pStandard) {
    if (!strClass.IsEmpty()) {
        CRuntimeClass* pClass = CRuntimeClass::FromName((LPCTSTR)strClass);
        if (pClass != NULL && pClass != pStandard && pClass->IsDerivedFrom(pStandard)) {
            CObject* pObject = pClass->CreateObject();
            if (pObject != NULL && pObject->IsKindOf(pStandard)) return static_cast<T*>(pObject);
            delete pObject;
        }
    }
    return new T;
}

// A view class by name: any class that names can find (the application's
// serial classes), or one of the library's visual controls, which are
// created by class but not listed by name.
CRuntimeClass* FindViewClass(const CString& strClass) {
    CRuntimeClass* pClass = CRuntimeClass::FromName((LPCTSTR)strClass);
    if (pClass != NULL) return pClass;
    CRuntimeClass* const arLibrary[] = {RUNTIME_CLASS(CQelPVisualContainerCtrl), RUNTIME_CLASS(CQelPWinUITilesCtrl)};
    for (CRuntimeClass* p : arLibrary)
        if (strClass == p->m_lpszClassName) return p;
    return NULL;
}

}  // namespace

void CQelPVisualConstructor::FillTagCloud(CQelPTagCloud& cloud, const CQelPVisualInfo::XElementTagCloud& e) const {
    cloud.SetSortOrder(e.m_nSortOrder);
    cloud.SetDescending(e.m_bSortDescending);
    cloud.SetFontSteps(e.m_nMaxWeight);
    cloud.SetFontSizeStep(e.m_dblFontSizeStep);
    cloud.SetTextFormat(e.m_TextFormat);
    cloud.SetHorzMargin(e.m_dblMarginHorz);
    cloud.SetVertMargin(e.m_dblMarginVert);
    cloud.SetFillBrush(e.m_brFill);
    cloud.SetTextColor(e.m_clrText);
    cloud.SetHighlightedTextColor(e.m_clrTextHighlighted);
    for (INT_PTR i = 0; i < e.m_arData.GetSize(); i++) {
        const VI::XTagCloudData* d = e.m_arData[i];
        if (d == NULL) continue;
        CQelPTagCloudElement* p =
            new CQelPTagCloudElement(d->m_strLabel, d->m_dblValue, d->m_clrText, d->m_brFill, d->m_clrOutline);
        p->SetHighlightedTextColor(d->m_clrTextHighlighted);
        cloud.Add(p);
    }
}

void CQelPVisualConstructor::FillTreeMap(CQelPTreeMap& map, const CQelPVisualInfo::XElementTreeMap& e) const {
    map.SetLayoutType(e.m_nLayoutType);
    FillTreeMapGroup(map.GetRoot(), e.m_Root);
}

// Each child's subtree is complete before the child is added, so that the
// group orders and sums its children by their final values; children are
// added last to first (a group puts a new child before the children of an
// equal value), which keeps the description's order. The colours are set
// afterwards: every group takes the description's colour and the nodes the
// paler copies of their group's, as the group gives them.
void CQelPVisualConstructor::FillTreeMapGroup(CQelPTreeMapGroup& group, const CQelPVisualInfo::XTreeMapGroup& e) const {
    group.SetLabel(e.m_strLabel);
    group.SetMargins(e.m_dblMarginHorz, e.m_dblMarginVert);
    group.SetTextFormat(&e.m_TextFormat);
    group.SetCaptionTextBrush(e.m_brText);
    CArray<CQelPTreeMapGroup*, CQelPTreeMapGroup*> arGroups;
    CArray<const VI::XTreeMapGroup*, const VI::XTreeMapGroup*> arRecords;
    for (INT_PTR i = e.m_arChildren.GetSize() - 1; i >= 0; i--) {
        const VI::XTreeMapData* d = e.m_arChildren[i];
        if (const VI::XTreeMapGroup* g = dynamic_cast<const VI::XTreeMapGroup*>(d)) {
            // Made with its colour, which gives the caption its background.
            CQelPTreeMapGroup* p = new CQelPTreeMapGroup(g->m_brFill, g->m_strLabel, CQelPColor(), NULL, 0);
            FillTreeMapGroup(*p, *g);
            group.AddChild(p);
            arGroups.Add(p);
            arRecords.Add(g);
        } else if (d != NULL) {
            group.AddChild(new CQelPTreeMapNode(d->m_dblValue, d->m_strLabel));
        }
    }
    group.SetFillBrush(e.m_brFill);
    group.RecolorChildren();
    // The recolouring reached the child groups too: each takes its own back.
    for (INT_PTR i = 0; i < arGroups.GetSize(); i++) arGroups[i]->SetFillBrush(arRecords[i]->m_brFill);
}

void CQelPVisualConstructor::FillWinUIBaseElement(CQelPWinUIBaseObject& part,
                                                  const CQelPVisualInfo::XWinUIBaseElement& e) const {
    part.SetName(e.m_strName);
    part.SetToolTip(e.m_strToolTip);
    part.SetToolTipDescription(e.m_strDescription);
    part.SetVisible(e.m_bIsVisible);
    part.SetTextColor(e.m_clrText);
    if (e.m_strViewRTC.IsEmpty()) return;
    // Only a window class can be a view.
    CRuntimeClass* pClass = FindViewClass(e.m_strViewRTC);
    if (pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        part.SetView(pClass, e.m_nViewID, e.m_strViewText);
}

// Runs once the part has every value of its record and sits in its tiles:
// the custom properties go to the part as text, then the part's after-load
// hook may act on them.
void CQelPVisualConstructor::FinishWinUIPart(CQelPWinUIBaseObject& part,
                                             const CQelPVisualInfo::XWinUIBaseElement& e) const {
    if (!e.m_strCustomProps.IsEmpty()) part.SetCustomProps(e.m_strCustomProps);
    part.OnAfterLoad();
}

void CQelPVisualConstructor::FillWinUITiles(CQelPWinUITiles& tiles,
                                            const CQelPVisualInfo::XElementWinUITiles& e) const {
    tiles.SetHorzLayout(e.m_bIsHorizontalLayout);
    tiles.SetRoundedShapes(e.m_bRoundedShapes);
    tiles.SetHorzMargin(e.m_dblMarginHorz);
    tiles.SetVertMargin(e.m_dblMarginVert);
    tiles.SetSquareSize(e.m_sizeSquare);
    tiles.SetCaption(e.m_strCaption, e.m_dblCaptionHeight);
    tiles.SetFillBrush(e.m_brFill, FALSE);
    tiles.SetCaptionTextColor(e.m_clrCaption, FALSE);
    tiles.EnableTilesDragAndDrop(e.m_bTilesDragAndDrop);
    CQelPImage imageBadges;
    FillImage(imageBadges, e.m_BadgeCustomImage);
    tiles.SetCustomBadgeImages(imageBadges);
    if (e.m_bHasNavigationButton) tiles.ShowNavigationButton(TRUE, e.m_pRTINavigationButton);

    for (INT_PTR i = 0; i < e.m_arCaptionButtons.GetSize(); i++) {
        const VI::XWinUICaptionButton* r = e.m_arCaptionButtons[i];
        if (r == NULL) continue;
        CQelPWinUITilesCaptionButton* p =
            CreatePart<CQelPWinUITilesCaptionButton>(r->m_strRTC, RUNTIME_CLASS(CQelPWinUITilesCaptionButton));
        FillWinUIBaseElement(*p, *r);
        p->SetCommandID(r->m_nCommandID);
        CQelPImage image;
        FillImage(image, r->m_Image);
        p->SetImage(image);
        p->SetDescription(r->m_strDescriptionText);
        tiles.AddCaptionButton(p);
        FinishWinUIPart(*p, *r);
    }
    for (INT_PTR i = 0; i < e.m_arGroupCaptions.GetSize(); i++) {
        const VI::XWinUIGroupCaption* r = e.m_arGroupCaptions[i];
        if (r == NULL) continue;
        CQelPWinUITilesGroupCaption* p =
            CreatePart<CQelPWinUITilesGroupCaption>(r->m_strRTC, RUNTIME_CLASS(CQelPWinUITilesGroupCaption));
        FillWinUIBaseElement(*p, *r);
        p->SetGroup(r->m_nGroup);
        p->SetClickable(r->m_bIsClickable);
        p->SetFillBrush(r->m_brFill);
        p->SetOutlineBrush(r->m_brOutline);
        tiles.AddGroupCaption(p);
        FinishWinUIPart(*p, *r);
    }
    for (INT_PTR i = 0; i < e.m_arTiles.GetSize(); i++) {
        const VI::XWinUITile* r = e.m_arTiles[i];
        if (r == NULL) continue;
        CQelPWinUITile* p = CreatePart<CQelPWinUITile>(r->m_strRTC, RUNTIME_CLASS(CQelPWinUITile));
        FillWinUIBaseElement(*p, *r);
        p->SetType(r->m_nType);
        p->SetFillBrush(r->m_brFill);
        p->SetBorderColor(r->m_clrOutline);
        p->SetBorderWidth(r->m_dblBorderWidth);
        p->SetHeader(r->m_strHeader);
        p->SetText(r->m_strText);
        p->SetBadgeNumber(r->m_nBadgeNumber);
        p->SetBadgeGlyph(r->m_nBadgeGlyph);
        p->SetBadgeCustomImage(r->m_nBadgeCustomNumber);
        p->SetImportance(r->m_nImportance);
        CQelPImage image;
        FillImage(image, r->m_Image);
        p->SetImage(image, FALSE, 0, r->m_bStretchImage);
        tiles.AddTile(p, r->m_nGroup);
        FinishWinUIPart(*p, *r);
    }
}
