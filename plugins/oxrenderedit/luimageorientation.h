#pragma once

class QImage;

// Flips `source` into `target` (0 copy, 1 left to right, 2 top to bottom;
// other modes leave `target` alone), then turns `target` clockwise by
// `rotStep` quarter turns (1 to 3). `source` and `target` may be the same.
void flipRotate(const QImage* source, QImage* target, int flipMode, int rotStep);
