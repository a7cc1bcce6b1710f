/*
 * Builds the download page once in creationComplete and refreshes the network labels at each
 * activation. The page and its MasterDataDownload talk through signals: a click calls start, and
 * the log, progress, busy and enabled signals come back to the widgets. The download object has no
 * parent, so it is given up through release instead of being deleted along with the widgets.
 */
#include "sync/SyncDowanlod.h"

#include "core/Globals.h"
#include "core/Sql.h"
#include "platform/KeepAwake.h"
#include "platform/MobileServices.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"
#include "sync/MasterDataDownload.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScroller>
#include <QTextDocument>
#include <QTextOption>

namespace {
QLabel *label(const QString &name, const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
}  // namespace

SyncDowanlod::~SyncDowanlod() {
    // The QPointer is null when creationComplete never ran and also once the download object has
    // been deleted, so release is called on a live object or not at all.
    if (m_download) m_download->release();
}

void SyncDowanlod::creationComplete() {
    setLayoutDirection(Qt::RightToLeft);
    auto *grid = new QGridLayout(content());
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(16);

    grid->addWidget(label(QStringLiteral("LblNewsync0"), QStringLiteral("تحميل بيانات الشركة إلى الجهاز"), content()), 0, 0, 1, 2);
    m_sync = new QPushButton(QStringLiteral("تحميل البيانات"), content());
    m_sync->setObjectName(QStringLiteral("CmdSync"));
    m_sync->setMinimumSize(260, 72);
    grid->addWidget(m_sync, 1, 0);
    m_busy = new QProgressBar(content());
    m_busy->setObjectName(QStringLiteral("bsy"));
    m_busy->setRange(0, 0);  // runs without a figure
    m_busy->setTextVisible(false);
    m_busy->hide();
    grid->addWidget(m_busy, 1, 1);

    grid->addWidget(label(QStringLiteral("LblNewsync1"), QStringLiteral("نسبة الإنجاز"), content()), 2, 0);
    m_progress = label(QStringLiteral("LblNewsync"), QString(), content());
    QFont big = m_progress->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    m_progress->setFont(big);
    grid->addWidget(m_progress, 2, 1);

    m_internetStatus = label(QStringLiteral("lblInterNetStatus"), QString(), content());
    m_internetType = label(QStringLiteral("LblInternetType"), QString(), content());
    grid->addWidget(m_internetStatus, 3, 0);
    grid->addWidget(m_internetType, 3, 1);

    grid->addWidget(label(QStringLiteral("LblNewsync2"), QStringLiteral("سجل التحميل"), content()), 4, 0, 1, 2);
    m_log = new QPlainTextEdit(content());
    m_log->setObjectName(QStringLiteral("C"));
    m_log->setReadOnly(true);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log->setLayoutDirection(Qt::RightToLeft);
    // Every log line reads from the right, also those that start with stars or Latin text.
    QTextOption rtl = m_log->document()->defaultTextOption();
    rtl.setTextDirection(Qt::RightToLeft);
    rtl.setAlignment(Qt::AlignRight);
    m_log->document()->setDefaultTextOption(rtl);
    // With the left button gesture a drag scrolls the log, where it would otherwise select text.
    QScroller::grabGesture(m_log->viewport(), QScroller::LeftMouseButtonGesture);
    grid->addWidget(m_log, 5, 0, 1, 2);
    // The other rows have no stretch, so the log takes the spare height, as column 1 takes the
    // spare width.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);

    m_download = new MasterDataDownload;  // outlives the screen; released by its destructor
    // The text is inserted as it comes, with no line break added; appendPlainText would start a
    // new paragraph for every piece. The cursor goes to the end first because a tap in the log may
    // have left it elsewhere.
    connect(m_download, &MasterDataDownload::logAppended, this, [this](const QString &text) {
        m_log->moveCursor(QTextCursor::End);
        m_log->insertPlainText(text);
        m_log->ensureCursorVisible();
    });
    // The widgets are the receivers here, so Qt drops these connections when they are deleted, and
    // a download that runs on cannot reach a label or button that is gone.
    connect(m_download, &MasterDataDownload::progressChanged, m_progress, &QLabel::setText);
    connect(m_download, &MasterDataDownload::busyChanged, this, &SyncDowanlod::showBusy);
    connect(m_download, &MasterDataDownload::syncEnabledChanged, m_sync, &QPushButton::setEnabled);
    connect(m_sync, &QPushButton::clicked, m_download, &MasterDataDownload::start);
}

void SyncDowanlod::showBusy(bool busy) { m_busy->setVisible(busy); }

void SyncDowanlod::viewActivate() {
    KeepAwake::set(true);  // never set back: long downloads must not be cut by the screen lock
    // 9000000 ms is two and a half hours. UnPosted sets a shorter value through the same static
    // call, so this one is set again at each activation.
    WebRequests::setIdleTimeoutMs(9000000);
    // busyChanged may have been emitted before this activation, so the bar is set from the
    // download's present state.
    showBusy(m_download && m_download->isBusy());
    Sql::OwnConnection own;
    if (!m_download || !m_download->readDevice(own)) return;  // no device row: labels stay
    MobileServices *services = Globals::mobileServices;
    if (!services) return;
    m_internetStatus->setText(services->isNetworkReachable() ? QStringLiteral("متصل بالانترنت")
                                                             : QStringLiteral("لا يوجد اتصال بلانترنت"));
    switch (services->networkType()) {
    case MobileServices::NetworkType::None: m_internetType->setText(QStringLiteral("لا يوجد اتصال بلانترنت")); break;
    case MobileServices::NetworkType::Mobile: m_internetType->setText(QStringLiteral("متصل عن طريق الشريحة")); break;
    case MobileServices::NetworkType::WiFi: m_internetType->setText(QStringLiteral("WiFI متصل عن طريق ")); break;
    }
}

VX_REGISTER_VIEW(SyncDowanlod, "SyncDowanlod")
