#pragma once

#include <QHBoxLayout>
#include <memory>

class OxShaderDesignerUI;

// The designer embedded in the catalog's Designer page: no preview viewport,
// the preview folded away for good.
class OxShaderDesignerTabLayout : public QHBoxLayout {
    Q_OBJECT
public:
    explicit OxShaderDesignerTabLayout(QWidget* page);
    ~OxShaderDesignerTabLayout() override;

    OxShaderDesignerUI* designer() const { return ui.get(); }

private:
    std::unique_ptr<OxShaderDesignerUI> ui;
};
