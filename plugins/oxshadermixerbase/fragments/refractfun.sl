/* Reflection and refraction split by Fresnel, each traced as a cone of rays. */
void oxRefractAndReflectFunc(float reflectStr; color reflectTint; float refractStr; color refractTint; float etaIn, blur;
                             uniform float dist, raysamples, bias; point P; normal Nn; vector In;
                             output color reflectColor, reflectTransmission, refractColor, refractTransmission)
{
    float Kr, Kt;
    vector R, T;
    float eta = (In . Nn < 0) ? 1 / max(etaIn, 0.0001) : max(etaIn, 0.0001);
    normal Nf = faceforward(Nn, In);
    fresnel(In, Nf, eta, Kr, Kt, R, T);
    reflectColor = 0;
    reflectTransmission = 1;
    refractColor = 0;
    refractTransmission = 1;
    if (reflectStr > 0) {
        reflectColor = reflectStr * Kr * reflectTint *
                       trace(P, normalize(R), "samplecone", blur, "samples", raysamples, "maxdist", dist, "bias", bias);
        reflectTransmission = transmission(P, P + normalize(R) * dist, "samplecone", blur, "samples", raysamples, "bias", bias);
    }
    if (refractStr > 0 && length(T) > 0) {
        refractColor = refractStr * Kt * refractTint *
                       trace(P, normalize(T), "samplecone", blur, "samples", raysamples, "maxdist", dist, "bias", bias);
        refractTransmission = transmission(P, P + normalize(T) * dist, "samplecone", blur, "samples", raysamples, "bias", bias);
    }
}
