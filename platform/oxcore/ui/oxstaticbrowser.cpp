/*
 * Shows HTML that is either fetched over the network or handed in directly. At most one fetch is
 * current: m_pending marks it, and showReply ignores a reply that is no longer the marked one. The
 * URL overload of setSource sends web links to fetch and leaves other links to QTextBrowser.
 */
#include "oxstaticbrowser.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

OxStaticBrowser::OxStaticBrowser(QWidget* parent, const QString& name, bool openLinksInside)
    : QTextBrowser(parent), m_network(new QNetworkAccessManager(this))
{
    setObjectName(name);
    setOpenLinks(true);
    setOpenExternalLinks(!openLinksInside);
}

OxStaticBrowser::~OxStaticBrowser() = default;

void OxStaticBrowser::setSource(const QString& address)
{
    QUrl url = QUrl::fromUserInput(address);
    if (!address.contains(QStringLiteral("://")))
        url = QUrl(QStringLiteral("http://") + address);
    fetch(url);
}

void OxStaticBrowser::setText(const QString& html, const QString& context)
{
    // Otherwise a late page would replace this text.
    if (m_pending)
        m_pending->abort();
    setSearchPaths({context});
    // The trailing slash makes links resolve inside the folder, not beside it.
    document()->setBaseUrl(QUrl::fromLocalFile(context + QLatin1Char('/')));
    setHtml(html);
}

void OxStaticBrowser::setSource(const QUrl& name)
{
    if (name.scheme() == QLatin1String("http") || name.scheme() == QLatin1String("https"))
        fetch(name);
    else
        QTextBrowser::setSource(name);
}

void OxStaticBrowser::fetch(const QUrl& url)
{
    if (m_pending)
        m_pending->abort();
    m_requested = url;
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    m_pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { showReply(reply); });
}

void OxStaticBrowser::showReply(QNetworkReply* reply)
{
    // Deletion is deferred because this runs inside the reply's own signal.
    reply->deleteLater();
    if (reply != m_pending)
        return;
    m_pending = nullptr;
    const bool ok = reply->error() == QNetworkReply::NoError;
    if (ok) {
        // On failure the page shown before stays.
        document()->setBaseUrl(reply->url());
        setHtml(QString::fromUtf8(reply->readAll()));
    }
    emit pageLoaded(ok);
}
