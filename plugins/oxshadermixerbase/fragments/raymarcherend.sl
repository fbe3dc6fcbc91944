    if (first == 1) {
        first = 0;
        ss = stepsize;
    } else {
        color tau = ss / 2 * (dtau + last_dtau);
        color lighttau = ss / 2 * (li * dtau + last_li * last_dtau);
        Cv += (1 - Ov) * lighttau * smokecolor;
        Ov += (1 - Ov) * (1 - color(exp(-comp(tau, 0)), exp(-comp(tau, 1)), exp(-comp(tau, 2))));
        if (Ov == color(1))
            break;
    }
    ss = clamp(ss, 0.005, end - d);
    ss = pow(ss, 1 - accelerator);
    d += ss;
}
Cv = Cv + (1 - Ov) * Ci;
Ov = Ov + (1 - Ov) * Oi;
