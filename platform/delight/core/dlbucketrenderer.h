#pragma once

#include "dlmath.h"
#include "dloptions.h"

#include <memory>
#include <vector>

class QImage;

class DlScene;
class DlDisplay;

// Renders a finished scene into the displays of the options, bucket by
// bucket on worker threads, polling the stopper between buckets.
class DlBucketRenderer {
public:
    DlBucketRenderer(const DlOptions& options, const DlScene& scene, const DlMatrix& worldToCamera);
    void render();

    struct Bucket {
        int x0, y0, x1, y1; // pixels, full-frame coordinates, x1/y1 exclusive
    };
    // The buckets covering [x0,x1) x [y0,y1) in the given order.
    static std::vector<Bucket> bucketsInOrder(int x0, int x1, int y0, int y1, int bw, int bh, const std::string& order);

private:
    struct Scratch; // a worker's sample and ray buffers
    void renderBucket(const Bucket& b, Scratch& scratch, std::vector<float>& rgba, std::vector<float>& depth) const;
    // (lensU, lensV) in [0, 1)^2 picks the point on the lens when depth of field is on.
    // The background behind a pixel centre at (x, y) in full-frame pixels.
    DlVec3 background(float x, float y) const;
    void cameraRay(float rx, float ry, float lensU, float lensV, struct DlRay& ray) const;

    const DlOptions& m_options;
    const DlScene& m_scene;
    DlMatrix m_worldToCamera;
    float m_screen[4];
    float m_tanHalfFov = 1;
    std::shared_ptr<const QImage> m_backdrop; // the background texture; null when there is none
};
