/*
 * Looks up each child element of a contributor in a table and pushes a text reader bound to the
 * setter found there. An element without a row gives a warning and gets no reader.
 */
#include "fasassetcontributor.h"

#include <cstring>

#include "fascodes.h"
#include "fasprimitivemutator.h"
#include "fcdassetcontributor.h"
#include "fuerror.h"

namespace {

using ContributorSetter = FASPrimitiveMutator<FCDAssetContributor, std::string>;

struct ContributorField {
    const char* element;
    ContributorSetter::Setter setter;
};

// Pairing names with member setters keeps ChildElement free of cases, so another text property of
// the contributor needs just one more row.
const ContributorField CONTRIBUTOR_FIELDS[] = {
    {"author", &FCDAssetContributor::SetAuthor},          {"authoring_tool", &FCDAssetContributor::SetAuthoringTool},
    {"comments", &FCDAssetContributor::SetComments},      {"copyright", &FCDAssetContributor::SetCopyright},
    {"source_data", &FCDAssetContributor::SetSourceData},
};

} // namespace

bool FASAssetContributor::ChildElement(const char* name, const char**)
{
    for (const ContributorField& field : CONTRIBUTOR_FIELDS) {
        if (std::strcmp(name, field.element) == 0) {
            PushChild(new ContributorSetter(GetImportDocument(), m_contributor, field.setter));
            return true;
        }
    }
    FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
    return true;
}
