#include "entry/ChexQTY.h"

#include "core/Text.h"
#include "entry/StockCheck.h"
#include "platform/Callout.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

ChexQTY::ChexQTY(StockCheck &check, QWidget *parent)
    : QWidget(parent), LblItemStock(new QLabel(this)), Bsy1(new QProgressBar(this)), ICODE(new QLabel(this)),
      CmdClose(new QPushButton(QStringLiteral("إغلاق"), this)), m_check(check) {
    setObjectName(QStringLiteral("ChexQTY"));
    setLayoutDirection(Qt::RightToLeft);
    setFixedWidth(Width);
    LblItemStock->setObjectName(QStringLiteral("LblItemStock"));
    LblItemStock->setAlignment(Qt::AlignCenter);
    LblItemStock->setWordWrap(true);
    LblItemStock->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    Bsy1->setObjectName(QStringLiteral("Bsy1"));
    Bsy1->setRange(0, 0);  // runs until the check ends
    Bsy1->setTextVisible(false);
    ICODE->setObjectName(QStringLiteral("ICODE"));
    ICODE->hide();
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setMinimumSize(120, 52);
    // The reply is the server's own and may run to a line per warehouse: it scrolls inside a
    // bounded height, so the close key stays on the screen.
    m_reply = new QScrollArea(this);
    m_reply->setObjectName(QStringLiteral("StockReply"));
    m_reply->setFrameShape(QFrame::NoFrame);
    m_reply->setStyleSheet(QStringLiteral("#StockReply, #StockReply > QWidget { background: transparent; }"));
    m_reply->setWidgetResizable(true);
    m_reply->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_reply->setWidget(LblItemStock);
    LblItemStock->setAutoFillBackground(false);  // on the callout's own white
    QScroller::grabGesture(m_reply->viewport(), QScroller::LeftMouseButtonGesture);
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(QStringLiteral("الرصيد لدى الشركة"), this);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    layout->addWidget(m_reply);
    layout->addWidget(Bsy1);
    layout->addWidget(ICODE);
    layout->addWidget(CmdClose, 0, Qt::AlignHCenter);
    connect(&check, &StockCheck::changed, this, &ChexQTY::sync);
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        m_check.closeKey();
        for (QWidget *w = parentWidget(); w; w = w->parentWidget())
            if (auto *callout = qobject_cast<Callout *>(w)) return callout->closeWith();
    });
    sync();
}

void ChexQTY::sync() {
    LblItemStock->setText(m_check.LblItemStock);
    LblItemStock->setVisible(m_check.stockShown);
    m_reply->setVisible(m_check.stockShown);
    // As high as the reply, up to the bound; the callout is placed again for the new height.
    LblItemStock->ensurePolished();  // its own font decides the height
    const QMargins m = layout()->contentsMargins();
    m_reply->setFixedHeight(qMin(ReplyHeight, LblItemStock->heightForWidth(Width - m.left() - m.right())));
    Bsy1->setVisible(m_check.busyShown);
    ICODE->setText(NumberText(m_check.ICODE));
}

Callout *ChexQTY::open(QWidget *anchor, StockCheck &check, double itemCode) {
    auto *callout = new Callout(anchor);
    callout->setContent(new ChexQTY(check));
    callout->openAnchored();
    check.getItemQTY(itemCode);
    return callout;
}
