/* Smoke: a volume marched in shader space, density from noise, lit by every light. */
float fBm(point p; float filtwidth; uniform float octaves, lacunarity, gain)
{
    varying float sum = 0;
    varying point pp = p;
    varying float fw = filtwidth;
    uniform float amp = 1;
    uniform float i;
    for (i = 0; i < octaves; i += 1) {
        sum += amp * (2 * float noise(pp) - 1) * (1 - smoothstep(0.2, 0.75, fw));
        amp *= gain;
        pp *= lacunarity;
        fw *= lacunarity;
    }
    return sum;
}

void smokedensity(point Pcur, Pshad; uniform float smokevary, smokefreq, smokeoctaves; float stepsize; output color Lscatter;
                  output float smoke)
{
    Lscatter = 0;
    illuminance(Pcur) {
        Lscatter += Cl;
    }
    if (smokeoctaves > 0 && smokevary > 0) {
        point Psmoke = Pshad * smokefreq;
        smoke = 2 * float noise(Psmoke) - 1;
        if (comp(Lscatter, 0) + comp(Lscatter, 1) + comp(Lscatter, 2) > 0.01)
            smoke += 0.5 * fBm(Psmoke * 2, stepsize * 2, smokeoctaves - 1, 2, 0.5);
        smoke = smoothstep(-1, 1, smokevary * smoke);
    } else {
        smoke = 0.5;
    }
}

color colorexp(color C)
{
    return color(exp(comp(C, 0)), exp(comp(C, 1)), exp(comp(C, 2)));
}

void oxsmoke(point inputPoint; vector inputIncident; color inputColor; color inputOpacityColor; float opacdensity;
             float lightdensity; float integstart, integend; float stepsize; float maxsteps; color scatter;
             uniform float smokeoctaves, smokefreq, smokevary; output color outputColor; output color outputOpacityColor)
{
    point Worigin = inputPoint - inputIncident;
    point origin = transform("shader", Worigin);
    vector incident = vtransform("shader", inputIncident);
    float dtau, last_dtau;
    color li, last_li, lighttau;
    color Cv = 0;
    color Ov = 0;
    vector IN = normalize(incident);
    float d = integstart + random() * stepsize;
    float end = min(length(incident), integend) - 0.0001;
    float ss = min(stepsize, end - d);
    point Pshad = origin + d * IN;
    point Psmoke = transform("shader", "current", Pshad);
    smokedensity(Psmoke, Pshad, smokevary, smokefreq, smokeoctaves, stepsize, last_li, last_dtau);
    while (d <= end) {
        ss = clamp(ss, 0.005, end - d);
        d += ss;
        Pshad = origin + d * IN;
        Psmoke = transform("shader", "current", Pshad);
        smokedensity(Psmoke, Pshad, smokevary, smokefreq, smokeoctaves, stepsize, li, dtau);
        float tau = opacdensity * ss / 2 * (dtau + last_dtau);
        lighttau = lightdensity * ss / 2 * (li * dtau + last_li * last_dtau);
        Cv += (1 - Ov) * lighttau;
        Ov += (1 - Ov) * (1 - colorexp(-tau * scatter));
        last_dtau = dtau;
        last_li = li;
    }
    outputColor = Cv + (1 - Ov) * inputColor;
    outputOpacityColor = Ov + (1 - Ov) * inputOpacityColor;
}
