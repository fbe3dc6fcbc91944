#pragma once

#include <QImage>
#include <functional>

namespace oxtest {

// What `draw` paints on black into a square of `size` pixels of the current
// GL context, looking down -z at the square from -half to half around the
// origin; the image as read back, its first row the bottom one.
QImage drawnFrontView(int size, double half, const std::function<void()>& draw);

} // namespace oxtest
