li = 0;
illuminance(CurrentRayMarchPoint) {
    li += Cl;
}
