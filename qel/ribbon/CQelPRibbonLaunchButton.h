// CQelPRibbonLaunchButton: the small options button in the corner of a ribbon
// panel's caption; it sends its command. The panel places it (it asks for no
// size of its own there) and draws it through the look.
#pragma once
#include <afxwin.h>

#include "CQelPRibbonButton.h"

class CQelPRibbonPanel;

class CQelPRibbonLaunchButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonLaunchButton)
public:
    CQelPRibbonLaunchButton();
    ~CQelPRibbonLaunchButton() override;

    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    CQelPBaseRibbonElement* CreateCustomCopy() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    void OnClick(CPoint point) override;

    CQelPRibbonPanel* GetPanel() const { return m_pPanel; }
    void SetPanel(CQelPRibbonPanel* pPanel) { m_pPanel = pPanel; }

protected:
    CQelPRibbonPanel* m_pPanel;  // the panel that shows it, set by its layout
};
