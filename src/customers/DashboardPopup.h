#pragma once
// The shape of the dashboard's pop-ups: a titled callout anchored at a control, its fields
// above a row of large buttons.

#include <QList>
#include <QString>
#include <utility>

class Callout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class View;

struct DashboardPopup {
    Callout *callout = nullptr;
    QWidget *body = nullptr;
    QVBoxLayout *fields = nullptr;
    QList<QPushButton *> buttons;  // in the order given

    // `buttons` are (caption, object name) pairs.
    static DashboardPopup make(QWidget *anchor, View *host, const QString &objectName,
                               const QString &title,
                               const QList<std::pair<QString, QString>> &buttons, int minimumWidth);
    // A grey caption above a field.
    static QLabel *caption(const QString &text, QWidget *parent);
};
