/* spline over arrays of knots of every kind, with and without a basis. */
surface splinearrays(color ramp[7] = {color(1, 0, 0), color(1, 0, 0), color(1, 1, 0), color(0, 1, 0),
                                      color(0, 1, 1), color(0, 0, 1), color(0, 0, 1)};
                     float heights[5] = {0, 0, 0.5, 1, 1};)
{
    point corners[4] = {point(0), point(1, 0, 0), point(1, 1, 0), point(0, 1, 0)};
    vector turns[4] = {vector(0), vector(1, 0, 0), vector(0, 1, 0), vector(0, 0, 1)};
    float f = spline(s, heights) + spline("bspline", t, heights) + spline("solvecatmull-rom", 0.5, heights);
    point p = spline("bezier", s, corners);
    vector v = spline("hermite", t, turns) + spline(s, turns);
    Oi = Os;
    Ci = Os * spline("catmull-rom", s, ramp) * spline("linear", t, ramp) * f + color(xcomp(p), ycomp(v), 0);
}
