#pragma once
// What the client needs of a WSDL (document/literal over SOAP 1.1): the target namespace,
// the address of one port and, per operation, its SOAPAction, its request wrapper with the
// parameter elements in order and its result element. Nothing of it is known in advance.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

class ServiceDescription {
public:
    struct Element {
        QString namespaceUri;  // empty for an unqualified element
        QString name;
        bool operator==(const Element &) const = default;
    };

    struct Operation {
        QString name;
        QString soapAction;
        Element request;              // wrapper element of the input message
        QList<Element> parameters;    // in the order the schema lists them
        Element response;             // wrapper element of the output message
        std::optional<Element> result;  // first child of the response wrapper, if any
    };

    // Reads `wsdl` and keeps the port `portName` of the service `serviceName`. A relative
    // port address is resolved against `base`. Returns nothing and sets *error when the
    // text is not a readable description or lacks that service, port or a SOAP 1.1 binding.
    static std::optional<ServiceDescription> parse(const QByteArray &wsdl, const QString &serviceName,
                                                   const QString &portName, const QUrl &base,
                                                   QString *error = nullptr);

    QString targetNamespace() const { return m_targetNamespace; }
    QUrl address() const { return m_address; }
    const Operation *operation(const QString &name) const;
    QStringList operationNames() const { return m_operations.keys(); }

private:
    QString m_targetNamespace;
    QUrl m_address;
    QHash<QString, Operation> m_operations;
};
