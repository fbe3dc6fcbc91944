/*
 * Fills a material row's two columns from the material's texts.
 */
#include "oxsavefiltermateriallistitem.h"

#include "oxmaterial.h"

std::pair<QString, QString> OxSaveFilterMaterialListItem::rowTexts(const OxMaterial& material)
{
    return {material.getLabel(), material.getName()};
}
