        tau = ss/2 * (dtau + last_dtau);
        Ov += (1 - Ov) * (1 - exp(-tau));
        last_dtau = dtau;
        ss = max(min(ss, end - d), 0.005);
        ss = pow(ss, 1 - accelerator);
        d += ss;
    }
}
