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
    EXPECT_EQ(S_FALSE, obj.get_accName(Child(0), &s)) << "nothing filled is no success";
    EXPECT_EQ(nullptr, s);
    VARIANT v;
    EXPECT_EQ(S_FALSE, obj.get_accRole(Child(0), &v));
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
