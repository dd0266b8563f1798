// Answers of a windowless accessible element that has no host window: its
// parent, its default action taken from the fill of child 0, and the queries
// that have nothing to answer.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPBaseAccessibleObject.h"
#include "ChildVariant.h"

namespace {

// No host window; the fill of child 0 names a default action.
class HostlessElement : public CQelPBaseAccessibleObject {
public:
    BOOL OnSetAccData(long n) override {
        m_AccData.Clear();
        if (n == 0) m_AccData.m_strAccDefAction = L"Open";
        if (n == 2) m_AccData.m_strAccHelp = L"帮助";
        return TRUE;
    }
};

std::wstring TakeString(BSTR b) {
    std::wstring s = b != NULL ? b : L"";
    ::SysFreeString(b);
    return s;
}

TEST(AccessibleElementAnswers, WithoutAHostTheDefaultActionComesFromChildZero) {
    HostlessElement element;
    BSTR s = NULL;
    ASSERT_EQ(S_OK, element.get_accDefaultAction(Child(0), &s));
    EXPECT_EQ(L"Open", TakeString(s));

    // A child the fill leaves without an action answers S_FALSE and no string.
    s = (BSTR)1;
    EXPECT_EQ(S_FALSE, element.get_accDefaultAction(Child(2), &s));
    EXPECT_EQ(nullptr, s);

    // The base element fills nothing for child 0.
    CQelPBaseAccessibleObject plain;
    s = (BSTR)1;
    EXPECT_EQ(S_FALSE, plain.get_accDefaultAction(Child(0), &s));
    EXPECT_EQ(nullptr, s);
}

TEST(AccessibleElementAnswers, HelpIsForItemsOnly) {
    HostlessElement element;
    BSTR s = (BSTR)1;
    EXPECT_EQ(S_FALSE, element.get_accHelp(Child(0), &s));
    EXPECT_EQ(nullptr, s);
    ASSERT_EQ(S_OK, element.get_accHelp(Child(2), &s));
    EXPECT_EQ(L"帮助", TakeString(s));
    // An item whose help is empty still answers S_OK.
    s = (BSTR)1;
    EXPECT_EQ(S_OK, element.get_accHelp(Child(3), &s));
    TakeString(s);
    EXPECT_EQ(E_INVALIDARG, element.get_accHelp(Child(-2), &s));
}

// Without a host window there is nothing to answer for the element's value
// and shortcut: S_FALSE and no answer. The element has no parent object
// either: S_FALSE too, where S_OK with a NULL object would be taken for an
// object by a client that trusts S_OK and dereferences it.
TEST(AccessibleElementAnswers, WithoutAHostValueShortcutAndParentAreMissing) {
    HostlessElement element;
    BSTR s = (BSTR)1;
    EXPECT_EQ(S_FALSE, element.get_accValue(Child(0), &s));
    EXPECT_EQ(nullptr, s);
    s = (BSTR)1;
    EXPECT_EQ(S_FALSE, element.get_accKeyboardShortcut(Child(0), &s));
    EXPECT_EQ(nullptr, s);
    IDispatch* parent = (IDispatch*)1;
    EXPECT_EQ(S_FALSE, element.get_accParent(&parent));
    EXPECT_EQ(nullptr, parent);
    EXPECT_EQ(E_INVALIDARG, element.get_accParent(NULL));
}

}  // namespace
