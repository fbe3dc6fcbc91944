/* Brick wall: bricks of width x height with mortar joints, every other row shifted. */
#define OX_BRICK_PULSE(a, b, fuzz, x) (smoothstep((a) - (fuzz), (a), (x)) - smoothstep((b) - (fuzz), (b), (x)))
#define OX_BRICK_MORTAR_FUZZ 0.01

void oxbrick(float s, t; color brickcolor, mortarcolor; float jagged, brickvary, brickwidth, brickheight, mortarthickness,
             rowvary; output color outColor)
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
    float ms = mortarthickness / bw;
    float mt = mortarthickness / bh;
    float inBrick = step(ms * 0.5 + edge * ms, ss) * step(ss, 1 - ms * 0.5 - edge * ms) * step(mt * 0.5 + edge * mt, tt) *
                    step(tt, 1 - mt * 0.5 - edge * mt);
    float vary = 1 + brickvary * (float cellnoise(column, row) - 0.5);
    outColor = mix(mortarcolor, brickcolor * vary, inBrick);
}
