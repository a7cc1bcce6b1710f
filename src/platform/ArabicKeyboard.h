#pragma once
// On-screen Arabic keyboard that types into a line edit: thirty letters, the digits and a
// point, space, backspace, clear and two close keys. Screens open it as a modal callout,
// so the system's soft keyboard is not needed for Arabic search text.

#include <QPointer>
#include <QWidget>

class Callout;
class QLineEdit;
class QPushButton;
class View;

class ArabicKeyboard : public QWidget {
    Q_OBJECT
public:
    static const QStringList &letters();

    explicit ArabicKeyboard(QLineEdit *target, QWidget *parent = nullptr);

    // Opens the keyboard (object name "KeyBoard") in a callout anchored at `anchor`, typing into `target`.
    static Callout *open(QWidget *anchor, QLineEdit *target, View *hostView = nullptr);

    // The key that types `text` (a letter, digit, "." or " "), or a named key:
    // "Backspace", "Clear", "Close1", "Close2".
    QPushButton *key(const QString &textOrName) const;

signals:
    void closeRequested();

private:
    QPushButton *addKey(const QString &caption, const QString &name);
    void type(const QString &text);
    void backspace();
    void clear();

    QPointer<QLineEdit> m_target;
};
