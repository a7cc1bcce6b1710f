#pragma once
// Client of the company's web service. Building one reads the service address and starts
// loading the service description; every call is asynchronous on the UI thread and ends
// in exactly one of its two handlers. Each operation takes one call at a time per client:
// a call of an operation that is still pending is not sent and faults at once.

#include "core/service/ServiceDescription.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

struct ServiceFault {
    enum class Kind {
        Description,  // the service description could not be loaded or read
        Transport,    // no HTTP answer (refused, host unknown, idle time-out, ...)
        Http,         // an HTTP error status without a SOAP Fault
        Soap,         // the server answered with a SOAP Fault
        Unreadable,   // an answer that is not the operation's reply
        Busy,         // the operation already has a pending call on this client
        Usage,        // unknown operation or wrong arguments
    };
    Kind kind = Kind::Transport;
    QString message;
};

class Service : public QObject {
    Q_OBJECT
public:
    enum class ResultType { Text, Object, Number };
    struct OperationInfo {
        QString name;
        ResultType result;
    };
    // Every operation of the service, in the order the service declares them.
    static const QList<OperationInfo> &operations();

    static const QString ServiceName;  // "Service"
    static const QString PortName;     // "ServiceSoap"

    using ResultHandler = std::function<void(const QVariant &)>;
    using TextHandler = std::function<void(const QString &)>;
    using FaultHandler = std::function<void(const QString &message)>;

    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    // The description address: WSDl of the last DeviceInfo row, else the default.
    static QString getWSDLURL();
    static QString defaultWSDLURL();

    QString wsdlUrl() const { return m_wsdlUrl; }
    bool isDescriptionLoaded() const { return m_description.has_value(); }

    // Sends `operation` with `arguments` in the parameters' order. The result arrives
    // converted to the operation's declared type: QString for text, double for a number.
    void call(const QString &operation, const QVariantList &arguments, ResultHandler onResult,
              FaultHandler onFault = {});

    // Off by default. While on, the wait cursor shows from each call until its handler runs.
    void setShowBusyCursor(bool show) { m_showBusyCursor = show; }
    bool showBusyCursor() const { return m_showBusyCursor; }

    bool isPending(const QString &operation) const { return m_pending.contains(operation); }
    // The last result of an operation on this client (invalid before the first one) and
    // its last fault (none before the first).
    QVariant lastResult(const QString &operation) const { return m_lastResult.value(operation); }
    std::optional<ServiceFault> lastFault(const QString &operation) const;

    // The operations that the application calls.
    void SaveOrdersNew(const QString &document, TextHandler onResult = {}, FaultHandler onFault = {});
    void CheckSent(const QString &documents, TextHandler onResult = {}, FaultHandler onFault = {});
    void GetUnPostedOrders(const QString &orders, TextHandler onResult = {}, FaultHandler onFault = {});
    void GetAllWarehouse(TextHandler onResult = {}, FaultHandler onFault = {});
    void GetFileDowanlod4(int deviceNumber, const QString &passString, TextHandler onResult = {},
                          FaultHandler onFault = {});
    void UpdatePublish(double deviceNumber, TextHandler onResult = {}, FaultHandler onFault = {});
    void SaveImages(const QString &photo, TextHandler onResult = {}, FaultHandler onFault = {});
    void SaveImagesLoyality(const QString &photo, TextHandler onResult = {}, FaultHandler onFault = {});
    void SaveNewCustomers(const QString &customers, TextHandler onResult = {}, FaultHandler onFault = {});
    void SaveDailyActivity(const QString &report, int deviceNumber, TextHandler onResult = {},
                           FaultHandler onFault = {});
    void SaveItemQTY(const QString &stockLines, TextHandler onResult = {}, FaultHandler onFault = {});
    void GetItemQTY(double itemCode, TextHandler onResult = {}, FaultHandler onFault = {});
    void SaveMonthlyTarget(const QString &plan, int deviceNumber, TextHandler onResult = {},
                           FaultHandler onFault = {});
    void SaveFinalMonthlyTarget(const QString &plan, int deviceNumber, TextHandler onResult = {},
                                FaultHandler onFault = {});
    void GetStatmentShamel(const QString &accountCode, bool cheques, bool invoices, bool unpaidCheques,
                           bool returnedCheques, const QString &fromDate, const QString &toDate,
                           TextHandler onResult = {}, FaultHandler onFault = {});
    void EmpltyMe(double deviceNumber, TextHandler onResult = {}, FaultHandler onFault = {});
    void SaveHTML(const QString &text, int deviceNumber, TextHandler onResult = {}, FaultHandler onFault = {});
    void GetOrderStatus(const QString &text, TextHandler onResult = {}, FaultHandler onFault = {});

private:
    struct Call {
        QString operation;
        QVariantList arguments;
        ResultHandler onResult;
        FaultHandler onFault;
        bool busyCursor = false;  // this call set the wait cursor
    };

    void callText(const QString &operation, const QVariantList &arguments, TextHandler onResult,
                  FaultHandler onFault);
    void loadDescription();
    void descriptionFinished();
    void send(Call call);
    void replyFinished(QNetworkReply *reply, const Call &call);
    void succeed(const Call &call, const QVariant &value);
    void fail(const Call &call, ServiceFault fault);
    void failLater(const Call &call, ServiceFault fault);
    void finish(const Call &call);

    QString m_wsdlUrl;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_descriptionReply;
    std::optional<ServiceDescription> m_description;
    std::optional<QString> m_descriptionError;
    QList<Call> m_waiting;  // calls made while the description loads
    QSet<QString> m_pending;
    QHash<QString, QVariant> m_lastResult;
    QHash<QString, ServiceFault> m_lastFault;
    bool m_showBusyCursor = false;
    int m_busyCursors = 0;  // wait cursors set by calls still pending
};
