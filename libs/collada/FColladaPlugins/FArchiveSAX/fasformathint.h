#pragma once

#include <deque>
#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

struct FCDFormatHint;

// Reads a surface's "format_hint": channels, range, precision and options
// by name; unknown names leave a field at zero and drop an option.
class OXACOLLADA_EXPORT FASFormatHint : public FASDocObject {
public:
    FASFormatHint(FASImportDocument& importDocument, FCDFormatHint* hint);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDFormatHint* m_hint;
    std::string m_channels, m_range, m_precision;
    std::deque<std::string> m_options;
};
