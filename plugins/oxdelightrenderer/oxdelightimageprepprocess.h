#pragma once

#include "oxdelightprocess.h"

class OxTexture;

// A tdlmake run preparing one texture; holds a reference to the texture for
// its lifetime.
class OxDelightImagePrepProcess : public OxDelightProcess {
    Q_OBJECT
public:
    OxDelightImagePrepProcess(const QStringList& arguments, const OxTexture* texture, const QString& outputFile);
    ~OxDelightImagePrepProcess() override;

    const OxTexture* getTexture() const { return m_texture; }
    QString getOutputFile() const { return m_outputFile; }

public Q_SLOTS:
    void internalProcessFinished() override;

private:
    const OxTexture* m_texture;
    QString m_outputFile;
};
