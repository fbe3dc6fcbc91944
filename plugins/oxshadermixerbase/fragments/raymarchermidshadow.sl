li = 0;
illuminance(CurrentRayMarchPoint) {
    if (comp(Cl, 0) + comp(Cl, 1) + comp(Cl, 2) > 0.003) {
        float shadowVal = 0;
        [~shadowFunc~](CurrentRayMarchPoint, ShaderRayMarchPoint, vtransform("shader", L), L, shadow_stepsize, shadow_accelerator, shadow_dist, shadowVal);
        li += Cl * (1 - clamp(shadowVal, 0, 1));
    }
}
