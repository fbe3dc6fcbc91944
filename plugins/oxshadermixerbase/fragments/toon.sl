/* Toon: the colour's value cut into bands; inside a band it rises to the next over the blend width. */
color oxtoon(color Cin; float nClamps, blend)
{
    color Cout = Cin;
    if (nClamps > 0) {
        color hsv = ctransform("hsv", Cin);
        float vCeil = comp(hsv, 2) * nClamps;
        float vFloor = floor(vCeil);
        float vStep = 1 / nClamps;
        float vClamp = vFloor * vStep;
        Cout = color "hsv" (comp(hsv, 0), comp(hsv, 1), vClamp + smoothstep(0, blend, vCeil - vFloor) * vStep);
    }
    return Cout;
}
