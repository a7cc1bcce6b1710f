/*
 * Lists rated customers who are still uncounted, with a name filter and the number of lines found.
 * Activation fills the grid without a filter, and every change of the search text runs the query
 * again through the same fill, so filtering happens in the database and not in the grid.
 */
#include "reports/LoyalityNotDone.h"

#include "core/Sql.h"
#include "platform/ViewRegistry.h"
#include "reports/MonthTargets.h"
#include "reports/ReportGrid.h"
#include "reports/ReportWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QVBoxLayout>

LoyalityNotDone::LoyalityNotDone(QWidget *parent)
    : View(parent),
      TxtName(new QLineEdit(content())),
      LblCount(ReportWidgets::figure(QStringLiteral("LblCount"), content())),
      Lst(new ReportGrid({QStringLiteral("الرمز"), QStringLiteral("الزبون"), QStringLiteral("الرمز الخارجي"),
                          QStringLiteral("التصنيف")},
                         content())) {
    setTitle(QString());
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setPlaceholderText(QStringLiteral("بحث بالاسم"));
    TxtName->setMinimumHeight(56);
    LblCount->setText(QStringLiteral("0"));
    Lst->setObjectName(QStringLiteral("Lst"));
    auto *layout = new QVBoxLayout(content());
    auto *top = new QHBoxLayout;
    top->addWidget(TxtName, 1);
    top->addWidget(ReportWidgets::caption(QStringLiteral("LblCountCaption"), QStringLiteral("العدد"), content()));
    top->addWidget(LblCount);
    layout->addLayout(top);
    layout->addWidget(Lst, 1);
    connect(TxtName, &QLineEdit::textChanged, this, &LoyalityNotDone::fill);
}

// An empty search lists all customers that qualify.
void LoyalityNotDone::fill(const QString &search) {
    const Sql::OwnConnection db;
    const auto rows = MonthTargets::loyaltyNotCounted(db, search);
    if (!rows) {
        LblCount->setText(QStringLiteral("0"));
        return;
    }
    QList<QStringList> shown;
    // Values are fetched by column name because the query selects every customer column, so these
    // names must match the table's.
    for (const QSqlRecord &r : *rows)
        shown << QStringList{r.value(QStringLiteral("Code")).toString(), r.value(QStringLiteral("Name")).toString(),
                             r.value(QStringLiteral("ExternalCode")).toString(),
                             r.value(QStringLiteral("Ratting")).toString()};
    Lst->setRows(shown);
    // The number is taken from the built lines, which keeps it equal to what the grid was given.
    LblCount->setText(QString::number(shown.size()));
}

VX_REGISTER_VIEW(LoyalityNotDone, "LoyalityNotDone")
