#pragma once

#include <cstddef>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "fudatetime.h"
#include "fuobjectcontainer.h"

class FCDAssetContributor;

// The asset block of a document, library or entity: contributors, dates,
// texts, the unit of length and the up axis.
//
// A new asset is created and modified now, measures in "meter" at 1.0 metre
// per unit and has Y up; it has neither units nor up axis marked, so writers
// leave both out until they are set. Setting the conversion factor marks
// units; setting the unit name alone does not. Setting the up axis marks it.
class FCOLLADA_EXPORT FCDAsset : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDAsset)
public:
    explicit FCDAsset(FCDocument* document);
    ~FCDAsset() override;

    size_t GetContributorCount() const { return m_contributors.size(); }
    FCDAssetContributor* GetContributor(size_t index) const { return m_contributors.at(index); }
    FCDAssetContributor* AddContributor();

    const FUDateTime& GetCreationDateTime() const { return m_created; }
    void SetCreationDateTime(const FUDateTime& time) { SetField(m_created, time); }
    const FUDateTime& GetModifiedDateTime() const { return m_modified; }
    void SetModifiedDateTime(const FUDateTime& time) { SetField(m_modified, time); }

    const std::string& GetKeywords() const { return m_keywords; }
    void SetKeywords(const std::string& text) { SetField(m_keywords, text); }
    const std::string& GetRevision() const { return m_revision; }
    void SetRevision(const std::string& text) { SetField(m_revision, text); }
    const std::string& GetSubject() const { return m_subject; }
    void SetSubject(const std::string& text) { SetField(m_subject, text); }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& text) { SetField(m_title, text); }

    const std::string& GetUnitName() const { return m_unitName; }
    void SetUnitName(const std::string& name) { SetField(m_unitName, name); }
    float GetUnitConversionFactor() const { return m_unitConversionFactor; }
    void SetUnitConversionFactor(float metersPerUnit);
    bool HasUnits() const { return m_hasUnits; }
    void SetHasUnitsFlag(bool on = true) { m_hasUnits = on; }

    const FMVector3& GetUpAxis() const { return m_upAxis; }
    void SetUpAxis(const FMVector3& axis);
    bool HasUpAxis() const { return m_hasUpAxis; }
    void ResetUpAxis();

private:
    FUObjectContainer<FCDAssetContributor> m_contributors;
    FUDateTime m_created, m_modified;
    std::string m_keywords, m_revision, m_subject, m_title;
    std::string m_unitName = "meter";
    float m_unitConversionFactor = 1.0f;
    bool m_hasUnits = false;
    FMVector3 m_upAxis = FMVector3::YAxis();
    bool m_hasUpAxis = false;
};
