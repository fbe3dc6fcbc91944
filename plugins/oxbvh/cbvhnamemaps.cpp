/*
 * Keeps named bone maps in the application settings: one list of names, and one data string for
 * each map. Nothing is cached, as reading, saving and removing each open the settings group anew.
 * Saving a new map and removing one change both the list and the data, so that the two stay in
 * step.
 */
#include "cbvhnamemaps.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxmessagebox.h"

namespace {

const char kGroup[] = "BVHIO";
const char kMaps[] = "Maps";
const char kCaption[] = "BVH File Importer";

QString dataKey(const QString& name)
{
    return name + QStringLiteral("_DATA");
}

void storeNames(OxAppSettings& settings, const QStringList& names)
{
    // The key goes away with the last name instead of staying behind as an empty string.
    if (names.isEmpty())
        settings.removeValue(QLatin1String(kMaps));
    else
        settings.setStringValue(QLatin1String(kMaps), names.join(QLatin1Char(';')) + QLatin1Char(';'));
}

bool userAgrees(const QString& question)
{
    return OxMessageBox::question(oxApp ? oxApp->getDialogParent() : nullptr, QLatin1String(kCaption), question,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::No;
}

} // namespace

QStringList CBvhNameMaps::names()
{
    // The stored list ends in ';', so the split yields an empty last part that has to be dropped.
    return OxAppSettings(QLatin1String(kGroup)).getStringValue(QLatin1String(kMaps)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

CBvhNameMaps::Entries CBvhNameMaps::entries(const QString& name)
{
    Entries entries;
    const QString data = OxAppSettings(QLatin1String(kGroup)).getStringValue(dataKey(name));
    for (const QString& entry : data.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first '=': "hip=a=b" gives "hip" and "a=b". An entry without '=' (-1) or
        // with nothing before it (0) is skipped.
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals > 0)
            entries.append({entry.left(equals), entry.mid(equals + 1)});
    }
    return entries;
}

bool CBvhNameMaps::save(const QString& name, const Entries& entries)
{
    if (!isValidName(name))
        return false;
    QStringList stored = names();
    if (stored.contains(name) && !userAgrees(QStringLiteral("Overwrite map '%1'?").arg(name)))
        return false;
    OxAppSettings settings{QLatin1String(kGroup)};
    // An overwritten map keeps its place in the list.
    if (!stored.contains(name))
        storeNames(settings, stored << name);
    QString data;
    for (const auto& [file, bone] : entries)
        data += file + QLatin1Char('=') + bone + QLatin1Char(';');
    settings.setStringValue(dataKey(name), data);
    return true;
}

bool CBvhNameMaps::remove(const QString& name)
{
    if (!userAgrees(QStringLiteral("Delete map '%1' ?").arg(name)))
        return false;
    OxAppSettings settings{QLatin1String(kGroup)};
    QStringList stored = names();
    // A name that is not listed removes nothing here, and the call still returns true.
    stored.removeAll(name);
    storeNames(settings, stored);
    settings.removeValue(dataKey(name));
    return true;
}

bool CBvhNameMaps::isValidName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char(';'));
}
