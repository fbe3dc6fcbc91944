/* Voronoi cells: the maxF nearest feature points of a jittered grid, nearest first,
   under five distance measures. */
#define OX_VORONOI_FAR 1e38

/* Euclidean distance, the space scaled by the bias */
void OXA_Voronoi_Euclidean_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point Q = point(xcomp(P) * A, ycomp(P) * B, zcomp(P) * C);
    point thiscell = point(floor(xcomp(Q)) + 0.5, floor(ycomp(Q)) + 0.5, floor(zcomp(Q)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float reach = 1 + floor(maxF / 4);
    uniform float i, j, k;
    for (i = -reach; i <= reach; i += 1) {
        for (j = -reach; j <= reach; j += 1) {
            for (k = -reach; k <= reach; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                float x = xcomp(pos) - xcomp(Q);
                float y = ycomp(pos) - ycomp(Q);
                float z = zcomp(pos) - zcomp(Q);
                float d = x * x + y * y + z * z;
                float placed = 0;
                uniform float slot;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && d < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = d;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
    for (n = 0; n < maxF; n += 1)
        f[n] = sqrt(f[n]);
}

/* squared Euclidean distance, the space scaled by the bias */
void OXA_Voronoi_EuclideanSquared_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point Q = point(xcomp(P) * A, ycomp(P) * B, zcomp(P) * C);
    point thiscell = point(floor(xcomp(Q)) + 0.5, floor(ycomp(Q)) + 0.5, floor(zcomp(Q)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float reach = 1 + floor(maxF / 4);
    uniform float i, j, k;
    for (i = -reach; i <= reach; i += 1) {
        for (j = -reach; j <= reach; j += 1) {
            for (k = -reach; k <= reach; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                float x = xcomp(pos) - xcomp(Q);
                float y = ycomp(pos) - ycomp(Q);
                float z = zcomp(pos) - zcomp(Q);
                float d = x * x + y * y + z * z;
                float placed = 0;
                uniform float slot;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && d < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = d;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* squared distance weighted per axis by the bias */
void OXA_Voronoi_Baised_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point Q = P;
    point thiscell = point(floor(xcomp(Q)) + 0.5, floor(ycomp(Q)) + 0.5, floor(zcomp(Q)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float reach = 1 + floor(maxF / 4);
    uniform float i, j, k;
    for (i = -reach; i <= reach; i += 1) {
        for (j = -reach; j <= reach; j += 1) {
            for (k = -reach; k <= reach; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                float x = xcomp(pos) - xcomp(Q);
                float y = ycomp(pos) - ycomp(Q);
                float z = zcomp(pos) - zcomp(Q);
                float d = A * x * x + B * y * y + C * z * z;
                float placed = 0;
                uniform float slot;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && d < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = d;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* Manhattan distance weighted per axis by the bias */
void OXA_Voronoi_Manhattan_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point Q = P;
    point thiscell = point(floor(xcomp(Q)) + 0.5, floor(ycomp(Q)) + 0.5, floor(zcomp(Q)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float reach = 1 + floor(maxF / 4);
    uniform float i, j, k;
    for (i = -reach; i <= reach; i += 1) {
        for (j = -reach; j <= reach; j += 1) {
            for (k = -reach; k <= reach; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                float x = xcomp(pos) - xcomp(Q);
                float y = ycomp(pos) - ycomp(Q);
                float z = zcomp(pos) - zcomp(Q);
                float d = A * abs(x) + B * abs(y) + C * abs(z);
                float placed = 0;
                uniform float slot;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && d < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = d;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}

/* superquadric distance with the bias as exponents */
void OXA_Voronoi_SuperQuadratic_3d(point P; float jitter; uniform float maxF; float A, B, C; output float f[]; output point delta[])
{
    point Q = P;
    point thiscell = point(floor(xcomp(Q)) + 0.5, floor(ycomp(Q)) + 0.5, floor(zcomp(Q)) + 0.5);
    uniform float n;
    for (n = 0; n < maxF; n += 1) {
        f[n] = OX_VORONOI_FAR;
        delta[n] = point(0, 0, 0);
    }
    uniform float reach = 1 + floor(maxF / 4);
    uniform float i, j, k;
    for (i = -reach; i <= reach; i += 1) {
        for (j = -reach; j <= reach; j += 1) {
            for (k = -reach; k <= reach; k += 1) {
                point testcell = thiscell + vector(i, j, k);
                point pos = testcell + jitter * (vector cellnoise(testcell) - 0.5);
                float x = xcomp(pos) - xcomp(Q);
                float y = ycomp(pos) - ycomp(Q);
                float z = zcomp(pos) - zcomp(Q);
                float d = pow(abs(x), A) + pow(abs(y), B) + pow(abs(z), C);
                float placed = 0;
                uniform float slot;
                for (slot = 0; slot < maxF; slot += 1) {
                    if (placed == 0 && d < f[slot]) {
                        uniform float m;
                        for (m = maxF - 1; m > slot; m -= 1) {
                            f[m] = f[m - 1];
                            delta[m] = delta[m - 1];
                        }
                        f[slot] = d;
                        delta[slot] = pos;
                        placed = 1;
                    }
                }
            }
        }
    }
}
