/* Blue marble: veins of turbulence through a blue colour ramp, as a value. */
#define OX_BM_OCTAVES 6

void oxblue_marble(point P; output float outValue)
{
    point PP = P * 4;
    float sum = 0;
    float amplitude = 1;
    float i;
    for (i = 0; i < OX_BM_OCTAVES; i += 1) {
        sum += amplitude * abs(2 * noise(PP) - 1);
        PP *= 2.17;
        amplitude *= 0.5;
    }
    float marble = sin(xcomp(P) * 3 + 6 * sum);
    outValue = clamp(0.5 + 0.5 * marble, 0, 1);
}
