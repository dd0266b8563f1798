// Static start-up of the CQelP library: the order in which the library's
// process-wide objects (registered message identifiers, constant strings, the
// display record, shared collections, locks) are built before the program's
// entry point runs, and a trace of that construction and of their destruction.
//
// C++ orders dynamic initialisation only within one translation unit, so every
// library static carries an explicit initialisation priority: QEL_STARTUP(owner)
// places it in the owner's slot of the table below. The class library (mfc)
// initialises before every slot here, the application's own statics (plain
// globals, default priority) after all of them. At exit the objects are
// destroyed in exactly the reverse order of their construction, so the
// application's statics go first and the library's follow, the display record
// after everything built after it.
//
// Owners that have no statics yet keep their slot so that the order stays the
// one documented here when they add them.
#pragma once
#include <windows.h>

// Priorities of the owners, in construction order (GCC init_priority values:
// smaller is earlier, 101..65535; the default priority of a plain global is
// 65535).
enum QelStartupPriority {
    QelStartupFramework = 900,    // late framework objects of the class library that the library needs
    QelStartupDialogImpl = 1000,  // dialog implementation and the control messages
    QelStartupVisualContainer = 1010,
    QelStartupWorkspace = 1020,
    QelStartupImageStrips = 1030,
    QelStartupDisplayRecord = 1040,  // its message and face names first, QelGlobalData last
    QelStartupGlobalUtils = 1050,
    QelStartupVisualManager = 1060,
    QelStartupFrameMessages = 1070,  // popup menu and frame implementation messages
    QelStartupTooltipManager = 1080,
    QelStartupUserTools = 1090,
    QelStartupToolbar = 1100,
    QelStartupPopupMenuBar = 1110,
    QelStartupScrollBarEdit = 1120,
    QelStartupGrid = 1130,
    QelStartupTooltipCtrl = 1140,
    QelStartupFrameImpl = 1150,
    QelStartupMenuImages = 1160,
    QelStartupToolbarComboBox = 1170,
    QelStartupGestureManager = 1180,
    QelStartupAnimationTimers = 1190,
    QelStartupColorBar = 1200,
    QelStartupPopupWindow = 1210,
    QelStartupGauges = 1220,
    QelStartupCommandManager = 1230,
    QelStartupTabWindow = 1240,
    QelStartupDockManager = 1250,
    QelStartupMDIClientArea = 1260,
    QelStartupMouseManager = 1270,
    QelStartupContextMenuManager = 1280,
    QelStartupKeyboardManager = 1290,
    QelStartupShell = 1300,
    QelStartupRibbon = 1310,
    QelStartupRebar = 1320,
    QelStartupTabbedControlBar = 1330,
    QelStartupToolbarButton = 1340,
    QelStartupMiniFrame = 1350,
    QelStartupMenuHash = 1360,
    QelStartupControlBars = 1370,
    QelStartupMDIChild = 1380,
    QelStartupCalendar = 1390,
    QelStartupGantt = 1400,
    QelStartupOutlookBarPane = 1410,
    QelStartupToolbarMenuButton = 1420,
    QelStartupCaptionBar = 1430,
    QelStartupDesktopBar = 1440,
    QelStartupMenuBar = 1450,
    QelStartupBackstageListBox = 1460,
    QelStartupCustomizeClasses = 1470,  // user tool, customisation and drop-down classes
    QelStartupCalculator = 1480,
    QelStartupGridClipboard = 1490,
    QelStartupOutlookBar = 1500,
    QelStartupTagNames = 1510,
    QelStartupTiles = 1520,  // tag cloud, tree map and tiles
    QelStartupChart = 1530,
    QelStartupAnalogClock = 1540,
    QelStartupChartFonts = 1550,
    QelStartupDiagram = 1560,
    QelStartupColorMenuButton = 1570,
    QelStartupDockingWrapper = 1580,  // docking wrapper and tabbed toolbar
    QelStartupRibbonPalette = 1590,
    QelStartupPrintInfo = 1600,
    QelStartupPlanner = 1610,
    QelStartupCalendarMenuButton = 1620,
    QelStartupGanttStorage = 1630,
    QelStartupTasksPane = 1640,
    QelStartupAppointment = 1650,
    QelStartupEditMarkers = 1660,  // edit markers and outline nodes
    QelStartupOutlookDockingPane = 1670,
    QelStartupChartLegend = 1680,  // chart legend and 3-D shapes
    QelStartupRecurrence = 1690,   // recurrence rules and appointment properties
    QelStartupFontCombo = 1700,
};

// An owner whose statics live in several files orders them with sub-slots
// owner + 1 .. owner + 9 (equal priorities in different files are unordered).

// Places a namespace-scope object in an owner's slot of the start-up order:
//   CString QelSomething QEL_STARTUP(QelStartupToolbar) (L"...");
#define QEL_STARTUP(owner) __attribute__((init_priority(owner)))

// The start-up trace: every library static that takes part in the order
// records "+name" when it has been built and "-name" when it is destroyed.
// The record is a fixed array filled without allocation, so it can be written
// before the C runtime's heap users exist and after they are gone; entries past
// its capacity are counted but not kept.
void QelStartupTrace(const char* event);
int QelStartupTraceCount();
const char* QelStartupTraceAt(int index);

// The library's start-up locks (the image-strip lock, the animation timer
// map's and the analog clock timer map's): a critical section of spin count
// 0, made while the statics are built. One that cannot be made ends the
// start-up with the system's reason: a COleException carrying the last error
// as an HRESULT.
void QelInitStartupLock(CRITICAL_SECTION* pLock);
// Makes the critical section in place of InitializeCriticalSectionAndSpinCount
// when set (NULL: the system's; tests set one that fails).
extern BOOL(WINAPI* QelStartupLockMaker)(CRITICAL_SECTION* pLock, DWORD dwSpinCount);
