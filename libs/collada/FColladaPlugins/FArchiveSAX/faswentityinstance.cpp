/*
 * Writes a reference to an entity, with WriteInstanceStart leaving the element open and
 * WriteInstanceEnd closing it. Derived writers put their content between the two calls. Both must
 * run on the same unchanged instance, since the second repeats the test of the first on the sub
 * id.
 */
#include "faswentityinstance.h"

#include <memory>

#include "fasexportdocument.h"
#include "faswextra.h"
#include "fcdentityinstance.h"
#include "fcdentityreference.h"
#include "fcdextra.h"
#include "fcdocument.h"
#include "fuuri.h"

FASWEntityInstance::FASWEntityInstance(FASExportDocument& exportDocument, FCDEntityInstance* instance)
    : FASWDocObject(exportDocument), m_instance(instance)
{
}

void FASWEntityInstance::Write()
{
    WriteInstanceStart();
    WriteInstanceEnd();
}

void FASWEntityInstance::WriteInstanceStart()
{
    FASExportDocument& document = GetExportDocument();
    OpenElement(FCDEntityInstance::GetElementName(m_instance->GetEntityType()));
    const std::string& sid = m_instance->GetWantedSubId();
    // An empty sub id is neither written nor pushed, so the path stays as it was.
    if (!sid.empty()) {
        AddAttribute("sid", sid);
        document.PushSid(sid);
    }
    if (!m_instance->GetName().empty())
        AddAttribute("name", m_instance->GetName());
    const FUUri uri = m_instance->GetEntityUri();
    // An instance whose URI has no fragment points at no entity and gets no url.
    if (!uri.GetFragment().empty())
        AddAttribute("url", uri.ToRelativeString(document.GetDocument()->GetFileUrl()));
}

void FASWEntityInstance::WriteInstanceEnd()
{
    FASExportDocument& document = GetExportDocument();
    if (m_instance->GetExtra()->HasContent())
        WriteChild(std::make_unique<FASWExtra>(document, m_instance->GetExtra()));
    // Must mirror the push in WriteInstanceStart; popping without it would take off a sid pushed
    // by an enclosing element. The extra is written first, while the sid is still on the path.
    if (!m_instance->GetWantedSubId().empty())
        document.PopSid();
    CloseElement();
}
