#pragma once

class OxBrickParam;
class OxShaderBrick;

// One end's view of a link between two brick parameters: the far end.
class OxBrickConnection {
public:
    explicit OxBrickConnection(OxBrickParam* param = nullptr) : m_param(param) {}
    OxBrickParam* getParam() const { return m_param; }
    OxShaderBrick* getBrick() const;

private:
    OxBrickParam* m_param;
};
