/*
 * Finds a material by the id in a URL and sets it on a binding, or warns with the line the caller
 * passed.
 */
#include "fasphysicsmaterialurl.h"

#include "fascodes.h"
#include "fasphysicsreference.h"
#include "fcdocument.h"
#include "fcdphysicsmaterialbinding.h"
#include "fuerror.h"

void FASPhysicsMaterialUrl::Bind(const FCDocument& document, const std::string& url, FCDPhysicsMaterialBinding& binding,
                                 uint32_t line)
{
    // An empty URL leaves the binding untouched, without a warning.
    if (url.empty())
        return;
    if (FCDPhysicsMaterial* material = document.FindPhysicsMaterial(FASPhysicsReference::IdOf(url)))
        binding.SetPhysicsMaterial(material);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_URI_TARGET, line);
}
