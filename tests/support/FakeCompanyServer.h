#pragma once
// A stand-in for the company's web service on 127.0.0.1: it publishes a WSDL of the shape
// such services publish (document/literal, a SOAP 1.1 port ServiceSoap and a SOAP 1.2 port
// beside it), answers operations with scripted replies, records every request, and serves
// the files of its folder by plain GET below /<folder>/ (VendrolixWS unless the Shape names another).

#include <QHash>
#include <QHttpServer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FakeCompanyServer : public QObject {
    Q_OBJECT
public:
    // How the published description names things. Nothing of it is known to the client.
    struct Shape {
        QString targetNamespace = QStringLiteral("http://tempuri.org/");
        bool qualified = true;  // elementFormDefault of the schema
        // The server folder of the endpoint and its files: /<folder>/Service.asmx.
        QString folder = QStringLiteral("VendrolixWS");
        // Name of the index-th parameter of an operation.
        std::function<QString(const QString &operation, int index)> parameterName =
            [](const QString &, int index) { return QStringLiteral("value%1").arg(index + 1); };
    };

    struct Argument {
        QString namespaceUri;
        QString name;
        QString value;
    };
    struct Request {
        QString operation;   // from the SOAPAction, empty when it names none
        QString soapAction;  // without the quotes
        QString contentType;
        QString wrapperNamespace;
        QString wrapperName;
        QList<Argument> arguments;
        QByteArray body;
        QStringList values() const;
    };

    struct Reply {
        enum class Kind { Result, Fault, HttpError, Raw };
        Kind kind = Kind::Result;
        QString text;  // result text (a null text leaves the result element out) or fault string
        QString faultCode = QStringLiteral("soap:Server");
        int status = 200;
        QByteArray body;    // Raw and HttpError
        bool hold = false;  // kept back until releaseHeld()

        static Reply result(const QString &text);
        static Reply fault(const QString &message);
        static Reply httpError(int status, const QByteArray &body = QByteArrayLiteral("Service Unavailable"));
        static Reply raw(const QByteArray &body, int status = 200);
        Reply held() const;
    };

    explicit FakeCompanyServer(QObject *parent = nullptr);
    explicit FakeCompanyServer(Shape shape, QObject *parent = nullptr);
    // Listening on a chosen port of 127.0.0.1 (0: a free one), as the demo server does.
    FakeCompanyServer(Shape shape, quint16 port, QObject *parent = nullptr);
    ~FakeCompanyServer() override;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QUrl wsdlUrl() const;               // http://127.0.0.1:<port>/VendrolixWS/Service.asmx?WSDL
    QUrl serviceUrl() const;            // the SOAP endpoint
    QUrl fileUrl(const QString &name) const;
    const Shape &shape() const { return m_shape; }
    QByteArray wsdl() const;            // the description being published

    // The folder behind /VendrolixWS/<name>.
    QString folderPath() const { return m_folder.path(); }
    bool putFile(const QString &name, const QByteArray &content);
    // While on, file answers are kept back like held replies (operation "GET <name>").
    void setFilesHeld(bool held) { m_filesHeld = held; }

    // Scripting. A standing reply answers every call of the operation; queued replies answer
    // the next calls first, one each. An operation without either answers with the fallback
    // reply when one is set, else with a SOAP Fault "No reply is scripted for <operation>.".
    void setReply(const QString &operation, const Reply &reply);
    void enqueueReply(const QString &operation, const Reply &reply);
    // A reply worked out from each request of the operation, before queued and standing ones.
    void setReplyFunction(const QString &operation, std::function<Reply(const Request &)> reply);
    void setFallbackReply(std::optional<Reply> reply) { m_fallback = std::move(reply); }
    void setDescriptionAvailable(bool available) { m_descriptionAvailable = available; }

    // Held replies: how many wait, and sending them (of one operation, or all).
    int heldCount(const QString &operation = {}) const;
    void releaseHeld(const QString &operation = {});

    QList<Request> requests(const QString &operation = {}) const;
    int descriptionRequests() const { return m_descriptionRequests; }
    QStringList fileRequests() const { return m_fileRequests; }
    void clearRequests();

    // Parameter types (xsd local names) of the operations the fake describes in detail;
    // the others take no parameters.
    static QStringList parameterTypes(const QString &operation);

signals:
    void requestReceived(const QString &operation);

private:
    struct Held {
        QString operation;
        Reply reply;
        QPointer<QObject> socket;
        std::unique_ptr<QHttpServerResponder> responder;
    };

    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void handleSoap(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    QString mismatch(const Request &r) const;
    void respond(const QString &operation, const Reply &reply, QHttpServerResponder &responder);
    QString servicePath() const;  // /<folder>/Service.asmx
    QString soap12Path() const;
    QString folderPrefix() const;  // /<folder>/
    QByteArray resultEnvelope(const QString &operation, const QString &text) const;
    static QByteArray faultEnvelope(const QString &code, const QString &message);

    Shape m_shape;
    QHttpServer m_server;
    quint16 m_port = 0;
    QTemporaryDir m_folder;
    bool m_descriptionAvailable = true;
    bool m_filesHeld = false;
    int m_descriptionRequests = 0;
    QStringList m_fileRequests;
    QHash<QString, Reply> m_standing;
    QHash<QString, QQueue<Reply>> m_queued;
    QHash<QString, std::function<Reply(const Request &)>> m_computed;
    std::optional<Reply> m_fallback;
    QList<Request> m_requests;
    std::vector<Held> m_held;
};

Q_DECLARE_METATYPE(FakeCompanyServer::Reply)
