// The print spooler through WINSPOOL, and the seam that replaces it.
#include "CQelPPrinterSpooler.h"

namespace {
// WINSPOOL's GetDefaultPrinterW, taken by its ordinal.
const WORD kGetDefaultPrinterOrdinal = 203;
typedef BOOL(WINAPI* GetDefaultPrinterProc)(LPWSTR, LPDWORD);
}  // namespace

CQelPPrinterSpooler* CQelPPrinterSpooler::s_pCurrent = NULL;

CQelPPrinterSpooler& CQelPPrinterSpooler::GetCurrent() {
    static CQelPPrinterSpooler s_winspool;
    return s_pCurrent != NULL ? *s_pCurrent : s_winspool;
}

void CQelPPrinterSpooler::SetCurrent(CQelPPrinterSpooler* pSpooler) { s_pCurrent = pSpooler; }

BOOL CQelPPrinterSpooler::EnumPrinters(DWORD dwFlags, DWORD dwLevel, LPBYTE pPrinterEnum, DWORD cbBuf,
                                       LPDWORD pcbNeeded, LPDWORD pcReturned) {
    return ::EnumPrintersW(dwFlags, NULL, dwLevel, pPrinterEnum, cbBuf, pcbNeeded, pcReturned);
}

BOOL CQelPPrinterSpooler::GetDefaultPrinter(LPWSTR pszBuffer, LPDWORD pcchBuffer) {
    HMODULE hWinspool = ::GetModuleHandleW(L"winspool.drv");
    if (hWinspool == NULL) hWinspool = ::LoadLibraryW(L"winspool.drv");
    GetDefaultPrinterProc pfn = hWinspool != NULL ? (GetDefaultPrinterProc)(void*)::GetProcAddress(
                                                        hWinspool, MAKEINTRESOURCEA(kGetDefaultPrinterOrdinal))
                                                  : NULL;
    if (pfn == NULL) {
        ::SetLastError(ERROR_PROC_NOT_FOUND);
        return FALSE;
    }
    return pfn(pszBuffer, pcchBuffer);
}

BOOL CQelPPrinterSpooler::OpenPrinter(LPCWSTR lpszPrinterName, HANDLE* phPrinter) {
    return ::OpenPrinterW(const_cast<LPWSTR>(lpszPrinterName), phPrinter, NULL);
}

BOOL CQelPPrinterSpooler::ClosePrinter(HANDLE hPrinter) { return ::ClosePrinter(hPrinter); }

LONG CQelPPrinterSpooler::DocumentProperties(HWND hWnd, HANDLE hPrinter, LPCWSTR lpszDeviceName,
                                             DEVMODEW* pDevModeOutput, DEVMODEW* pDevModeInput, DWORD fMode) {
    return ::DocumentPropertiesW(hWnd, hPrinter, const_cast<LPWSTR>(lpszDeviceName), pDevModeOutput, pDevModeInput,
                                 fMode);
}

int CQelPPrinterSpooler::DeviceCapabilities(LPCWSTR lpszDevice, LPCWSTR lpszPort, WORD fwCapability, LPWSTR pOutput,
                                            const DEVMODEW* pDevMode) {
    return ::DeviceCapabilitiesW(lpszDevice, lpszPort, fwCapability, pOutput, pDevMode);
}
