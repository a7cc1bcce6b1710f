/*
 * Takes every HTTP request in handle(), which sends SOAP posts on to handleSoap() and answers
 * description and file requests itself. handleSoap() parses the envelope, records the request,
 * lets mismatch() check it, picks a scripted reply and either passes it to respond() or parks it
 * in m_held until releaseHeld(). The description from wsdl() and the check in mismatch() draw on
 * the same sources, namely Service::operations(), parameterTypes() and m_shape, so a change there
 * moves both together. Replies must be scripted before a request is handled, because the choice is
 * made on arrival, even for a held reply.
 */
#include "FakeCompanyServer.h"

#include "core/service/Service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// These are compared and written as exact strings. EnvNs is the SOAP 1.1 envelope, so the body of
// a SOAP 1.2 envelope is not found and its request is refused.
const QString WsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString Soap11Ns = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString Soap12Ns = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap12/");
const QString XsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString EnvNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QString soapAction(const QString &ns, const QString &operation) {
    return ns.endsWith(u'/') ? ns + operation : ns + u'/' + operation;
}

// The "s:" prefix is plain text inside an attribute value, so it must stay the prefix that wsdl()
// declares for XsdNs.
QString resultType(const QString &operation) {
    for (const auto &op : Service::operations())
        if (op.name == operation)
            return op.result == Service::ResultType::Number   ? QStringLiteral("s:double")
                   : op.result == Service::ResultType::Object ? QStringLiteral("s:anyType")
                                                              : QStringLiteral("s:string");
    return QStringLiteral("s:string");
}

// HTTP header names ignore case, so "soapaction" is found too. The first match wins, and an absent
// header gives an empty value.
QByteArray header(const QHttpServerRequest &request, const QByteArray &name) {
    for (const auto &h : request.headers())
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

// Written on its own rather than with the client's writer, so that the two check each other.
void openBody(QXmlStreamWriter &w) {
    // Leaves Envelope and Body open for the caller to fill; the caller's writeEndDocument() closes
    // them. The "soap" prefix declared here is also the one that fault codes such as "soap:Client"
    // refer to.
    w.writeStartDocument();
    w.writeNamespace(EnvNs, QStringLiteral("soap"));
    w.writeStartElement(EnvNs, QStringLiteral("Envelope"));
    w.writeStartElement(EnvNs, QStringLiteral("Body"));
}

// The cast lets a test script any number as the status, not just the named enumerators.
QHttpServerResponder::StatusCode statusCode(int status) {
    return static_cast<QHttpServerResponder::StatusCode>(status);
}
}  // namespace

// Keeps the order in which the arguments were sent, which mismatch() requires to be the declared
// order for an accepted request.
QStringList FakeCompanyServer::Request::values() const {
    QStringList out;
    for (const Argument &a : arguments) out << a.value;
    return out;
}

FakeCompanyServer::Reply FakeCompanyServer::Reply::result(const QString &text) {
    Reply r;
    r.text = text;
    return r;
}
// SOAP 1.1 over HTTP sends a fault with status 500, so the default of 200 is replaced here.
FakeCompanyServer::Reply FakeCompanyServer::Reply::fault(const QString &message) {
    Reply r;
    r.kind = Kind::Fault;
    r.text = message;
    r.status = 500;
    return r;
}
FakeCompanyServer::Reply FakeCompanyServer::Reply::httpError(int status, const QByteArray &body) {
    Reply r;
    r.kind = Kind::HttpError;
    r.status = status;
    r.body = body;
    return r;
}
FakeCompanyServer::Reply FakeCompanyServer::Reply::raw(const QByteArray &body, int status) {
    Reply r;
    r.kind = Kind::Raw;
    r.status = status;
    r.body = body;
    return r;
}
// Works on a copy, so Reply::result("5").held() can be chained and a reply kept by the test stays
// unheld.
FakeCompanyServer::Reply FakeCompanyServer::Reply::held() const {
    Reply r = *this;
    r.hold = true;
    return r;
}

// An operation missing from the table gives an empty list, the same as one listed without
// parameters. The position in a list is the index passed to Shape::parameterName, and wsdl() puts
// "s:" before each type.
QStringList FakeCompanyServer::parameterTypes(const QString &operation) {
    static const QHash<QString, QStringList> types = {
        {QStringLiteral("SaveOrdersNew"), {"string"}},
        {QStringLiteral("CheckSent"), {"string"}},
        {QStringLiteral("GetUnPostedOrders"), {"string"}},
        {QStringLiteral("GetAllWarehouse"), {}},
        {QStringLiteral("GetFileDowanlod4"), {"int", "string"}},
        {QStringLiteral("UpdatePublish"), {"double"}},
        {QStringLiteral("SaveImages"), {"string"}},
        {QStringLiteral("SaveImagesLoyality"), {"string"}},
        {QStringLiteral("SaveNewCustomers"), {"string"}},
        {QStringLiteral("SaveDailyActivity"), {"string", "int"}},
        {QStringLiteral("SaveItemQTY"), {"string"}},
        {QStringLiteral("GetItemQTY"), {"double"}},
        {QStringLiteral("SaveMonthlyTarget"), {"string", "int"}},
        {QStringLiteral("SaveFinalMonthlyTarget"), {"string", "int"}},
        {QStringLiteral("GetStatmentShamel"), {"string", "boolean", "boolean", "boolean", "boolean", "string", "string"}},
        {QStringLiteral("EmpltyMe"), {"double"}},
        {QStringLiteral("SaveHTML"), {"string", "int"}},
        {QStringLiteral("GetOrderStatus"), {"string"}},
    };
    return types.value(operation);
}

FakeCompanyServer::FakeCompanyServer(QObject *parent) : FakeCompanyServer(Shape(), parent) {}

FakeCompanyServer::FakeCompanyServer(Shape shape, QObject *parent) : FakeCompanyServer(std::move(shape), 0, parent) {}

FakeCompanyServer::FakeCompanyServer(Shape shape, quint16 port, QObject *parent)
    : QObject(parent), m_shape(std::move(shape)) {
    // No route is registered on m_server, so the missing handler receives every request and
    // handle() does all the routing.
    m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        handle(request, std::move(responder));
    });
    // listen() returns the port really bound, which matters when 0 was asked for, and returns 0 on
    // failure, which isListening() reports. The URLs and the addresses in wsdl() are built from
    // this value.
    m_port = m_server.listen(QHostAddress::LocalHost, port);
}

// Drops the unanswered responders while m_server still exists, since members are destroyed only
// after this body has run.
FakeCompanyServer::~FakeCompanyServer() { m_held.clear(); }

QUrl FakeCompanyServer::serviceUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(servicePath()));
}
QUrl FakeCompanyServer::wsdlUrl() const {
    QUrl u = serviceUrl();
    u.setQuery(QStringLiteral("WSDL"));
    return u;
}
QUrl FakeCompanyServer::fileUrl(const QString &name) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2%3").arg(m_port).arg(folderPrefix(), name));
}

bool FakeCompanyServer::putFile(const QString &name, const QByteArray &content) {
    QFile f(m_folder.filePath(name));
    // The name may contain subfolders: "img/a.png" needs "img" to exist before the open below can
    // create the file. An existing file is overwritten.
    QDir().mkpath(QFileInfo(f).absolutePath());
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A second call for the same operation replaces the earlier standing reply, whereas enqueueReply()
// adds to the end of the queue.
void FakeCompanyServer::setReply(const QString &operation, const Reply &reply) { m_standing.insert(operation, reply); }
void FakeCompanyServer::enqueueReply(const QString &operation, const Reply &reply) { m_queued[operation].enqueue(reply); }
void FakeCompanyServer::setReplyFunction(const QString &operation, std::function<Reply(const Request &)> reply) {
    m_computed.insert(operation, std::move(reply));
}

int FakeCompanyServer::heldCount(const QString &operation) const {
    return int(std::count_if(m_held.begin(), m_held.end(), [&](const Held &h) {
        return operation.isEmpty() || h.operation == operation;
    }));
}

// Splits m_held into the replies to send and those to keep, both in arrival order. m_held is
// complete again before the first answer goes out, so the sent entries no longer count as held. An
// empty name selects all, and files are named "GET <name>".
void FakeCompanyServer::releaseHeld(const QString &operation) {
    std::vector<Held> keep;
    std::vector<Held> go;
    for (Held &h : m_held) (operation.isEmpty() || h.operation == operation ? go : keep).push_back(std::move(h));
    m_held = std::move(keep);
    for (Held &h : go)
        if (h.socket) respond(h.operation, h.reply, *h.responder);  // a client that gave up gets nothing
}

QList<FakeCompanyServer::Request> FakeCompanyServer::requests(const QString &operation) const {
    if (operation.isEmpty()) return m_requests;
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.operation == operation) out << r;
    return out;
}

// Clears only the records. Scripted replies, queues and held requests stay as they are.
void FakeCompanyServer::clearRequests() {
    m_requests.clear();
    m_fileRequests.clear();
    m_descriptionRequests = 0;
}

// For the default shape this is "/VendrolixWS/", with slashes on both sides, so that file names
// and service names can be appended directly.
QString FakeCompanyServer::folderPrefix() const { return u'/' + m_shape.folder + u'/'; }
QString FakeCompanyServer::servicePath() const { return folderPrefix() + QStringLiteral("Service.asmx"); }
QString FakeCompanyServer::soap12Path() const { return folderPrefix() + QStringLiteral("Service12.asmx"); }

// A request that matches none of the branches, or a file that cannot be opened, ends in the 404 at
// the bottom. The SOAP 1.2 path has no branch of its own, so a post to it gets that 404.
void FakeCompanyServer::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    const QString path = request.url().path();
    const QString service = servicePath(), prefix = folderPrefix();
    const bool isGet = request.method() == QHttpServerRequest::Method::Get;
    if (path == service && request.method() == QHttpServerRequest::Method::Post)
        return handleSoap(request, std::move(responder));
    if (path == service && isGet && request.url().query().compare(u"wsdl", Qt::CaseInsensitive) == 0) {
        // Counted before the availability check, so a description request that is refused still
        // shows up in descriptionRequests().
        ++m_descriptionRequests;
        if (!m_descriptionAvailable) return responder.write(QHttpServerResponder::StatusCode::NotFound);
        return responder.write(wsdl(), QByteArrayLiteral("text/xml; charset=utf-8"));
    }
    if (isGet && path.startsWith(prefix)) {
        const QString name = path.mid(prefix.size());
        // Recorded before the lookup, so names that lead to a 404 are listed too. A GET of the
        // service path without the WSDL query also lands here, as the name "Service.asmx".
        m_fileRequests << name;
        // Canonical paths have symbolic links and ".." resolved. Both sides need this, because the
        // temporary directory itself may be reached through a link and would then never match.
        const QString root = QDir(m_folder.path()).canonicalPath();
        const QString file = QFileInfo(m_folder.filePath(name)).canonicalFilePath();
        QFile f(file);
        // A missing file has an empty canonical path and fails the prefix test. The added slash
        // matters: with root "/tmp/ab", the file "/tmp/abc/x" would otherwise pass as lying
        // inside.
        if (!name.isEmpty() && file.startsWith(root + u'/') && f.open(QIODevice::ReadOnly)) {
            if (m_filesHeld) {
                // Taken before the responder is moved away. The QPointer turns null when the
                // socket is deleted, which is how releaseHeld() recognises a client that has gone.
                // The content is read now, so a later putFile() does not change the held answer.
                QPointer<QObject> socket(responder.socket());
                m_held.push_back({QStringLiteral("GET ") + name, Reply::raw(f.readAll()), socket,
                                  std::make_unique<QHttpServerResponder>(std::move(responder))});
                return;
            }
            return responder.write(f.readAll(), QByteArrayLiteral("application/octet-stream"));
        }
    }
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

void FakeCompanyServer::handleSoap(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    Request r;
    r.body = request.body();
    r.contentType = QString::fromUtf8(header(request, "Content-Type"));
    r.soapAction = QString::fromUtf8(header(request, "SOAPAction"));
    // SOAP 1.1 clients usually send the action in quotes. The size test keeps a lone quote, which
    // both starts and ends the text, from being cut to a negative length.
    if (r.soapAction.size() >= 2 && r.soapAction.startsWith(u'"') && r.soapAction.endsWith(u'"'))
        r.soapAction = r.soapAction.mid(1, r.soapAction.size() - 2);
    // An unknown action leaves the operation empty, which mismatch() reports first.
    for (const auto &op : Service::operations())
        if (soapAction(m_shape.targetNamespace, op.name) == r.soapAction) r.operation = op.name;

    QXmlStreamReader xml(r.body);
    bool inBody = false;
    if (xml.readNextStartElement() && xml.namespaceUri() == EnvNs && xml.name() == u"Envelope") {
        // Looks only among the direct children of Envelope and skips others, such as Header,
        // whole. Testing inBody first stops the loop with the reader standing on Body, so the next
        // read enters it.
        while (!inBody && xml.readNextStartElement()) {
            if (xml.namespaceUri() == EnvNs && xml.name() == u"Body")
                inBody = true;
            else
                xml.skipCurrentElement();
        }
    }
    // The first element in Body is the wrapper and its children are the arguments. Without a Body
    // or wrapper the fields stay empty and mismatch() refuses the request.
    if (inBody && xml.readNextStartElement()) {
        r.wrapperNamespace = xml.namespaceUri().toString();
        r.wrapperName = xml.name().toString();
        while (xml.readNextStartElement()) {
            Argument a{xml.namespaceUri().toString(), xml.name().toString(), {}};
            // Child elements are flattened to their text, as the default mode would raise an error
            // on them.
            a.value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            r.arguments << a;
        }
    }
    while (!xml.atEnd()) xml.readNext();
    // The loop above has read to the end, so an error behind the last argument counts too. A
    // malformed request is reported as such, not as a mismatch caused by half-read arguments.
    QString problem = xml.hasError() ? QStringLiteral("Request is not well-formed: ") + xml.errorString()
                                     : mismatch(r);
    // Refused requests are recorded and signalled as well. The signal comes before the reply is
    // chosen, so a directly connected slot can still script the reply to this very request.
    m_requests << r;
    emit requestReceived(r.operation);

    // Returning here means a refused request uses up no queued reply and runs no reply function.
    if (!problem.isEmpty()) {
        responder.write(faultEnvelope(QStringLiteral("soap:Client"), problem), QByteArrayLiteral("text/xml; charset=utf-8"),
                        QHttpServerResponder::StatusCode::InternalServerError);
        return;
    }
    Reply reply = m_fallback.value_or(Reply::fault(QStringLiteral("No reply is scripted for %1.").arg(r.operation)));
    // The order is function, queue, standing reply, then the fallback or fault set above. An
    // emptied queue stays in the hash, hence the isEmpty() test: with A and B queued and S
    // standing, four calls get A, B, S, S.
    if (auto c = m_computed.constFind(r.operation); c != m_computed.cend())
        reply = (*c)(r);
    else if (auto q = m_queued.find(r.operation); q != m_queued.end() && !q->isEmpty())
        reply = q->dequeue();
    else if (auto s = m_standing.constFind(r.operation); s != m_standing.cend())
        reply = *s;
    // The reply is already fixed at this point, so scripting the operation anew does not alter
    // what releaseHeld() sends.
    if (reply.hold) {
        QPointer<QObject> socket(responder.socket());
        m_held.push_back({r.operation, reply, socket, std::make_unique<QHttpServerResponder>(std::move(responder))});
        return;
    }
    respond(r.operation, reply, responder);
}

// What an ASP.NET service would refuse or misread: a wrong action, wrapper or parameters.
QString FakeCompanyServer::mismatch(const Request &r) const {
    // Checks go from the outside in: action, wrapper, number of parameters, then name and
    // namespace by position. The first difference is returned, and an empty text means the request
    // is accepted.
    if (r.operation.isEmpty())
        return QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: %1.").arg(r.soapAction);
    if (r.wrapperNamespace != m_shape.targetNamespace || r.wrapperName != r.operation)
        return QStringLiteral("Unexpected request element {%1}%2.").arg(r.wrapperNamespace, r.wrapperName);
    // Only the number of types counts here; the argument texts are not checked against them.
    // SaveDailyActivity has two types, so the default shape expects value1 and value2 in that
    // order.
    const QStringList types = parameterTypes(r.operation);
    if (r.arguments.size() != types.size())
        return QStringLiteral("%1 takes %2 parameters, %3 sent.").arg(r.operation).arg(types.size()).arg(r.arguments.size());
    // In an unqualified schema the wrapper keeps the target namespace but its children have none.
    const QString paramNs = m_shape.qualified ? m_shape.targetNamespace : QString();
    for (int i = 0; i < types.size(); ++i) {
        const Argument &a = r.arguments.at(i);
        if (a.name != m_shape.parameterName(r.operation, i) || a.namespaceUri != paramNs)
            return QStringLiteral("Unexpected parameter {%1}%2 at position %3.").arg(a.namespaceUri, a.name).arg(i + 1);
    }
    return {};
}

// Result and Fault wrap the reply's text in an envelope, while HttpError and Raw send its body
// unchanged. The status comes from the reply in all four cases.
void FakeCompanyServer::respond(const QString &operation, const Reply &reply, QHttpServerResponder &responder) {
    const QByteArray xmlType = QByteArrayLiteral("text/xml; charset=utf-8");
    switch (reply.kind) {
    case Reply::Kind::Result:
        return responder.write(resultEnvelope(operation, reply.text), xmlType, statusCode(reply.status));
    case Reply::Kind::Fault:
        return responder.write(faultEnvelope(reply.faultCode, reply.text), xmlType, statusCode(reply.status));
    case Reply::Kind::HttpError:
        return responder.write(reply.body, QByteArrayLiteral("text/plain"), statusCode(reply.status));
    case Reply::Kind::Raw:
        return responder.write(reply.body, xmlType, statusCode(reply.status));
    }
}

QByteArray FakeCompanyServer::resultEnvelope(const QString &operation, const QString &text) const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    openBody(w);
    w.writeNamespace(m_shape.targetNamespace, QStringLiteral("tns"));
    w.writeStartElement(m_shape.targetNamespace, operation + QStringLiteral("Response"));
    // A null text and an empty one differ: QString() leaves the result element out, whereas an
    // empty but non-null text writes the element without content.
    if (!text.isNull())
        w.writeTextElement(m_shape.qualified ? m_shape.targetNamespace : QString(), operation + QStringLiteral("Result"),
                           text);
    w.writeEndDocument();
    return out;
}

QByteArray FakeCompanyServer::faultEnvelope(const QString &code, const QString &message) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    openBody(w);
    w.writeStartElement(EnvNs, QStringLiteral("Fault"));
    // The children of a SOAP 1.1 Fault carry no namespace, so they are written without one.
    w.writeTextElement(QStringLiteral("faultcode"), code);
    w.writeTextElement(QStringLiteral("faultstring"), message);
    w.writeEmptyElement(QStringLiteral("detail"));
    w.writeEndDocument();
    return out;
}

QByteArray FakeCompanyServer::wsdl() const {
    const QString tns = m_shape.targetNamespace;
    QStringList names;
    for (const auto &op : Service::operations()) names << op.name;

    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // Namespaces written before the first element are declared on it, here on definitions.
    // Attribute values such as "tns:..." and "s:string" use these prefixes as plain text, so
    // renaming one means changing those texts too.
    w.writeNamespace(Soap11Ns, QStringLiteral("soap"));
    w.writeNamespace(Soap12Ns, QStringLiteral("soap12"));
    w.writeNamespace(XsdNs, QStringLiteral("s"));
    w.writeNamespace(tns, QStringLiteral("tns"));
    w.writeNamespace(WsdlNs, QStringLiteral("wsdl"));
    w.writeStartElement(WsdlNs, QStringLiteral("definitions"));
    w.writeAttribute(QStringLiteral("targetNamespace"), tns);

    w.writeStartElement(WsdlNs, QStringLiteral("types"));
    w.writeStartElement(XsdNs, QStringLiteral("schema"));
    w.writeAttribute(QStringLiteral("elementFormDefault"), m_shape.qualified ? "qualified" : "unqualified");
    w.writeAttribute(QStringLiteral("targetNamespace"), tns);
    // Writes one wrapper element with its children in sequence. Attributes written after
    // writeEmptyElement() belong to that empty element, and the three end calls close sequence,
    // complexType and element.
    auto element = [&](const QString &name, const QList<std::pair<QString, QString>> &children) {
        w.writeStartElement(XsdNs, QStringLiteral("element"));
        w.writeAttribute(QStringLiteral("name"), name);
        w.writeStartElement(XsdNs, QStringLiteral("complexType"));
        w.writeStartElement(XsdNs, QStringLiteral("sequence"));
        for (const auto &[childName, type] : children) {
            w.writeEmptyElement(XsdNs, QStringLiteral("element"));
            // Strings and objects may be absent, which agrees with the result element that a null
            // text leaves out. The other types must occur once.
            w.writeAttribute(QStringLiteral("minOccurs"), type == u"s:string" || type == u"s:anyType" ? "0" : "1");
            w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("name"), childName);
            w.writeAttribute(QStringLiteral("type"), type);
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    for (const QString &op : names) {
        QList<std::pair<QString, QString>> params;
        const QStringList types = parameterTypes(op);
        // For SaveHTML under the default shape this gives value1 as s:string and value2 as s:int,
        // followed by SaveHTMLResponse holding SaveHTMLResult.
        for (int i = 0; i < types.size(); ++i) params.append({m_shape.parameterName(op, i), "s:" + types.at(i)});
        element(op, params);
        element(op + "Response", {{op + "Result", resultType(op)}});
    }
    w.writeEndElement();  // schema
    w.writeEndElement();  // types

    for (const QString &op : names) {
        // Each operation gets two messages, for example CheckSentSoapIn pointing to tns:CheckSent
        // and CheckSentSoapOut pointing to tns:CheckSentResponse. The portType below refers to
        // them by these names.
        for (const auto &[suffix, elementName] : {std::pair{QStringLiteral("SoapIn"), op},
                                                  std::pair{QStringLiteral("SoapOut"), op + "Response"}}) {
            w.writeStartElement(WsdlNs, QStringLiteral("message"));
            w.writeAttribute(QStringLiteral("name"), op + suffix);
            w.writeEmptyElement(WsdlNs, QStringLiteral("part"));
            w.writeAttribute(QStringLiteral("name"), QStringLiteral("parameters"));
            w.writeAttribute(QStringLiteral("element"), "tns:" + elementName);
            w.writeEndElement();
        }
    }

    w.writeStartElement(WsdlNs, QStringLiteral("portType"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("ServiceSoap"));
    for (const QString &op : names) {
        w.writeStartElement(WsdlNs, QStringLiteral("operation"));
        w.writeAttribute(QStringLiteral("name"), op);
        w.writeEmptyElement(WsdlNs, QStringLiteral("input"));
        w.writeAttribute(QStringLiteral("message"), "tns:" + op + "SoapIn");
        w.writeEmptyElement(WsdlNs, QStringLiteral("output"));
        w.writeAttribute(QStringLiteral("message"), "tns:" + op + "SoapOut");
        w.writeEndElement();
    }
    w.writeEndElement();

    // The SOAP 1.2 binding comes first, as a client must pick its port by name.
    for (const auto &[bindingName, soapNs] : {std::pair{QStringLiteral("ServiceSoap12"), Soap12Ns},
                                              std::pair{QStringLiteral("ServiceSoap"), Soap11Ns}}) {
        w.writeStartElement(WsdlNs, QStringLiteral("binding"));
        w.writeAttribute(QStringLiteral("name"), bindingName);
        // Both bindings refer to the one portType written above; they differ in name and in the
        // SOAP namespace of their extension elements.
        w.writeAttribute(QStringLiteral("type"), QStringLiteral("tns:ServiceSoap"));
        w.writeEmptyElement(soapNs, QStringLiteral("binding"));
        w.writeAttribute(QStringLiteral("transport"), QStringLiteral("http://schemas.xmlsoap.org/soap/http"));
        for (const QString &op : names) {
            w.writeStartElement(WsdlNs, QStringLiteral("operation"));
            w.writeAttribute(QStringLiteral("name"), op);
            w.writeEmptyElement(soapNs, QStringLiteral("operation"));
            w.writeAttribute(QStringLiteral("soapAction"), soapAction(tns, op));
            w.writeAttribute(QStringLiteral("style"), QStringLiteral("document"));
            for (const char *io : {"input", "output"}) {
                w.writeStartElement(WsdlNs, QString::fromLatin1(io));
                w.writeEmptyElement(soapNs, QStringLiteral("body"));
                w.writeAttribute(QStringLiteral("use"), QStringLiteral("literal"));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }

    w.writeStartElement(WsdlNs, QStringLiteral("service"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Service"));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    // A port and its binding share a name, so the reference is built from portName. A client that
    // simply takes the first port is sent to the SOAP 1.2 path, where its post gets a 404.
    for (const auto &[portName, soapNs, path] :
         {std::tuple{QStringLiteral("ServiceSoap12"), Soap12Ns, soap12Path()},
          std::tuple{QStringLiteral("ServiceSoap"), Soap11Ns, servicePath()}}) {
        w.writeStartElement(WsdlNs, QStringLiteral("port"));
        w.writeAttribute(QStringLiteral("name"), portName);
        w.writeAttribute(QStringLiteral("binding"), "tns:" + portName);
        w.writeEmptyElement(soapNs, QStringLiteral("address"));
        w.writeAttribute(QStringLiteral("location"), base + path);
        w.writeEndElement();
    }
    // Closes the service and definitions elements, which are still open here.
    w.writeEndDocument();
    return out;
}
