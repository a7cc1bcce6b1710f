#include "core/Theme.h"

#include "core/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QThreadPool>

namespace {
// Names, codes and replies come from the company server and reach labels on every screen;
// Qt's automatic format would take one that starts like markup as markup (bold, a picture
// read from the device's own disk). A label left at the automatic format shows its text as
// plain text; a label that asks for rich text itself keeps it.
class PlainTextLabels : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Polish)
            if (auto *label = qobject_cast<QLabel *>(watched); label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};
}  // namespace

void Theme::apply(QApplication &app) {
    // Qt's raster painter cuts each tall fill into slices for the global pool and waits for all
    // of them; on a busy device waiting for those threads to be scheduled costs far more than
    // the fill. With one pool thread a fill waits for one. Nothing of ours runs on that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (!app.findChild<QObject *>(QStringLiteral("PlainTextLabels"), Qt::FindDirectChildrenOnly)) {
        auto *plain = new PlainTextLabels(&app);
        plain->setObjectName(QStringLiteral("PlainTextLabels"));
        app.installEventFilter(plain);
    }
    Fonts::registerApplicationFonts();
    app.setFont(Fonts::font(Fonts::Regular, 14));
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyleSheet(QStringLiteral(R"(
        QWidget { color: #1d2733; }
        View, Navigator, QStackedWidget { background: #f3f6f9; }
        #ActionBar { background: #0b5e7e; }
        #ActionBar QLabel, #ActionBarTitle { color: white; font-family: RobotoBold; font-size: 20pt; font-weight: bold; }
        #ActionBar QPushButton { background: transparent; color: white; border: none; font-size: 14pt; padding: 6px 12px; }
        #ActionBar QPushButton:pressed { background: rgba(255,255,255,0.2); border-radius: 8px; }
        QPushButton { min-height: 48px; padding: 6px 18px; border-radius: 8px; background: #ffffff;
                      border: 1px solid #c5d0da; font-size: 14pt; }
        QPushButton:pressed { background: #dde9f1; }
        QPushButton:disabled { color: #9aa6b2; }
        QLineEdit, QTextEdit, QPlainTextEdit, QComboBox { min-height: 44px; font-size: 14pt; padding: 4px 8px;
                      border: 1px solid #c5d0da; border-radius: 6px; background: white; }
        QCheckBox, QRadioButton { font-size: 14pt; min-height: 40px; }
        QCheckBox::indicator, QRadioButton::indicator { width: 28px; height: 28px; }
        QListView, QTableView, QTreeView { font-size: 14pt; background: white; border: 1px solid #d5dde4; }
        QListView::item, QTableView::item { min-height: %1px; }
        QTabBar::tab { min-height: %1px; min-width: 96px; font-size: 13pt; padding: 4px 12px; }
        QTabBar::tab:selected { color: #0b5e7e; border-bottom: 4px solid #0b5e7e; }
        QScrollBar:vertical { width: 18px; }
        #Callout { background: white; border: 2px solid #0b5e7e; border-radius: 10px; }
    )").arg(TouchHeight));
}
