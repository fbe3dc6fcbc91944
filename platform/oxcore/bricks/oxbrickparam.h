#pragma once

#include "oxbase.h"
#include "oxbrickconnection.h"

#include <QList>
#include <QStringList>

class OxShaderBrick;

// A connector of a shader brick: an input or an output of one shading-language
// type, with the links that join it to parameters of other bricks. The brick's
// parameter list owns it.
class OXCORE_EXPORT OxBrickParam : public OxBase {
    Q_OBJECT
public:
    enum ParamType { Float = 1, Color = 2, Point = 3, Vector = 4, Normal = 5, Matrix = 6, String = 7 };
    Q_ENUM(ParamType)
    // 0 and 1 are inputs (with a value, with a default expression), 2 and 3
    // outputs (a local variable, an output variable of the shader).
    enum Direction { ValueInput = 0, ExpressionInput = 1, LocalOutput = 2, ShaderOutput = 3 };
    Q_ENUM(Direction)

    explicit OxBrickParam(int type = Float, const QString& argName = QString(), const QString& label = QString());
    ~OxBrickParam() override;

    // The shading language's keyword for a type, empty for an unknown one.
    static QString typeToString(int type);
    // The type of a keyword or of a selector item ("Float", "Color" ...); 0 when unknown.
    static int stringToType(const QString& text);

    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE QString getTypeText() const { return typeToString(m_type); }
    // Retypes the parameter in place: name, label and connections stay.
    Q_INVOKABLE void setParamType(int type);
    Q_INVOKABLE virtual int getDirection() const { return ValueInput; }
    Q_INVOKABLE bool isInput() const { return getDirection() <= ExpressionInput; }
    Q_INVOKABLE bool isOutput() const { return !isInput(); }

    Q_INVOKABLE QString getArgName(int which = 0) const;
    QString getParamName(bool withOwner = false) const;
    void setArgName(const QString& name) { m_argName = name; }
    Q_INVOKABLE QString getLabel() const { return m_label; }
    Q_INVOKABLE void setLabel(const QString& label);
    Q_INVOKABLE OxShaderBrick* getOwnerBrick() const;

    Q_INVOKABLE QString getDefaultExpression() const { return m_defaultExpression; }
    Q_INVOKABLE void setDefaultExpression(const QString& expression) { m_defaultExpression = expression; }
    Q_INVOKABLE int getScope() const { return m_scope; }
    Q_INVOKABLE void setScope(int scope) { m_scope = scope; }

    Q_INVOKABLE bool getIsAdvanced() const { return flag(Advanced); }
    Q_INVOKABLE void setIsAdvanced(bool on) { setFlag(Advanced, on); }
    Q_INVOKABLE bool isVarying() const { return flag(Varying); }
    Q_INVOKABLE void setVarying(bool on) { setFlag(Varying, on); }
    Q_INVOKABLE bool isShaderVariable() const { return flag(ShaderVariable); }
    Q_INVOKABLE void setIsShaderVariable(bool on) { setFlag(ShaderVariable, on); }
    Q_INVOKABLE bool isCodeInput() const { return flag(CodeInput); }
    Q_INVOKABLE void setIsCodeInput(bool on) { setFlag(CodeInput, on); }
    Q_INVOKABLE bool isConnectable() const { return flag(Connectable); }
    Q_INVOKABLE void setConnectable(bool on) { setFlag(Connectable, on); }
    Q_INVOKABLE bool isShaderParameter() const { return flag(ShaderParameter); }
    Q_INVOKABLE void setShaderParameter(bool on) { setFlag(ShaderParameter, on); }
    Q_INVOKABLE bool isPublished() const { return flag(Published); }
    Q_INVOKABLE void setPublished(bool on) { setFlag(Published, on); }
    // The spline brick's inputs: a knot value, its position, and whether it
    // is one of the spline's end knots.
    Q_INVOKABLE bool isSplineKnot() const { return flag(SplineKnot); }
    Q_INVOKABLE void setIsSplineKnot(bool on) { setFlag(SplineKnot, on); }
    Q_INVOKABLE bool isSplinePosition() const { return flag(SplinePosition); }
    Q_INVOKABLE void setIsSplinePosition(bool on) { setFlag(SplinePosition, on); }
    Q_INVOKABLE bool isSplineEnd() const { return flag(SplineEnd); }
    Q_INVOKABLE void setIsSplineEnd(bool on) { setFlag(SplineEnd, on); }

    Q_INVOKABLE int getNumConnections() const { return m_connections.size(); }
    OxBrickConnection getConnection(int index) const;
    Q_INVOKABLE OxBrickParam* getConnectedParam(int index) const { return m_connections.value(index); }
    Q_INVOKABLE bool isConnectedTo(const OxBrickParam* other) const
    {
        return m_connections.contains(const_cast<OxBrickParam*>(other));
    }
    // Why a link to `other` is refused, or an empty text when it is allowed:
    // an input takes one link from an output of another brick, of a type the
    // language converts, that does not make the network feed itself.
    QString connectionProblem(const OxBrickParam* other) const;
    Q_INVOKABLE bool canConnect(OxBrickParam* other) const { return connectionProblem(other).isEmpty(); }
    Q_INVOKABLE bool addConnection(OxBrickParam* other);
    Q_INVOKABLE bool removeConnection(OxBrickParam* other);
    Q_INVOKABLE void removeAllConnections();
    // Hands every link of this parameter to `target`.
    Q_INVOKABLE void moveConnectionsToParam(OxBrickParam* target);
    // Links without the checks, for networks read from files: the compiler
    // reports what such a network gets wrong.
    void linkUnchecked(OxBrickParam* other);

    // Shading-language code for the parameter's own value when it is not
    // connected (a literal, or the default expression).
    virtual QString valueExpression() const { return m_defaultExpression; }
    // Shader tokens made for the parameter on first request, each unique in
    // the process; a copied brick clears them to get its own.
    Q_INVOKABLE QString getToken(int index);
    Q_INVOKABLE virtual void clearTokens() { m_tokens.clear(); }

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    enum ParamSection : short { SectionKind = 20, SectionDefault = 21 };

Q_SIGNALS:
    void connectionsChanged();
    void typeChanged();
    void labelChanged();

private:
    enum Flag {
        Advanced = 0x1,
        Varying = 0x2,
        ShaderVariable = 0x4,
        CodeInput = 0x8,
        Connectable = 0x10,
        ShaderParameter = 0x20,
        Published = 0x40,
        SplineKnot = 0x80,
        SplinePosition = 0x100,
        SplineEnd = 0x200
    };
    bool flag(Flag f) const { return (m_flags & f) != 0; }
    void setFlag(Flag f, bool on) { m_flags = on ? (m_flags | f) : (m_flags & ~f); }
    void notifyConnections();

    int m_type;
    QString m_argName;
    QString m_label;
    QString m_defaultExpression;
    int m_scope = -1;
    // A parameter is shown in full unless its brick marks it advanced.
    int m_flags = Varying | CodeInput | Connectable | ShaderParameter | Published;
    QList<OxBrickParam*> m_connections;
    QStringList m_tokens;
};
