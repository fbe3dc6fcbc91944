#pragma once

#include "dlcalllog.h"
#include "oxteststubrenderer.h"

#include <QStringList>
#include <ostream>

// A renderer that records the calls the shader-driven classes make, as RIB
// lines, between begin() and the test's look at issued().
class OxShaderObjectTestRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    QString getName() const override { return QStringLiteral("shader object test"); }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    bool isRendering() const override { return false; }

    // Starts recording into a fresh call log.
    void startRecording()
    {
        DlCallLog::clear();
        DlCallLog::enable();
        begin();
        DlCallLog::clear();
    }
    // Stops recording and gives what was issued since startRecording().
    QStringList issued()
    {
        QStringList lines;
        for (const DlRequest& request : DlCallLog::entries())
            lines << QString::fromStdString(request.toRib());
        end();
        DlCallLog::disable();
        return lines;
    }
};

// Call lists print as their lines in test failures.
inline void PrintTo(const QStringList& lines, std::ostream* out)
{
    *out << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}
