/*
 * Collects the texts of a format hint's children first and translates them into numbers through
 * the FASEffectNames tables when the element ends.
 */
#include "fasformathint.h"

#include <cstring>

#include "faseffectnames.h"
#include "fasprimitivedirect.h"
#include "fcdformathint.h"

FASFormatHint::FASFormatHint(FASImportDocument& importDocument, FCDFormatHint* hint) : FASDocObject(importDocument), m_hint(hint)
{
    m_hint->channels = m_hint->range = m_hint->precision = 0;
}

bool FASFormatHint::ChildElement(const char* name, const char**)
{
    // The child handler keeps a reference to the chosen string and fills it later. That is why the
    // options sit in a deque: emplace_back leaves references to earlier elements valid, which a
    // vector would not.
    std::string* text = nullptr;
    if (std::strcmp(name, "channels") == 0)
        text = &m_channels;
    else if (std::strcmp(name, "range") == 0)
        text = &m_range;
    else if (std::strcmp(name, "precision") == 0)
        text = &m_precision;
    else if (std::strcmp(name, "option") == 0)
        text = &m_options.emplace_back();
    if (text != nullptr)
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), *text));
    return true;
}

bool FASFormatHint::EndElement()
{
    m_hint->channels = uint32_t(FASEffectNames::HINT_CHANNELS.ValueOf(m_channels));
    m_hint->range = uint32_t(FASEffectNames::HINT_RANGES.ValueOf(m_range));
    m_hint->precision = uint32_t(FASEffectNames::HINT_PRECISIONS.ValueOf(m_precision));
    for (const std::string& option : m_options) {
        const int32_t value = FASEffectNames::HINT_OPTIONS.ValueOf(option);
        // A negative value marks an unknown option, and the cast would turn it into a huge number.
        if (value >= 0)
            m_hint->options.push_back(uint32_t(value));
    }
    return true;
}
