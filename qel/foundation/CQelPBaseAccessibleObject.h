// CQelPBaseAccessibleObject: the base of every windowless element that
// answers accessibility queries (visual objects, gauges, charts, diagram
// items, tiles, ribbon elements, grid rows and items, tasks-pane pages). Its
// interface map has one entry, IAccessible: QueryInterface on the element
// (ExternalQueryInterface) reaches it, GetAccessible() gives it without a
// reference. Its IUnknown is the element's reference counting, its IDispatch
// methods are the element's own IDispatch (automation is enabled), and each
// accessibility method calls the virtual operation of the same name, which
// answers from the record after the owner filled it: SetAccData for the
// element itself (through its host window), OnSetAccData for a child.
//
// A client may hold the interface longer than the element lives: the element's
// destruction disconnects remote clients and leaves the interface it handed
// out detached, answering RPC_E_DISCONNECTED until its last Release.
//
// Where the answer is "nothing" (no string, an empty VARIANT) its result
// is as the table of each operation gives it: S_OK for the name of the
// element without a host window, for the name of another child and for the
// role of either; S_FALSE elsewhere. The parent and the child objects are
// S_FALSE when there is none: S_OK with a NULL object would be taken for an
// object by clients that trust S_OK.
#pragma once
#include <afxwin.h>

#include <oleacc.h>

#include "QelAccessibilityData.h"

class CQelPBaseAccessibleObject : public CCmdTarget {
    DECLARE_DYNAMIC(CQelPBaseAccessibleObject)
public:
    CQelPBaseAccessibleObject();
    ~CQelPBaseAccessibleObject() override;

    // The element's IAccessible (not add-referenced).
    IAccessible* GetAccessible();

    virtual HRESULT get_accParent(IDispatch** ppdispParent);
    virtual HRESULT get_accChildCount(long* pcountChildren);
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild);
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName);
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue);
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription);
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole);
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState);
    virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp);
    virtual HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut);
    virtual HRESULT get_accFocus(VARIANT* pvarChild);
    virtual HRESULT get_accSelection(VARIANT* pvarChildren);
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction);
    virtual HRESULT accSelect(long flagsSelect, VARIANT varChild);
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild);
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild);
    virtual HRESULT accDoDefaultAction(VARIANT varChild);
    virtual HRESULT put_accName(VARIANT varChild, BSTR szName);
    virtual HRESULT put_accValue(VARIANT varChild, BSTR szValue);

    // The window that hosts the element; NULL here.
    virtual CWnd* GetParentWnd() { return NULL; }
    // Fills the record for a child of the element; FALSE here.
    virtual BOOL OnSetAccData(long lVal) { return FALSE; }
    // Fills the record for the element itself; FALSE here.
    virtual BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) { return FALSE; }
    virtual BOOL IsAccessibilityCompatible() { return TRUE; }
    virtual void OnAccNotify(int nEvent) {}

    QelAccessibilityData m_AccData;  // the record of the last fill

protected:
    const AFX_INTERFACEMAP* GetInterfaceMap() const override;
    // Fills the record for the element itself through its host window;
    // FALSE when it has no host window.
    BOOL FillOwnData();

    class XAccessible;
    XAccessible* m_pAccessible;  // the IAccessible part (the command target's)

private:
    // The interface map's getter of the IAccessible part.
    static CCmdTargetPart* AccessiblePart(CCmdTarget* pTarget);
};
