// CQelPPrinterSpooler: the print spooler as the backstage print page uses it
// (printer enumeration, the default printer, opening a printer, merging a
// DEVMODE, device capabilities). The process-wide spooler calls WINSPOOL;
// an application or a test puts another in its place with SetCurrent (a
// machine without printers, or a fake one with printers, states, papers and
// a DEVMODE).
#pragma once
#include <afxwin.h>

#include <winspool.h>

class CQelPPrinterSpooler {
public:
    virtual ~CQelPPrinterSpooler() {}

    // EnumPrintersW.
    virtual BOOL EnumPrinters(DWORD dwFlags, DWORD dwLevel, LPBYTE pPrinterEnum, DWORD cbBuf, LPDWORD pcbNeeded,
                              LPDWORD pcReturned);
    // The default printer's name: WINSPOOL's ordinal 203 (GetDefaultPrinterW);
    // FALSE (ERROR_INSUFFICIENT_BUFFER with the length needed) when the
    // buffer is too small or missing.
    virtual BOOL GetDefaultPrinter(LPWSTR pszBuffer, LPDWORD pcchBuffer);
    // OpenPrinterW and ClosePrinter.
    virtual BOOL OpenPrinter(LPCWSTR lpszPrinterName, HANDLE* phPrinter);
    virtual BOOL ClosePrinter(HANDLE hPrinter);
    // DocumentPropertiesW.
    virtual LONG DocumentProperties(HWND hWnd, HANDLE hPrinter, LPCWSTR lpszDeviceName, DEVMODEW* pDevModeOutput,
                                    DEVMODEW* pDevModeInput, DWORD fMode);
    // DeviceCapabilitiesW.
    virtual int DeviceCapabilities(LPCWSTR lpszDevice, LPCWSTR lpszPort, WORD fwCapability, LPWSTR pOutput,
                                   const DEVMODEW* pDevMode);

    // The spooler in use: the one set, else WINSPOOL's.
    static CQelPPrinterSpooler& GetCurrent();
    // Puts the spooler in place (NULL: WINSPOOL's again); not owned.
    static void SetCurrent(CQelPPrinterSpooler* pSpooler);

private:
    static CQelPPrinterSpooler* s_pCurrent;
};
