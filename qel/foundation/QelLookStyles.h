// The class-wide styles of the flat looks: the values their SetStyle takes and
// the theme table gives them. Each look keeps its style in an int, so a value
// outside its list stays storable (the looks treat it as their last case).
#pragma once

// CQelPVisualManagerVS2012::m_Style (the VS2012 and VS2013 themes).
enum QelLookStyleVS2012 {
    QelVS2012Light = 0,
    QelVS2012Dark = 1,
    QelVS2012Blue = 2,
};

// CQelPVisualManager2013::m_Style2013.
enum QelLookStyle2013 {
    Qel2013White = 0,
    Qel2013LightGray = 1,
    Qel2013DarkGray = 2,
};

// CQelPVisualManager2016::m_Style2016.
enum QelLookStyle2016 {
    Qel2016Colorful = 0,
    Qel2016DarkGray = 1,
    Qel2016White = 2,
    Qel2016Black = 3,
};
