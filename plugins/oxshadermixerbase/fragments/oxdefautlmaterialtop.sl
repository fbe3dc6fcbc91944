/* Default material set-up: the colours and strengths the lighting models combine. */
color ColorResult = 0;
color DiffClr = DiffuseColor * Opacity;
float DiffVal = DiffuseStrength;
float GlossVal = 1.0 - pow(1.02 - GlossinessStrength, 3);
color SpecClr = SpecularColor;
if (SpecularThroughOpacity != 0)
    SpecClr *= Opacity;
float SpecVal = SpecularStrength;
color AmbntClr = AmbientColor * Opacity;
float AmbntVal = AmbientStrength;
color Ambient = ambient();
if (Ambient != color(0))
    Ambient = AmbntClr * Ambient;
else
    Ambient = AmbntClr;
color Diffuse = DiffClr * diffuse(Nf);
if (RefractionColor != color(0)) {
    string rayType = "";
    rayinfo("type", rayType);
    if (rayType == "transmission")
        Opacity *= 1 - RefractionColor;
    else
        Opacity = 1;
}
