// A bar passes a tooltip's text request (TTN_GETDISPINFOW and
// TTN_GETDISPINFOA in WM_NOTIFY) to its owner; only an answer that carries no
// text goes on to the bar's own default processing. A string resource id is a
// text the tooltip loads itself and is never read as a string.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DockingFixture.h"

namespace {

// How the owner answers a text request.
enum class TipAnswer {
    ResourceIdWithModule,     // lpszText = MAKEINTRESOURCE(id), hinst = the module
    ResourceIdWithoutModule,  // lpszText = MAKEINTRESOURCE(id), hinst = NULL
    Callback,                 // lpszText = LPSTR_TEXTCALLBACK
    String,                   // lpszText points to a text
    EmptyString,              // lpszText points to an empty text
    NoPointer,                // lpszText = NULL
};

// An owner that answers every tooltip text request the same way and
// returns 0x55.
class TipOwner : public CWnd {
public:
    TipAnswer answer = TipAnswer::String;
    int requests = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
        NMHDR* pHdr = (NMHDR*)lParam;
        if (pHdr->code == TTN_GETDISPINFOW) {
            requests++;
            Fill((NMTTDISPINFOW*)lParam, LPSTR_TEXTCALLBACKW, L"tip");
        } else if (pHdr->code == TTN_GETDISPINFOA) {
            requests++;
            Fill((NMTTDISPINFOA*)lParam, LPSTR_TEXTCALLBACKA, "tip");
        }
        return 0x55;
    }

private:
    template <class TInfo, class TChar>
    void Fill(TInfo* pInfo, TChar* pCallback, const TChar* pText) {
        static TChar empty[1] = {0};
        pInfo->szText[0] = 0;
        pInfo->hinst = NULL;
        switch (answer) {
        case TipAnswer::ResourceIdWithModule:
            pInfo->lpszText = (TChar*)(ULONG_PTR)101;
            pInfo->hinst = ::GetModuleHandleW(NULL);
            break;
        case TipAnswer::ResourceIdWithoutModule: pInfo->lpszText = (TChar*)(ULONG_PTR)101; break;
        case TipAnswer::Callback: pInfo->lpszText = pCallback; break;
        case TipAnswer::String: pInfo->lpszText = const_cast<TChar*>(pText); break;
        case TipAnswer::EmptyString: pInfo->lpszText = empty; break;
        case TipAnswer::NoPointer: pInfo->lpszText = NULL; break;
        }
    }
};

}  // namespace

TEST(BarTipText, AResourceIdIsATextAndOnlyAnEmptyAnswerGoesToTheBar) {
    TipOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    FakeBar bar(50, 20);
    ASSERT_TRUE(bar.Make(&owner, 3));
    // The bar's default processing answers 0 in place of the owner's 0x55.
    const struct {
        const char* what;
        TipAnswer answer;
        LRESULT expected;
    } cases[] = {
        {"a resource id with its module", TipAnswer::ResourceIdWithModule, 0x55},
        {"a resource id of the program", TipAnswer::ResourceIdWithoutModule, 0x55},
        {"the callback mark", TipAnswer::Callback, 0x55},
        {"a text", TipAnswer::String, 0x55},
        {"an empty text", TipAnswer::EmptyString, 0},
        {"no text pointer", TipAnswer::NoPointer, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        owner.answer = c.answer;
        owner.requests = 0;
        NMTTDISPINFOW infoW = {};
        infoW.hdr = {NULL, 3, (UINT)TTN_GETDISPINFOW};
        infoW.lpszText = infoW.szText;
        EXPECT_EQ(c.expected, bar.SendMessage(WM_NOTIFY, 3, (LPARAM)&infoW)) << "wide request";
        NMTTDISPINFOA infoA = {};
        infoA.hdr = {NULL, 3, (UINT)TTN_GETDISPINFOA};
        infoA.lpszText = infoA.szText;
        EXPECT_EQ(c.expected, bar.SendMessage(WM_NOTIFY, 3, (LPARAM)&infoA)) << "narrow request";
        EXPECT_EQ(2, owner.requests);
    }
    bar.DestroyWindow();
    owner.DestroyWindow();
}
