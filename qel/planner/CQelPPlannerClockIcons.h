// The clock images of the planner: one small clock face per five minutes of a
// day (image index hour x 12 + minute / 5), drawn by the views in place of
// time texts. The planner control creates the object from a run-time class and
// owns it. This build carries the interface the views use over an image list
// that starts empty (size 0 x 0: the views then draw times as text); the
// clock pictures come with the planner's resources.
#pragma once
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>

class CQelPPlannerClockIcons : public CObject {
    DECLARE_DYNCREATE(CQelPPlannerClockIcons)
public:
    CQelPPlannerClockIcons() = default;
    ~CQelPPlannerClockIcons() override = default;

    // Draws the image of the time at the point.
    virtual void DrawIcon(CDC* pDC, const CPoint& point, const COleDateTime& time);
    // The size of one image (0 x 0 without images).
    virtual CSize GetIconSize() const;

    // The image of a time: hour x 12 + minute / 5.
    static int GetIconIndex(const COleDateTime& time);

protected:
    CImageList m_Images;  // the clock faces, in index order
};
