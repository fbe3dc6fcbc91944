/*
 * Compares the scripts in the tutorials folders with the names recorded in CurrentContent.xml and
 * adds the new ones to the document in memory. checkForNewContent leaves the path and the document
 * in members and saveCurrentContent writes from them, so the check has to run first.
 */
#include "oxstartupcontentmgr.h"

#include "oxcontentfolder.h"
#include "oxscript.h"
#include "oxtutorialsfolders.h"
#include "oxtutorialxml.h"

#include <QFile>
#include <QSaveFile>

OxStartupContentMgr::~OxStartupContentMgr() = default;

bool OxStartupContentMgr::checkForNewContent()
{
    for (OxContentFolder* folder : OxTutorialsFolders::all()) {
        m_contentPath = folder->getFullPath() + QStringLiteral("/CurrentContent.xml");
        QFile file(m_contentPath);
        if (file.open(QIODevice::ReadOnly)) {
            OxTutorialXml::CurrentContent content = OxTutorialXml::readCurrentContent(file.readAll());
            if (!content.document.isNull()) {
                m_content = content.document;
                m_knownNames << content.filenames;
            }
        }
        folder->loadFiles();
        bool foundNew = false;
        for (OxContentFile* script = folder->getFirstFile(); script; script = script->getNext()) {
            if (!OxScript::isScriptFile(script->getName()) || m_knownNames.contains(script->getName()))
                continue;
            // Without a loaded list there is no root yet; the first new script creates it and the
            // following ones find it.
            QDomElement root = m_content.documentElement();
            if (root.isNull()) {
                root = m_content.createElement(QStringLiteral("Content"));
                m_content.appendChild(root);
            }
            QDomElement name = m_content.createElement(QStringLiteral("Filename"));
            name.appendChild(m_content.createTextNode(script->getName()));
            root.appendChild(name);
            foundNew = true;
        }
        // Returning here keeps m_contentPath on the folder with the new scripts, which is where a
        // save then writes.
        if (foundNew)
            return true;
    }
    return false;
}

void OxStartupContentMgr::saveCurrentContent()
{
    // Nothing to write before a check has run, or when it found neither a list nor a new script.
    if (m_content.isNull() || m_contentPath.isEmpty())
        return;
    // The data goes to a temporary file, which replaces the list only at commit().
    QSaveFile file(m_contentPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_content.toString(1).toUtf8());
        file.commit();
    }
}
