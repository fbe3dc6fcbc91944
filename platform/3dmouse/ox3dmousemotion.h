#pragma once

// What the sensor reports for one motion: a rotation about an axis by an
// angle and a translation with its length, in the driver's own units.
struct Ox3DMouseRotation {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double angle = 0.0;
};

struct Ox3DMouseTranslation {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double length = 0.0;
};
