#include "sync/ReopenDocRnd.h"

#include "core/Sql.h"
#include "core/service/OnTheWire.h"
#include "sync/UnPosted.h"

void ReopenDocRnd::press(const QString &type, const QVariant &code) {
    // The server may be about to hold it: it is not marked unsent meanwhile.
    if (OnTheWire::instance().contains(OnTheWire::document(type, code.toString()))) return;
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
