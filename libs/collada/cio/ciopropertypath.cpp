/*
 * Builds and resolves property paths of the form id/properties/name. Make writes an empty id when
 * the holder has none.
 */
#include "ciopropertypath.h"

#include "cioextratext.h"
#include "icio.h"

std::string CioPropertyPath::Make(ICioPropertyHolder* holder, const std::string& name)
{
    if (!holder)
        return std::string();
    const char* id = holder->GetId();
    return std::string(id ? id : "") + "/properties/" + name;
}

ICioProperty* CioPropertyPath::Find(ICioDocument* document, const std::string& path)
{
    if (!document)
        return nullptr;
    // "#body/properties/mass" gives the id "body" and the name "mass"; the middle part is not
    // checked. Without a slash the whole text serves as both.
    const std::string holderId = CioExtraText::WithoutHash(path.substr(0, path.find('/')));
    const size_t lastSlash = path.rfind('/');
    const std::string name = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
    // Nodes are searched first, so a node wins over a material with the same id.
    ICioPropertyHolder* holder = document->FindNode(holderId.c_str());
    if (!holder)
        holder = document->FindMaterial(holderId.c_str());
    return holder ? holder->GetProperty(holder->FindProperty(name.c_str())) : nullptr;
}
