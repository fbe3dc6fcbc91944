/* Reflection and refraction split by Fresnel, each traced as a cone of rays, refraction first. */
void oxRefractAndReflectFunc(float reflectStr; color reflectTint; float refractStr; color refractTint; float etaIn, blur;
                             uniform float dist, raysamples, bias; point P; normal Nn; vector In;
                             output color reflectColor, reflectTransmission, refractColor, refractTransmission)
{
    reflectColor = 0;
    reflectTransmission = 0;
    refractColor = 0;
    refractTransmission = 0;
    normal Nf = faceforward(Nn, In);
    float eta = etaIn;
    if (Nn . -In > 0)
        eta = 1.0 / eta;
    float kr, kt;
    vector reflDir, refrDir;
    fresnel(In, Nf, eta, kr, kt, reflDir, refrDir);
    kt = 1 - kr;
    kt = kt * refractStr;
    kr = kr * reflectStr;
    if (kt > 0 && refractTint != color(0)) {
        refractColor = refractTint * kt *
                       trace(P, refrDir, "bias", bias, "maxdist", dist, "samples", raysamples, "samplecone", blur,
                             "transmission", refractTransmission);
        refractTransmission = refractTransmission * refractTint * kt;
    }
    if (kr > 0 && reflectTint != color(0)) {
        reflectColor = reflectTint * kr *
                       trace(P, reflDir, "bias", bias, "maxdist", dist, "samples", raysamples, "samplecone", blur,
                             "transmission", reflectTransmission);
        reflectTransmission = reflectTransmission * reflectTint * kr;
    }
}
