/*
 * Runs Service and ServiceDescription against a FakeCompanyServer on the local machine and checks
 * both sides: what the handlers receive and what the server recorded. The path is the same in most
 * tests. The server starts, Device writes the server's description address into a fresh database,
 * Service takes that address when it is built, and an Outcome counts the handler calls while QTRY
 * macros turn the event loop. The order matters: a Service built before its Device would not see
 * the address. Replies are set per operation name before the call, and the idle timeout is shared
 * by the process, so cleanup resets it.
 */
#include "FakeCompanyServer.h"
#include "PeakMemory.h"
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/service/Service.h"
#include "core/service/ServiceDescription.h"
#include "platform/WebRequests.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

using Shape = FakeCompanyServer::Shape;
using Reply = FakeCompanyServer::Reply;
using Kind = ServiceFault::Kind;
// QTest::addColumn and QFETCH carry column values as metatypes, so the types need this
// declaration, and it must stand at global scope. Send gets its own further down, after the
// namespace that defines it.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(ServiceFault::Kind)

namespace {

// Two descriptions that share nothing but the operation names.
Shape plainShape() {
    Shape s;
    s.targetNamespace = QStringLiteral("http://tempuri.org/");
    s.qualified = true;
    // Joins the first four letters in lower case with the position: parameter 0 of
    // GetStatmentShamel becomes "getsArg0".
    s.parameterName = [](const QString &op, int i) { return QStringLiteral("%1Arg%2").arg(op.left(4).toLower()).arg(i); };
    return s;
}
Shape otherShape() {
    Shape s;
    s.targetNamespace = QStringLiteral("urn:company:field-sales:2019");
    s.qualified = false;
    // Joins a letter for the position with the length of the operation name: for
    // GetStatmentShamel, 17 letters long, parameters 0 and 6 become "Pa_17" and "Pg_17". Code with
    // the names of plainShape built in would fail here.
    s.parameterName = [](const QString &op, int i) { return QStringLiteral("P%1_%2").arg(QChar(u'a' + i)).arg(op.size()); };
    return s;
}

// A fresh database whose DeviceInfo names the description address.
struct Device {
    TestDb db;
    // The db member is constructed before this body runs, so the connection is open by the time of
    // the first statement. The address is bound as :T1 and needs no quoting. Build the Device
    // before the Service that should use it.
    explicit Device(const QString &wsdl) {
        db.exec(QStringLiteral("CREATE TABLE DeviceInfo (DeviceNo INTEGER, WSDl TEXT)"));
        Sql::exec(Connection::sqlConnection, QStringLiteral("INSERT INTO DeviceInfo VALUES (1, :T1)"), {{":T1", wsdl}});
    }
};

// Collects what one call reports. The handlers capture this object by pointer, so it must stay in
// place, neither copied nor moved, until the call has ended. Results and faults are counted apart,
// which lets a test notice a call that ends twice or in both ways.
struct Outcome {
    int results = 0;
    int faults = 0;
    QVariant value;
    QString fault;
    Service::ResultHandler onResult() {
        return [this](const QVariant &v) { ++results, value = v; };
    }
    Service::TextHandler onText() {
        return [this](const QString &v) { ++results, value = v; };
    }
    Service::FaultHandler onFault() {
        return [this](const QString &m) { ++faults, fault = m; };
    }
    // True from the first handler call of either sort, so a wait on it also ends when the call
    // fails, and the checks after it can then show the fault.
    bool done() const { return results + faults > 0; }
};

using Send = std::function<void(Service &, Outcome &)>;

// Listening on port 0 lets the system pick a free port. The socket closes when s goes out of scope
// on return, so a connection to the returned port is refused.
quint16 closedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

}  // namespace

Q_DECLARE_METATYPE(Send)

class TstService : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each data row, also when a check has failed and left the test early.
    // A reset at the end of the test body would be skipped then, and the 300 ms limit of the
    // "held" rows would leak into later tests.
    void cleanup() { WebRequests::setIdleTimeoutMs(0); }

    void readsTheDescription_data() {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("tempuri, qualified") << plainShape();
        QTest::newRow("urn, unqualified") << otherShape();
    }
    void readsTheDescription() {
        QFETCH(Shape, shape);
        FakeCompanyServer server(shape);
        QString error;
        // Parses the bytes directly, without a request. The address passed in is the one the
        // description would have been fetched from.
        const auto d = ServiceDescription::parse(server.wsdl(), "Service", "ServiceSoap", server.wsdlUrl(), &error);
        QVERIFY2(d, qPrintable(error));
        QCOMPARE(d->targetNamespace(), shape.targetNamespace);
        QCOMPARE(d->address(), server.serviceUrl());  // the SOAP 1.1 port, not the 1.2 one beside it
        // Goes through the operation table of Service itself, so an operation added there without
        // a counterpart in the served description fails here by name.
        for (const auto &info : Service::operations()) QVERIFY2(d->operation(info.name), qPrintable(info.name));

        const auto *op = d->operation("GetStatmentShamel");
        // In an unqualified description the parameters and the result have no namespace, while the
        // request element around them keeps the target namespace. Mixing up the two fails in the
        // otherShape row.
        const QString paramNs = shape.qualified ? shape.targetNamespace : QString();
        QVERIFY(op->soapAction.startsWith(shape.targetNamespace) && op->soapAction.endsWith("GetStatmentShamel"));
        QCOMPARE(op->request, (ServiceDescription::Element{shape.targetNamespace, "GetStatmentShamel"}));
        QCOMPARE(op->parameters.size(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(op->parameters.at(i), (ServiceDescription::Element{paramNs, shape.parameterName(op->name, i)}));
        QCOMPARE(op->result, (ServiceDescription::Element{paramNs, "GetStatmentShamelResult"}));
        // An operation without parameters is still found and has an empty list. The loop above has
        // already shown that the pointer is not null.
        QVERIFY(d->operation("GetAllWarehouse")->parameters.isEmpty());
    }

    void refusesDescriptionsItCannotUse_data() {
        QTest::addColumn<QByteArray>("wsdl");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("port");
        // Needed just while the rows are built: they keep the description bytes, so the server may
        // go away when this function returns.
        FakeCompanyServer server;
        QTest::newRow("not xml") << QByteArray("<html><body>Server Error") << "Service" << "ServiceSoap";
        QTest::newRow("no such service") << server.wsdl() << "Other" << "ServiceSoap";
        QTest::newRow("no such port") << server.wsdl() << "Service" << "ServiceSoap13";
        // This port does exist in the description, unlike ServiceSoap13 above, but it is bound to
        // SOAP 1.2. Finding the name is therefore not enough for parse to accept it.
        QTest::newRow("port is SOAP 1.2") << server.wsdl() << "Service" << "ServiceSoap12";
    }
    void refusesDescriptionsItCannotUse() {
        QFETCH(QByteArray, wsdl);
        QFETCH(QString, service);
        QFETCH(QString, port);
        QString error;
        QVERIFY(!ServiceDescription::parse(wsdl, service, port, {}, &error));
        // A refusal must come with a reason, since faults of kind Description have to show some
        // text to the user.
        QVERIFY(!error.isEmpty());
    }

    // Each operation goes out with the names and namespaces of the description being served.
    void sendsEnvelopesOfTheDescription_data() {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Send>("send");
        QTest::addColumn<QStringList>("values");
        // Holds all four characters that the escaping check below replaces: the ampersand, both
        // angle brackets and the double quote.
        const QString hostile = QStringLiteral("<Order No=\"1\">Salt & Pepper > 2</Order>");
        for (const Shape &shape : {plainShape(), otherShape()}) {
            // Row names begin with the namespace, so the same operation gives two distinct rows,
            // one for each shape.
            const QString ns = shape.targetNamespace + " ";
            QTest::addRow("%sSaveDailyActivity", qPrintable(ns))
                << shape << "SaveDailyActivity"
                << Send([=](Service &s, Outcome &o) { s.SaveDailyActivity(hostile, 42, o.onText(), o.onFault()); })
                << QStringList{hostile, "42"};
            QTest::addRow("%sGetStatmentShamel", qPrintable(ns))
                << shape << "GetStatmentShamel"
                << Send([](Service &s, Outcome &o) {
                       // Seven arguments of mixed type: booleans are expected as "true" and
                       // "false", dates as the text given. Two neighbouring flags that differ
                       // reveal a swap, as in true, false at the start.
                       s.GetStatmentShamel("1101-A&B", true, false, false, true, "2024-01-05", "2024-02-29", o.onText(),
                                           o.onFault());
                   })
                << QStringList{"1101-A&B", "true", "false", "false", "true", "2024-01-05", "2024-02-29"};
            // Has a fraction and six digits before the point, so rounding to six significant
            // digits would turn 100234.5 into another number.
            QTest::addRow("%sGetItemQTY", qPrintable(ns))
                << shape << "GetItemQTY" << Send([](Service &s, Outcome &o) { s.GetItemQTY(100234.5, o.onText(), o.onFault()); })
                << QStringList{"100234.5"};
            QTest::addRow("%sUpdatePublish", qPrintable(ns))
                << shape << "UpdatePublish" << Send([](Service &s, Outcome &o) { s.UpdatePublish(15, o.onText(), o.onFault()); })
                << QStringList{"15"};
            // A negative number, and a text with both kinds of quote. It has none of the
            // characters the raw body check looks for, so it is compared through the parsed values
            // alone.
            QTest::addRow("%sGetFileDowanlod4", qPrintable(ns))
                << shape << "GetFileDowanlod4"
                << Send([](Service &s, Outcome &o) { s.GetFileDowanlod4(-7, "pass'\"word", o.onText(), o.onFault()); })
                << QStringList{"-7", "pass'\"word"};
            // With no arguments the expected list is empty and the loop over names below runs zero
            // times; the request element is still checked.
            QTest::addRow("%sGetAllWarehouse", qPrintable(ns))
                << shape << "GetAllWarehouse" << Send([](Service &s, Outcome &o) { s.GetAllWarehouse(o.onText(), o.onFault()); })
                << QStringList{};
        }
    }
    void sendsEnvelopesOfTheDescription() {
        QFETCH(Shape, shape);
        QFETCH(QString, operation);
        QFETCH(Send, send);
        QFETCH(QStringList, values);
        FakeCompanyServer server(shape);
        // The result is itself markup with entities in it. It must come back letter for letter: a
        // second round of unescaping would turn its "&amp;" into a bare "&" and fail the
        // comparison.
        const QString reply = QStringLiteral("<Rows><Row Code=\"5\">A &amp; B &lt; C</Row></Rows>");
        server.setReply(operation, Reply::result(reply));
        Device device(server.wsdlUrl().toString());
        Service service;
        Outcome o;
        send(service, o);
        QTRY_VERIFY(o.done());
        // Compared before the value, so a failed call prints its fault text instead of just an
        // empty result.
        QCOMPARE(o.fault, QString());
        QCOMPARE(o.value.toString(), reply);
        QCOMPARE(service.lastResult(operation).toString(), reply);

        const auto requests = server.requests();
        // One call gives one recorded request. Fetching the description is not part of this list;
        // it is counted by descriptionRequests().
        QCOMPARE(requests.size(), 1);
        const auto &r = requests.first();
        QCOMPARE(r.operation, operation);
        QCOMPARE(r.wrapperNamespace, shape.targetNamespace);
        QCOMPARE(r.wrapperName, operation);
        QVERIFY(r.contentType.startsWith("text/xml"));
        QCOMPARE(r.values(), values);
        // Names are matched by position, so right values under wrong or swapped parameter names
        // fail here even though values() has passed.
        for (int i = 0; i < r.arguments.size(); ++i) {
            QCOMPARE(r.arguments.at(i).name, shape.parameterName(operation, i));
            QCOMPARE(r.arguments.at(i).namespaceUri, shape.qualified ? shape.targetNamespace : QString());
        }
        // Markup in a value travels as text, never as elements.
        for (const QString &v : values) {
            // Values such as "42" or "true" have nothing to escape and are already covered by the
            // comparison of values().
            if (!v.contains(QRegularExpression("[&<>]"))) continue;
            QString escaped = v;
            // The ampersand has to be replaced first. Done last, it would also hit the entities
            // just written and turn "&lt;" into "&amp;lt;". With this order "1101-A&B" becomes
            // "1101-A&amp;B".
            escaped.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;");
            QVERIFY2(r.body.contains(escaped.toUtf8()), r.body.constData());
        }
    }

    // Reals go out in plain notation: a server that declares the parameter decimal or text
    // refuses an exponent.
    void envelopeNumbers_data() {
        // The rows cover both ends where number formatting tends to switch to an exponent: 1e-7
        // needs seven decimals, 1e21 a one with 21 zeros. 1003.5 must not gain trailing digits,
        // and NaN, which has no digits, goes out as that word.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("sent");
        QTest::newRow("100000") << 100000.0 << "100000";
        QTest::newRow("1003.5") << 1003.5 << "1003.5";
        QTest::newRow("1e-7") << 1e-7 << "0.0000001";
        QTest::newRow("1e21") << 1e21 << "1000000000000000000000";
        QTest::newRow("-2.5e-3") << -2.5e-3 << "-0.0025";
        QTest::newRow("NaN") << qQNaN() << "NaN";
    }
    void envelopeNumbers() {
        QFETCH(double, value);
        QFETCH(QString, sent);
        FakeCompanyServer server(plainShape());
        // The reply content plays no part here; it just lets the call end so that the recorded
        // request can be read.
        server.setReply("GetItemQTY", Reply::result("0"));
        Device device(server.wsdlUrl().toString());
        Service service;
        Outcome o;
        service.GetItemQTY(value, o.onText(), o.onFault());
        QTRY_VERIFY(o.done());
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().values(), QStringList{sent});
    }

    void faults_data() {
        // The setup word selects a branch in faults(). The message is a part the fault text must
        // contain; an empty one is contained in any text, so those rows check the kind and that
        // there is some text.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<ServiceFault::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("description missing") << "no-wsdl" << Kind::Description << "";
        QTest::newRow("description unreadable") << "junk-wsdl" << Kind::Description << "";
        QTest::newRow("nobody listens") << "refused" << Kind::Description << "";
        QTest::newRow("server gone after the description") << "gone" << Kind::Transport << "";
        QTest::newRow("SOAP Fault") << "fault" << Kind::Soap << "Order 12 & 13 rejected";
        QTest::newRow("HTTP error") << "http" << Kind::Http << "503";
        QTest::newRow("not XML") << "raw-text" << Kind::Unreadable << "";
        QTest::newRow("another operation's reply") << "raw-wrong" << Kind::Unreadable << "CheckSentResponse";
        QTest::newRow("truncated reply") << "raw-cut" << Kind::Unreadable << "";
        QTest::newRow("reply never comes") << "held" << Kind::Transport << "";
        // A declared entity expands where it is used: these would hand over 100,000,000
        // characters, or a file of the device.
        QTest::newRow("reply declares an entity used many times") << "raw-entities" << Kind::Unreadable << "DOCTYPE";
        QTest::newRow("reply declares it inside the body") << "raw-entities-inside" << Kind::Unreadable << "DOCTYPE";
        QTest::newRow("reply declares an external entity") << "raw-external" << Kind::Unreadable << "DOCTYPE";
        QTest::newRow("description declares a document type") << "doctype-wsdl" << Kind::Description << "DOCTYPE";
    }
    void faults() {
        QFETCH(QString, setup);
        QFETCH(ServiceFault::Kind, kind);
        QFETCH(QString, message);
        // Held by pointer because the "gone" row destroys the server in the middle of the test.
        auto server = std::make_unique<FakeCompanyServer>(plainShape());
        const QString op = QStringLiteral("SaveOrdersNew");
        QString wsdl = server->wsdlUrl().toString();
        if (setup == "no-wsdl") server->setDescriptionAvailable(false);
        if (setup == "junk-wsdl") {
            server->putFile("Service.wsdl", "<definitions>unclosed");
            wsdl = server->fileUrl("Service.wsdl").toString();
        }
        // The fake server is still running, but the client is sent to a port where nothing
        // listens, so the failure comes while fetching the description.
        if (setup == "refused") wsdl = QStringLiteral("http://127.0.0.1:%1/VendrolixWS/Service.asmx?WSDL").arg(closedPort());
        if (setup == "fault") server->setReply(op, Reply::fault("Order 12 & 13 rejected"));
        if (setup == "http") server->setReply(op, Reply::httpError(503));
        if (setup == "raw-text") server->setReply(op, Reply::raw("1"));
        // Well-formed XML and a proper envelope, but the body answers CheckSent. The client has to
        // compare the response element with the operation it called, not take the first element it
        // finds.
        if (setup == "raw-wrong")
            server->setReply(op, Reply::raw("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                            "<CheckSentResponse xmlns=\"http://tempuri.org/\"/></s:Body></s:Envelope>"));
        // Breaks off right after the "1" of the result. That partial value must not reach the
        // result handler, so the client may report success no earlier than the end of the
        // document.
        if (setup == "raw-cut")
            server->setReply(op, Reply::raw("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                            "<SaveOrdersNewResponse xmlns=\"http://tempuri.org/\"><SaveOrdersNewResult>1"));
        if (setup == "held") {
            server->setReply(op, Reply::result("1").held());
            // Without a short limit the row would wait for the ordinary timeout. The check on the
            // clock below allows 3000 ms, ten times this value.
            WebRequests::setIdleTimeoutMs(300);
        }
        // 4000 characters used 25000 times make 100,000,000, while the reply itself carries about
        // 75,000 bytes of references. Expanding them would therefore show clearly in the memory
        // check below.
        const QByteArray entity = "<!DOCTYPE s:Envelope [<!ENTITY a \"" + QByteArray(4000, 'A') + "\">]>";
        const QByteArray result = "<SaveOrdersNewResponse xmlns=\"http://tempuri.org/\"><SaveOrdersNewResult>" +
                                  QByteArray("&a;").repeated(25000) + "</SaveOrdersNewResult></SaveOrdersNewResponse>";
        const QByteArray envelope = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
        if (setup == "raw-entities")
            server->setReply(op, Reply::raw(entity + envelope + result + "</s:Body></s:Envelope>"));
        // The same declaration placed after the start of the body, where XML does not allow it. A
        // check that looks just at the top of the document would miss it.
        if (setup == "raw-entities-inside")
            server->setReply(op, Reply::raw(envelope + entity + result + "</s:Body></s:Envelope>"));
        // The reference stands between A and B in the result, so a client that dropped it silently
        // would deliver "AB" and fail on the result count.
        if (setup == "raw-external")
            server->setReply(op, Reply::raw("<!DOCTYPE s:Envelope [<!ENTITY disk SYSTEM \"file:///etc/hostname\">]>" +
                                            envelope +
                                            "<SaveOrdersNewResponse xmlns=\"http://tempuri.org/\"><SaveOrdersNewResult>"
                                            "A&disk;B</SaveOrdersNewResult></SaveOrdersNewResponse></s:Body></s:Envelope>"));
        if (setup == "doctype-wsdl") {
            QByteArray described = server->wsdl();
            // An XML declaration must be the very first thing in a document, so the document type
            // goes right after its closing "?>", or at position 0 when there is none. Inserted
            // ahead of it, the description would fail for a different reason.
            const qsizetype prolog = described.startsWith("<?xml") ? described.indexOf("?>") + 2 : 0;
            described.insert(prolog, "<!DOCTYPE definitions [<!ENTITY a \"tempuri\">]>");
            server->putFile("Service.wsdl", described);
            wsdl = server->fileUrl("Service.wsdl").toString();
        }
        // Starts after the test's own large buffers are built, so they do not count, and before
        // the client exists, so reading the description does.
        const PeakMemory::Growth growth;
        Device device(wsdl);
        Service service;
        // The client loads the description by itself, before a call is made. Waiting for that is
        // what makes this a Transport fault; with the server gone earlier, the row would report
        // Description. The pointer is null from here on and is not used again.
        if (setup == "gone") {
            QTRY_VERIFY(service.isDescriptionLoaded());
            server.reset();
        }
        Outcome o;
        QElapsedTimer clock;
        clock.start();
        service.SaveOrdersNew("<Order/>", o.onText(), o.onFault());
        QTRY_VERIFY(o.done());
        QCOMPARE(o.results, 0);
        QCOMPARE(o.faults, 1);
        QVERIFY(!o.fault.isEmpty());
        QVERIFY2(o.fault.contains(message), qPrintable(o.fault));
        QCOMPARE(service.lastFault(op)->kind, kind);
        // A fault must also free the operation; otherwise later calls of it would be refused as
        // still under way.
        QVERIFY(!service.isPending(op));
        if (setup == "held") QVERIFY(clock.elapsed() < 3000);
        // The limit is 32 MB, in kilobytes 32768, well under the 100 million characters of the
        // expanded entity.
        QVERIFY2(growth.kb() < 32 * 1024, qPrintable(QString::number(growth.kb())));
        // Turns the event loop a little longer, so that a second report still on its way would
        // arrive and be counted.
        QTest::qWait(50);
        QCOMPARE(o.faults, 1);  // and only once
    }

    // The whole text a fault hands to the screens: the client's own words in Arabic with the
    // technical detail after them; a server's own fault text as it came. %1 stands for the
    // description address.
    void faultTexts_data() {
        // Here the whole text is compared, unlike the part checked in faults(). The English
        // endings such as "Connection refused" are Qt's own wording, so a change there shows up in
        // these rows too.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no description")
            << "no-wsdl" << "تعذّر تحميل وصف خدمة الخادم: %1: Error transferring %1 - server replied: Not Found";
        QTest::newRow("description unreadable")
            << "junk-wsdl"
            << "وصف خدمة الخادم غير صالح: %1: The service description is not well-formed XML (line 1): "
               "Premature end of document.";
        QTest::newRow("refused port") << "refused"
                                      << "تعذّر تحميل وصف خدمة الخادم، رفض الخادم الاتصال: %1: Connection refused";
        QTest::newRow("time-out") << "held" << "انتهت مهلة انتظار رد الخادم: Operation canceled";
        QTest::newRow("unreadable reply") << "raw-text" << "تعذّرت قراءة رد الخادم: Premature end of document.";
        QTest::newRow("another operation's reply")
            << "raw-wrong"
            << "تعذّرت قراءة رد الخادم: The reply holds <CheckSentResponse> where <SaveOrdersNewResponse> was expected.";
        QTest::newRow("error status") << "http" << "أجاب الخادم برسالة خطأ: HTTP 503 Service Unavailable";
        QTest::newRow("server fault") << "fault" << "Order 12 & 13 rejected";
        QTest::newRow("server fault in Arabic") << "fault-ar" << "Server was unable to process request. ---> المستودع مغلق";
    }
    void faultTexts() {
        QFETCH(QString, setup);
        QFETCH(QString, shown);
        FakeCompanyServer server(plainShape());
        const QString op = QStringLiteral("SaveOrdersNew");
        QString wsdl = server.wsdlUrl().toString();
        if (setup == "no-wsdl") server.setDescriptionAvailable(false);
        if (setup == "junk-wsdl") {
            server.putFile("Service.wsdl", "<definitions>unclosed");
            wsdl = server.fileUrl("Service.wsdl").toString();
        }
        // The port differs from run to run, which is why the expected text takes the address from
        // wsdl and not from a literal.
        if (setup == "refused") wsdl = QStringLiteral("http://127.0.0.1:%1/VendrolixWS/Service.asmx?WSDL").arg(closedPort());
        if (setup == "held") {
            server.setReply(op, Reply::result("1").held());
            WebRequests::setIdleTimeoutMs(300);
        }
        if (setup == "raw-text") server.setReply(op, Reply::raw("1"));
        if (setup == "raw-wrong")
            server.setReply(op, Reply::raw("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                           "<CheckSentResponse xmlns=\"http://tempuri.org/\"/></s:Body></s:Envelope>"));
        if (setup == "http") server.setReply(op, Reply::httpError(503));
        if (setup == "fault") server.setReply(op, Reply::fault("Order 12 & 13 rejected"));
        if (setup == "fault-ar") server.setReply(op, Reply::fault("Server was unable to process request. ---> المستودع مغلق"));
        Device device(wsdl);
        Service service;
        Outcome o;
        service.SaveOrdersNew("<Order/>", o.onText(), o.onFault());
        QTRY_VERIFY(o.done());
        // QString::arg replaces each occurrence of %1, which the first row needs because it names
        // the address twice. Texts without the marker skip it, since arg would print a warning for
        // them.
        QCOMPARE(o.fault, shown.contains("%1") ? shown.arg(wsdl) : shown);
    }

    void oneCallPerOperationAtATime() {
        FakeCompanyServer server(otherShape());
        // A held reply keeps the first call pending for as long as the test needs, with no
        // dependence on timing.
        server.setReply("SaveOrdersNew", Reply::result("1").held());
        server.setReply("CheckSent", Reply::result("<Rows/>"));
        Device device(server.wsdlUrl().toString());
        Service service;
        Outcome first, second, other;
        service.SaveOrdersNew("<Order No=\"1\"/>", first.onText(), first.onFault());
        // Waits until the first request has reached the server, so the second call meets one that
        // is truly under way and not still waiting for the description.
        QTRY_COMPARE(server.heldCount("SaveOrdersNew"), 1);
        service.SaveOrdersNew("<Order No=\"2\"/>", second.onText(), second.onFault());
        // The second call is refused with a fault, not queued. The next checks show that the
        // refusal leaves the first call pending.
        QTRY_COMPARE(second.faults, 1);
        QCOMPARE(second.results, 0);
        QVERIFY(service.isPending("SaveOrdersNew"));

        // Another operation on the same client is not held up.
        service.CheckSent("<Docs/>", other.onText(), other.onFault());
        QTRY_COMPARE(other.results, 1);

        server.releaseHeld("SaveOrdersNew");
        QTRY_COMPARE(first.results, 1);
        QCOMPARE(first.value.toString(), QString("1"));
        QCOMPARE(service.lastResult("SaveOrdersNew").toString(), QString("1"));
        // Order No=2 did not reach the server, and the first request kept its own value.
        QCOMPARE(server.requests("SaveOrdersNew").size(), 1);
        QCOMPARE(server.requests("SaveOrdersNew").first().values(), QStringList{"<Order No=\"1\"/>"});

        // Once the reply is in, the operation takes a call again; another client never waited.
        server.setReply("SaveOrdersNew", Reply::result("1"));
        Outcome again, elsewhere;
        service.SaveOrdersNew("<Order No=\"3\"/>", again.onText(), again.onFault());
        // This client is a temporary and is destroyed at the end of the statement, before the
        // event loop turns again.
        Service(nullptr).SaveOrdersNew("<Order No=\"4\"/>", elsewhere.onText(), elsewhere.onFault());
        QTRY_COMPARE(again.results, 1);
        // The two requests are orders No=1 and No=3.
        QCOMPARE(server.requests("SaveOrdersNew").size(), 2);
    }

    void convertsResultsAndChecksCalls() {
        FakeCompanyServer server;
        Device device(server.wsdlUrl().toString());
        // Queued replies are used up in order, one for each call: first "1052", then "later".
        server.enqueueReply("GetMaxPublish", Reply::result("1052"));
        server.enqueueReply("GetMaxPublish", Reply::result("later"));
        server.setReply("SaveImages", Reply::result(QString()));
        Service service;

        Outcome number, notNumber, absent, unknown, wrongCount;
        // GetMaxPublish is declared with a numeric result, so the text "1052" arrives as the
        // double 1052.0 and not as a string.
        service.call("GetMaxPublish", {}, number.onResult(), number.onFault());
        QTRY_VERIFY(number.done());
        QCOMPARE(number.value.typeId(), QMetaType::Double);
        QCOMPARE(number.value.toDouble(), 1052.0);
        service.call("GetMaxPublish", {}, notNumber.onResult(), notNumber.onFault());
        QTRY_VERIFY(notNumber.done());
        // The envelope was well formed; what could not be read is "later" as a number. That counts
        // as Unreadable, the same kind as broken XML.
        QCOMPARE(service.lastFault("GetMaxPublish")->kind, Kind::Unreadable);

        service.SaveImages("photo", absent.onText(), absent.onFault());
        QTRY_VERIFY(absent.done());
        QCOMPARE(absent.results, 1);
        // A null string, not merely an empty one, tells the caller that the server gave no value.
        // It is still a result, so the result handler runs and the fault handler does not.
        QVERIFY(absent.value.toString().isNull());

        service.call("DropDatabase", {}, unknown.onResult(), unknown.onFault());
        // SaveImages takes one argument, as the call above shows, and gets two here. Such mistakes
        // of the caller end in the fault handler with kind Usage.
        service.call("SaveImages", {"a", 2}, wrongCount.onResult(), wrongCount.onFault());
        QTRY_VERIFY(unknown.done() && wrongCount.done());
        QCOMPARE(unknown.faults + wrongCount.faults, 2);
        QCOMPARE(service.lastFault("SaveImages")->kind, Kind::Usage);
        // The one request is the "photo" call; the call with the wrong count stayed on the client.
        QCOMPARE(server.requests("SaveImages").size(), 1);
    }

    void aHandlerMayDestroyItsClient() {
        FakeCompanyServer server;
        server.setReply("CheckSent", Reply::result("<Rows/>"));
        Device device(server.wsdlUrl().toString());
        auto *service = new Service;
        QPointer<Service> alive(service);
        bool called = false;
        // The flag is set before the delete, so the handler uses nothing of its own afterwards.
        // Service in turn must not touch its members once a handler has returned, or this test
        // would read freed memory.
        service->CheckSent("x", [&](const QString &) { called = true; delete service; });
        QTRY_VERIFY(called);
        QVERIFY(!alive);
    }

    void addressRule_data() {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("expected");
        // The fallback for any state of DeviceInfo that gives no usable address. When the last row
        // is empty or NULL the default applies, and the address in an earlier row is not used.
        const QString def = Service::defaultWSDLURL();
        const QString create = "CREATE TABLE DeviceInfo (DeviceNo INTEGER, WSDl TEXT)";
        QTest::newRow("no table") << QStringList{} << def;
        QTest::newRow("no row") << QStringList{create} << def;
        QTest::newRow("one row") << QStringList{create, "INSERT INTO DeviceInfo VALUES (1, 'http://10.0.0.5/WS/Service.asmx?WSDL')"}
                                 << "http://10.0.0.5/WS/Service.asmx?WSDL";
        QTest::newRow("two rows: the last wins")
            << QStringList{create, "INSERT INTO DeviceInfo VALUES (1, 'http://first/S.asmx?WSDL')",
                           "INSERT INTO DeviceInfo VALUES (2, 'http://second/S.asmx?WSDL')"}
            << "http://second/S.asmx?WSDL";
        QTest::newRow("last row empty") << QStringList{create, "INSERT INTO DeviceInfo VALUES (1, 'http://first/S.asmx?WSDL')",
                                                       "INSERT INTO DeviceInfo VALUES (2, '')"}
                                        << def;
        QTest::newRow("last row NULL") << QStringList{create, "INSERT INTO DeviceInfo VALUES (1, 'http://first/S.asmx?WSDL')",
                                                      "INSERT INTO DeviceInfo VALUES (2, NULL)"}
                                       << def;
        // The query itself fails here, since the column is missing, and that must lead to the
        // default just as an absent table does.
        QTest::newRow("no such column") << QStringList{"CREATE TABLE DeviceInfo (DeviceNo INTEGER)",
                                                       "INSERT INTO DeviceInfo VALUES (1)"}
                                        << def;
    }
    void addressRule() {
        QFETCH(QStringList, statements);
        QFETCH(QString, expected);
        TestDb db;
        for (const QString &s : statements) QVERIFY(db.exec(s));
        QCOMPARE(Service::getWSDLURL(), expected);
        // Checks the rows rather than the code under test: each expected address, the default
        // included, has to look like a description address.
        QVERIFY(expected.startsWith("http://") && expected.contains("WSDL"));
    }
    void defaultAddressIsOnTheDevice() {
        const QUrl url(Service::defaultWSDLURL());
        // Compares the host as an address, so any loopback address passes and a public one fails.
        QVERIFY(QHostAddress(url.host()).isLoopback());
        QCOMPARE(url.path(), QString("/VendrolixWS/Service.asmx"));
        QCOMPARE(url.query(), QString("WSDL"));
        Sql::closeConnection(Connection::sqlConnection);  // no database open at all
        QCOMPARE(Service::getWSDLURL(), Service::defaultWSDLURL());
    }
    void addressIsFixedForTheClientsLife() {
        FakeCompanyServer server;
        Device device(server.wsdlUrl().toString());
        Service before;
        // Changes the stored address between the building of the two clients. The first must keep
        // the address it started with, the second must see the new one.
        QVERIFY(Sql::exec(Connection::sqlConnection, "UPDATE DeviceInfo SET WSDl = 'http://127.0.0.1:1/x?WSDL'"));
        Service after;
        QCOMPARE(before.wsdlUrl(), server.wsdlUrl().toString());
        QCOMPARE(after.wsdlUrl(), QString("http://127.0.0.1:1/x?WSDL"));
        QTRY_VERIFY(before.isDescriptionLoaded());
        // The first client fetched its description once, without a call being made; the second
        // points at another port and adds no request here.
        QCOMPARE(server.descriptionRequests(), 1);
    }
};

// Network access needs an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstService)
#include "tst_service.moc"
