/* Image lookup: the colour times the map (grey for one or two channels), alpha from a fourth channel. */
void oxImageTexture(output color C; output float alpha; color inColor; string mapPath; float s, t)
{
    C = inColor;
    alpha = 1;
    if (mapPath != "") {
        float numChannels = 0;
        textureinfo(mapPath, "channels", numChannels);
        if (numChannels >= 3) {
            C *= color texture(mapPath, s, t);
            if (numChannels >= 4)
                alpha = float texture(mapPath[3], s, t);
        } else if (numChannels > 0) {
            float g0 = comp(color texture(mapPath, s, t), 0);
            C *= color "rgb" (g0, g0, g0);
        }
    }
}
