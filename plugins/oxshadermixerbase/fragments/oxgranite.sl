/* Granite: six octaves of |0.5 - noise|, each weighted by its wavelength. */
void oxgranitetexture(point Pshad; float initFreq, density, freqScale; output float graniteOutput)
{
    float sum = 0;
    float freq = initFreq;
    float i;
    for (i = 0; i < 6; i += 1) {
        /* A zero frequency would divide by zero; its octave adds nothing instead. */
        if (freq != 0)
            sum += abs(0.5 - float noise(density * freq * Pshad)) / freq;
        freq *= freqScale;
    }
    graniteOutput = sum;
}
