/* Blue marble: turbulence summed while the octave's scale exceeds twice the sample size,
   the last octave faded in, then its top quarter stretched to 0 to 1. */
void oxblue_marble(point P; output float outValue)
{
    float pixelsize = sqrt(area(P));
    float twice = 2 * pixelsize;
    float turbulence = 0;
    float scale = 1;
    while (scale > twice) {
        turbulence += scale * float noise(P / scale);
        scale = scale / 2;
    }
    if (scale > pixelsize) {
        float weight = clamp(scale / pixelsize - 1, 0, 1);
        turbulence += weight * scale * float noise(P / scale);
    }
    outValue = clamp(4 * turbulence - 3, 0, 1);
}
