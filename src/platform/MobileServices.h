#pragma once
// Modal dialogs and network reachability. Tests answer every dialog through a responder
// and set the network type, so no person is needed.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class MobileServices : public QObject {
    Q_OBJECT
public:
    enum class NetworkType { None, Mobile, WiFi };
    enum class Kind { Alert, Question };

    struct Dialog {
        Kind kind;
        QString title;
        QString message;
    };
    // Answers a dialog instead of a person: true is "OK" or "yes".
    using Responder = std::function<bool(const Dialog &)>;

    explicit MobileServices(QObject *parent = nullptr);

    // The handle made at start-up (Globals::mobileServices names it); none before.
    inline static MobileServices *handle = nullptr;
    // The one way every screen shows its messages: the handle made at start-up, or one of
    // our own when none was made, so that a message is never dropped.
    static MobileServices &current();

    // A message with one "OK" button. `done` runs once it is closed.
    void alert(const QString &title, const QString &message, std::function<void()> done = {});
    // A yes/no question. `answer` runs with the choice.
    void ask(const QString &title, const QString &message, std::function<void(bool)> answer);

    bool isNetworkReachable() const;
    NetworkType networkType() const;

    // Test seams. With a responder set, dialogs are answered at once and no box is shown.
    static void setResponder(Responder responder);
    static void overrideNetworkType(std::optional<NetworkType> type);
    static QList<Dialog> shownDialogs();
    static void clearShownDialogs();

private:
    void show(const Dialog &d, std::function<void(bool)> done);
};
