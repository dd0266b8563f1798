// CQelPChartEdge3D: one of the twelve edges of a 3-D chart's plot box: its two
// corner indexes, the id of the axis drawn along it (-1 none; 0, 2 and 4 are
// the Y, X and Z axes) and the two edges that span the wall behind that axis.
#pragma once

struct CQelPChartEdge3D {
    int corner1;     // index of the first corner
    int corner2;     // index of the second corner
    int axisKey;     // axis id, -1: no axis
    int neighbour1;  // first edge of the wall behind the axis, -1 none
    int neighbour2;  // second edge, -1 none
};
