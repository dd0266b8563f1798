// dunvex: installs and uninstalls the firewall's driver package. The entry
// point is the class library's; this unit holds the one application object.
#include "CdunvexApp.h"

CdunvexApp theApp;
