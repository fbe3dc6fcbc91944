#pragma once

// Parts for tests, installed for the life of the object; the parts installed
// before them are put back after. `Parts` is a parts class with a static
// Install that gives the parts it replaces.
template <class Parts> class CioInstalledParts : public Parts {
public:
    CioInstalledParts() : m_before(Parts::Install(this)) {}
    ~CioInstalledParts() override { Parts::Install(m_before); }
    CioInstalledParts(const CioInstalledParts&) = delete;
    CioInstalledParts& operator=(const CioInstalledParts&) = delete;

protected:
    // The parts installed before these.
    decltype(Parts::Install(nullptr)) Before() const { return m_before; }

private:
    decltype(Parts::Install(nullptr)) m_before;
};
