// The multi-resource view: the day view with every day split into one
// sub-column per resource of the control's multi-resource storage, and one
// current resource (new appointments without a resource take it).
//
// The view keeps the resource list copied from the storage, the current
// resource and its notification, the sub-columns of every day and the header
// with a row of resource names below the day captions; it places each
// resource's appointments in its own sub-columns (the control's query is
// sorted by resource, so each resource's appointments stand together), all-day
// ones one piece a day; it paints the rows with each resource's working hours,
// the selection in the current resource's sub-columns only, the all-day cells,
// the duration bars and the resource names; hit code 5 is the names' row, and
// a name cut short gets a tooltip. The date model is the day view's.
//
// A storage without resources shows each day as one unnamed column, drawn and
// filled as the day view does; an appointment whose resource has no column is
// not placed and gets no duration bar.
#pragma once
#include "CQelPPlannerViewDay.h"

class CQelPPlannerViewMulti : public CQelPPlannerViewDay {
    DECLARE_DYNCREATE(CQelPPlannerViewMulti)
public:
    // One resource column.
    struct XResource {
        XResource();

        UINT m_nID;                         // resource id of the storage
        CString m_strDescription;           // the resource's name
        COleDateTime m_WorkStart;           // start of its working hours (time of day)
        COleDateTime m_WorkEnd;             // end of its working hours
        BOOL m_bCaptionTruncated;           // the name does not fit its column
        CArray<CRect, CRect> m_DayColumns;  // its sub-column of every shown day
    };

    CQelPPlannerViewMulti() = default;
    // Stops the current-time timer, then frees the columns.
    ~CQelPPlannerViewMulti() override;

    UINT GetCurrentResourceID() const override { return m_nCurrentResourceID; }
    // Keeps the id (it need not be a column's); with bNotify a change is
    // reported to the control's parent.
    BOOL SetCurrentResourceID(UINT id, BOOL bRedraw = TRUE, BOOL bNotify = FALSE) override;
    // Copies the storage's resources into the columns; TRUE when anything changed.
    int UpdateResources() override;
    // The resource whose name is under the point (the lower half of the
    // header and below); elsewhere the current resource.
    UINT GetResourceFromPoint(const CPoint& point) const override;
    // The row of the date's time in the current resource's sub-column.
    CRect GetDayRect(const COleDateTime& date) const override;
    using CQelPPlannerViewDay::AdjustLayout;
    // The day view's geometry with a row of resource names in the header and
    // the all-day rows counted per resource.
    int AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    // The day columns, each split into one sub-column per resource; the last
    // takes the rounding remainder.
    int AdjustRects() override;
    // The day view's placement once per resource and day, in the resource's
    // sub-column; all-day appointments get one piece a day.
    void AdjustAppointments() override;
    // The day caption format, then whether each resource's name fits.
    void AdjustCaptionFormat(CDC* pDC) override;
    // The day view's code; the lower half of the header is 5.
    int HitTestArea(const CPoint& point) const override;
    // The day view's order with the resource names below the day captions.
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    // The time rows of every sub-column with its resource's working hours;
    // the selection shows in the current resource's sub-columns only.
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    // A tooltip over every sub-column of a name cut short.
    void AddToolTips() override;
    // A resource's name over its names' row, else the day view's text.
    CString GetToolTipText(const CPoint& point) const override;
    // "Day View", after the current resource's name and ". " when it has one.
    CString GetAccName() const override;
    // The band's fill, separators between days and sub-columns, one cell a
    // sub-column and today's cell over its whole day.
    void OnDrawAllDayArea(CDC* pDC, const CRect& rectBand) override;
    // The day view's bars in the sub-column of each appointment's resource,
    // 6 pixels wide whatever the display scale.
    void OnDrawDurationBars(CDC* pDC) override;

    // The row of resource names: per day the look's header, then each name
    // centred in its sub-column (at its left when cut short).
    virtual void OnDrawResourceCaptions(CDC* pDC, const CRect& rect);

    // The column index of a resource id, -1 when none.
    int GetResourceIndex(UINT id) const;
    int GetResourceCount() const { return (int)m_Resources.GetSize(); }
    const XResource& GetResource(int index) const { return *m_Resources[index]; }

private:
    // Deletes every column.
    void RemoveAllResources();
    // The run of a resource's appointments in a list sorted by resource:
    // from the first with the id to the next of another id (from == to: none).
    static void FindResourceRun(const CQelPAppointmentArray* pList, UINT id, INT_PTR& from, INT_PTR& to);

    UINT m_nCurrentResourceID = 0;               // 0: none
    CArray<XResource*, XResource*> m_Resources;  // owned, in the storage's id order
};
