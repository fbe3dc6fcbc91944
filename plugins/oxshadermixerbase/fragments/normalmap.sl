/* Normal from a tangent-space normal map: the map's colour turned into a direction in (T, B, N). */
normal oxNormalMap(string NormalValueMap; normal Nn; float dPdsM; vector dPds; float s, t)
{
    normal finalN = Nn;
    if (NormalValueMap != "") {
        color val = color texture(NormalValueMap, s, t, s, t, s, t, s, t);
        vector Nt = vector(2 * val - 1);
        vector T = normalize(dPds);
        vector B = normalize((Nn ^ T) * dPdsM);
        matrix trans = matrix(xcomp(T), ycomp(T), zcomp(T), 0, xcomp(B), ycomp(B), zcomp(B), 0, xcomp(Nn), ycomp(Nn), zcomp(Nn), 0,
                              0, 0, 0, 1);
        finalN = normalize(ntransform(trans, normal(Nt)));
    }
    return finalN;
}
