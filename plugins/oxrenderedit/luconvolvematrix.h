#pragma once

#include <QString>

// A 5x5 convolution kernel, stored row by row. The default record is the
// identity kernel.
class LuConvolveMatrix {
public:
    LuConvolveMatrix();
    // Divisor and offset are truncated toward zero.
    LuConvolveMatrix(const QString& name, const QString& description, const float weights[25], float divisor, float offset);

    QString name = QStringLiteral("unnamed");
    QString description = QStringLiteral("no description");
    int divisor = 1; // never 0
    int offset = 0;  // added to each channel after scaling to 0..255
    float weights[25] = {};

    float weight(int row, int column) const { return weights[row * 5 + column]; }
};
