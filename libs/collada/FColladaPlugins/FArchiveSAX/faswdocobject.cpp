/*
 * Writes one text element and registers its value as an animation target, under the element's name
 * when no sid is given.
 */
#include "faswdocobject.h"

#include "fasexportdocument.h"

void FASWDocObject::WriteAnimatableText(const char* element, FCDParameterAnimatable& value, const std::string& text,
                                        const char* sid)
{
    OpenElement(element);
    m_exportDocument.RegisterAnimated(&value, sid != nullptr ? sid : element);
    AddText(text);
    CloseElement();
}
