/* light oxindirect( float intensity = 1; float finalgather = 1; float samples = 64; float maxdist = 1000000; float mindepth = 1; ) */
color ox_indirectlight( float intensity,finalgather,samples,maxdist,mindepth; )
{
    extern point Ps;
    extern normal Ns;
    extern vector I;
    normal shading_normal = normalize( faceforward(Ns, I) );
    color result = 0;
    illuminate( Ps + shading_normal ) {
        if ( intensity > 0 ) {
            if ( finalgather == 1 ) {
                if ( mindepth > 0 ) {
                    float occ = 0;
                    result = intensity * indirectdiffuse( Ps, shading_normal, samples, "maxdist", maxdist, "hitmode","shader", "occlusion", occ );
                    result *= occ;
                } else {
                    result = intensity * indirectdiffuse( Ps, shading_normal, samples, "maxdist", maxdist, "hitmode","shader" );
                }
            } else {
                string globalmap = "";
                attribute( "photon:globalmap", globalmap );
                if ( globalmap != "" )
                    result = intensity * photonmap( globalmap, Ps, shading_normal, "estimator", samples, "mindepth", mindepth );
            }
        }
    }
    return result;
}
