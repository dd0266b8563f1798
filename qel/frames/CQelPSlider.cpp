// The splitter bar between docked panes.
#include "CQelPSlider.h"

IMPLEMENT_DYNAMIC(CQelPSlider, CQelPBaseControlBar)

CQelPSlider::CQelPSlider() {}

CQelPSlider::~CQelPSlider() {}
