#pragma once

#include "oxzrabstractobject.h"

#include <QByteArray>

class OxERCLink;

// A link that drives a property from another: its operation and factors.
class OxZRERCLink : public IOxZRERCLink, public OxZRAbstractObject {
public:
    explicit OxZRERCLink(OxERCLink* link);

    const char* getName() override;
    float getAddend() override;
    float getScalar() override;
    int getLinkType() override;
    IOxZRProperty* getProperty() override;
    void queryInterface(const char* name, void** out) override;

private:
    OxERCLink* m_link;
    QByteArray m_name;
};
