// Entry point of the toolbar tests: an application object (the registry path
// of toolbar state is built from it) and OLE initialised on the test thread,
// as an application does before it creates toolbars (their drop targets and
// the clipboard need it).
#include <afxwin.h>

#include <ole2.h>

#include "TestProgram.h"

namespace {
class CToolbarTestApp : public CWinApp {
public:
    CToolbarTestApp() : CWinApp(L"QelToolbarTests") {}
};
CToolbarTestApp g_application;
}  // namespace

int main(int argc, char** argv) {
    const HRESULT hr = ::OleInitialize(NULL);
    const int result = RunTestProgram(argc, argv);
    if (SUCCEEDED(hr)) ::OleUninitialize();
    return result;
}
