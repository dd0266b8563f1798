// Accessibility answers of windowless elements: every operation with an
// output refuses a missing output pointer with E_INVALIDARG, whatever child it
// is asked about, before it answers anything else.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPBaseAccessibleObject.h"
#include "ChildVariant.h"

namespace accessible_element_outputs {

TEST(AccessibleElementOutputs, EveryMissingOutputIsRefused) {
    CQelPBaseAccessibleObject element;
    BSTR text = NULL;
    long number = 0;
    const struct {
        const char* operation;
        std::function<HRESULT(VARIANT)> call;
    } cases[] = {
        {"get_accParent", [&](VARIANT) { return element.get_accParent(NULL); }},
        {"get_accChildCount", [&](VARIANT) { return element.get_accChildCount(NULL); }},
        {"get_accChild", [&](VARIANT v) { return element.get_accChild(v, NULL); }},
        {"get_accName", [&](VARIANT v) { return element.get_accName(v, NULL); }},
        {"get_accValue", [&](VARIANT v) { return element.get_accValue(v, NULL); }},
        {"get_accDescription", [&](VARIANT v) { return element.get_accDescription(v, NULL); }},
        {"get_accRole", [&](VARIANT v) { return element.get_accRole(v, NULL); }},
        {"get_accState", [&](VARIANT v) { return element.get_accState(v, NULL); }},
        {"get_accHelp", [&](VARIANT v) { return element.get_accHelp(v, NULL); }},
        {"get_accHelpTopic (file)", [&](VARIANT v) { return element.get_accHelpTopic(NULL, v, &number); }},
        {"get_accHelpTopic (topic)", [&](VARIANT v) { return element.get_accHelpTopic(&text, v, NULL); }},
        {"get_accKeyboardShortcut", [&](VARIANT v) { return element.get_accKeyboardShortcut(v, NULL); }},
        {"get_accFocus", [&](VARIANT) { return element.get_accFocus(NULL); }},
        {"get_accSelection", [&](VARIANT) { return element.get_accSelection(NULL); }},
        {"get_accDefaultAction", [&](VARIANT v) { return element.get_accDefaultAction(v, NULL); }},
        {"accLocation", [&](VARIANT v) { return element.accLocation(NULL, &number, &number, &number, v); }},
        {"accNavigate", [&](VARIANT v) { return element.accNavigate(NAVDIR_NEXT, v, NULL); }},
        {"accHitTest", [&](VARIANT) { return element.accHitTest(1, 1, NULL); }},
    };
    for (const auto& c : cases) {
        for (long child : {0L, 1L}) EXPECT_EQ(E_INVALIDARG, c.call(Child(child))) << c.operation << " child " << child;
    }
    // With both outputs the help topic is still not offered.
    text = (BSTR)1;
    number = 7;
    EXPECT_EQ(E_NOTIMPL, element.get_accHelpTopic(&text, Child(0), &number));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(0, number);
}

}  // namespace accessible_element_outputs
