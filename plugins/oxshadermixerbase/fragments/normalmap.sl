/* Normal from a tangent-space normal map; without tangents or a map the normal stays. */
normal oxNormalMap(string NormalValueMap; normal Nn; float dPdsM; vector dPds; float s, t)
{
    if (NormalValueMap == "" || dPdsM == 0)
        return Nn;
    color mapped = color texture(NormalValueMap, s, t);
    vector tangent = normalize(dPds);
    vector bitangent = normalize(Nn ^ tangent);
    tangent = bitangent ^ Nn;
    vector n = (comp(mapped, 0) * 2 - 1) * tangent + (comp(mapped, 1) * 2 - 1) * bitangent + (comp(mapped, 2) * 2 - 1) * Nn;
    return normalize(normal(n));
}
