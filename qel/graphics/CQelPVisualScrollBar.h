// CQelPVisualScrollBar: a windowless scroll bar drawn through a graphics
// manager inside a visual container or a visual object that scrolls its own
// content: two arrow buttons, a track and a thumb computed from a total extent
// and a position. Every position change goes to the owner as a delta through
// OnScroll; a button press tells the owner to auto-repeat (ids 1001, 1002).
//
// CQelPVisualScrollBarColorTheme: its colours (fill, outline, normal,
// pressed) and the three gradient brushes derived from them on demand.
//
// Style 4 is drawn by the current visual manager when it draws scroll bars
// itself (IsOwnerDrawScrollBar), and as style 0 otherwise.
#pragma once
#include <afxwin.h>

#include "CQelPBrush.h"
#include "CQelPPoint.h"
#include "CQelPRect.h"

class CQelPBaseVisualObject;
class CQelPVisualContainer;
class CQelPGraphicsManager;

class CQelPVisualScrollBarColorTheme {
public:
    CQelPVisualScrollBarColorTheme(const CQelPColor& clrBase = CQelPColor());
    virtual ~CQelPVisualScrollBarColorTheme() {}
    virtual void CopyFrom(const CQelPVisualScrollBarColorTheme& src);

    CQelPBrush m_brFill;
    CQelPBrush m_brOutline;
    CQelPBrush m_brNormal;
    CQelPBrush m_brPressed;
    CQelPBrush m_brGradientFill;
    CQelPBrush m_brGradientNormal;
    CQelPBrush m_brGradientPressed;
};

class CQelPVisualScrollBar : public CObject {
public:
    CQelPVisualScrollBar();
    virtual ~CQelPVisualScrollBar();

    virtual void Serialize(CArchive& ar) {}
    virtual void Draw(CQelPGraphicsManager* pGM);
    virtual BOOL OnMouseDown(const CQelPPoint& pt);
    virtual BOOL OnMouseMove(const CQelPPoint& pt);
    virtual void Step(BOOL bForward);
    virtual void OnCancelMode();

    void SetHorizontal(BOOL b) { m_bIsHorizontal = b; }
    BOOL IsHorizontal() const { return m_bIsHorizontal; }
    void SetOwner(CQelPBaseVisualObject* p) { m_pOwner = p; }
    void SetOwnerContainer(CQelPVisualContainer* p) { m_pOwnerContainer = p; }
    void SetRect(const CQelPRect& rect);
    void Reset();
    void RecalcThumb();
    void SetStyle(int nStyle);
    int GetStyle() const { return m_nStyle; }
    void RedrawBar();

    void SetTotal(double d) { m_dblTotal = d; }
    double GetTotal() const { return m_dblTotal; }
    void SetPos(double d) { m_dblPos = d; }
    double GetPos() const { return m_dblPos; }
    void SetStep(double d) { m_dblStep = d; }
    double GetStep() const { return m_dblStep; }
    double GetTrackLength() const;

    const CQelPRect& GetRect() const { return m_rect; }
    const CQelPRect& GetTrackRect() const { return m_rectTrack; }
    const CQelPRect& GetThumbRect() const { return m_rectThumb; }
    const CQelPRect& GetFirstButtonRect() const { return m_rectButton1; }
    const CQelPRect& GetSecondButtonRect() const { return m_rectButton2; }
    BOOL IsThumbTracking() const { return m_bIsTracking; }
    BOOL IsFirstButtonPressed() const { return m_bIsButton1Pressed; }
    BOOL IsSecondButtonPressed() const { return m_bIsButton2Pressed; }
    BOOL IsActive() const { return m_bIsTracking || m_bIsButton1Pressed || m_bIsButton2Pressed; }
    CQelPVisualScrollBarColorTheme& GetColorTheme() { return m_colorTheme; }

protected:
    // Limits a new position to 0..total - track length and tells the owner.
    void MoveTo(double dblNewPos);
    void SetOwnerAutoRepeat(const CQelPRect& rect, int nID);
    // Style 4: draws the bar through the current look; FALSE when the look
    // does not draw scroll bars (the bar is then drawn as style 0).
    BOOL DrawByLook(CQelPGraphicsManager* pGM);

    BOOL m_bIsHorizontal;
    CQelPBaseVisualObject* m_pOwner;
    CQelPVisualContainer* m_pOwnerContainer;
    CQelPRect m_rect;
    CQelPRect m_rectTrack;
    CQelPRect m_rectThumb;
    CQelPRect m_rectButton1;
    CQelPRect m_rectButton2;
    CQelPPoint m_ptLast;
    BOOL m_bIsTracking;
    BOOL m_bIsButton1Pressed;
    BOOL m_bIsButton2Pressed;
    double m_dblTotal;
    double m_dblPos;
    double m_dblStep;
    HBITMAP m_hbmpStyle;
    int m_nStyle;
    CQelPVisualScrollBarColorTheme m_colorTheme;
};
