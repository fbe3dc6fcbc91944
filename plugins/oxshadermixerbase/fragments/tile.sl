/* Tiles: square tiles with a darker rim inside each, set in mortar, rows shifted. */
void oxtile(float s, t; color tileOuterColor, tileInnerColor, mortarcolor; float tileSize, mortarthickness, rowvary;
            output color outColor)
{
    float size = max(tileSize, 0.0001);
    float ss = s / size;
    float tt = t / size;
    float row = floor(tt);
    ss += rowvary * mod(row, 2) * 0.5;
    ss -= floor(ss);
    tt -= row;
    float m = 0.5 * mortarthickness / size;
    float inTile = step(m, ss) * step(ss, 1 - m) * step(m, tt) * step(tt, 1 - m);
    float fromEdge = min(min(ss - m, 1 - m - ss), min(tt - m, 1 - m - tt));
    color tileColor = mix(tileOuterColor, tileInnerColor, smoothstep(0, 0.25, fromEdge));
    outColor = mix(mortarcolor, tileColor, inTile);
}
