// A blobby field plug-in for the tests: a ball given by its centre and radius
// (four floats), its field falling from 1 at the centre to 0 at the radius.
#include "dlimplicitfield.h"

#include <algorithm>

namespace {

struct Ball {
    float centre[3];
    float radius;
};

float ballValue(void* data, const float p[3])
{
    const Ball& ball = *static_cast<Ball*>(data);
    float r2 = 0;
    for (int k = 0; k < 3; ++k)
        r2 += (p[k] - ball.centre[k]) * (p[k] - ball.centre[k]);
    const float a = std::max(0.0f, 1 - r2 / (ball.radius * ball.radius));
    return a * a * a;
}

void ballBound(void* data, float box[6])
{
    const Ball& ball = *static_cast<Ball*>(data);
    for (int k = 0; k < 3; ++k) {
        box[2 * k] = ball.centre[k] - ball.radius;
        box[2 * k + 1] = ball.centre[k] + ball.radius;
    }
}

void ballRelease(void* data)
{
    delete static_cast<Ball*>(data);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int DlImplicitFieldNew(int nfloat, const float* floats, int, const char* const*,
                                                                         DlImplicitField* field)
{
    if (nfloat != 4 || !(floats[3] > 0))
        return 0;
    field->data = new Ball{{floats[0], floats[1], floats[2]}, floats[3]};
    field->value = &ballValue;
    field->bound = &ballBound;
    field->release = &ballRelease;
    return 1;
}
