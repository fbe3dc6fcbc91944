/* Checkerboard, box-filtered over the shading area so that distant squares blend. */
/* Integral of a square wave of period 2 that is 1 on the second half of each period. */
#define OX_CHECKER_INTEGRAL(x) (floor((x) / 2) + 2 * max((x) / 2 - floor((x) / 2) - 0.5, 0))

void ox_antialiased_checker(normal Nf; vector I; float s, t; color color1, color2; float sFreq, tFreq, sOffset, tOffset;
                            output color outColor)
{
    float ss = s * sFreq + sOffset;
    float tt = t * tFreq + tOffset;
    float ds = max(abs(Du(ss) * du) + abs(Dv(ss) * dv), 0.0001);
    float dt = max(abs(Du(tt) * du) + abs(Dv(tt) * dv), 0.0001);
    float fs = (OX_CHECKER_INTEGRAL(ss + ds / 2) - OX_CHECKER_INTEGRAL(ss - ds / 2)) / ds;
    float ft = (OX_CHECKER_INTEGRAL(tt + dt / 2) - OX_CHECKER_INTEGRAL(tt - dt / 2)) / dt;
    float mixed = fs * (1 - ft) + ft * (1 - fs);
    outColor = mix(color1, color2, mixed);
}
