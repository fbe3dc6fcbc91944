/* Tiles: a diamond of the inner colour in each tile, corners of the outer colour, filtered mortar lines. */
#define OX_TILE_BOXSTEP(a, b, x) clamp(((x) - (a)) / ((b) - (a)), 0, 1)
#define OX_TILE_MINFILTER 1.0e-7

void oxtile(float s, t; color tileOuterColor, tileInnerColor, mortarcolor; float tileSize, mortarthickness, rowvary;
            output color outColor)
{
    /* A zero cell would divide by zero; the smallest filter width stands in. */
    float TMSIZE = max(tileSize + mortarthickness, OX_TILE_MINFILTER);
    float MSF = mortarthickness * 0.5 / TMSIZE;
    float swidth = max(abs(Du(s) * du) + abs(Dv(s) * dv), OX_TILE_MINFILTER) / TMSIZE;
    float twidth = max(abs(Du(t) * du) + abs(Dv(t) * dv), OX_TILE_MINFILTER) / TMSIZE;
    float ss = s / TMSIZE;
    float tt = t / TMSIZE;
    float tbrick = floor(tt);
    ss += rowvary * (float noise(tbrick + 0.5) - 0.5);
    float sbrick = floor(ss);
    ss -= sbrick;
    tt -= tbrick;
    float w, h;
    if (swidth >= 1)
        w = 1 - 2 * MSF;
    else
        w = clamp(OX_TILE_BOXSTEP(MSF - swidth, MSF, ss), max(1 - MSF / swidth, 0), 1) -
            clamp(OX_TILE_BOXSTEP(1 - MSF - swidth, 1 - MSF, ss), 0, 2 * MSF / swidth);
    if (twidth >= 1)
        h = 1 - 2 * MSF;
    else
        h = clamp(OX_TILE_BOXSTEP(MSF - twidth, MSF, tt), max(1 - MSF / twidth, 0), 1) -
            clamp(OX_TILE_BOXSTEP(1 - MSF - twidth, 1 - MSF, tt), 0, 2 * MSF / twidth);
    float xval = mod(ss, 0.5);
    float yval = mod(tt, 0.5);
    color bcolor = tileInnerColor;
    if (ss > 0.5 && tt > 0.5) {
        yval = 0.5 - yval;
        if (abs(xval - yval) < 0.01)
            bcolor = mix(tileOuterColor, tileInnerColor, smoothstep(xval, yval, 0.5));
        else
            bcolor = (yval >= xval) ? tileInnerColor : tileOuterColor;
    } else if (ss < 0.5 && tt < 0.5) {
        yval = 0.5 - yval;
        if (abs(xval - yval) < 0.01)
            bcolor = mix(tileOuterColor, tileInnerColor, smoothstep(xval, yval, 0.5));
        else
            bcolor = (yval <= xval) ? tileInnerColor : tileOuterColor;
    } else if (ss < 0.5 && tt > 0.5) {
        if (abs(xval - yval) < 0.01)
            bcolor = mix(tileOuterColor, tileInnerColor, smoothstep(xval, yval, 0.5));
        else
            bcolor = (xval >= yval) ? tileInnerColor : tileOuterColor;
    } else if (ss > 0.5 && tt < 0.5) {
        if (abs(xval - yval) < 0.01)
            bcolor = mix(tileOuterColor, tileInnerColor, smoothstep(xval, yval, 0.5));
        else
            bcolor = (xval <= yval) ? tileInnerColor : tileOuterColor;
    }
    outColor = mix(mortarcolor, bcolor, w * h);
}
