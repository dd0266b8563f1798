#include <windows.h>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "QelVisualInfoTags.h"

using QelVisualInfoTags::Add;
using QelVisualInfoTags::Clamp;
using QelVisualInfoTags::NextBlock;
using QelVisualInfoTags::ReadDataList;
using QelVisualInfoTags::ReadList;
using QelVisualInfoTags::WriteBlock;
using QelVisualInfoTags::WriteList;

namespace {

CString WritePoint(LPCTSTR lpszTag, const CPoint& pt, const CPoint& ptDefault) {
    if (pt == ptDefault) return CString();
    CString str;
    str.Format(_T("%d, %d"), pt.x, pt.y);
    return CQelPTagManager::WriteItem(lpszTag, str, CString(), TRUE);
}

// A brush written unless it equals the default (an empty default writes
// nothing for an empty brush).
CString WriteBrushIfChanged(LPCTSTR lpszTag, const CQelPBrush& br, const CQelPBrush& brDefault) {
    if (br.IsEqual(brDefault)) return CString();
    return CQelPTagManager::WriteBrush(lpszTag, br, !brDefault.IsEmpty());
}

// A missing tag leaves the brush as it is (the reader changes it only after
// it found the element).
void ReadBrushTag(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPBrush& br) { tm.ReadBrush(lpszTag, br); }

// The text brush's default, opaque black. Brushes are costly to build (each
// carries an image strip), so the writers share one.
const CQelPBrush& OpaqueBlack() {
    static const CQelPBrush br(CQelPColor(0.0, 0.0, 0.0, 1.0));
    return br;
}

}  // namespace

void QelVisualInfoTags::ReadDataList(CQelPTagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem, LPCTSTR lpszDataName,
                                     CArray<CQelPVisualInfo::XData*, CQelPVisualInfo::XData*>& ar) {
    CString strList, strItem;
    if (!tm.ExtractTag(lpszList, strList)) return;
    int nPos = 0;
    while (NextBlock(strList, lpszItem, nPos, strItem)) {
        CQelPVisualInfo::XData* p = CreateDataFromTag(strItem);
        if (p == NULL) continue;
        if (p->GetDataName() == lpszDataName)
            ar.Add(p);
        else
            delete p;
    }
}

// ---------------------------------------------------------------------------
// XBase, XID

void CQelPBaseInfo::XBase::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteItem(_T("ELEMENT_NAME"), m_strElementName, CString()));
}

BOOL CQelPBaseInfo::XID::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    const BOOL bName = tm.ReadString(_T("NAME"), m_Name);
    const BOOL bValue = tm.ReadUInt(_T("VALUE"), m_Value);
    return bValue || bName;
}

void CQelPBaseInfo::XID::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteItem(_T("NAME"), m_Name, CString()));
    Add(strTag, CQelPTagManager::WriteUInt(_T("VALUE"), m_Value, 0));
}

// ---------------------------------------------------------------------------
// XElement

CQelPVisualInfo::XElement::XElement(const CString& strElementName)
    : XBase(strElementName), m_Rect(0, 0, 0, 0), m_bIsVisible(TRUE), m_bIsEnabled(TRUE), m_bIsAutoDestroy(TRUE) {}

BOOL CQelPVisualInfo::XElement::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBlocks(tm);
    ReadValues(tm);
    return TRUE;
}

void CQelPVisualInfo::XElement::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("ID"), str)) m_ID.FromTag(str);
}

void CQelPVisualInfo::XElement::ReadValues(CQelPTagManager& tm) {
    RECT rect;
    if (tm.ReadRect(_T("RECT"), rect)) m_Rect = rect;
    tm.ReadBool(_T("VISIBLE"), m_bIsVisible);
    tm.ReadBool(_T("ENABLED"), m_bIsEnabled);
    tm.ReadBool(_T("AUTO_DESTROY"), m_bIsAutoDestroy);
}

void CQelPVisualInfo::XElement::ToTag(CString& strTag) const {
    XBase::ToTag(strTag);
    WriteBlock(strTag, _T("ID"), m_ID);
    // Only the default 0, 0, 0, 0 is left out: a rectangle of zero width or
    // height still has a position.
    Add(strTag, CQelPTagManager::WriteRect(_T("RECT"), m_Rect, CRect(0, 0, 0, 0)));
    Add(strTag, CQelPTagManager::WriteBool(_T("VISIBLE"), m_bIsVisible, TRUE));
    Add(strTag, CQelPTagManager::WriteBool(_T("ENABLED"), m_bIsEnabled, TRUE));
    Add(strTag, CQelPTagManager::WriteBool(_T("AUTO_DESTROY"), m_bIsAutoDestroy, TRUE));
}

// ---------------------------------------------------------------------------
// XScrollBars

CQelPVisualInfo::XScrollBars::XScrollBars() : m_bEnable(FALSE), m_nStyle(0), m_ColorTheme(CQelPColor()) {}

BOOL CQelPVisualInfo::XScrollBars::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString strColors;
    const BOOL bColors = tm.ExtractTag(_T("COLORS"), strColors);
    tm.ReadBool(_T("ENABLE"), m_bEnable);
    int nStyle = 0;
    tm.ReadInt(_T("STYLE"), nStyle);
    m_nStyle = Clamp(nStyle, 0, 4);
    if (bColors) {
        CQelPTagManager tmColors(strColors);
        ReadBrushTag(tmColors, _T("FILL_BRUSH"), m_ColorTheme.m_brFill);
        ReadBrushTag(tmColors, _T("FILL_OUTLINE"), m_ColorTheme.m_brOutline);
        ReadBrushTag(tmColors, _T("NORMAL_BRUSH"), m_ColorTheme.m_brNormal);
        ReadBrushTag(tmColors, _T("PRESSED_BRUSH"), m_ColorTheme.m_brPressed);
    }
    return TRUE;
}

void CQelPVisualInfo::XScrollBars::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteBool(_T("ENABLE"), m_bEnable, FALSE));
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
    CString strColors;
    Add(strColors, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_ColorTheme.m_brFill, TRUE));
    Add(strColors, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_ColorTheme.m_brOutline, TRUE));
    Add(strColors, CQelPTagManager::WriteBrush(_T("NORMAL_BRUSH"), m_ColorTheme.m_brNormal, TRUE));
    Add(strColors, CQelPTagManager::WriteBrush(_T("PRESSED_BRUSH"), m_ColorTheme.m_brPressed, TRUE));
    CQelPTagManager::WriteTag(strTag, _T("COLORS"), strColors);
}

// ---------------------------------------------------------------------------
// XData

BOOL CQelPVisualInfo::XData::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadDouble(_T("DATA_VALUE"), m_dblValue);
    return TRUE;
}

void CQelPVisualInfo::XData::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteItem(_T("DATA_NAME"), m_strDataName, CString()));
    Add(strTag, CQelPTagManager::WriteDouble(_T("DATA_VALUE"), m_dblValue, 0.0));
}

// ---------------------------------------------------------------------------
// XImage

CQelPVisualInfo::XImage::XImage()
    : m_sizeIcon(0, 0),
      m_bAlphaIcon(FALSE),
      m_bIgnoreAlphaBitmap(FALSE),
      m_bMapTo3D(FALSE),
      m_dblLightRatio(1.0),
      m_clrTheme(0.0, 0.0, 0.0, 0.0) {}

BOOL CQelPVisualInfo::XImage::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString str;
    if (tm.ExtractTag(_T("RESOURCE_ID"), str)) m_ID.FromTag(str);
    tm.ReadString(_T("RESOURCE_TYPE"), m_strType);
    tm.ReadEntityString(_T("PATH"), m_strPath);
    SIZE size;
    if (tm.ReadSize(_T("ICON_SIZE"), size)) m_sizeIcon = size;
    tm.ReadBool(_T("ALPHA_ICON"), m_bAlphaIcon);
    tm.ReadBool(_T("IGNORE_ALPHA_BITMAP"), m_bIgnoreAlphaBitmap);
    tm.ReadBool(_T("MAPTO3D"), m_bMapTo3D);
    tm.ReadDouble(_T("LIGHT_RATIO"), m_dblLightRatio);
    tm.ReadColorF(_T("COLOR_THEME"), m_clrTheme);
    tm.ReadSizeF(_T("SIZE_DEST"), m_sizeDest);
    return TRUE;
}

void CQelPVisualInfo::XImage::ToTag(CString& strTag) const {
    WriteBlock(strTag, _T("RESOURCE_ID"), m_ID);
    Add(strTag, CQelPTagManager::WriteItem(_T("RESOURCE_TYPE"), m_strType, CString()));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("PATH"), m_strPath, CString()));
    Add(strTag, CQelPTagManager::WriteSize(_T("ICON_SIZE"), m_sizeIcon, CSize(0, 0)));
    Add(strTag, CQelPTagManager::WriteBool(_T("ALPHA_ICON"), m_bAlphaIcon, FALSE));
    Add(strTag, CQelPTagManager::WriteBool(_T("IGNORE_ALPHA_BITMAP"), m_bIgnoreAlphaBitmap, FALSE));
    Add(strTag, CQelPTagManager::WriteBool(_T("MAPTO3D"), m_bMapTo3D, FALSE));
    Add(strTag, CQelPTagManager::WriteDouble(_T("LIGHT_RATIO"), m_dblLightRatio, 1.0));
    Add(strTag, CQelPTagManager::WriteColorF(_T("COLOR_THEME"), m_clrTheme, CQelPColor(0.0, 0.0, 0.0, 0.0)));
    Add(strTag, CQelPTagManager::WriteSizeF(_T("SIZE_DEST"), m_sizeDest, CQelPSize()));
}

// ---------------------------------------------------------------------------
// XContainer

CQelPVisualInfo::XContainer::XContainer()
    : XBase(_T("Container")), m_bDrawDynamicObjectsOnTop(TRUE), m_Rect(0, 0, 0, 0) {}

CQelPVisualInfo::XContainer::~XContainer() { RemoveAllElements(); }

void CQelPVisualInfo::XContainer::RemoveAllElements() {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); i++) delete m_arElements[i];
    m_arElements.RemoveAll();
}

// The elements come out first: a block of an element (a grid's scroll bars)
// must never be taken for the container's own.
BOOL CQelPVisualInfo::XContainer::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString strElements;
    if (tm.ExtractTag(_T("ELEMENTS"), strElements)) {
        CString strElement;
        int nPos = 0;
        while (NextBlock(strElements, _T("ELEMENT"), nPos, strElement)) {
            XElement* pElement = CreateElementFromTag(strElement);
            if (pElement != NULL) m_arElements.Add(pElement);
        }
    }
    CString strScrollBars;
    if (tm.ExtractTag(_T("SCROLLBARS"), strScrollBars)) m_ScrollBars.FromTag(strScrollBars);
    ReadBrushTag(tm, _T("FILL_BRUSH"), m_brFill);
    ReadBrushTag(tm, _T("FILL_OUTLINE"), m_brOutline);
    tm.ReadBool(_T("DYNAMIC_OBJECTS_ON_TOP"), m_bDrawDynamicObjectsOnTop);
    RECT rect;
    if (tm.ReadRect(_T("RECT"), rect)) m_Rect = rect;
    return TRUE;
}

void CQelPVisualInfo::XContainer::ToTag(CString& strTag) const {
    XBase::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteBool(_T("DYNAMIC_OBJECTS_ON_TOP"), m_bDrawDynamicObjectsOnTop, TRUE));
    // Like an element's, only the default 0, 0, 0, 0 is left out.
    Add(strTag, CQelPTagManager::WriteRect(_T("RECT"), m_Rect, CRect(0, 0, 0, 0)));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill, TRUE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline, TRUE));
    WriteBlock(strTag, _T("SCROLLBARS"), m_ScrollBars);
    WriteList(strTag, _T("ELEMENTS"), _T("ELEMENT"), m_arElements);
}

// ---------------------------------------------------------------------------
// XGaugeScale, XGaugeColoredRange, XGaugeData

CQelPVisualInfo::XGaugeScale::XGaugeScale()
    : m_dblStart(0.0),
      m_dblFinish(100.0),
      m_dblStep(5.0),
      m_dblOffsetFromFrame(5.0),
      m_dblMajorTickMarkStep(2.0),
      m_dblMinorTickMarkSize(5.0),
      m_dblMajorTickMarkSize(10.0),
      m_nMinorTickMarkStyle(0),
      m_nMajorTickMarkStyle(0),
      m_nMinorTickMarkPosition(0) {}

BOOL CQelPVisualInfo::XGaugeScale::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBrushTag(tm, _T("FILL_BRUSH"), m_brFill);
    ReadBrushTag(tm, _T("FILL_OUTLINE"), m_brOutline);
    ReadBrushTag(tm, _T("TEXT_BRUSH"), m_brText);
    ReadBrushTag(tm, _T("TICKMARK_MINOR_BRUSH"), m_brTickMarkMinor);
    ReadBrushTag(tm, _T("TICKMARK_MINOR_OUTLINE_BRUSH"), m_brTickMarkMinorOutline);
    ReadBrushTag(tm, _T("TICKMARK_MAJOR_BRUSH"), m_brTickMarkMajor);
    ReadBrushTag(tm, _T("TICKMARK_MAJOR_OUTLINE_BRUSH"), m_brTickMarkMajorOutline);
    tm.ReadDouble(_T("START"), m_dblStart);
    tm.ReadDouble(_T("FINISH"), m_dblFinish);
    tm.ReadDouble(_T("STEP"), m_dblStep);
    tm.ReadDouble(_T("OFFSET_FRAME"), m_dblOffsetFromFrame);
    tm.ReadEntityString(_T("LABEL_FORMAT"), m_strLabelFormat);
    tm.ReadDouble(_T("MAJOR_TICKMARK_STEP"), m_dblMajorTickMarkStep);
    tm.ReadDouble(_T("MINOR_TICKMARK_SIZE"), m_dblMinorTickMarkSize);
    tm.ReadDouble(_T("MAJOR_TICKMARK_SIZE"), m_dblMajorTickMarkSize);
    if (tm.ReadInt(_T("MINOR_TICKMARK_STYLE"), m_nMinorTickMarkStyle))
        m_nMinorTickMarkStyle = Clamp(m_nMinorTickMarkStyle, 0, 4);
    if (tm.ReadInt(_T("MAJOR_TICKMARK_STYLE"), m_nMajorTickMarkStyle))
        m_nMajorTickMarkStyle = Clamp(m_nMajorTickMarkStyle, 0, 4);
    if (tm.ReadInt(_T("MINOR_TICKMARK_POSITION"), m_nMinorTickMarkPosition))
        m_nMinorTickMarkPosition = Clamp(m_nMinorTickMarkPosition, 0, 2);
    return TRUE;
}

void CQelPVisualInfo::XGaugeScale::ToTag(CString& strTag) const {
    Add(strTag, CQelPTagManager::WriteDouble(_T("START"), m_dblStart, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("FINISH"), m_dblFinish, 100.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("STEP"), m_dblStep, 5.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("OFFSET_FRAME"), m_dblOffsetFromFrame, 5.0));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("LABEL_FORMAT"), m_strLabelFormat, CString()));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MAJOR_TICKMARK_STEP"), m_dblMajorTickMarkStep, 2.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MINOR_TICKMARK_SIZE"), m_dblMinorTickMarkSize, 5.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("MAJOR_TICKMARK_SIZE"), m_dblMajorTickMarkSize, 10.0));
    Add(strTag, CQelPTagManager::WriteInt(_T("MINOR_TICKMARK_STYLE"), m_nMinorTickMarkStyle, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("MAJOR_TICKMARK_STYLE"), m_nMajorTickMarkStyle, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("MINOR_TICKMARK_POSITION"), m_nMinorTickMarkPosition, 0));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TEXT_BRUSH"), m_brText));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TICKMARK_MINOR_BRUSH"), m_brTickMarkMinor));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TICKMARK_MINOR_OUTLINE_BRUSH"), m_brTickMarkMinorOutline));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TICKMARK_MAJOR_BRUSH"), m_brTickMarkMajor));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TICKMARK_MAJOR_OUTLINE_BRUSH"), m_brTickMarkMajorOutline));
}

CQelPVisualInfo::XGaugeColoredRange::XGaugeColoredRange()
    : m_nScaleIndex(0),
      m_dblStartValue(0.0),
      m_dblFinishValue(0.0),
      m_dblStartWidth(0.0),
      m_dblFinishWidth(0.0),
      m_dblOffsetFromFrame(0.0) {}

BOOL CQelPVisualInfo::XGaugeColoredRange::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBrushTag(tm, _T("FILL_BRUSH"), m_brFill);
    ReadBrushTag(tm, _T("FILL_OUTLINE"), m_brOutline);
    ReadBrushTag(tm, _T("TICKMARK_BRUSH"), m_brTickMark);
    ReadBrushTag(tm, _T("TICKMARK_OUTLINE"), m_brTickMarkOutline);
    ReadBrushTag(tm, _T("TEXT_BRUSH"), m_brText);
    tm.ReadInt(_T("SCALE_ID"), m_nScaleIndex);
    tm.ReadDouble(_T("START_VALUE"), m_dblStartValue);
    tm.ReadDouble(_T("FINISH_VALUE"), m_dblFinishValue);
    tm.ReadDouble(_T("START_WIDTH"), m_dblStartWidth);
    tm.ReadDouble(_T("FINISH_WIDTH"), m_dblFinishWidth);
    tm.ReadDouble(_T("OFFSET_FRAME"), m_dblOffsetFromFrame);
    return TRUE;
}

void CQelPVisualInfo::XGaugeColoredRange::ToTag(CString& strTag) const {
    CString strScale;
    strScale.Format(_T("%d"), m_nScaleIndex);
    Add(strTag, CQelPTagManager::WriteItem(_T("SCALE_ID"), strScale, CString(), TRUE));
    Add(strTag, CQelPTagManager::WriteDouble(_T("START_VALUE"), m_dblStartValue, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("FINISH_VALUE"), m_dblFinishValue, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("START_WIDTH"), m_dblStartWidth, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("FINISH_WIDTH"), m_dblFinishWidth, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("OFFSET_FRAME"), m_dblOffsetFromFrame, 0.0));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TICKMARK_BRUSH"), m_brTickMark));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TICKMARK_OUTLINE"), m_brTickMarkOutline));
    Add(strTag, CQelPTagManager::WriteBrush(_T("TEXT_BRUSH"), m_brText));
}

CQelPVisualInfo::XGaugeData::XGaugeData(const CString& strDataName) : XData(strDataName), m_nScaleIndex(0) {}

BOOL CQelPVisualInfo::XGaugeData::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBrushTag(tm, _T("FILL_BRUSH"), m_brFill);
    ReadBrushTag(tm, _T("FILL_OUTLINE"), m_brOutline);
    tm.ReadInt(_T("SCALE_ID"), m_nScaleIndex);
    return XData::FromTag(tm.GetBuffer());
}

void CQelPVisualInfo::XGaugeData::ToTag(CString& strTag) const {
    XData::ToTag(strTag);
    CString strScale;
    strScale.Format(_T("%d"), m_nScaleIndex);
    Add(strTag, CQelPTagManager::WriteItem(_T("SCALE_ID"), strScale, CString(), TRUE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_BRUSH"), m_brFill));
    Add(strTag, CQelPTagManager::WriteBrush(_T("FILL_OUTLINE"), m_brOutline));
}

// ---------------------------------------------------------------------------
// XGaugeElement, XStaticGaugeElement

CQelPVisualInfo::XGaugeElement::XGaugeElement(const CString& strElementName)
    : XElement(strElementName), m_nFrameSize(6), m_nPos(0), m_ptOffset(0, 0), m_bIsInteractive(FALSE) {}

CQelPVisualInfo::XGaugeElement::~XGaugeElement() {
    for (INT_PTR i = 0; i < m_arScales.GetSize(); i++) delete m_arScales[i];
    for (INT_PTR i = 0; i < m_arRanges.GetSize(); i++) delete m_arRanges[i];
}

void CQelPVisualInfo::XGaugeElement::ReadBlocks(CQelPTagManager& tm) {
    CString strColors;
    if (tm.ExtractTag(_T("COLORS"), strColors)) ColorsFromTag(strColors);
    XElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XGaugeElement::ReadValues(CQelPTagManager& tm) {
    tm.ReadInt(_T("FRAME_SIZE"), m_nFrameSize);
    if (tm.ReadInt(_T("POS"), m_nPos)) m_nPos = Clamp(m_nPos, 0, 4);
    POINT pt;
    if (tm.ReadPoint(_T("OFFSET"), pt)) m_ptOffset = pt;
    tm.ReadBool(_T("INTERACTIVE"), m_bIsInteractive);
    tm.ReadEntityString(_T("TOOLTIP"), m_strToolTip);
    tm.ReadEntityString(_T("DESCRIPTION"), m_strDescription);
    XElement::ReadValues(tm);
}

void CQelPVisualInfo::XGaugeElement::GaugeToTag(CString& strTag, BOOL bFrameSize) const {
    XElement::ToTag(strTag);
    if (bFrameSize) Add(strTag, CQelPTagManager::WriteInt(_T("FRAME_SIZE"), m_nFrameSize, 6));
    Add(strTag, CQelPTagManager::WriteInt(_T("POS"), m_nPos, 0));
    Add(strTag, WritePoint(_T("OFFSET"), m_ptOffset, CPoint(0, 0)));
    Add(strTag, CQelPTagManager::WriteBool(_T("INTERACTIVE"), m_bIsInteractive, FALSE));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("TOOLTIP"), m_strToolTip, CString()));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("DESCRIPTION"), m_strDescription, CString()));
    CString strColors;
    ColorsToTag(strColors);
    CQelPTagManager::WriteTag(strTag, _T("COLORS"), strColors);
}

void CQelPVisualInfo::XGaugeElement::ToTag(CString& strTag) const { GaugeToTag(strTag, TRUE); }

CQelPVisualInfo::XStaticGaugeElement::XStaticGaugeElement(const CString& strElementName, DWORD dwDefaultDrawFlags)
    : XGaugeElement(strElementName), m_dblOpacity(1.0), m_dwDrawFlags(dwDefaultDrawFlags) {}

void CQelPVisualInfo::XStaticGaugeElement::ReadBlocks(CQelPTagManager& tm) {
    ReadBrushTag(tm, _T("BACK_BRUSH"), m_brFill);
    ReadBrushTag(tm, _T("BACK_OUTLINE"), m_brOutline);
    XGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XStaticGaugeElement::ReadValues(CQelPTagManager& tm) {
    double dblOpacity = m_dblOpacity;
    if (tm.ReadDouble(_T("OPACITY"), dblOpacity))
        m_dblOpacity = dblOpacity < 0.0 ? 0.0 : (dblOpacity > 1.0 ? 1.0 : dblOpacity);
    UINT uiFlags = 0;
    if (tm.ReadUInt(_T("DRAW_FLAGS"), uiFlags)) m_dwDrawFlags = uiFlags;
    XGaugeElement::ReadValues(tm);
}

// The back brushes are written always, empty ones included, like the
// container's brushes. The draw flags are written always too: the defaults
// differ by kind (1 or 2), and flags 0 left out would read back as the
// default, making an element that draws in no pass draw again.
void CQelPVisualInfo::XStaticGaugeElement::StaticToTag(CString& strTag, BOOL bFrameSize) const {
    GaugeToTag(strTag, bFrameSize);
    Add(strTag, CQelPTagManager::WriteBrush(_T("BACK_BRUSH"), m_brFill, TRUE));
    Add(strTag, CQelPTagManager::WriteBrush(_T("BACK_OUTLINE"), m_brOutline, TRUE));
    Add(strTag, CQelPTagManager::WriteDouble(_T("OPACITY"), m_dblOpacity, 1.0));
    CString strFlags;
    strFlags.Format(_T("%u"), (UINT)m_dwDrawFlags);
    Add(strTag, CQelPTagManager::WriteItem(_T("DRAW_FLAGS"), strFlags, CString(), TRUE));
}

void CQelPVisualInfo::XStaticGaugeElement::ToTag(CString& strTag) const { StaticToTag(strTag, TRUE); }

// ---------------------------------------------------------------------------
// The five static elements

CQelPVisualInfo::XElementFrame::XElementFrame()
    : XStaticGaugeElement(_T("Frame"), 1), m_dblFrameSize(1.0), m_dblRadius(0.0) {}

void CQelPVisualInfo::XElementFrame::ReadBlocks(CQelPTagManager& tm) {
    CQelPStrokeStyle style;
    if (tm.ReadStrokeStyle(_T("STROKESTYLE"), style)) m_StrokeStyle = style;
    XStaticGaugeElement::ReadBlocks(tm);
}

// A frame carries two values under the one tag name FRAME_SIZE: the gauge's
// integer frame size (written first, only when it is not 6) and its own
// outline width. When the integer is written the outline width follows it
// always, even at its default, so that a text with two FRAME_SIZE tags reads
// as the pair and a text with one as the outline width alone.
void CQelPVisualInfo::XElementFrame::ReadValues(CQelPTagManager& tm) {
    double dblFirst = 0.0, dblSecond = 0.0;
    if (tm.ReadDouble(_T("FRAME_SIZE"), dblFirst)) {
        if (tm.ReadDouble(_T("FRAME_SIZE"), dblSecond)) {
            m_nFrameSize = (int)dblFirst;
            m_dblFrameSize = dblSecond;
        } else {
            m_dblFrameSize = dblFirst;
        }
    }
    tm.ReadDouble(_T("RADIUS"), m_dblRadius);
    // The gauge's own read finds no FRAME_SIZE left and keeps the value set here.
    XStaticGaugeElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementFrame::ToTag(CString& strTag) const {
    StaticToTag(strTag, TRUE);
    Add(strTag, CQelPTagManager::WriteStrokeStyle(_T("STROKESTYLE"), m_StrokeStyle));
    if (m_nFrameSize != 6)
        Add(strTag, CQelPTagManager::WriteItem(_T("FRAME_SIZE"), CQelPTagManager::FormatDouble(m_dblFrameSize),
                                               CString(), TRUE));
    else
        Add(strTag, CQelPTagManager::WriteDouble(_T("FRAME_SIZE"), m_dblFrameSize, 1.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("RADIUS"), m_dblRadius, 0.0));
}

CQelPVisualInfo::XElementText::XElementText()
    : XStaticGaugeElement(_T("TextIndicator"), 2), m_brText(CQelPColor(0.0, 0.0, 0.0, 1.0)) {}

void CQelPVisualInfo::XElementText::ReadBlocks(CQelPTagManager& tm) {
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    XStaticGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementText::ReadValues(CQelPTagManager& tm) {
    tm.ReadEntityString(_T("DATA_VALUE"), m_strText);
    XStaticGaugeElement::ReadValues(tm);
}

BOOL CQelPVisualInfo::XElementText::ColorsFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBrushTag(tm, _T("TEXT_BRUSH"), m_brText);
    return TRUE;
}

void CQelPVisualInfo::XElementText::ColorsToTag(CString& strTag) const {
    Add(strTag, WriteBrushIfChanged(_T("TEXT_BRUSH"), m_brText, OpaqueBlack()));
}

void CQelPVisualInfo::XElementText::ToTag(CString& strTag) const {
    StaticToTag(strTag, TRUE);
    Add(strTag, CQelPTagManager::WriteEntityString(_T("DATA_VALUE"), m_strText, CString()));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
}

CQelPVisualInfo::XElementColor::XElementColor()
    : XStaticGaugeElement(_T("ColorIndicator"), 1), m_nStyle(0), m_bStretched(FALSE) {}

void CQelPVisualInfo::XElementColor::ReadValues(CQelPTagManager& tm) {
    if (tm.ReadInt(_T("STYLE"), m_nStyle)) m_nStyle = Clamp(m_nStyle, 0, 1);
    tm.ReadBool(_T("STRETCHED"), m_bStretched);
    XStaticGaugeElement::ReadValues(tm);
}

BOOL CQelPVisualInfo::XElementColor::ColorsFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBrushTag(tm, _T("FILL_BRUSH"), m_Colors.brFill);
    ReadBrushTag(tm, _T("FILL_OUTLINE"), m_Colors.brOutline);
    return TRUE;
}

void CQelPVisualInfo::XElementColor::ColorsToTag(CString& strTag) const {
    static const CQelPColorIndicatorColors def;
    Add(strTag, WriteBrushIfChanged(_T("FILL_BRUSH"), m_Colors.brFill, def.brFill));
    Add(strTag, WriteBrushIfChanged(_T("FILL_OUTLINE"), m_Colors.brOutline, def.brOutline));
}

void CQelPVisualInfo::XElementColor::ToTag(CString& strTag) const {
    StaticToTag(strTag, TRUE);
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
    Add(strTag, CQelPTagManager::WriteBool(_T("STRETCHED"), m_bStretched, FALSE));
}

CQelPVisualInfo::XElementImage::XElementImage()
    : XStaticGaugeElement(_T("Image"), 2), m_nAlignHorz(0), m_nAlignVert(0), m_bLockAspectRatio(TRUE) {}

void CQelPVisualInfo::XElementImage::ReadBlocks(CQelPTagManager& tm) {
    CString str;
    if (tm.ExtractTag(_T("IMAGE"), str)) m_Image.FromTag(str);
    XStaticGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementImage::ReadValues(CQelPTagManager& tm) {
    if (tm.ReadInt(_T("ALIGN_HORZ"), m_nAlignHorz)) m_nAlignHorz = Clamp(m_nAlignHorz, 0, 3);
    if (tm.ReadInt(_T("ALIGN_VERT"), m_nAlignVert)) m_nAlignVert = Clamp(m_nAlignVert, 0, 3);
    tm.ReadBool(_T("ASPECT_RATIO"), m_bLockAspectRatio);
    XStaticGaugeElement::ReadValues(tm);
}

void CQelPVisualInfo::XElementImage::ToTag(CString& strTag) const {
    StaticToTag(strTag, TRUE);
    WriteBlock(strTag, _T("IMAGE"), m_Image);
    Add(strTag, CQelPTagManager::WriteInt(_T("ALIGN_HORZ"), m_nAlignHorz, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("ALIGN_VERT"), m_nAlignVert, 0));
    Add(strTag, CQelPTagManager::WriteBool(_T("ASPECT_RATIO"), m_bLockAspectRatio, TRUE));
}

CQelPVisualInfo::XElementSwitch::XElementSwitch()
    : XStaticGaugeElement(_T("Switch"), 1),
      m_nStyle(0),
      m_strLabelOff(_T("Off")),
      m_strLabelOn(_T("On")),
      m_bDrawTextLabels(FALSE),
      m_bValue(FALSE) {}

void CQelPVisualInfo::XElementSwitch::ReadBlocks(CQelPTagManager& tm) {
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    XStaticGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementSwitch::ReadValues(CQelPTagManager& tm) {
    if (tm.ReadInt(_T("STYLE"), m_nStyle)) m_nStyle = Clamp(m_nStyle, 0, 5);
    tm.ReadEntityString(_T("LABEL_OFF"), m_strLabelOff);
    tm.ReadEntityString(_T("LABEL_ON"), m_strLabelOn);
    tm.ReadBool(_T("DRAW_LABEL"), m_bDrawTextLabels);
    tm.ReadBool(_T("DATA_VALUE"), m_bValue);
    XStaticGaugeElement::ReadValues(tm);
}

BOOL CQelPVisualInfo::XElementSwitch::ColorsFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    ReadBrushTag(tm, _T("FILL_BRUSH"), m_Colors.brFill);
    ReadBrushTag(tm, _T("FILL_OUTLINE"), m_Colors.brOutline);
    ReadBrushTag(tm, _T("THUMB_BRUSH"), m_Colors.brThumb);
    ReadBrushTag(tm, _T("THUMB_OUTLINE"), m_Colors.brThumbOutline);
    ReadBrushTag(tm, _T("FILL_OFF_BRUSH"), m_Colors.brFillOff);
    ReadBrushTag(tm, _T("FILL_ON_BRUSH"), m_Colors.brFillOn);
    ReadBrushTag(tm, _T("LABEL_OFF_BRUSH"), m_Colors.brLabelOff);
    ReadBrushTag(tm, _T("LABEL_ON_BRUSH"), m_Colors.brLabelOn);
    ReadBrushTag(tm, _T("FOCUS_BRUSH"), m_Colors.brFocus);
    return TRUE;
}

void CQelPVisualInfo::XElementSwitch::ColorsToTag(CString& strTag) const {
    static const CQelPSwitchColors def;
    Add(strTag, WriteBrushIfChanged(_T("FILL_BRUSH"), m_Colors.brFill, def.brFill));
    Add(strTag, WriteBrushIfChanged(_T("FILL_OUTLINE"), m_Colors.brOutline, def.brOutline));
    Add(strTag, WriteBrushIfChanged(_T("THUMB_BRUSH"), m_Colors.brThumb, def.brThumb));
    Add(strTag, WriteBrushIfChanged(_T("THUMB_OUTLINE"), m_Colors.brThumbOutline, def.brThumbOutline));
    Add(strTag, WriteBrushIfChanged(_T("FILL_OFF_BRUSH"), m_Colors.brFillOff, def.brFillOff));
    Add(strTag, WriteBrushIfChanged(_T("FILL_ON_BRUSH"), m_Colors.brFillOn, def.brFillOn));
    Add(strTag, WriteBrushIfChanged(_T("LABEL_OFF_BRUSH"), m_Colors.brLabelOff, def.brLabelOff));
    Add(strTag, WriteBrushIfChanged(_T("LABEL_ON_BRUSH"), m_Colors.brLabelOn, def.brLabelOn));
    Add(strTag, WriteBrushIfChanged(_T("FOCUS_BRUSH"), m_Colors.brFocus, def.brFocus));
}

void CQelPVisualInfo::XElementSwitch::ToTag(CString& strTag) const {
    StaticToTag(strTag, TRUE);
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("LABEL_OFF"), m_strLabelOff, _T("Off")));
    Add(strTag, CQelPTagManager::WriteEntityString(_T("LABEL_ON"), m_strLabelOn, _T("On")));
    Add(strTag, CQelPTagManager::WriteBool(_T("DRAW_LABEL"), m_bDrawTextLabels, FALSE));
    Add(strTag, CQelPTagManager::WriteBool(_T("DATA_VALUE"), m_bValue, FALSE));
}

// ---------------------------------------------------------------------------
// CQelPVisualInfo

CQelPVisualInfo::CQelPVisualInfo() : CQelPBaseInfo(1, 0) {}

BOOL CQelPVisualInfo::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString strRoot;
    if (!tm.ExtractTag(_T("QelP_CONTAINER"), strRoot)) return FALSE;
    CQelPTagManager tmRoot(strRoot);
    // The container comes out before the header is looked for: a grid
    // element's HEADER inside it is never the root's.
    CString strContainer;
    const BOOL bContainer = tmRoot.ExtractTag(_T("CONTAINER"), strContainer);
    CString strHeader;
    if (!tmRoot.ExtractTag(_T("HEADER"), strHeader)) return FALSE;
    CQelPTagManager tmHeader(strHeader);
    UINT uiVersion = 0;
    if (tmHeader.ReadUInt(_T("VERSION"), uiVersion)) m_dwVersion = uiVersion;
    // A description without a container block loads as an empty container.
    if (bContainer) m_Container.FromTag(strContainer);
    return TRUE;
}

void CQelPVisualInfo::ToTag(CString& strTag) const {
    CString strHeader;
    Add(strHeader, CQelPTagManager::WriteUInt(_T("VERSION"), m_dwVersion, 0));
    CString strRoot;
    CQelPTagManager::WriteTag(strRoot, _T("HEADER"), strHeader);
    CString strContainer;
    m_Container.ToTag(strContainer);
    CQelPTagManager::WriteTag(strRoot, _T("CONTAINER"), strContainer);
    CQelPTagManager::WriteTag(strTag, _T("QelP_CONTAINER"), strRoot);
}

// ---------------------------------------------------------------------------
// Circular, linear and numeric gauges

namespace {

double ClampDouble(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

void WriteBrushes(CString& strTag, const LPCTSTR* pTags, const CQelPBrush* const* pBrushes, int n) {
    for (int i = 0; i < n; i++) Add(strTag, CQelPTagManager::WriteBrush(pTags[i], *pBrushes[i]));
}

void ReadBrushes(const CString& strTag, const LPCTSTR* pTags, CQelPBrush* const* pBrushes, int n) {
    CQelPTagManager tm(strTag);
    for (int i = 0; i < n; i++) ReadBrushTag(tm, pTags[i], *pBrushes[i]);
}

const LPCTSTR s_arCircularColorTags[] = {
    _T("POINTER_BRUSH"), _T("POINTER_OUTLINE"), _T("SCALE_BRUSH"),      _T("SCALE_OUTLINE"), _T("TEXT_BRUSH"),
    _T("FRAME_BRUSH"),   _T("FRAME_BRUSH_INV"), _T("FRAME_OUTLINE"),    _T("FILL_BRUSH"),    _T("CAP_BRUSH"),
    _T("CAP_OUTLINE"),   _T("TICKMARK_BRUSH"),  _T("TICKMARK_OUTLINE"),
};

const LPCTSTR s_arLinearColorTags[] = {
    _T("POINTER_BRUSH"), _T("POINTER_OUTLINE"), _T("SCALE_BRUSH"), _T("SCALE_OUTLINE"),  _T("TEXT_BRUSH"),
    _T("FRAME_BRUSH"),   _T("FRAME_OUTLINE"),   _T("FILL_BRUSH"),  _T("TICKMARK_BRUSH"), _T("TICKMARK_OUTLINE"),
};

// The numeric tags in order; the separator's (last) belongs to the text style.
const LPCTSTR s_arNumericColorTags[] = {
    _T("FILL_BRUSH"), _T("FILL_OUTLINE"), _T("DIGIT_BRUSH"),     _T("DECIMAL_BRUSH"),
    _T("SIGN_BRUSH"), _T("DOT_BRUSH"),    _T("SEPARATOR_BRUSH"),
};

}  // namespace

CQelPVisualInfo::XCircularScale::XCircularScale()
    : m_dblStartAngle(225.0),
      m_dblFinishAngle(-45.0),
      m_bRotateLabels(FALSE),
      m_bIsClosed(FALSE),
      m_bDrawLastTickMark(TRUE),
      m_bAnimationThroughStart(TRUE) {}

BOOL CQelPVisualInfo::XCircularScale::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadBool(_T("CLOSED"), m_bIsClosed);
    if (m_bIsClosed) {
        m_dblStartAngle = 90.0;
        m_dblFinishAngle = -270.0;
        tm.ReadBool(_T("DRAW_LAST_TICKMARK"), m_bDrawLastTickMark);
        tm.ReadBool(_T("ANIMATION_THROUGH_START"), m_bAnimationThroughStart);
    }
    tm.ReadDouble(_T("START_ANGLE"), m_dblStartAngle);
    tm.ReadDouble(_T("FINISH_ANGLE"), m_dblFinishAngle);
    // A closed scale has no finish angle of its own (none is written).
    if (m_bIsClosed) m_dblFinishAngle = m_dblStartAngle - 360.0;
    tm.ReadBool(_T("ROTATE_LABELS"), m_bRotateLabels);
    return XGaugeScale::FromTag(tm.GetBuffer());
}

void CQelPVisualInfo::XCircularScale::ToTag(CString& strTag) const {
    XGaugeScale::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteBool(_T("CLOSED"), m_bIsClosed, FALSE));
    if (m_bIsClosed) {
        Add(strTag, CQelPTagManager::WriteDouble(_T("START_ANGLE"), m_dblStartAngle, 90.0));
        Add(strTag, CQelPTagManager::WriteBool(_T("DRAW_LAST_TICKMARK"), m_bDrawLastTickMark, TRUE));
        Add(strTag, CQelPTagManager::WriteBool(_T("ANIMATION_THROUGH_START"), m_bAnimationThroughStart, TRUE));
    } else {
        Add(strTag, CQelPTagManager::WriteDouble(_T("START_ANGLE"), m_dblStartAngle, 225.0));
        Add(strTag, CQelPTagManager::WriteDouble(_T("FINISH_ANGLE"), m_dblFinishAngle, -45.0));
    }
    Add(strTag, CQelPTagManager::WriteBool(_T("ROTATE_LABELS"), m_bRotateLabels, FALSE));
}

CQelPVisualInfo::XCircularPointer::XCircularPointer()
    : XGaugeData(_T("PointerCircular")), m_dblSize(0.0), m_dblWidth(0.0), m_bExtraLen(FALSE), m_nStyle(0) {}

BOOL CQelPVisualInfo::XCircularPointer::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    if (tm.ReadDouble(_T("SIZE"), m_dblSize)) m_dblSize = ClampDouble(m_dblSize, 0.0, 1.0);
    tm.ReadDouble(_T("WIDTH"), m_dblWidth);
    tm.ReadBool(_T("EXTRALEN"), m_bExtraLen);
    if (tm.ReadInt(_T("STYLE"), m_nStyle)) m_nStyle = Clamp(m_nStyle, 0, 7);
    return XGaugeData::FromTag(tm.GetBuffer());
}

void CQelPVisualInfo::XCircularPointer::ToTag(CString& strTag) const {
    XGaugeData::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteDouble(_T("SIZE"), ClampDouble(m_dblSize, 0.0, 1.0), 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("WIDTH"), m_dblWidth, 0.0));
    Add(strTag, CQelPTagManager::WriteBool(_T("EXTRALEN"), m_bExtraLen, FALSE));
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
}

CQelPVisualInfo::XKnobPointer::XKnobPointer()
    : XGaugeData(_T("PointerKnob")), m_dblOffsetFromCenter(0.0), m_dblWidth(0.0), m_nStyle(0) {}

BOOL CQelPVisualInfo::XKnobPointer::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    tm.ReadDouble(_T("OFFSET_CENTER"), m_dblOffsetFromCenter);
    tm.ReadDouble(_T("WIDTH"), m_dblWidth);
    if (tm.ReadInt(_T("STYLE"), m_nStyle)) m_nStyle = Clamp(m_nStyle, 0, 2);
    return XGaugeData::FromTag(tm.GetBuffer());
}

void CQelPVisualInfo::XKnobPointer::ToTag(CString& strTag) const {
    XGaugeData::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteDouble(_T("OFFSET_CENTER"), m_dblOffsetFromCenter, 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("WIDTH"), m_dblWidth, 0.0));
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
}

CQelPVisualInfo::XElementCircular::XElementCircular()
    : XGaugeElement(_T("CircularGauge")), m_Colors(0), m_dblCapSize(15.0), m_bShapeArea(FALSE) {}

CQelPVisualInfo::XElementCircular::XElementCircular(const CString& strElementName)
    : XGaugeElement(strElementName), m_Colors(0), m_dblCapSize(15.0), m_bShapeArea(FALSE) {}

CQelPVisualInfo::XElementCircular::~XElementCircular() {
    for (INT_PTR i = 0; i < m_arPointers.GetSize(); i++) delete m_arPointers[i];
    m_arPointers.RemoveAll();
    for (INT_PTR i = 0; i < m_arSubElements.GetSize(); i++) delete m_arSubElements[i];
    m_arSubElements.RemoveAll();
}

void CQelPVisualInfo::XElementCircular::ReadBlocks(CQelPTagManager& tm) {
    CString strList, strItem;
    if (tm.ExtractTag(_T("ELEMENTS"), strList)) {
        int nPos = 0;
        while (NextBlock(strList, _T("ELEMENT"), nPos, strItem)) {
            XElement* p = CreateFromTag(strItem, &CreateGaugeElement);
            if (p == NULL) continue;
            XGaugeElement* pGauge = dynamic_cast<XGaugeElement*>(p);
            if (pGauge != NULL)
                m_arSubElements.Add(pGauge);
            else
                delete p;
        }
    }
    ReadList<XCircularScale>(tm, _T("SCALES"), _T("SCALE"), m_arScales);
    ReadDataList(tm, _T("POINTERS"), _T("POINTER"),
                 m_strElementName == _T("Knob") ? _T("PointerKnob") : _T("PointerCircular"), m_arPointers);
    ReadList<XCircularColoredRange>(tm, _T("RANGES"), _T("RANGE"), m_arRanges);
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    XGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementCircular::ReadValues(CQelPTagManager& tm) {
    tm.ReadDouble(_T("CAP_SIZE"), m_dblCapSize);
    tm.ReadBool(_T("SHAPE_AREA"), m_bShapeArea);
    XGaugeElement::ReadValues(tm);
}

BOOL CQelPVisualInfo::XElementCircular::ColorsFromTag(const CString& strTag) {
    CQelPBrush* const ar[] = {&m_Colors.brPointer,        &m_Colors.brPointerOutline,
                              &m_Colors.brScale,          &m_Colors.brScaleOutline,
                              &m_Colors.brText,           &m_Colors.brFrame,
                              &m_Colors.brFrameInverted,  &m_Colors.brFrameOutline,
                              &m_Colors.brFill,           &m_Colors.brCap,
                              &m_Colors.brCapOutline,     &m_Colors.brTickMark,
                              &m_Colors.brTickMarkOutline};
    ReadBrushes(strTag, s_arCircularColorTags, ar, 13);
    return TRUE;
}

void CQelPVisualInfo::XElementCircular::ColorsToTag(CString& strTag) const {
    const CQelPBrush* const ar[] = {&m_Colors.brPointer,        &m_Colors.brPointerOutline,
                                    &m_Colors.brScale,          &m_Colors.brScaleOutline,
                                    &m_Colors.brText,           &m_Colors.brFrame,
                                    &m_Colors.brFrameInverted,  &m_Colors.brFrameOutline,
                                    &m_Colors.brFill,           &m_Colors.brCap,
                                    &m_Colors.brCapOutline,     &m_Colors.brTickMark,
                                    &m_Colors.brTickMarkOutline};
    WriteBrushes(strTag, s_arCircularColorTags, ar, 13);
}

// Every scale is written, one at all its defaults as an empty element:
// pointers and ranges name their scale by its position in the list.
void CQelPVisualInfo::XElementCircular::ToTag(CString& strTag) const {
    XGaugeElement::ToTag(strTag);
    WriteList(strTag, _T("SCALES"), _T("SCALE"), m_arScales, TRUE);
    WriteList(strTag, _T("POINTERS"), _T("POINTER"), m_arPointers);
    WriteList(strTag, _T("RANGES"), _T("RANGE"), m_arRanges);
    Add(strTag, CQelPTagManager::WriteDouble(_T("CAP_SIZE"), m_dblCapSize, 15.0));
    Add(strTag, CQelPTagManager::WriteBool(_T("SHAPE_AREA"), m_bShapeArea, FALSE));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
    WriteList(strTag, _T("ELEMENTS"), _T("ELEMENT"), m_arSubElements);
}

CQelPVisualInfo::XElementKnob::XElementKnob() : XElementCircular(_T("Knob")) {}

CQelPVisualInfo::XElementAnalogClock::XElementAnalogClock() : XElementCircular(_T("AnalogClock")), m_nDateIndex(-1) {}

void CQelPVisualInfo::XElementAnalogClock::ReadValues(CQelPTagManager& tm) {
    XElementCircular::ReadValues(tm);
    tm.ReadInt(_T("DATE_INDEX"), m_nDateIndex);
    // An index past the sub-elements names no date box; a negative one names
    // none as it stands.
    if (m_nDateIndex >= m_arSubElements.GetSize()) m_nDateIndex = -1;
}

void CQelPVisualInfo::XElementAnalogClock::ToTag(CString& strTag) const {
    XElementCircular::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("DATE_INDEX"), m_nDateIndex, -1));
}

CQelPVisualInfo::XLinearPointer::XLinearPointer()
    : XGaugeData(_T("PointerLinear")), m_dblSize(0.0), m_dblWidth(0.0), m_nStyle(0), m_nPosition(0) {}

BOOL CQelPVisualInfo::XLinearPointer::FromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    if (tm.ReadDouble(_T("SIZE"), m_dblSize)) m_dblSize = ClampDouble(m_dblSize, 0.0, 1.0);
    tm.ReadDouble(_T("WIDTH"), m_dblWidth);
    int n = 0;
    tm.ReadInt(_T("STYLE"), n);
    m_nStyle = Clamp(n, 0, 4);
    n = 0;
    tm.ReadInt(_T("POSITION"), n);
    m_nPosition = Clamp(n, 0, 2);
    return XGaugeData::FromTag(tm.GetBuffer());
}

void CQelPVisualInfo::XLinearPointer::ToTag(CString& strTag) const {
    XGaugeData::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteDouble(_T("SIZE"), ClampDouble(m_dblSize, 0.0, 1.0), 0.0));
    Add(strTag, CQelPTagManager::WriteDouble(_T("WIDTH"), m_dblWidth, 0.0));
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("POSITION"), m_nPosition, 0));
}

CQelPVisualInfo::XElementLinear::XElementLinear()
    : XGaugeElement(_T("LinearGauge")), m_Colors(0), m_bIsVertical(FALSE) {}

CQelPVisualInfo::XElementLinear::~XElementLinear() {
    for (INT_PTR i = 0; i < m_arPointers.GetSize(); i++) delete m_arPointers[i];
    m_arPointers.RemoveAll();
}

void CQelPVisualInfo::XElementLinear::ReadBlocks(CQelPTagManager& tm) {
    ReadList<XLinearScale>(tm, _T("SCALES"), _T("SCALE"), m_arScales);
    ReadDataList(tm, _T("POINTERS"), _T("POINTER"), _T("PointerLinear"), m_arPointers);
    ReadList<XLinearColoredRange>(tm, _T("RANGES"), _T("RANGE"), m_arRanges);
    CQelPTextFormat tf;
    if (tm.ReadTextFormat(_T("TEXTFORMAT"), tf)) m_TextFormat = tf;
    XGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementLinear::ReadValues(CQelPTagManager& tm) {
    tm.ReadBool(_T("VERTICAL"), m_bIsVertical);
    XGaugeElement::ReadValues(tm);
}

BOOL CQelPVisualInfo::XElementLinear::ColorsFromTag(const CString& strTag) {
    CQelPBrush* const ar[] = {&m_Colors.brPointer,        &m_Colors.brPointerOutline, &m_Colors.brScale,
                              &m_Colors.brScaleOutline,   &m_Colors.brText,           &m_Colors.brFrame,
                              &m_Colors.brFrameOutline,   &m_Colors.brFill,           &m_Colors.brTickMark,
                              &m_Colors.brTickMarkOutline};
    ReadBrushes(strTag, s_arLinearColorTags, ar, 10);
    return TRUE;
}

void CQelPVisualInfo::XElementLinear::ColorsToTag(CString& strTag) const {
    const CQelPBrush* const ar[] = {&m_Colors.brPointer,        &m_Colors.brPointerOutline, &m_Colors.brScale,
                                    &m_Colors.brScaleOutline,   &m_Colors.brText,           &m_Colors.brFrame,
                                    &m_Colors.brFrameOutline,   &m_Colors.brFill,           &m_Colors.brTickMark,
                                    &m_Colors.brTickMarkOutline};
    WriteBrushes(strTag, s_arLinearColorTags, ar, 10);
}

// Every scale is written, as for the circular gauge.
void CQelPVisualInfo::XElementLinear::ToTag(CString& strTag) const {
    XGaugeElement::ToTag(strTag);
    WriteList(strTag, _T("SCALES"), _T("SCALE"), m_arScales, TRUE);
    WriteList(strTag, _T("POINTERS"), _T("POINTER"), m_arPointers);
    WriteList(strTag, _T("RANGES"), _T("RANGE"), m_arRanges);
    Add(strTag, CQelPTagManager::WriteBool(_T("VERTICAL"), m_bIsVertical, FALSE));
    Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
}

CQelPVisualInfo::XElementNumeric::XElementNumeric()
    : XGaugeElement(_T("NumericIndicator")),
      m_Colors(0),
      m_nStyle(0),
      m_nCells(7),
      m_nDecimals(1),
      m_nSeparatorWidth(1),
      m_bDrawSign(FALSE),
      m_bDrawDecimalPoint(FALSE),
      m_bDrawLeadingZeros(TRUE),
      m_dblValue(0.0) {
    m_nFrameSize = 1;
}

void CQelPVisualInfo::XElementNumeric::ReadBlocks(CQelPTagManager& tm) {
    m_TextFormatRead = CQelPTextFormat();
    tm.ReadTextFormat(_T("TEXTFORMAT"), m_TextFormatRead);
    XGaugeElement::ReadBlocks(tm);
}

void CQelPVisualInfo::XElementNumeric::ReadValues(CQelPTagManager& tm) {
    int n = 0;
    tm.ReadInt(_T("STYLE"), n);
    m_nStyle = Clamp(n, 0, 1);
    tm.ReadInt(_T("CELLS"), m_nCells);
    tm.ReadInt(_T("DECIMALS"), m_nDecimals);
    if (m_nStyle == 0) {
        tm.ReadInt(_T("SEPARATOR_WIDTH"), m_nSeparatorWidth);
        if (!m_TextFormatRead.GetFontFamily().IsEmpty()) m_TextFormat = m_TextFormatRead;
    } else {
        m_nSeparatorWidth = 0;
        m_Colors.brSeparator = m_Colors.brDigit;
    }
    tm.ReadBool(_T("SIGN"), m_bDrawSign);
    tm.ReadBool(_T("DECIMAL_POINT"), m_bDrawDecimalPoint);
    tm.ReadBool(_T("LEADING_ZEROS"), m_bDrawLeadingZeros);
    tm.ReadDouble(_T("DATA_VALUE"), m_dblValue);
    XGaugeElement::ReadValues(tm);
}

BOOL CQelPVisualInfo::XElementNumeric::ColorsFromTag(const CString& strTag) {
    CQelPBrush* const ar[] = {&m_Colors.brFill, &m_Colors.brOutline, &m_Colors.brDigit,    &m_Colors.brDecimal,
                              &m_Colors.brSign, &m_Colors.brDot,     &m_Colors.brSeparator};
    ReadBrushes(strTag, s_arNumericColorTags, ar, 7);
    return TRUE;
}

void CQelPVisualInfo::XElementNumeric::ColorsToTag(CString& strTag) const {
    const CQelPBrush* const ar[] = {&m_Colors.brFill, &m_Colors.brOutline, &m_Colors.brDigit,    &m_Colors.brDecimal,
                                    &m_Colors.brSign, &m_Colors.brDot,     &m_Colors.brSeparator};
    WriteBrushes(strTag, s_arNumericColorTags, ar, m_nStyle == 0 ? 7 : 6);
}

void CQelPVisualInfo::XElementNumeric::ToTag(CString& strTag) const {
    XGaugeElement::ToTag(strTag);
    Add(strTag, CQelPTagManager::WriteInt(_T("STYLE"), m_nStyle, 0));
    Add(strTag, CQelPTagManager::WriteInt(_T("CELLS"), m_nCells, 7));
    Add(strTag, CQelPTagManager::WriteInt(_T("DECIMALS"), m_nDecimals, 1));
    if (m_nStyle == 0) Add(strTag, CQelPTagManager::WriteInt(_T("SEPARATOR_WIDTH"), m_nSeparatorWidth, 1));
    Add(strTag, CQelPTagManager::WriteBool(_T("SIGN"), m_bDrawSign, FALSE));
    Add(strTag, CQelPTagManager::WriteBool(_T("DECIMAL_POINT"), m_bDrawDecimalPoint, FALSE));
    Add(strTag, CQelPTagManager::WriteBool(_T("LEADING_ZEROS"), m_bDrawLeadingZeros, TRUE));
    Add(strTag,
        CQelPTagManager::WriteItem(_T("DATA_VALUE"), CQelPTagManager::FormatDouble(m_dblValue), CString(), TRUE));
    if (m_nStyle == 0) Add(strTag, CQelPTagManager::WriteTextFormat(_T("TEXTFORMAT"), m_TextFormat));
}
