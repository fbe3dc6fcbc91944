#pragma once

#include "oxpane.h"

#include <memory>

class QNetworkReply;

// The quick-start pane: six guided steps and a landing page, each from the
// maker's web host while it answers and from a static page of the resources
// folder otherwise. Six checkable buttons open the steps and remember which
// the user has opened; a divider folds them away.
class OxQuickstartPane : public OxPane {
    Q_OBJECT
public:
    OxQuickstartPane();
    ~OxQuickstartPane() override;

    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void loadSettings();
    void saveSettings();
    void showLanding();
    void showStep1();
    void showStep2();
    void showStep3();
    void showStep4();
    void showStep5();
    void showStep6();
    void setStep1URL(const QString& url);
    void setStep2URL(const QString& url);
    void setStep3URL(const QString& url);
    void setStep4URL(const QString& url);
    void setStep5URL(const QString& url);
    void setStep6URL(const QString& url);
    void setLandingURL(const QString& url);
    void setStep1Static(const QString& path);
    void setStep2Static(const QString& path);
    void setStep3Static(const QString& path);
    void setStep4Static(const QString& path);
    void setStep5Static(const QString& path);
    void setStep6Static(const QString& path);
    void setLandingStatic(const QString& path);
    QString getStep1URL();
    QString getStep2URL();
    QString getStep3URL();
    QString getStep4URL();
    QString getStep5URL();
    QString getStep6URL();
    QString getLandingURL();
    QString getStep1Static();
    QString getStep2Static();
    QString getStep3Static();
    QString getStep4Static();
    QString getStep5Static();
    QString getStep6Static();
    QString getLandingStatic();
    void showStaticSource(const QString& path);
    void testConnection();
    void testFinished(int id, bool error);
    void toggleHideButtons();
    void restoreSettings(OxAppSettings& settings) override;

public:
    // The web host the pane asks, "host[:port]".
    static QString webHost();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Page 0 is the landing page, 1 to 6 the steps.
    void showPage(int page);
    void setUrl(int page, const QString& url);
    void setStatic(int page, const QString& path);
    void connectionAnswered(QNetworkReply* reply);

    struct Private;
    std::unique_ptr<Private> d;
};
