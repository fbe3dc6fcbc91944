#pragma once

#include "oxcore_export.h"

#include <QPointer>
#include <QTextBrowser>

class QNetworkAccessManager;
class QNetworkReply;

// A browser for guide pages: pages fetched from the web by an address with
// or without a scheme (without one it is an HTTP address), or HTML given as
// text whose relative links and pictures resolve against a folder.
class OXCORE_EXPORT OxStaticBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // With `openLinksInside`, a clicked link opens in this browser instead of
    // the desktop's.
    OxStaticBrowser(QWidget* parent, const QString& name, bool openLinksInside);
    ~OxStaticBrowser() override;

    // Links inside fetched pages lead to the web again; others open as the
    // text browser opens them.
    void setSource(const QUrl& name) override;
    // Fetches the page at `address` and shows it when it arrives; a page
    // still on its way is dropped.
    void setSource(const QString& address);
    // Shows `html`, its relative links and pictures taken from `context`.
    void setText(const QString& html, const QString& context);

    // The address of the page last asked for.
    QUrl getRequestedSource() const { return m_requested; }

Q_SIGNALS:
    // A fetched page is shown, or could not be had (`ok` false).
    void pageLoaded(bool ok);

private:
    void fetch(const QUrl& url);
    void showReply(QNetworkReply* reply);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_pending;
    QUrl m_requested;
};
