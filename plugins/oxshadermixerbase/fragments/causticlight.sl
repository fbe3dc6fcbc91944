color ox_use_caustic( point p; normal n; float estimator )
{
    string causticmap = "";
    attribute( "photon:causticmap", causticmap );
    if ( causticmap != "" )
        return photonmap( causticmap, p, n, "estimator", estimator );
    return 0;
}

/* light oxcaustic( color caustic_color = 1; float intensity = 1; float estimator = 100; ) */
{
    normal NNs = faceforward( Ns, I );
    illuminate( Ps + NNs ) {
        Cl = %caustic_color * %intensity * ox_use_caustic( Ps, NNs, %estimator );
    }
}
