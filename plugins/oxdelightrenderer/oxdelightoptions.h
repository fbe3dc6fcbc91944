#pragma once

#include <QObject>
#include <QString>

// The renderer's own settings (bucket order and size, RIB export), kept in
// the "3Delight" settings group. One instance per process: instance().
class OxDelightOptions : public QObject {
    Q_OBJECT
public:
    enum RenderStyle { Horizontal = 0, Vertical = 1, ZigZag = 2, Spiral = 3, Circle = 4 };

    OxDelightOptions();
    static OxDelightOptions* instance();

    int getRenderStyle() const { return m_renderStyle; }
    // The bucket order as the renderer library names it.
    QString getRenderStyleName() const;
    int getBucketSize() const { return m_bucketSize; }
    // Scripts reach the RIB export through the global "DelightOptions".
    Q_INVOKABLE bool getRenderToRIB() const { return m_renderToRIB; }
    Q_INVOKABLE QString getRIBFilename() const { return m_ribFilename; }
    bool getCollectAll() const { return m_collectAll; }
    bool getKeepShadows() const { return m_keepShadows; }

    // Each setter stores a changed value and emits settingsChanged().
    void setRenderStyle(int style);
    void setBucketSize(int size);
    Q_INVOKABLE void setRenderToRIB(bool on);
    Q_INVOKABLE void setRIBFilename(const QString& fileName);
    void setCollectAll(bool on);
    void setKeepShadows(bool on);

    static QString renderStyleName(int style);
    // 0 for any text that is not exactly one of the five names.
    static int renderStyleFromName(const QString& name);

Q_SIGNALS:
    void settingsChanged();

private:
    template <typename T> void store(T& field, const T& value, const QString& key, const QVariant& stored);

    int m_renderStyle = Horizontal;
    int m_bucketSize = 16;
    bool m_renderToRIB = false;
    QString m_ribFilename;
    bool m_collectAll = false;
    bool m_keepShadows = true;
};
