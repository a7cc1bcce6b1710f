#pragma once
// The application's alert and question box. The message may be a delivered text of any
// length (a server's fault with its stack trace): it shows as plain text in a finger-scrolled
// area no taller than the window leaves, so the box and its keys always stay on the screen.

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    // `yes` and `no` are the keys' captions; no second key when `no` is empty.
    MessageDialog(QWidget *owner, const QString &title, const QString &message, const QString &yes,
                  const QString &no);

    QString message() const;
    QList<QPushButton *> buttons() const { return m_buttons; }
    // The key that closed the box, none while open or when closed otherwise.
    QPushButton *clickedButton() const { return m_clicked; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fit();

    QLabel *m_message;
    QList<QPushButton *> m_buttons;
    QPushButton *m_clicked = nullptr;
};
