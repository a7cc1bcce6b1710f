#include "sync/ReopenDocRnd.h"

#include "core/Sql.h"
#include "sync/UnPosted.h"

void ReopenDocRnd::press(const QString &type, const QVariant &code) {
    m_screen->DisableAll();
    const Sql::OwnConnection db;
    QString error;
    if (!Sql::exec(db, QStringLiteral("UPDATE Header SET Status = 0 WHERE Type = :T AND Code = :C"),
                   {{QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}}, &error)) {
        // Nothing changed: say why, and let the representative try another row.
        m_screen->showError(error.isEmpty() ? QStringLiteral("تعذر إعادة فتح الطلبية") : error);
        m_screen->EnableAll();
        return;
    }
    m_screen->RefilAll();
}
