#include "CQelPChartDataPoint.h"
#include "CQelPChartShape3D.h"
#include "QelPChartFormatSeries.h"

CQelPChartDataPoint::CQelPChartDataPoint()
    : visible(TRUE),
      userData(0),
      dataLabelAngle(-1),
      dataLabelDistance(DBL_MAX),
      showDataLabel(TRUE),
      reserved(0),
      dataLabelWrapped(FALSE),
      format(NULL),
      shape3D(NULL),
      tag(0),
      colorIndex(-1) {}

CQelPChartDataPoint::CQelPChartDataPoint(double dblValue, int nComponent, DWORD_PTR dwUserData,
                                         const QelPChartFormatSeries* pFormat)
    : CQelPChartDataPoint() {
    values.SetAtGrow(nComponent, NULL, FALSE, dblValue);
    userData = dwUserData;
    SetFormat(pFormat);
}

CQelPChartDataPoint::CQelPChartDataPoint(const CString& strCategory, double dblValue, int nComponent,
                                         DWORD_PTR dwUserData, const QelPChartFormatSeries* pFormat)
    : CQelPChartDataPoint(dblValue, nComponent, dwUserData, pFormat) {
    SetCategoryText(strCategory);
}

CQelPChartDataPoint::CQelPChartDataPoint(const CQelPChartDataPoint& src) : CQelPChartDataPoint() { *this = src; }

CQelPChartDataPoint::~CQelPChartDataPoint() {
    delete format;
    delete shape3D;
}

void CQelPChartDataPoint::SetValue(CQelPChartAxis* pAxis, BOOL bEmpty, double dblValue, int nComponent) {
    if (nComponent < 0) return;
    values.SetAtGrow(nComponent, pAxis, bEmpty, dblValue);
    displayValues.SetChartValuesEmpty(TRUE);
}

void CQelPChartDataPoint::CopyShape3D(const CObject* pShape) {
    SetShape3D(NULL);
    const CQelPChartShape3D* pSource = DYNAMIC_DOWNCAST(CQelPChartShape3D, const_cast<CObject*>(pShape));
    if (pSource == NULL) return;
    CObject* pObject = pSource->GetRuntimeClass()->CreateObject();
    CQelPChartShape3D* pCopy = DYNAMIC_DOWNCAST(CQelPChartShape3D, pObject);
    if (pCopy == NULL) {
        delete pObject;
        return;
    }
    pCopy->CopyFrom(*pSource);
    SetShape3D(pCopy);
}

void CQelPChartDataPoint::SetFormat(const QelPChartFormatSeries* pFormat) {
    if (pFormat == NULL) {
        delete format;
        format = NULL;
        return;
    }
    if (format == pFormat) return;
    if (format == NULL) format = new QelPChartFormatSeries;
    format->CopyFrom(*pFormat);
}

void CQelPChartDataPoint::SetShape3D(CQelPChartShape3D* pShape) {
    if (shape3D == pShape) return;
    delete shape3D;
    shape3D = pShape;
}

CQelPChartDataPoint& CQelPChartDataPoint::operator=(const CQelPChartDataPoint& src) {
    if (this == &src) return *this;
    values.CopyValues(src.values);
    displayValues.CopyValues(src.displayValues);
    userData = src.userData;
    legendText = src.legendText;
    screenPoints.RemoveAll();
    screenPoints.Append(src.screenPoints);
    dataLabelText = src.dataLabelText;
    dataLabelRect = src.dataLabelRect;
    for (int i = 0; i < 3; ++i) shapePoints[i] = src.shapePoints[i];
    visible = src.visible;
    legendKeyRect = src.legendKeyRect;
    legendTextRect = src.legendTextRect;
    reserved = src.reserved;
    SetColorIndex(src.GetColorIndex());
    dataLabelAngle = src.dataLabelAngle;
    dataLabelDistance = src.dataLabelDistance;
    showDataLabel = src.showDataLabel;
    dataLabelWrapped = src.dataLabelWrapped;
    SetCategoryText(src.GetCategoryText());
    SetFormat(src.format);
    CQelPChartShape3D* pSrcShape = src.GetShape3D();
    if (pSrcShape != NULL) {
        CQelPChartShape3D* pCopy = static_cast<CQelPChartShape3D*>(pSrcShape->GetRuntimeClass()->CreateObject());
        if (pCopy != NULL) {
            pCopy->CopyFrom(*pSrcShape);
            SetShape3D(pCopy);
        }
    }
    return *this;
}
