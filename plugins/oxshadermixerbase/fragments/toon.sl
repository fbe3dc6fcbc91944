/* Toon: the colour's brightness cut into bands, the band edges softened by the blend. */
color oxtoon(color Cin; float nClamps, blend)
{
    float bands = max(nClamps, 1);
    color result = 0;
    float i;
    for (i = 0; i < 3; i += 1) {
        float c = comp(Cin, i) * bands;
        float lower = floor(c);
        float f = smoothstep(0.5 - blend / 2, 0.5 + blend / 2, c - lower);
        setcomp(result, i, (lower + f) / bands);
    }
    return result;
}
