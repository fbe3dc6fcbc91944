#include "fbxexportfixture.h"

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "kfbxnode.h"

#include <QFile>

void FbxExportTest::begin(unsigned sceneNodes, int fileFormat, bool animate)
{
    options().resetDefaults();
    options().setSceneNodes(sceneNodes);
    options().setFileFormat(fileFormat);
    options().setSceneComponents(animate ? 0x10001 : 0x1);
    exporter.beginScene();
    ASSERT_TRUE(exporter.getRootNode());
}

KFbxNode* FbxExportTest::exported(const QString& name) const
{
    KFbxNode* root = exporter.getRootNode();
    for (int i = 0; root && i < root->getChildCount(); ++i)
        if (root->getChild(i)->getName() == name)
            return root->getChild(i);
    return nullptr;
}

FbxRecord FbxExportFiles::read(const QString& path, bool* binary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FbxRecord();
    const QByteArray bytes = file.readAll();
    const bool isBinary = FbxBinaryReader::isBinary(bytes);
    if (binary)
        *binary = isBinary;
    return isBinary ? FbxBinaryReader::read(bytes) : FbxAsciiReader::read(bytes);
}
