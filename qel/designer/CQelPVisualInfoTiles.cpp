// The designer records of tiles surfaces (the surface, its caption buttons,
// group captions and tiles) and of window scroll-bar colours.
#include <windows.h>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "QelGlobalData.h"
#include "QelVisualInfoTags.h"

using namespace QelVisualInfoTags;

namespace {

template <typename T>
void DeleteItems(CArray<T*, T*>& ar) {
    for (INT_PTR i = 0; i < ar.GetSize(); i++) delete ar[i];
    ar.RemoveAll();
}

}  // namespace

// ---------------------------------------------------------------------------
// XWinUIBaseElement and the three item kinds

BOOL CQelPVisualInfo::XWinUIBaseElement::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    return BaseFromTag(tm);
}

// The view comes out before the item's own "RTC_NAME" is read, so the view's
// class is never taken for the item's.
BOOL CQelPVisualInfo::XWinUIBaseElement::BaseFromTag(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("VIEW"), str)) ViewFromTag(str);
    tm.ReadEntityString(_T("TEXT_NAME"), m_strName);
    tm.ReadEntityString(_T("TOOLTIP"), m_strToolTip);
    tm.ReadEntityString(_T("DESCRIPTION"), m_strDescription);
    tm.ReadBool(_T("VISIBLE"), m_bIsVisible);
    tm.ReadColorF(_T("TEXT_BRUSH"), m_clrText);
    tm.ReadString(_T("RTC_NAME"), m_strRTC);
    return TRUE;
}

BOOL CQelPVisualInfo::XWinUIBaseElement::ViewFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadString(_T("RTC_NAME"), m_strViewRTC);
    tm.ReadUInt(_T("ID_VIEW"), m_nViewID);
    tm.ReadEntityString(_T("TEXT_VIEW"), m_strViewText);
    return TRUE;
}

void CQelPVisualInfo::XWinUIBaseElement::ViewToTag(CString& strTag) const {
    if (m_strViewRTC.IsEmpty()) return;
    CString str;
    Add(str, CQelPTagManager::WriteItem(_T("RTC_NAME"), m_strViewRTC, CString()));
    Add(str, CQelPTagManager::WriteUInt(_T("ID_VIEW"), m_nViewID, 0));
    Add(str, CQelPTagManager::WriteEntityString(_T("TEXT_VIEW"), m_strViewText, CString()));
    CQelPTagManager::WriteTag(strTag, _T("VIEW"), str);
}

void CQelPVisualInfo::XWinUIBaseElement::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteItem(_T("RTC_NAME"), m_strRTC, CString()));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TEXT_NAME"), m_strName, CString()));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TOOLTIP"), m_strToolTip, CString()));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("DESCRIPTION"), m_strDescription, CString()));
    Add(strTag, CQelPTagManager::WriteBool(_T("VISIBLE"), m_bIsVisible, TRUE));
    Add(strTag, CQelPTagManager::WriteColorF(_T("TEXT_BRUSH"), m_clrText, CQelPColor()));
    ViewToTag(strTag);
    CQelPTagManager::WriteTag(strTag, _T("CUSTOM_PROPS"), m_strCustomProps);
}

BOOL CQelPVisualInfo::XWinUICaptionButton::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ExtractTagText(_T("CUSTOM_PROPS"), m_strCustomProps);
    CString str;
    if (tm.ExtractTag(_T("VIEW"), str)) ViewFromTag(str);
    if (tm.ExtractTag(_T("IMAGE"), str)) m_Image.FromTag(str);
    tm.ReadUInt(_T("ID_CMD"), m_nCommandID);
    tm.ReadEntityString(_T("TEXT_DESCRIPTION"), m_strDescriptionText);
    return BaseFromTag(tm);
}

void CQelPVisualInfo::XWinUICaptionButton::ToTag(CString& strTag) const {
    XWinUIBaseElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteUInt(_T("ID_CMD"), m_nCommandID, 0));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TEXT_DESCRIPTION"), m_strDescriptionText, CString()));
    WriteBlock(strTag, _T("IMAGE"), m_Image);
}

BOOL CQelPVisualInfo::XWinUIGroupCaption::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ExtractTagText(_T("CUSTOM_PROPS"), m_strCustomProps);
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    tm.ReadBrush(_T("FILL_OUTLINE"), m_brOutline);
    tm.ReadInt(_T("GROUP"), m_nGroup);
    tm.ReadBool(_T("CLICKABLE"), m_bIsClickable);
    return BaseFromTag(tm);
}

void CQelPVisualInfo::XWinUIGroupCaption::ToTag(CString& strTag) const {
    XWinUIBaseElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("GROUP"), m_nGroup, -1));
    Add(strTag, CQelPTagManager::WriteBool(_T("CLICKABLE"), m_bIsClickable, FALSE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline));
}

CQelPVisualInfo::XWinUITile::XWinUITile()
    : m_nBadgeNumber(-1),
      m_nBadgeGlyph(-1),
      m_nBadgeCustomNumber(-1),
      m_bStretchImage(FALSE),
      m_nGroup(0),
      m_nImportance(0),
      m_nType(0),
      m_dblBorderWidth(2.0) {}

// The image and the fill come out first; the tile's view stays in the text
// for the base to read.
BOOL CQelPVisualInfo::XWinUITile::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ExtractTagText(_T("CUSTOM_PROPS"), m_strCustomProps);
    CString str;
    if (tm.ExtractTag(_T("IMAGE"), str)) m_Image.FromTag(str);
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    tm.ReadEntityString(_T("TEXT_HEADER"), m_strHeader);
    tm.ReadEntityString(_T("TEXT"), m_strText);
    m_nBadgeGlyph = ReadClamped(tm, _T("BADGE_GLYPH"), -1, -1, 9);
    tm.ReadInt(_T("BADGE_NUMBER"), m_nBadgeNumber);
    tm.ReadInt(_T("BADGE_CUSTOM_NUMBER"), m_nBadgeCustomNumber);
    tm.ReadInt(_T("GROUP"), m_nGroup);
    tm.ReadInt(_T("IMPORTANCE"), m_nImportance);
    m_nType = ReadClamped(tm, _T("TYLE_TYPE"), 0, 0, 2);
    tm.ReadDouble(_T("BORDER_WIDTH"), m_dblBorderWidth);
    tm.ReadBool(_T("IMAGE_STRETCH"), m_bStretchImage);
    tm.ReadColorF(_T("FILL_OUTLINE"), m_clrOutline);
    return BaseFromTag(tm);
}

void CQelPVisualInfo::XWinUITile::ToTag(CString& strTag) const {
    XWinUIBaseElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TEXT_HEADER"), m_strHeader, CString()));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TEXT"), m_strText, CString()));
    Add(strTag, CQelPTagManager::WriteInt(_T("BADGE_GLYPH"), m_nBadgeGlyph, -1));
    Add(strTag, CQelPTagManager::WriteInt(_T("BADGE_NUMBER"), m_nBadgeNumber, -1));
    Add(strTag, CQelPTagManager::WriteInt(_T("BADGE_CUSTOM_NUMBER"), m_nBadgeCustomNumber, -1));
    Add(strTag, CQelPTagManager::WriteInt(_T("GROUP"), m_nGroup, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("IMPORTANCE"), m_nImportance, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("TYLE_TYPE"), m_nType, 0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("BORDER_WIDTH"), m_dblBorderWidth, 2.0));
    WriteBlock(strTag, _T("IMAGE"), m_Image);
    Add(strTag, CQelPTagManager::WriteBool(_T("IMAGE_STRETCH"), m_bStretchImage, FALSE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteColorF(_T("FILL_OUTLINE"), m_clrOutline, CQelPColor()));
}

// ---------------------------------------------------------------------------
// XElementWinUITiles

CQelPVisualInfo::XElementWinUITiles::XElementWinUITiles()
    : XElement(_T("WinUITiles")),
      m_bIsHorizontalLayout(TRUE),
      m_bRoundedShapes(FALSE),
      m_bHasNavigationButton(FALSE),
      m_pRTINavigationButton(NULL),
      m_dblMarginHorz(10.0),
      m_dblMarginVert(10.0),
      m_sizeSquare(GetDefaultSquareSize()),
      m_dblCaptionHeight(0.0),
      m_brFill(CQelPColor(RGB(70, 130, 180))),
      m_clrCaption(1.0, 1.0, 1.0, 1.0),
      m_bTilesDragAndDrop(FALSE) {}

CQelPVisualInfo::XElementWinUITiles::~XElementWinUITiles() { RemoveAllItems(); }

void CQelPVisualInfo::XElementWinUITiles::RemoveAllItems() {
    DeleteItems(m_arGroupCaptions);
    DeleteItems(m_arCaptionButtons);
    DeleteItems(m_arTiles);
}

CQelPSize CQelPVisualInfo::XElementWinUITiles::GetDefaultSquareSize() {
    LOGFONT lf = {};
    if (g_QelGlobalData.fontRegular.GetSafeHandle() != NULL)
        ::GetObject(g_QelGlobalData.fontRegular.GetSafeHandle(), sizeof(lf), &lf);
    const int h = (int)lf.lfHeight;
    return CQelPSize((double)(abs(h * 12) + 10), (double)(abs(h * 10) + 10));
}

// The item lists come out first: their tags ("FILL_BRUSH" among them) must
// never reach the surface's own lookups.
void CQelPVisualInfo::XElementWinUITiles::ReadBlocks(CQelPTagManager& tm) {
    ReadList(tm, _T("CAPTION_BUTTONS"), _T("CAPTION_BUTTON"), m_arCaptionButtons);
    ReadList(tm, _T("GROUP_CAPTIONS"), _T("GROUP_CAPTION"), m_arGroupCaptions);
    ReadList(tm, _T("TILES"), _T("TILE"), m_arTiles);
    CString str;
    if (tm.ExtractTag(_T("BADGE_CUSTOM_IMAGE"), str)) m_BadgeCustomImage.FromTag(str);
    tm.ReadBrush(_T("FILL_BRUSH"), m_brFill);
    XElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementWinUITiles::ReadValues(CQelPTagManager& tm) {
    tm.ReadBool(_T("HORIZONTAL_LAYOUT"), m_bIsHorizontalLayout);
    tm.ReadBool(_T("ROUNDED_SHAPES"), m_bRoundedShapes);
    tm.ReadDouble(_T("MARGIN_HORZ"), m_dblMarginHorz);
    tm.ReadDouble(_T("MARGIN_VERT"), m_dblMarginVert);
    tm.ReadDouble(_T("SQUARE_WIDTH"), m_sizeSquare.width);
    tm.ReadDouble(_T("SQUARE_HEIGHT"), m_sizeSquare.height);
    tm.ReadEntityString(_T("CAPTION"), m_strCaption);
    tm.ReadDouble(_T("CAPTION_HEIGHT"), m_dblCaptionHeight);
    tm.ReadColorF(_T("CAPTION_BRUSH"), m_clrCaption);
    tm.ReadBool(_T("TILES_DND"), m_bTilesDragAndDrop);
    XElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementWinUITiles::ToTag(CString& strTag) const {
    XElement::ToTag(strTag);
    const CQelPSize sizeDefault = GetDefaultSquareSize();
    Add(strTag, CQelPTagManager::WriteBool(_T("HORIZONTAL_LAYOUT"), m_bIsHorizontalLayout, TRUE));
    Add(strTag, CQelPTagManager::WriteBool(_T("ROUNDED_SHAPES"), m_bRoundedShapes, FALSE));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MARGIN_HORZ"), m_dblMarginHorz, 10.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MARGIN_VERT"), m_dblMarginVert, 10.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("SQUARE_WIDTH"), m_sizeSquare.width, sizeDefault.width));
    Add(strTag, CQelPTagManager::WriteDouble(_T("SQUARE_HEIGHT"), m_sizeSquare.height, sizeDefault.height));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("CAPTION"), m_strCaption, CString()));
    Add(strTag, CQelPTagManager::WriteDouble(_T("CAPTION_HEIGHT"), m_dblCaptionHeight, 0.0));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill, TRUE));
    Add(strTag, CQelPTagManager::WriteColorF(_T("CAPTION_BRUSH"), m_clrCaption, CQelPColor(1.0, 1.0, 1.0, 1.0)));
    Add(strTag, CQelPTagManager::WriteBool(_T("TILES_DND"), m_bTilesDragAndDrop, FALSE));
    WriteBlock(strTag, _T("BADGE_CUSTOM_IMAGE"), m_BadgeCustomImage);
    WriteList(strTag, _T("CAPTION_BUTTONS"), _T("CAPTION_BUTTON"), m_arCaptionButtons, TRUE);
    WriteList(strTag, _T("GROUP_CAPTIONS"), _T("GROUP_CAPTION"), m_arGroupCaptions, TRUE);
    WriteList(strTag, _T("TILES"), _T("TILE"), m_arTiles, TRUE);
}

// ---------------------------------------------------------------------------
// XWinScrollBars

BOOL CQelPVisualInfo::XWinScrollBars::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString strColors;
    const BOOL bColors = tm.ExtractTag(_T("COLORS"), strColors);
    m_nStyle = ReadClamped(tm, _T("STYLE"), 1, 0, 4);
    if (bColors) {
        CQelPTagManager tmColors(strColors);
        tmColors.ReadColor(_T("FACE_COLOR"), m_Colors.m_clrFace);
        tmColors.ReadColor(_T("FACE_PRESSED_COLOR"), m_Colors.m_clrFacePressed);
        tmColors.ReadColor(_T("BORDER_COLOR"), m_Colors.m_clrFaceBorder);
        tmColors.ReadColor(_T("BUTTON_COLOR"), m_Colors.m_clrButton);
        tmColors.ReadColor(_T("BUTTON_PRESSED_COLOR"), m_Colors.m_clrButtonPressed);
        tmColors.ReadColor(_T("BUTTON_BORDER_COLOR"), m_Colors.m_clrButtonBorder);
        tmColors.ReadColor(_T("BUTTON_BORDER_PRESSED_COLOR"), m_Colors.m_clrButtonBorderPressed);
        tmColors.ReadBool(_T("HIGHLIGHT_EFFECT"), m_Colors.m_bHotButton);
        tmColors.ReadBool(_T("3D_EFFECT"), m_Colors.m_bGradient);
    }
    return TRUE;
}

void CQelPVisualInfo::XWinScrollBars::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 1));
    CString str;
    Add(str, CQelPTagManager::WriteColor(_T("FACE_COLOR"), m_Colors.m_clrFace, QelNoColor));
    Add(str, CQelPTagManager::WriteColor(_T("FACE_PRESSED_COLOR"), m_Colors.m_clrFacePressed, QelNoColor));
    Add(str, CQelPTagManager::WriteColor(_T("BORDER_COLOR"), m_Colors.m_clrFaceBorder, QelNoColor));
    Add(str, CQelPTagManager::WriteColor(_T("BUTTON_COLOR"), m_Colors.m_clrButton, QelNoColor));
    Add(str, CQelPTagManager::WriteColor(_T("BUTTON_PRESSED_COLOR"), m_Colors.m_clrButtonPressed, QelNoColor));
    Add(str, CQelPTagManager::WriteColor(_T("BUTTON_BORDER_COLOR"), m_Colors.m_clrButtonBorder, QelNoColor));
    Add(str,
        CQelPTagManager::WriteColor(_T("BUTTON_BORDER_PRESSED_COLOR"), m_Colors.m_clrButtonBorderPressed, QelNoColor));
    Add(str, CQelPTagManager::WriteBool(_T("HIGHLIGHT_EFFECT"), m_Colors.m_bHotButton, FALSE));
    Add(str, CQelPTagManager::WriteBool(_T("3D_EFFECT"), m_Colors.m_bGradient, FALSE));
    CQelPTagManager::WriteTag(strTag, _T("COLORS"), str);
}
