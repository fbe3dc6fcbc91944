#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

// Keeps "CurrentContent.xml" of the tutorials folder: the tutorial scripts
// already announced, and the ones that are new since.
class OxStartupContentMgr {
public:
    virtual ~OxStartupContentMgr();

    // True at the first tutorials folder with a script not listed yet; the
    // new names are added to the content document.
    bool checkForNewContent();
    // Writes the content document whole; a file that cannot be written stays
    // as it was.
    void saveCurrentContent();

private:
    QStringList m_knownNames;
    QString m_contentPath;
    QDomDocument m_content;
};
