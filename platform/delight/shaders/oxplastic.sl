/* The shader builder's default surface: plastic whose diffuse, specular,
   ambient and opacity terms each have a colour or strength and an optional
   texture map. Reflection, refraction and glossiness are accepted so that
   the default material's properties all reach the shader. */
surface oxplastic(float DiffuseStrength = 1;
                  string DiffuseColorMap = "";
                  string DiffuseValueMap = "";
                  string OpacityValueMap = "";
                  float GlossinessStrength = .98;
                  string GlossinessValueMap = "";
                  color SpecularColor = 1;
                  string SpecularColorMap = "";
                  float SpecularStrength = 1;
                  string SpecularValueMap = "";
                  float SpecularThroughOpacity = 1;
                  color AmbientColor = 0;
                  string AmbientColorMap = "";
                  float AmbientStrength = 1;
                  string AmbientValueMap = "";
                  color ReflectionColor = 0;
                  string ReflectionColorMap = "";
                  float ReflectionStrength = 0;
                  string ReflectionValueMap = "";
                  color RefractionColor = 0;
                  string RefractionColorMap = "";
                  float RefractionStrength = 0;
                  string RefractionValueMap = "";
                  float eta = 0;
                  float __noshadows = 0;)
{
    normal Nf = faceforward(normalize(N), I);
    vector V = -normalize(I);
    color diffuseColor = Cs;
    if (DiffuseColorMap != "")
        diffuseColor *= color texture(DiffuseColorMap);
    float diffuseStrength = DiffuseStrength;
    if (DiffuseValueMap != "")
        diffuseStrength *= float texture(DiffuseValueMap);
    color opacity = Os;
    if (OpacityValueMap != "")
        opacity *= float texture(OpacityValueMap);
    color specularColor = SpecularColor;
    if (SpecularColorMap != "")
        specularColor *= color texture(SpecularColorMap);
    float specularStrength = SpecularStrength;
    if (SpecularValueMap != "")
        specularStrength *= float texture(SpecularValueMap);
    color ambientColor = AmbientColor;
    if (AmbientColorMap != "")
        ambientColor *= color texture(AmbientColorMap);
    float roughness = max(1 - GlossinessStrength, .001);
    color highlight = specularColor * specularStrength * specular(Nf, V, roughness);
    if (SpecularThroughOpacity != 0)
        highlight *= opacity;
    Oi = opacity;
    Ci = opacity * diffuseColor * (ambientColor * AmbientStrength + diffuseStrength * diffuse(Nf)) + highlight;
}
