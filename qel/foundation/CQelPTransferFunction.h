// One channel curve: (input, output) points sampled at a fixed input step into
// a table of values, linearly between the points and flat beyond them.
#pragma once
#include <vector>

class CQelPTransferFunction {
public:
    struct XPoint {
        double x;  // input
        double y;  // output
    };

    CQelPTransferFunction() {}

    // Sets the input range and removes all points.
    void SetInput(double dblMin, double dblMax, double dblStep = 1.0);
    void SetOutput(double dblMin, double dblMax) { m_dblOutMin = dblMin, m_dblOutMax = dblMax; }
    // Inserts a point in input order; an existing input gets the new output.
    void AddPoint(double x, double y);
    // The sampled curve; empty without points or with an empty range.
    void Calculate(std::vector<double>& output) const;

    const std::vector<XPoint>& Points() const { return m_points; }

private:
    int Position(double x) const;

    double m_dblInMin = 0.0;       // first input value
    double m_dblInMax = 255.0;     // last input value
    double m_dblStep = 1.0;        // input step between samples
    double m_dblOutMin = 0.0;      // lower clamp of sampled values
    double m_dblOutMax = 255.0;    // upper clamp of sampled values
    std::vector<XPoint> m_points;  // sorted by input, inputs unique
};
