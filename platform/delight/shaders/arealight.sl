/* Light from the surface of the geometry it is attached to, into the half-space
   the surface faces, falling off with the square of the distance. */
light arealight(float intensity = 1;
                color lightcolor = 1;)
{
    illuminate(P, N, PI / 2) {
        Cl = intensity * lightcolor / (L . L);
    }
}
