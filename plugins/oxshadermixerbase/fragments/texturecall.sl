/* Image lookup: the map's colour and alpha, or the plain colour without a map. */
void oxImageTexture(output color C; output float alpha; color inColor; string mapPath; float s, t)
{
    if (mapPath != "") {
        C = inColor * color texture(mapPath, s, t);
        float channels = 3;
        textureinfo(mapPath, "channels", channels);
        if (channels > 3)
            alpha = float texture(mapPath[3], s, t);
        else
            alpha = 1;
    } else {
        C = inColor;
        alpha = 1;
    }
}
