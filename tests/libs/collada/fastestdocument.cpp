/*
 * Builds one fixed document through the object model, working from the document's own asset and
 * extra down to a library, its entity and their assets and extras. Values are constants, so
 * repeated runs set the same content. The calls add to what the document already holds, so a
 * second call on the same document would add further contributors, techniques and a further model.
 */
#include "fastestdocument.h"

#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdocument.h"
#include "fcdphysicsmodel.h"

void FillTestDocument(FCDocument& document)
{
    FCDAsset* asset = document.GetAsset();
    asset->SetCreationDateTime(TEST_DOCUMENT_DATE);
    asset->SetModifiedDateTime(TEST_DOCUMENT_DATE);
    FCDAssetContributor* first = asset->AddContributor();
    // Angle brackets and the ampersand are reserved in XML, so this author survives a write and
    // read only if escaped.
    first->SetAuthor("Ann <A&B>");
    first->SetAuthoringTool("Tool 1.0");
    first->SetSourceData("file:///tmp/source.max");
    FCDAssetContributor* second = asset->AddContributor();
    second->SetComments("second \"one\"");
    second->SetCopyright("(c) nobody");
    asset->SetKeywords("k1 k2");
    asset->SetTitle("A & B");
    asset->SetUnitName("centimeter");
    // One unit is 0.01 metres, which matches the centimeter name set above.
    asset->SetUnitConversionFactor(0.01f);
    asset->SetUpAxis(FMVector3::ZAxis());

    FCDENode* settings = document.GetExtra()->GetDefaultType()->AddTechnique("OXA")->AddChildNode("settings");
    // zeta goes in before alpha, so sorting by name would visibly change the order.
    settings->AddAttribute("zeta", "1");
    settings->AddAttribute("alpha", "2 < 3");
    settings->AddParameter("caption", "tab\there & \"quoted\" <b>");
    FCDENode* inner = settings->AddChildNode("inner");
    inner->AddAttribute("sid", "s1");
    inner->AddAttribute("id", "inner1");
    inner->AddParameter("depth", "2");
    document.GetExtra()->AddType("typed")->AddTechnique("OTHER")->AddParameter("flag", "true");

    FCDLibrary<FCDPhysicsModel>* models = document.GetPhysicsModelLibrary();
    models->GetOrCreateAsset()->SetCreationDateTime(TEST_DOCUMENT_DATE);
    models->GetExtra()->AddExtraAttribute("OXA", "library_note", "kept");
    FCDPhysicsModel* model = models->AddEntity();
    model->SetDaeId("model1");
    model->SetName("Model one");
    model->SetNote("a note");
    FCDAsset* modelAsset = model->GetOrCreateAsset();
    modelAsset->SetCreationDateTime(TEST_DOCUMENT_DATE);
    modelAsset->SetRevision("3");
    model->GetExtra()->AddExtraAttribute("OXA", "mass", "2.5");
}
