#pragma once

#include "oxtestfolder.h"

// A content directory of its own for one test, made the application's only one.
class TutorialContent {
public:
    TutorialContent();
    ~TutorialContent();
    // Writes a file of the tutorials folder ("Tutorials" unless told otherwise).
    QString write(const QString& name, const QByteArray& content = "// tutorial\n",
                  const QString& folder = QStringLiteral("Tutorials")) const;
    QString tutorialsPath() const { return m_folder.filePath(QStringLiteral("Tutorials")); }
    QString contentFile() const { return tutorialsPath() + QStringLiteral("/CurrentContent.xml"); }

private:
    OxTestFolder m_folder;
};
