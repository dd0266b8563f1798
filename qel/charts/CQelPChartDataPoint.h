// CQelPChartDataPoint: one point of a chart series: its values by component,
// the values drawn while an animation runs, what the chart computes for it
// while laying it out (bounds, screen points, label and legend rectangles,
// shape points, 3-D shape), its own texts and label placement, and an
// optional format of its own (NULL: the series' format). The point owns its
// format and its 3-D shape.
#pragma once
#include <afx.h>

#include <float.h>

#include "CQelPChartValueArray.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"

class CQelPChartShape3D;
struct QelPChartFormatSeries;

class CQelPChartDataPoint {
public:
    CQelPChartDataPoint();
    // The value at the component (lower components empty); with a format the
    // point gets its own copy of it.
    CQelPChartDataPoint(double dblValue, int nComponent = CQelPChartValue::ComponentY, DWORD_PTR dwUserData = 0,
                        const QelPChartFormatSeries* pFormat = NULL);
    CQelPChartDataPoint(const CString& strCategory, double dblValue, int nComponent = CQelPChartValue::ComponentY,
                        DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL);
    CQelPChartDataPoint(const CQelPChartDataPoint& src);
    // Everything but the bounds and the tag; the own format and the 3-D shape
    // become copies of the source's (the format deleted when the source has
    // none, the shape kept when the source has none).
    CQelPChartDataPoint& operator=(const CQelPChartDataPoint& src);
    virtual ~CQelPChartDataPoint();

    virtual CQelPChartShape3D* GetShape3D() const { return shape3D; }
    virtual const CString& GetCategoryText() const { return categoryText; }
    virtual void SetCategoryText(const CString& strText) { categoryText = strText; }
    virtual int GetColorIndex() const { return colorIndex; }
    virtual void SetColorIndex(int nIndex) { colorIndex = nIndex; }
    virtual DWORD_PTR GetTag() const { return tag; }

    // The value of the component, the empty value where there is none.
    CQelPChartValue GetValue(int nComponent) const { return values.GetChartValue(nComponent); }
    // Stores the value at the component (the array grown as needed); the
    // display values are all emptied, so the new value is what is drawn.
    void SetValue(CQelPChartAxis* pAxis, BOOL bEmpty, double dblValue, int nComponent = CQelPChartValue::ComponentY);
    // The own format (NULL: the series').
    QelPChartFormatSeries* GetFormat() const { return format; }
    // Gives the point its own format, a copy of the given one (NULL: none).
    void SetFormat(const QelPChartFormatSeries* pFormat);
    // Takes the shape (deleting the one held); NULL deletes it.
    void SetShape3D(CQelPChartShape3D* pShape);
    // The shape held is deleted; a 3-D shape given is copied into a new one
    // of its run-time class; anything else leaves the point without one.
    void CopyShape3D(const CObject* pShape);
    void SetTag(DWORD_PTR dwTag) { tag = dwTag; }

    CQelPRect bounds;                    // screen rectangle (bar, marker, hit area); not copied
    CString dataLabelText;               // custom data label text, empty: built from the content bits
    BOOL visible;                        // a legend entry of its own when the series lists points
    CString legendText;                  // custom legend entry text
    CQelPRect legendKeyRect;             // the chart legend's key rectangle of the point
    CQelPRect legendTextRect;            // the chart legend's text rectangle of the point
    DWORD_PTR userData;                  // the caller's value
    int dataLabelAngle;                  // degrees, -1: the format's
    double dataLabelDistance;            // DBL_MAX: the format's
    BOOL showDataLabel;                  // the point's data label is drawn
    CQelPChartValueArray values;         // by component
    CQelPChartValueArray displayValues;  // drawn while an animation runs; all empty: values
    CQelPPointsArray screenPoints;       // computed screen points
    CQelPRect dataLabelRect;             // rectangle of the data label
    CQelPPoint shapePoints[3];           // first, second and third shape point
    int reserved;                        // kept and copied for the designer data
    BOOL dataLabelWrapped;               // the label text was measured wrapped; drawn wrapped

protected:
    QelPChartFormatSeries* format;  // own format, owned; NULL: the series'
    CQelPChartShape3D* shape3D;     // owned
    CString categoryText;           // category name, also put among the X axis labels
    DWORD_PTR tag;                  // the series' tag of the point; not copied
    int colorIndex;                 // theme colour index, -1: the series'
};
