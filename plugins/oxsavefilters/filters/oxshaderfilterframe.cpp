/*
 * Shows the filter's options on its shared choices, and lists surfaces with the filter's own
 * collecting routine, so both follow the same selection rules.
 */
#include "oxshaderfilterframe.h"

#include "oxshaderfilter.h"

OxShaderFilterFrame::OxShaderFilterFrame()
    : OxMaterialPresetFrame(tr("Shader Preset Options"), QStringLiteral("ShaderFilter"), QStringLiteral("ShaderFilterData"),
                            OxShaderFilter::choices())
{
    build(QSize(400, 200));
}

OxMaterialPresetFrame::MaterialList OxShaderFilterFrame::listedMaterials() const
{
    MaterialList listed{8};
    OxShaderFilter::collectSelectedMaterials(listed);
    return listed;
}
