#pragma once

#include <QDomElement>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector3D>
#include <functional>
#include <memory>

// One port of a custom block as the macro brick turns it into a parameter.
struct OxCustomBlockPort {
    bool isOutput = false;
    int type = 1;    // 1 float ... 7 string (OxBrickParam type numbers)
    QString argName; // the parameter's argument name
    QString label;
    QString variable;    // the port's "variable" as written ("macroVariable")
    int id = -1;         // the port's "id" ("macroID")
    QString defaultText; // inputs only: the default in shading-language form

    // The first three numbers between "(" and ")" of the default; missing or
    // unreadable ones are 0.
    QVector3D defaultComponents() const;
};

// Reads a custom block exported by the shader builder (".kyx"): its ports,
// its code as a template for the macro brick, and the code of the function
// blocks it requires, read from `functionsFolder`. Only plain block names are
// looked up there, and each required file is read once per top-level read, so
// blocks that require each other end.
class OxCustomBlockReader {
public:
    using TokenSource = std::function<QString()>;
    using MissingBlockHandler = std::function<void(const QString& path)>;

    OxCustomBlockReader(const QString& functionsFolder, TokenSource newToken);

    // Called with the path of a required block whose file does not exist.
    void setMissingBlockHandler(MissingBlockHandler handler) { m_missingBlock = std::move(handler); }

    // Both return false, leaving the last result, when there is no custom block to read.
    bool readFile(const QString& fileName);
    bool read(const QDomElement& customBlock);

    // The ports that become parameters, in document order.
    const QList<OxCustomBlockPort>& ports() const { return m_ports; }
    // The finished code, the required blocks' code in front.
    const QString& code() const { return m_code; }
    bool isFunction() const { return m_isFunction; }

    // True for a name that stays inside the functions folder.
    static bool isPlainBlockName(const QString& name);

private:
    bool readFileOnce(const QString& fileName);
    void readBlock(const QDomElement& customBlock);
    void readInput(const QDomElement& input);
    void readOutput(const QDomElement& output);
    void readCode(const QDomElement& code, const QString& kind, const QString& caption);
    QString readRequired(const QDomElement& required);
    void finishCode(const QString& refCode);

    QString m_functionsFolder;
    TokenSource m_newToken;
    MissingBlockHandler m_missingBlock;
    // The files read in one top-level read, shared with the readers of its required blocks.
    std::shared_ptr<QSet<QString>> m_visited;

    QList<OxCustomBlockPort> m_ports;
    QString m_code;
    bool m_isFunction = false;
};
