/* Plastic whose surface colour is multiplied by a texture map. */
surface paintedplastic(float Ks = .5;
                       float Kd = .5;
                       float Ka = 1;
                       float roughness = .1;
                       color specularcolor = 1;
                       string texturename = "";)
{
    normal Nf = faceforward(normalize(N), I);
    vector V = -normalize(I);
    color base = Cs;
    if (texturename != "")
        base *= color texture(texturename);
    Oi = Os;
    Ci = Os * (base * (Ka * ambient() + Kd * diffuse(Nf)) + specularcolor * Ks * specular(Nf, V, roughness));
}
