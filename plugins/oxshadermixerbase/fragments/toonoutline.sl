/* Outline: where the surface turns away from the viewer the outline colour takes over. */
color oxtoonoutline(vector V; normal Nn; color InputColor, OutlineColor; float OutlineThresh)
{
    float facing = abs(normalize(V) . normalize(Nn));
    return (facing < OutlineThresh) ? OutlineColor : InputColor;
}
