/* Checkerboard whose edges soften with the shading footprint, fading to the average colour. */
void ox_antialiased_checker(normal Nf; vector I; float s, t; color color1, color2; float sFreq, tFreq, sOffset, tOffset;
                            output color outColor)
{
    float swidth = abs(Du(s) * du) + abs(Dv(s) * dv);
    float twidth = abs(Du(t) * du) + abs(Dv(t) * dv);
    /* Held above 0 so that a view along the surface gives the average, not 0/0. */
    float Nfactor = max(abs(Nf . I) / (length(Nf) * length(I)), 1e-6);
    float sfuzz = 0.5 * swidth * sFreq / Nfactor;
    float tfuzz = 0.5 * twidth * tFreq / Nfactor;
    float fuzzmax = max(sfuzz, tfuzz);
    float smod = mod(s * sFreq + sOffset, 1);
    float tmod = mod(t * tFreq + tOffset, 1);
    if (fuzzmax <= 0.5) {
        float x = smoothstep(0.5, 0.5 + sfuzz, smod) + (1 - smoothstep(0, sfuzz, smod));
        float y = smoothstep(0.5, 0.5 + tfuzz, tmod) + (1 - smoothstep(0, tfuzz, tmod));
        color checkcolor = mix(color1, color2, x * y + (1 - x) * (1 - y));
        outColor = mix(checkcolor, (color1 + color2) / 2, smoothstep(0.125, 0.5, fuzzmax));
    } else {
        outColor = (color1 + color2) / 2;
    }
}
