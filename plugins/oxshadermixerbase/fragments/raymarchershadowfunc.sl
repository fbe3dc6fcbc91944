void [~shadowFunc~](point CurrentRayMarchPointIn, ShaderRayMarchPointIn; vector Lobj; vector Iin; uniform float stepsize, accelerator, maxdist; output float Ov)
{
    point origin = ShaderRayMarchPointIn;
    vector IN = normalize(Lobj);
    float end = min(length(Lobj), maxdist) - 0.0001;
    float ss = min(stepsize, end);
    float d = 0;
    float dtau = 0;
    float last_dtau = 0;
    float tau = 0;
    point ShaderRayMarchPoint = origin;
    point CurrentRayMarchPoint = CurrentRayMarchPointIn;
    Ov = 0;
    while (d <= end) {
        ShaderRayMarchPoint = origin + d*IN;
        CurrentRayMarchPoint = transform("shader", "current", ShaderRayMarchPoint);
        last_dtau = dtau;