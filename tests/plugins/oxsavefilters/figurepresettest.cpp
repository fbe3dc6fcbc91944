/*
 * Saves a preset into the test's temporary folder and reads it back as text for the checks.
 */
#include "figurepresettest.h"

#include "oxfileiosettings.h"
#include "oxsavefilter.h"
#include "oxscene.h"
#include "shadermaterialfixture.h"

#include <QFile>

namespace oxtest {

void FigurePresetTest::TearDown()
{
    oxScene->clear();
}

unsigned FigurePresetTest::writePreset(OxSaveFilter& filter, const char* name, QString* text)
{
    m_path = m_dir.filePath(QLatin1String(name));
    // Without this, a file from an earlier call could pass for a fresh preset.
    QFile::remove(m_path);
    const unsigned result = filter.writeFile(m_path, 0, OxFileIOSettings());
    QFile file(m_path);
    // `text` stays as it was when the file cannot be opened.
    if (text && file.open(QIODevice::ReadOnly))
        *text = QString::fromUtf8(file.readAll());
    return result;
}

void FigurePresetTest::expectScriptParses(const QString& text)
{
    oxtest::expectScriptParses(m_dir, text);
}

} // namespace oxtest
