/* Granite: speckles from a sum of absolute noise over growing frequencies. */
void oxgranitetexture(point Pshad; float initFreq, density, freqScale; output float graniteOutput)
{
    float sum = 0;
    float freq = initFreq;
    float i;
    for (i = 0; i < 6; i += 1) {
        sum += abs(0.5 - float noise(4 * freq * Pshad)) * 4 / freq;
        freq *= max(freqScale, 1.01);
    }
    graniteOutput = clamp(sum * density, 0, 1);
}
