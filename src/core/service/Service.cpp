/*
 * Calls the web service's SOAP operations by name and hands the outcome to the caller's handlers.
 * The constructor starts fetching the WSDL; call() marks the operation pending and either sends it
 * or parks it in m_waiting until descriptionFinished() has settled that fetch. send() checks the
 * call against the description and posts it, replyFinished() sorts the answer into a value or a
 * kind of fault, and succeed() or fail() clears the pending mark, stores the outcome and runs the
 * handler. The named methods at the end are thin typed fronts that go through callText().
 */
#include "core/service/Service.h"

#include "core/Connection.h"
#include "core/database/ConfigTables.h"
#include "core/service/SoapMessage.h"
#include "platform/WebRequests.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

const QString Service::ServiceName = QStringLiteral("Service");
const QString Service::PortName = QStringLiteral("ServiceSoap");

// Built once on first use and constant afterwards, which lets findOperation() hand out pointers
// into it. Names are compared exactly, here and in the WSDL, so their spelling has to stay as the
// service has it.
const QList<Service::OperationInfo> &Service::operations() {
    using R = ResultType;
    static const QList<OperationInfo> all = [] {
        QList<OperationInfo> ops;
        for (const char *name :
             {"GetItemOffers", "GetSalesManSettings", "EmpltyMe", "TestConnection", "GetStatmentShamel",
              "SaveDailyActivity", "GetFileDowanlod4", "SendMail", "GetJsonAging2", "GetAllWarehouse",
              "SaveTrack", "GetOfferByCode", "SaveImagesLoyality", "GetIAlltemQTY", "SaveHTML",
              "GetItemCountForbalances", "SaveOffer", "GetFileDowanlodVanSales", "GetOrderStatus",
              "SaveImages", "SaveMonthlyTarget", "GetCustomerBalance", "UpdatePublish",
              "GetItemOfferByCode", "SaveOrdersNew", "GetOffers", "GetWarehouseFormCustomers",
              "TestConnectionDbName", "GetItemQTY", "testPath", "GetStatementOfAccountForFile",
              "GetStatementOfAccount", "SaveItemQTY", "CheckSent", "GetUnPostedOrders", "SavePublish",
              "GetArchiveHeader", "SaveFinalMonthlyTarget", "JsonRequest", "SaveOrders2", "GetJsonAging",
              "GetFileDowanlod", "GetMaxPublish", "GetJsonStatement", "SaveNewCustomers"}) {
            const QString n = QString::fromLatin1(name);
            // JsonRequest is listed as Object, GetMaxPublish as Number and SaveOrdersNew, like the
            // rest, as Text; replyFinished() converts Number alone and passes the other two on as
            // the string received.
            ops.append({n, n == u"JsonRequest"     ? R::Object
                           : n == u"GetMaxPublish" ? R::Number
                                                   : R::Text});
        }
        return ops;
    }();
    return all;
}

namespace {
// Gives null for a name outside the list; call() turns those away first, so replyFinished() can
// use the result without a test.
const Service::OperationInfo *findOperation(const QString &name) {
    for (const auto &op : Service::operations())
        if (op.name == name) return &op;
    return nullptr;
}

// The client's own words are the screens' language; the technical detail after the colon is
// for the support desk. A server's own fault text is never put through here.
QString told(const QString &words, const QString &detail) {
    return detail.isEmpty() ? words : words + QStringLiteral(": ") + detail;
}

const QString DescriptionNotLoaded = QStringLiteral("تعذّر تحميل وصف خدمة الخادم");
const QString DescriptionUnusable = QStringLiteral("وصف خدمة الخادم غير صالح");
const QString NotAnHttpAddress = QStringLiteral("عنوان خدمة الخادم ليس عنوان HTTP");
const QString NoSuchOperation = QStringLiteral("خدمة الخادم لا تعرف هذه العملية");
const QString WrongArguments = QStringLiteral("عدد القيم المرسلة لا يطابق وصف خدمة الخادم");
const QString StillPending = QStringLiteral("الطلب السابق لهذه العملية ما زال ينتظر رد الخادم");
const QString ServerError = QStringLiteral("أجاب الخادم برسالة خطأ");
const QString UnreadableReply = QStringLiteral("تعذّرت قراءة رد الخادم");

// Why no answer came. The client aborts nothing itself, so a cancelled request is the idle
// time-out of the process's web requests.
QString noAnswer(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("رفض الخادم الاتصال");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return QStringLiteral("انتهت مهلة انتظار رد الخادم");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("تعذّر العثور على الخادم");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("قطع الخادم الاتصال");
    default: return QStringLiteral("تعذّر الاتصال بالخادم");
    }
}
}  // namespace

QString Service::defaultWSDLURL() {
    return QStringLiteral("http://127.0.0.1/VendrolixWS/Service.asmx?WSDL");
}

QString Service::getWSDLURL() {
    // A null, empty or blank stored value falls back to the default address, and surrounding
    // spaces are cut so that they do not end up in the URL.
    const QString value =
        ConfigTables::readDeviceInfo(Connection::sqlConnection).WSDl.value_or(QString()).trimmed();
    return value.isEmpty() ? defaultWSDLURL() : value;
}

// The address is read once here, so a later change in DeviceInfo takes effect with a new client.
// m_network has to exist before loadDescription() uses it.
Service::Service(QObject *parent) : QObject(parent), m_wsdlUrl(getWSDLURL()) {
    m_network = new QNetworkAccessManager(this);
    loadDescription();
}

// Override cursors form a stack, so one restore is needed for each set that is still counted. The
// handlers of those calls are not run.
Service::~Service() {
    // Calls that never ended must not leave the wait cursor behind.
    if (qGuiApp)
        for (; m_busyCursors > 0; --m_busyCursors) QGuiApplication::restoreOverrideCursor();
}

std::optional<ServiceFault> Service::lastFault(const QString &operation) const {
    auto it = m_lastFault.constFind(operation);
    if (it == m_lastFault.cend()) return std::nullopt;
    return *it;
}

void Service::loadDescription() {
    const QUrl url(m_wsdlUrl);
    // An address without a scheme, or with another one, fails here before any request. The error
    // is then already set inside the constructor, and later calls go straight to send(), which
    // faults them.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        m_descriptionError = told(NotAnHttpAddress, m_wsdlUrl);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(WebRequests::idleTimeoutMs());
    m_descriptionReply = m_network->get(request);
    connect(m_descriptionReply, &QNetworkReply::finished, this, &Service::descriptionFinished);
}

void Service::descriptionFinished() {
    QNetworkReply *reply = m_descriptionReply;
    reply->deleteLater();
    // Without an HTTP answer the attribute is invalid and toInt() gives 0, which the test below
    // treats like an error status and which picks the longer wording with the reason.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        // With no HTTP answer at all, say why; an answer with an error status speaks for itself.
        const QString words = status ? DescriptionNotLoaded
                                     : DescriptionNotLoaded + QStringLiteral("، ") + noAnswer(reply->error());
        const QString detail = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                          : QStringLiteral("HTTP %1").arg(status);
        m_descriptionError = told(words, m_wsdlUrl + QStringLiteral(": ") + detail);
    } else {
        QString error;
        // The reply's own URL is the base for a relative service address, as a redirect may have
        // led away from m_wsdlUrl.
        m_description = ServiceDescription::parse(reply->readAll(), ServiceName, PortName, reply->url(), &error);
        if (!m_description) m_descriptionError = told(DescriptionUnusable, m_wsdlUrl + QStringLiteral(": ") + error);
    }
    // By now either m_description or m_descriptionError is set, so send() can decide about the
    // parked calls. A call that send() turns down faults through failLater(), so its handler does
    // not run inside this loop, where it could delete the client.
    const QList<Call> waiting = std::exchange(m_waiting, {});
    for (const Call &c : waiting) send(c);
}

void Service::call(const QString &operation, const QVariantList &arguments, ResultHandler onResult,
                   FaultHandler onFault) {
    Call c{operation, arguments, std::move(onResult), std::move(onFault)};
    // Refused calls report through a zero timer, so the caller gets back from call() before its
    // handler runs; with this as context, the timer is dropped if the client is destroyed first.
    // lastFault() does not record these refusals.
    if (!findOperation(operation)) {
        // Not an operation of this service: nothing is pending, so only the handler hears of it.
        QTimer::singleShot(0, this, [onFault = c.onFault, operation] {
            if (onFault) onFault(told(NoSuchOperation, operation));
        });
        return;
    }
    // This refusal must not go through fail(), because finish() would remove the pending mark that
    // belongs to the earlier call, and a third call could then overlap it.
    if (m_pending.contains(operation)) {
        // The pending call stays as it is; this one is refused without being sent.
        QTimer::singleShot(0, this, [onFault = c.onFault, operation] {
            if (onFault) onFault(told(StillPending, operation));
        });
        return;
    }
    // Marked before the description is known, so a second call of the operation is refused even
    // while the first one is parked in m_waiting.
    m_pending.insert(operation);
    // The call remembers that it set a cursor, because setShowBusyCursor() may be switched while
    // it is pending and finish() must undo just what was set here.
    if (m_showBusyCursor && qGuiApp) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        c.busyCursor = true;
        ++m_busyCursors;
    }
    // Either value means the fetch has ended, well or badly. A failed fetch is not repeated, so
    // calls that reach send() on this client then end in that same fault.
    if (m_description || m_descriptionError)
        send(std::move(c));
    else
        m_waiting.append(std::move(c));
}

void Service::send(Call call) {
    // The error is tested first because m_description is empty when it is set.
    if (m_descriptionError) return failLater(call, {ServiceFault::Kind::Description, *m_descriptionError});
    const ServiceDescription::Operation *op = m_description->operation(call.operation);
    // An operation can be in operations() and still be absent from the WSDL, or be left out by
    // ServiceDescription::parse() because its messages could not be followed.
    if (!op)
        return failLater(call, {ServiceFault::Kind::Description, told(NoSuchOperation, call.operation)});
    // Arguments are matched to parameters by position, and the count is what gets checked here.
    // With three parameters and two arguments for SaveDailyActivity the detail reads
    // "SaveDailyActivity: 3 / 2", expected before given.
    if (op->parameters.size() != call.arguments.size())
        return failLater(call, {ServiceFault::Kind::Usage,
                                told(WrongArguments, QStringLiteral("%1: %2 / %3")
                                                         .arg(call.operation)
                                                         .arg(op->parameters.size())
                                                         .arg(call.arguments.size()))});
    QNetworkRequest request(m_description->address());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    // SOAP 1.1 over HTTP requires this header with a quoted value, so an empty action still goes
    // out as two quotes.
    request.setRawHeader("SOAPAction", '"' + op->soapAction.toUtf8() + '"');
    request.setTransferTimeout(WebRequests::idleTimeoutMs());
    QNetworkReply *reply = m_network->post(request, SoapMessage::request(*op, call.arguments));
    // The lambda keeps its own copy of the call, handlers included, until the reply finishes.
    connect(reply, &QNetworkReply::finished, this, [this, reply, call] { replyFinished(reply, call); });
}

void Service::replyFinished(QNetworkReply *reply, const Call &call) {
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return fail(call, {ServiceFault::Kind::Transport, told(noAnswer(reply->error()), reply->errorString())});
    // The body is read before the status is judged, because SOAP 1.1 servers send a Fault with
    // HTTP 500. Such an answer becomes a Soap fault with the server's words, while a 500 that
    // carries no Fault goes on to the Http branch below. The operation is found again here because
    // m_description does not change once loaded.
    const SoapMessage::Reply r = SoapMessage::read(reply->readAll(), *m_description->operation(call.operation));
    if (r.kind == SoapMessage::Reply::Kind::Fault)
        return fail(call, {ServiceFault::Kind::Soap, r.message.isEmpty() ? r.faultCode : r.message});
    const int code = status.toInt();
    // The detail is trimmed because a missing reason phrase would leave a space at its end; a bare
    // 500 reads "HTTP 500".
    if (code < 200 || code >= 300)
        return fail(call, {ServiceFault::Kind::Http,
                           told(ServerError, QStringLiteral("HTTP %1 %2")
                                                 .arg(code)
                                                 .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                                          .toString())
                                                 .trimmed())});
    // A good status with a network error means the exchange failed after the headers, for instance
    // part-way through the body. Testing it before Unreadable reports a cut-off answer as a
    // transport fault.
    if (reply->error() != QNetworkReply::NoError)
        return fail(call, {ServiceFault::Kind::Transport, told(noAnswer(reply->error()), reply->errorString())});
    if (r.kind == SoapMessage::Reply::Kind::Unreadable)
        return fail(call, {ServiceFault::Kind::Unreadable, told(UnreadableReply, r.message)});

    switch (findOperation(call.operation)->result) {
    case ResultType::Number: {
        bool ok = false;
        // The text " 42 " converts to 42.0; an empty or non-numeric text clears ok and becomes an
        // Unreadable fault that quotes what was received.
        const double v = r.result.trimmed().toDouble(&ok);
        if (!ok)
            return fail(call, {ServiceFault::Kind::Unreadable,
                               told(UnreadableReply, QStringLiteral("%1: \"%2\"").arg(call.operation, r.result))});
        return succeed(call, v);
    }
    case ResultType::Text:
    case ResultType::Object:
        return succeed(call, r.result);
    }
}

// The handler comes last: it may well destroy this client.
void Service::finish(const Call &call) {
    // Cleared before the handler runs, so that the handler can call the same operation again
    // without being refused as pending.
    m_pending.remove(call.operation);
    if (call.busyCursor && m_busyCursors > 0 && qGuiApp) {
        QGuiApplication::restoreOverrideCursor();
        --m_busyCursors;
    }
}

void Service::succeed(const Call &call, const QVariant &value) {
    finish(call);
    // Stored before the handler runs, which can therefore read it through lastResult().
    m_lastResult.insert(call.operation, value);
    if (call.onResult) call.onResult(value);
}

void Service::fail(const Call &call, ServiceFault fault) {
    finish(call);
    // A result from an earlier call is left in place, so lastResult() and lastFault() can both
    // hold values and do not tell which came last.
    m_lastFault.insert(call.operation, fault);
    if (call.onFault) call.onFault(fault.message);
}

void Service::failLater(const Call &call, ServiceFault fault) {
    // Keeps the fault handler from running inside call() or the loop of descriptionFinished(). The
    // operation stays pending until the timer fires.
    QTimer::singleShot(0, this, [this, call, fault] { fail(call, fault); });
}

void Service::callText(const QString &operation, const QVariantList &arguments, TextHandler onResult,
                       FaultHandler onFault) {
    // An absent handler has to stay an empty ResultHandler: wrapping it would make succeed() see a
    // handler and invoke an empty TextHandler, which throws.
    call(operation, arguments,
         onResult ? ResultHandler([onResult](const QVariant &v) { onResult(v.toString()); }) : ResultHandler(),
         std::move(onFault));
}

// This front and those below fix the operation name and the argument order. The order has to
// follow the WSDL's parameters, as the count check in send() does not notice a swap.
void Service::SaveOrdersNew(const QString &document, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveOrdersNew"), {document}, std::move(r), std::move(f));
}
void Service::CheckSent(const QString &documents, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("CheckSent"), {documents}, std::move(r), std::move(f));
}
void Service::GetUnPostedOrders(const QString &orders, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("GetUnPostedOrders"), {orders}, std::move(r), std::move(f));
}
void Service::GetAllWarehouse(TextHandler r, FaultHandler f) {
    // The empty list matches an operation whose request element has no children.
    callText(QStringLiteral("GetAllWarehouse"), {}, std::move(r), std::move(f));
}
void Service::GetFileDowanlod4(int deviceNumber, const QString &passString, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("GetFileDowanlod4"), {deviceNumber, passString}, std::move(r), std::move(f));
}
void Service::UpdatePublish(double deviceNumber, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("UpdatePublish"), {deviceNumber}, std::move(r), std::move(f));
}
void Service::SaveImages(const QString &photo, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveImages"), {photo}, std::move(r), std::move(f));
}
void Service::SaveImagesLoyality(const QString &photo, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveImagesLoyality"), {photo}, std::move(r), std::move(f));
}
void Service::SaveNewCustomers(const QString &customers, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveNewCustomers"), {customers}, std::move(r), std::move(f));
}
void Service::SaveDailyActivity(const QString &report, int deviceNumber, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveDailyActivity"), {report, deviceNumber}, std::move(r), std::move(f));
}
void Service::SaveItemQTY(const QString &stockLines, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveItemQTY"), {stockLines}, std::move(r), std::move(f));
}
void Service::GetItemQTY(double itemCode, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("GetItemQTY"), {itemCode}, std::move(r), std::move(f));
}
void Service::SaveMonthlyTarget(const QString &plan, int deviceNumber, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveMonthlyTarget"), {plan, deviceNumber}, std::move(r), std::move(f));
}
void Service::SaveFinalMonthlyTarget(const QString &plan, int deviceNumber, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveFinalMonthlyTarget"), {plan, deviceNumber}, std::move(r), std::move(f));
}
// Seven arguments, four of them neighbouring flags of one type, so exchanging two flags compiles
// and still passes the count check.
void Service::GetStatmentShamel(const QString &accountCode, bool cheques, bool invoices, bool unpaidCheques,
                                bool returnedCheques, const QString &fromDate, const QString &toDate,
                                TextHandler r, FaultHandler f) {
    callText(QStringLiteral("GetStatmentShamel"),
             {accountCode, cheques, invoices, unpaidCheques, returnedCheques, fromDate, toDate}, std::move(r),
             std::move(f));
}
// The device number is a double here and in UpdatePublish() but an int in the other fronts that
// take one, and it enters the argument list as that type.
void Service::EmpltyMe(double deviceNumber, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("EmpltyMe"), {deviceNumber}, std::move(r), std::move(f));
}
void Service::SaveHTML(const QString &text, int deviceNumber, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("SaveHTML"), {text, deviceNumber}, std::move(r), std::move(f));
}
void Service::GetOrderStatus(const QString &text, TextHandler r, FaultHandler f) {
    callText(QStringLiteral("GetOrderStatus"), {text}, std::move(r), std::move(f));
}
