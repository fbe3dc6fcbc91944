/* Distant light whose shadows come from a shadow map; a bias
   below 0 leaves the render's own. */
light shadowdistant(float intensity = 1;
                    color lightcolor = 1;
                    point from = point "shader" (0, 0, 0);
                    point to = point "shader" (0, 0, 1);
                    string shadowname = "";
                    float samples = 16;
                    float width = 1;
                    float bias = -1;)
{
    solar(to - from, 0.0) {
        Cl = intensity * lightcolor;
        if (shadowname != "")
            Cl *= 1 - shadow(shadowname, Ps, "samples", samples, "width", width, "bias", bias);
    }
}
