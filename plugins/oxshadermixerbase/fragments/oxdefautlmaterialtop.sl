/* Default material set-up: colours and strengths that the lighting below combines. */
color ox_diffuse_color = DiffuseColor * DiffuseStrength;
color ox_ambient_color = AmbientColor * AmbientStrength;
color ox_specular_color = SpecularColor * SpecularStrength;
float ox_glossiness = clamp(Glossiness, 0, 1);
float ox_roughness = max(1 - ox_glossiness, 0.001);
color ox_opacity = Opacity;
if (RefractionStrength > 0) {
    ox_opacity = mix(ox_opacity, color(0), RefractionStrength);
}
color ox_ambient = ox_ambient_color * ambient();
color ox_diffuse = ox_diffuse_color * diffuse(Nf);
color ox_specular = ox_specular_color * specular(Nf, V, ox_roughness);
