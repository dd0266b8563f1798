// The multi-resource view: the day view with every day split into one
// sub-column per resource of the control's multi-resource storage, and one
// current resource (new appointments without a resource take it).
//
// This build carries the resource list copied from the storage, the current
// resource and its notification, the sub-columns of every day, the current
// resource's row rectangle and the accessible name; the date model is the day
// view's. The resource captions, the per-resource placement and drawing of
// appointments and the hit testing of resources belong to the multi-resource
// view's own subsystem, which completes this class.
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
    ~CQelPPlannerViewMulti() override;

    UINT GetCurrentResourceID() const override { return m_nCurrentResourceID; }
    // Keeps the id (it need not be a column's); with bNotify a change is
    // reported to the control's parent.
    BOOL SetCurrentResourceID(UINT id, BOOL bRedraw = TRUE, BOOL bNotify = FALSE) override;
    // Copies the storage's resources into the columns; TRUE when anything changed.
    int UpdateResources() override;
    // The row of the date's time in the current resource's sub-column.
    CRect GetDayRect(const COleDateTime& date) const override;
    void AdjustRects() override;
    CString GetAccName() const override;

    // The column index of a resource id, -1 when none.
    int GetResourceIndex(UINT id) const;
    int GetResourceCount() const { return (int)m_Resources.GetSize(); }
    const XResource& GetResource(int index) const { return *m_Resources[index]; }

private:
    // Deletes every column.
    void RemoveAllResources();

    UINT m_nCurrentResourceID = 0;               // 0: none
    CArray<XResource*, XResource*> m_Resources;  // owned, in the storage's id order
};
