/* Brick wall: running bond with jagged edges, filtered mortar and a brightness per brick. */
#define OX_BRICK_BOXSTEP(a, b, x) clamp(((x) - (a)) / ((b) - (a)), 0, 1)
#define OX_BRICK_MINFILTER 1.0e-7

void oxbrick(float s, t; color brickcolor, mortarcolor; float jagged, brickvary, brickwidth, brickheight, mortarthickness,
             rowvary; output color outColor)
{
    /* Zero-sized cells would divide by zero; the smallest filter width stands in. */
    float BMWIDTH = max(brickwidth + mortarthickness, OX_BRICK_MINFILTER);
    float BMHEIGHT = max(brickheight + mortarthickness, OX_BRICK_MINFILTER);
    float MWF = mortarthickness * 0.5 / BMWIDTH;
    float MHF = mortarthickness * 0.5 / BMHEIGHT;
    float swidth = max(abs(Du(s) * du) + abs(Dv(s) * dv), OX_BRICK_MINFILTER) / BMWIDTH;
    float twidth = max(abs(Du(t) * du) + abs(Dv(t) * dv), OX_BRICK_MINFILTER) / BMHEIGHT;
    point PP2 = point noise(s / BMWIDTH, t / BMHEIGHT);
    float scoord = s + jagged * xcomp(PP2);
    float tcoord = t + jagged * ycomp(PP2);
    float ss = scoord / BMWIDTH;
    float tt = tcoord / BMHEIGHT;
    if (mod(tt * 0.5, 1) > 0.5)
        ss += 0.5;
    float tbrick = floor(tt);
    ss += rowvary * (float noise(tbrick + 0.5) - 0.5);
    float sbrick = floor(ss);
    ss -= sbrick;
    tt -= tbrick;
    float w, h;
    if (swidth >= 1)
        w = 1 - 2 * MWF;
    else
        w = clamp(OX_BRICK_BOXSTEP(MWF - swidth, MWF, ss), max(1 - MWF / swidth, 0), 1) -
            clamp(OX_BRICK_BOXSTEP(1 - MWF - swidth, 1 - MWF, ss), 0, 2 * MWF / swidth);
    if (twidth >= 1)
        h = 1 - 2 * MHF;
    else
        h = clamp(OX_BRICK_BOXSTEP(MHF - twidth, MHF, tt), max(1 - MHF / twidth, 0), 1) -
            clamp(OX_BRICK_BOXSTEP(1 - MHF - twidth, 1 - MHF, tt), 0, 2 * MHF / twidth);
    color bcolor = brickcolor * (1 + brickvary * (2 * float noise(tbrick + 100 * sbrick + 0.5) - 1));
    outColor = mix(mortarcolor, bcolor, w * h);
}
