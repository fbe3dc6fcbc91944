/*
 * Points the content manager at the test's own folder while a TutorialContent lives, and writes
 * files into subfolders of it.
 */
#include "tutorialfolder.h"

#include "oxapp.h"
#include "oxcontentmgr.h"

TutorialContent::TutorialContent()
{
    oxApp->getContentMgr()->setContentDirectories({m_folder.path()});
}

TutorialContent::~TutorialContent()
{
    // Runs before m_folder is destroyed, and leaves the list empty instead of restoring an earlier
    // one.
    oxApp->getContentMgr()->setContentDirectories({});
}

QString TutorialContent::write(const QString& name, const QByteArray& content, const QString& folder) const
{
    return m_folder.write(folder + QLatin1Char('/') + name, content);
}
