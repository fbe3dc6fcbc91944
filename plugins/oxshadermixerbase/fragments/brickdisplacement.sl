/* Brick displacement: rounded mortar grooves and pitted brick faces, as a non-negative depth. */
#define OX_BRICKDISP_SQR(x) ((x) * (x))

void oxbrickdisplacement(float s, t, jagged, brickwidth, brickheight, mortarthickness, rowvary, pitting, pockfrequency,
                         groovedepth; output float outDisp)
{
    /* Zero-sized cells would divide by zero. */
    float BMWIDTH = max(brickwidth + mortarthickness, 1.0e-7);
    float BMHEIGHT = max(brickheight + mortarthickness, 1.0e-7);
    float MWF = mortarthickness * 0.5 / BMWIDTH;
    float MHF = mortarthickness * 0.5 / BMHEIGHT;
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
    float disp = 0;
    if (tt < MHF)
        disp = groovedepth * (OX_BRICKDISP_SQR(tt / MHF) - 1);
    else if (tt > 1 - MHF)
        disp = groovedepth * (OX_BRICKDISP_SQR((1 - tt) / MHF) - 1);
    else if (ss < MWF)
        disp = 0.75 * groovedepth * (OX_BRICKDISP_SQR(ss / MWF) - 1);
    else if (ss > 1 - MWF)
        disp = 0.75 * groovedepth * (OX_BRICKDISP_SQR((1 - ss) / MWF) - 1);
    float fact = smoothstep(0, 1.3 * MHF, tt) - smoothstep(1 - 1.3 * MHF, 1, tt);
    fact *= smoothstep(0, 1.3 * MWF, ss) - smoothstep(1 - 1.3 * MWF, 1, ss);
    fact = pitting * (0.75 * fact + 0.25);
    disp -= fact * pow(float noise((ss + sbrick) * pockfrequency / BMHEIGHT, (tt + tbrick) * pockfrequency / BMWIDTH), 0.25);
    outDisp = abs(disp);
}
