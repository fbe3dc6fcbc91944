#include "fasphysicsmaterialurl.h"

#include "fascodes.h"
#include "fcdocument.h"
#include "fcdphysicsmaterialbinding.h"
#include "fuerror.h"

void FASPhysicsMaterialUrl::Bind(const FCDocument& document, const std::string& url, FCDPhysicsMaterialBinding& binding,
                                 uint32_t line)
{
    if (url.empty())
        return;
    const std::string id = url[0] == '#' ? url.substr(1) : url;
    if (FCDPhysicsMaterial* material = document.FindPhysicsMaterial(id))
        binding.SetPhysicsMaterial(material);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_URI_TARGET, line);
}
