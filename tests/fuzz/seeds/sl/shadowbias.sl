/* A shadow lookup with its bias given by the caller. */
light shadowbias(string shadowname = ""; float bias = 0.05; float samples = 4;)
{
    solar(vector(0, -1, 0), 0) {
        Cl = 1;
        if (shadowname != "")
            Cl *= 1 - shadow(shadowname, Ps, "samples", samples, "bias", bias, "blur", 0.01);
    }
}
