/*
 * Supplies the defaults a preset saver inherits: the shared script extension and an empty error
 * string, which lets saving proceed.
 */
#include "oxsavefilter.h"

OxSaveFilter::OxSaveFilter(const QString& description, QObject* parent) : OxFileIO(parent), m_description(description) {}

OxSaveFilter::~OxSaveFilter() = default;

QString OxSaveFilter::getExtension() const
{
    return presetExtension();
}

QString OxSaveFilter::presetExtension()
{
    return QStringLiteral("kya");
}

QString OxSaveFilter::getPreIOErrorString()
{
    return QString();
}
