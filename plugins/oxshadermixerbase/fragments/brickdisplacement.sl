/* Brick displacement: raised bricks, sunken mortar grooves and pitted surfaces. */
#define OX_BRICKDISP_FUZZ 0.02

void oxbrickdisplacement(float s, t, jagged, brickwidth, brickheight, mortarthickness, rowvary, pitting, pockfrequency,
                         groovedepth; output float outDisp)
{
    float bw = max(brickwidth, 0.0001);
    float bh = max(brickheight, 0.0001);
    float ss = s / bw;
    float tt = t / bh;
    float row = floor(tt);
    ss += 0.5 * mod(row, 2) + rowvary * (float cellnoise(row) - 0.5);
    float column = floor(ss);
    ss -= column;
    tt -= row;
    float edge = jagged * (float noise(s * 20, t * 20) - 0.5);
    float ms = 0.5 * mortarthickness / bw + edge * 0.05;
    float mt = 0.5 * mortarthickness / bh + edge * 0.05;
    float across = smoothstep(ms - OX_BRICKDISP_FUZZ, ms, ss) * (1 - smoothstep(1 - ms, 1 - ms + OX_BRICKDISP_FUZZ, ss));
    float up = smoothstep(mt - OX_BRICKDISP_FUZZ, mt, tt) * (1 - smoothstep(1 - mt, 1 - mt + OX_BRICKDISP_FUZZ, tt));
    float inBrick = across * up;
    float pocks = pitting * smoothstep(0.6, 0.8, float noise(s * pockfrequency, t * pockfrequency));
    outDisp = inBrick * (1 - pocks) - (1 - inBrick) * groovedepth;
}
