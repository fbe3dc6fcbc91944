/*
 * Keeps a process-wide table from resource names to byte blocks. addEmbeddedResource fills it, and
 * findEmbeddedTemplate and embeddedResourceBytes read it, all through embeddedKey so that the
 * prefix matches. The table holds pointers only, so registered data must stay valid as long as
 * anyone can look it up.
 */
#include "embeddedresources.h"

#include <QHash>

namespace {

struct EmbeddedBlock {
    const char* data = nullptr;
    qint64 size = 0;
};

// A local static is built on first use, so resources may be registered while the library is still
// loading.
QHash<QByteArray, EmbeddedBlock>& embeddedMap()
{
    static QHash<QByteArray, EmbeddedBlock> map;
    return map;
}

QByteArray embeddedKey(const char* name)
{
    return QByteArray("RCDATA::") + name;
}

} // namespace

const QStringList& embeddedResourceNames()
{
    // The space at the end of each piece matters: without it the names on both sides of the break
    // would fuse into one. Double spaces would add empty names.
    static const QStringList names =
        QStringLiteral("OXCLAMP_FUNC OXCOLORVAL_FUNC OXENVIRONMENT_FUNC OXFLOATTOCOLOR_FUNC OXNORMAL_FUNC "
                       "OXTEXTURE_FUNC VDSKIN_MACRO VDPLASTIC VDPOWER VDSKIN KT_EYEBALL KT_VEINED_MARBLE "
                       "RMC_BLUE_MARBLE RMC_BLUE_MARBLE_MOD RMC_CHECKER RMC_GLOW RI_CONSTANT RI_MATTE RI_METAL "
                       "RI_PLASTIC RI_PAINTEDPLASTIC RI_MATTE_SIMPLE RI_METAL_SIMPLE RI_PLASTIC_SIMPLE "
                       "RI_PAINTEDPLASTIC_SIMPLE VDAMBIENTLIGHT OXAREALIGHT VDDISTANTLIGHT VDIBLLIGHT "
                       "VDPOINTLIGHT VDSPOTLIGHT KT_UBERLIGHT OXDISPLACE RI_BUMPY RI_RIPPLE RI_DEPTHCUE RI_FOG "
                       "RI_DEPTHCUE_SIMPLE RI_FOG_SIMPLE VDIMAGER RI_BACKGROUND RI_BACKGROUND_SIMPLE "
                       "OXDEFAULTATTRIBS OXDEFAULTDEF OXDEFAULTSURF T_PARAM T_SURFACE T_SURFACE_DEF "
                       "T_SURFACE_ATTR T_SURFACE_RESET T_DISPLACEMENT T_DISPLACEMENT_DEF T_DISPLACEMENT_ATTR "
                       "T_VOLUME T_VOLUME_DEF T_ATMOSPHERE_ATTR T_INTERIOR_ATTR T_EXTERIOR_ATTR T_VOLUME_GLOBAL "
                       "T_VOLUME_DEF_GLOBAL T_VOLUME_SURF_GLOBAL T_ATMOSPHERE_ATTR_GLOBAL T_INTERIOR_ATTR_GLOBAL "
                       "T_EXTERIOR_ATTR_GLOBAL T_LIGHT T_LIGHT_DEF T_LIGHT_PARAM T_LIGHT_ATTR T_LIGHT_RESET "
                       "T_LIGHT_AREA T_LIGHT_AREA_DEF T_LIGHT_AREA_PARAM T_IMAGER T_IMAGER_DEF T_IMAGER_PARAM "
                       "T_IMAGER_ATTR T_CAMERA_RESET")
            .split(QLatin1Char(' '));
    return names;
}

void addEmbeddedResource(const char* name, const char* data, qint64 size)
{
    embeddedMap().insert(embeddedKey(name), EmbeddedBlock{data, size});
}

bool findEmbeddedTemplate(const char* name, const char** data, qint64* size)
{
    // An unknown name yields a default block with a null pointer, so it takes the same path as an
    // entry registered without data.
    const EmbeddedBlock block = embeddedMap().value(embeddedKey(name));
    const bool found = block.data != nullptr;
    *data = found ? block.data : nullptr;
    *size = found ? block.size : 0;
    return found;
}

QByteArray embeddedResourceBytes(const char* name)
{
    const char* data = nullptr;
    qint64 size = 0;
    // The array refers to the registered memory, so a caller that needs its own bytes must copy
    // them, as loadTemplateText does. A missing resource gives a null array.
    return findEmbeddedTemplate(name, &data, &size) ? QByteArray::fromRawData(data, int(size)) : QByteArray();
}
