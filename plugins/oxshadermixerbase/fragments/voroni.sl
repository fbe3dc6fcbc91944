/* Voronoi cells: the maxF nearest feature points of a jittered grid, under five distance measures. */
#define OX_VORONOI_FAR 1e30

/* Euclidean distance */
void OXA_Voronoi_Euclidean_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point thiscell = point(floor(xcomp(P)) + 0.5, floor(ycomp(P)) + 0.5, floor(zcomp(P)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float i, j, k;
    for (i = -1; i <= 1; i += 1) {
        for (j = -1; j <= 1; j += 1) {
            for (k = -1; k <= 1; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                vector offset = pos - P;
                float dist = length(offset);
                uniform float slot;
                float placed = 0;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && dist < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = dist;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* squared Euclidean distance */
void OXA_Voronoi_EuclideanSquared_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point thiscell = point(floor(xcomp(P)) + 0.5, floor(ycomp(P)) + 0.5, floor(zcomp(P)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float i, j, k;
    for (i = -1; i <= 1; i += 1) {
        for (j = -1; j <= 1; j += 1) {
            for (k = -1; k <= 1; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                vector offset = pos - P;
                float dist = offset . offset;
                uniform float slot;
                float placed = 0;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && dist < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = dist;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* distance biased per axis by A, B and C */
void OXA_Voronoi_Baised_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point thiscell = point(floor(xcomp(P)) + 0.5, floor(ycomp(P)) + 0.5, floor(zcomp(P)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float i, j, k;
    for (i = -1; i <= 1; i += 1) {
        for (j = -1; j <= 1; j += 1) {
            for (k = -1; k <= 1; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                vector offset = pos - P;
                float dist = sqrt(A * xcomp(offset) * xcomp(offset) + B * ycomp(offset) * ycomp(offset) + C * zcomp(offset) * zcomp(offset));
                uniform float slot;
                float placed = 0;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && dist < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = dist;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* Manhattan distance */
void OXA_Voronoi_Manhattan_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point thiscell = point(floor(xcomp(P)) + 0.5, floor(ycomp(P)) + 0.5, floor(zcomp(P)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float i, j, k;
    for (i = -1; i <= 1; i += 1) {
        for (j = -1; j <= 1; j += 1) {
            for (k = -1; k <= 1; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                vector offset = pos - P;
                float dist = abs(xcomp(offset)) + abs(ycomp(offset)) + abs(zcomp(offset));
                uniform float slot;
                float placed = 0;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && dist < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = dist;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* superquadric distance with exponents A and B */
void OXA_Voronoi_SuperQuadratic_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point thiscell = point(floor(xcomp(P)) + 0.5, floor(ycomp(P)) + 0.5, floor(zcomp(P)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float i, j, k;
    for (i = -1; i <= 1; i += 1) {
        for (j = -1; j <= 1; j += 1) {
            for (k = -1; k <= 1; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                vector offset = pos - P;
                float dist = pow(pow(pow(abs(xcomp(offset)), A) + pow(abs(ycomp(offset)), A), B / max(A, 0.0001)) + pow(abs(zcomp(offset)), B), 1 / max(B, 0.0001));
                uniform float slot;
                float placed = 0;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && dist < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = dist;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}
