// Accessibility answers of windowless elements, called directly on the
// objects (no accessibility client runs in the test environment).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPBaseAccessibleObject.h"
#include "ChildVariant.h"

namespace {

VARIANT Foreign() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.llVal = 0x1234;
    return v;
}

// An element with a host window and one child item.
class TestElement : public CQelPBaseAccessibleObject {
public:
    CWnd* host = nullptr;
    CWnd* GetParentWnd() override { return host; }
    BOOL SetAccData(CWnd*, QelAccessibilityData& data) override {
        data.Clear();
        data.m_strAccName = L"告警";
        data.m_nAccRole = ROLE_SYSTEM_PUSHBUTTON;
        data.m_nAccHit = STATE_SYSTEM_FOCUSABLE;
        data.m_strAccDefAction = L"Press";
        return TRUE;
    }
    BOOL OnSetAccData(long n) override {
        if (n != 1) return FALSE;
        m_AccData.m_strAccName = L"Item";
        m_AccData.m_nAccRole = ROLE_SYSTEM_LISTITEM;
        m_AccData.m_bAccState = 1;
        return TRUE;
    }
};

std::wstring Take(BSTR b) {
    std::wstring s = b ? b : L"";
    SysFreeString(b);
    return s;
}

}  // namespace

TEST(AccessibleObject, WithoutHostTheElementAnswersNothing) {
    CQelPBaseAccessibleObject obj;
    BSTR s = (BSTR)1;
    EXPECT_EQ(S_OK, obj.get_accName(Child(0), &s)) << "S_OK and no name";
    EXPECT_EQ(nullptr, s);
    s = (BSTR)1;
    EXPECT_EQ(S_OK, obj.get_accName(Child(-3), &s)) << "another child: S_OK and no name";
    EXPECT_EQ(nullptr, s);
    VARIANT v;
    EXPECT_EQ(S_OK, obj.get_accRole(Child(0), &v)) << "S_OK and no role";
    EXPECT_EQ(VT_EMPTY, v.vt);
    EXPECT_EQ(S_OK, obj.get_accRole(Child(-3), &v)) << "another child given as a number";
    EXPECT_EQ(VT_EMPTY, v.vt);
    EXPECT_EQ(E_INVALIDARG, obj.get_accState(Child(0), &v));
    long topic = 5;
    EXPECT_EQ(E_NOTIMPL, obj.get_accHelpTopic(&s, Child(0), &topic));
    EXPECT_EQ(E_NOTIMPL, obj.get_accFocus(&v));
    EXPECT_EQ(E_INVALIDARG, obj.get_accFocus(NULL));
    EXPECT_EQ(E_INVALIDARG, obj.get_accName(Child(0), NULL));
    long n = -1;
    EXPECT_EQ(S_OK, obj.get_accChildCount(&n));
    EXPECT_EQ(0, n);
    IDispatch* d = (IDispatch*)1;
    EXPECT_EQ(S_FALSE, obj.get_accChild(Child(3), &d));
    EXPECT_EQ(nullptr, d);
    EXPECT_EQ(E_INVALIDARG, obj.get_accChild(Foreign(), &d));
    EXPECT_EQ(S_FALSE, obj.accHitTest(1, 1, &v));
    EXPECT_EQ(S_FALSE, obj.accDoDefaultAction(Child(0)));
}

TEST(AccessibleObject, SelfAndItemAnswersComeFromTheFills) {
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    TestElement obj;
    obj.host = &host;
    BSTR s = NULL;
    EXPECT_EQ(S_OK, obj.get_accName(Child(0), &s));
    EXPECT_EQ(L"告警", Take(s));
    VARIANT v;
    ASSERT_EQ(S_OK, obj.get_accRole(Child(0), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, v.lVal);
    ASSERT_EQ(S_OK, obj.get_accState(Child(0), &v));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE, v.lVal);
    EXPECT_EQ(S_OK, obj.get_accDefaultAction(Child(0), &s));
    EXPECT_EQ(L"Press", Take(s));
    EXPECT_EQ(S_OK, obj.get_accValue(Child(0), &s)) << "own data: S_OK also when empty";
    Take(s);

    EXPECT_EQ(S_OK, obj.get_accName(Child(1), &s));
    EXPECT_EQ(L"Item", Take(s));
    ASSERT_EQ(S_OK, obj.get_accRole(Child(1), &v));
    EXPECT_EQ(ROLE_SYSTEM_LISTITEM, v.lVal);
    EXPECT_EQ(S_FALSE, obj.get_accName(Child(2), &s)) << "a fill that writes nothing";
    EXPECT_EQ(nullptr, s);
    EXPECT_EQ(S_FALSE, obj.get_accDescription(Child(1), &s));
    EXPECT_EQ(S_OK, obj.get_accHelp(Child(1), &s));
    Take(s);
    EXPECT_EQ(E_INVALIDARG, obj.get_accRole(Foreign(), &v));
    EXPECT_EQ(E_INVALIDARG, obj.get_accKeyboardShortcut(Foreign(), &s));
    EXPECT_EQ(E_INVALIDARG, obj.get_accState(Child(-4), &v));
    host.DestroyWindow();
}

TEST(AccessibleObject, InterfaceForwardsToTheObject) {
    TestElement obj;
    IAccessible* acc = obj.GetAccessible();
    ASSERT_NE(nullptr, acc);
    IAccessible* again = NULL;
    ASSERT_EQ(S_OK, acc->QueryInterface(QEL_IID_IAccessible, (void**)&again));
    EXPECT_EQ(acc, again);
    again->Release();
    BSTR s = NULL;
    EXPECT_EQ(S_OK, acc->get_accName(Child(1), &s));
    EXPECT_EQ(L"Item", Take(s));
    UINT count = 7;
    EXPECT_EQ(S_OK, acc->GetTypeInfoCount(&count));
    EXPECT_EQ(0u, count);
}

namespace {
const IID kIIDUnknownForTest = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kIIDDispatchForTest = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kIIDNullForTest = {0x00000000, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0}};
}  // namespace

// The element's interface map: QueryInterface on the element itself reaches
// its IAccessible, also as its IUnknown; every reference counts on the
// element's own reference counting.
TEST(AccessibleObject, QueryInterfaceOnTheElementReachesItsIAccessible) {
    TestElement obj;
    IAccessible* pAcc = NULL;
    ASSERT_EQ(S_OK, obj.ExternalQueryInterface(QEL_IID_IAccessible, (void**)&pAcc));
    EXPECT_EQ(obj.GetAccessible(), pAcc);
    IUnknown* pUnknown = NULL;
    ASSERT_EQ(S_OK, obj.ExternalQueryInterface(kIIDUnknownForTest, (void**)&pUnknown));
    EXPECT_EQ(static_cast<IUnknown*>(pAcc), pUnknown) << "the element's identity is its IAccessible";
    IUnknown* pFromPart = NULL;
    ASSERT_EQ(S_OK, pAcc->QueryInterface(kIIDUnknownForTest, (void**)&pFromPart));
    EXPECT_EQ(pUnknown, pFromPart);
    EXPECT_EQ(5u, obj.ExternalAddRef()) << "the element's own reference, the three taken and this one";
    EXPECT_EQ(4u, obj.ExternalRelease());
    pFromPart->Release();
    pUnknown->Release();
    pAcc->Release();
    void* pOther = (void*)1;
    EXPECT_EQ(E_NOINTERFACE, obj.ExternalQueryInterface(kIIDNullForTest, &pOther));
    EXPECT_EQ(nullptr, pOther);
}

// The four IDispatch methods of the IAccessible are the element's own
// IDispatch (automation enabled): an object without members or type
// information.
TEST(AccessibleObject, ItsIDispatchIsTheElementsOwn) {
    TestElement obj;
    IDispatch* pOwn = obj.GetIDispatch(FALSE);
    ASSERT_NE(nullptr, pOwn) << "automation is enabled";
    IDispatch* pQueried = NULL;
    ASSERT_EQ(S_OK, obj.GetAccessible()->QueryInterface(kIIDDispatchForTest, (void**)&pQueried));
    EXPECT_EQ(pOwn, pQueried);
    pQueried->Release();

    for (IDispatch* pDispatch : {static_cast<IDispatch*>(obj.GetAccessible()), pOwn}) {
        UINT count = 7;
        EXPECT_EQ(S_OK, pDispatch->GetTypeInfoCount(&count));
        EXPECT_EQ(0u, count);
        ITypeInfo* pInfo = (ITypeInfo*)1;
        EXPECT_EQ(DISP_E_BADINDEX, pDispatch->GetTypeInfo(0, 0, &pInfo)) << "no type information";
        EXPECT_EQ(nullptr, pInfo);
        LPOLESTR names[] = {const_cast<LPOLESTR>(L"accName")};
        DISPID id = 5;
        EXPECT_EQ(DISP_E_UNKNOWNNAME, pDispatch->GetIDsOfNames(kIIDNullForTest, names, 1, 0, &id));
        EXPECT_EQ(DISPID_UNKNOWN, id);
        EXPECT_EQ(DISP_E_UNKNOWNINTERFACE, pDispatch->GetIDsOfNames(kIIDDispatchForTest, names, 1, 0, &id));
        DISPPARAMS none = {NULL, NULL, 0, 0};
        EXPECT_EQ(DISP_E_MEMBERNOTFOUND,
                  pDispatch->Invoke(DISPID_VALUE, kIIDNullForTest, 0, DISPATCH_METHOD, &none, NULL, NULL, NULL));
    }
}

// A client that still holds the IAccessible when the element goes keeps a
// live object: it answers that it is disconnected, never reaches the freed
// element, and goes with the client's last Release.
TEST(AccessibleObject, TheInterfaceOutlivesTheElementWhileAClientHoldsIt) {
    TestElement* pElement = new TestElement;
    IAccessible* pAcc = NULL;
    ASSERT_EQ(S_OK, pElement->ExternalQueryInterface(QEL_IID_IAccessible, (void**)&pAcc));
    pAcc->AddRef();
    delete pElement;

    BSTR s = (BSTR)1;
    EXPECT_EQ(RPC_E_DISCONNECTED, pAcc->get_accName(Child(1), &s));
    long n = 5;
    EXPECT_EQ(RPC_E_DISCONNECTED, pAcc->get_accChildCount(&n));
    UINT count = 7;
    EXPECT_EQ(RPC_E_DISCONNECTED, pAcc->GetTypeInfoCount(&count));
    IUnknown* pUnknown = NULL;
    ASSERT_EQ(S_OK, pAcc->QueryInterface(kIIDUnknownForTest, (void**)&pUnknown)) << "its identity stays";
    EXPECT_EQ(static_cast<IUnknown*>(pAcc), pUnknown);
    EXPECT_EQ(2u, pUnknown->Release());
    EXPECT_EQ(1u, pAcc->Release());
    EXPECT_EQ(0u, pAcc->Release()) << "the last reference frees it";

    // An element that handed nothing out leaves nothing behind.
    TestElement* pQuiet = new TestElement;
    IAccessible* pPlain = pQuiet->GetAccessible();
    ASSERT_NE(nullptr, pPlain);
    delete pQuiet;
}
