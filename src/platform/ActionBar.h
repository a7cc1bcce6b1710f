#pragma once
// The bar on top of a view: navigation buttons, title, action buttons.

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

class ActionBar : public QWidget {
    Q_OBJECT
public:
    explicit ActionBar(QWidget *parent = nullptr);
    void setTitle(const QString &title);
    QString title() const;
    // The label that shows the title, for a screen that names it.
    QLabel *titleLabel() const { return m_title; }
    QPushButton *addNavigationButton(const QString &text, const QString &objectName,
                                     const QString &iconPath = {});
    // A gap in the navigation area, between the buttons added before and after it.
    void addNavigationSpacing(int width);
    QPushButton *addActionButton(const QString &text, const QString &objectName,
                                 const QString &iconPath = {});
    // Any other control in the action area, after the buttons added before it.
    void addActionWidget(QWidget *widget);

private:
    QPushButton *makeButton(const QString &text, const QString &objectName,
                            const QString &iconPath);
    QHBoxLayout *m_navigation;
    QHBoxLayout *m_actions;
    QLabel *m_title;
};
