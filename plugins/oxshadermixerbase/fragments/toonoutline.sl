/* Outline: towards the silhouette the colour fades to black; OutlineColor is taken but not used. */
color oxtoonoutline(vector V; normal Nn; color InputColor, OutlineColor; float OutlineThresh)
{
    float edgeMap = 1;
    if (OutlineThresh > 0) {
        float theta = normalize(V) . Nn;
        edgeMap = clamp(smoothstep(0, OutlineThresh * 0.1, theta), 0, 1);
    }
    return InputColor * edgeMap;
}
