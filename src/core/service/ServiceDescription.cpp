/*
 * Turns a WSDL 1.1 document into the address to post to and, for each usable operation, its
 * SOAPAction, request and response elements, parameters in order and result element. parse() first
 * reads the document into a tree of Node, then follows the qualified names with a Resolver:
 * service, port, binding, port type, and from an operation's messages to the schema elements. Node
 * pointers lead into that tree, so it must stay unchanged while they are in use. The finished
 * description holds copies, and the tree is dropped when parse() returns.
 */
#include "core/service/ServiceDescription.h"

#include "core/XmlGuard.h"

#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace {

// Elements are matched by namespace URI and local name, so the document is free in its choice of
// prefixes.
const QString WsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString Soap11Ns = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString XsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

using QName = ServiceDescription::Element;

// A WSDL refers to its parts by qualified names held in attribute values, so each node
// keeps the namespace prefixes in scope where it stands.
struct Node {
    QString ns;
    QString name;
    QHash<QString, QString> attributes;  // attributes without a namespace, by name
    std::shared_ptr<const QHash<QString, QString>> prefixes;  // prefix ("" default) -> uri
    std::vector<Node> children;

    QString attr(const QString &key) const { return attributes.value(key); }
    bool is(const QString &n, const QString &local) const { return ns == n && name == local; }

    // With tns bound to a URI, "tns:SaveImages" gives that URI and "SaveImages"; a name without a
    // colon takes the default namespace, stored under the empty prefix. An undeclared prefix
    // yields an empty namespace.
    QName resolve(const QString &qname) const {
        const qsizetype colon = qname.indexOf(u':');
        const QString prefix = colon < 0 ? QString() : qname.left(colon);
        return {prefixes->value(prefix), colon < 0 ? qname : qname.mid(colon + 1)};
    }

    std::vector<const Node *> all(const QString &n, const QString &local) const {
        std::vector<const Node *> out;
        for (const Node &c : children)
            if (c.is(n, local)) out.push_back(&c);
        return out;
    }
    const Node *first(const QString &n, const QString &local) const {
        for (const Node &c : children)
            if (c.is(n, local)) return &c;
        return nullptr;
    }
    const Node *named(const QString &n, const QString &local, const QString &nameAttr) const {
        for (const Node &c : children)
            if (c.is(n, local) && c.attr(QStringLiteral("name")) == nameAttr) return &c;
        return nullptr;
    }
};

bool readNode(QXmlStreamReader &xml, Node &node,
              const std::shared_ptr<const QHash<QString, QString>> &outer) {
    // Name, attributes and namespace declarations are copied before the loop, since the reader
    // moves on to the children there.
    node.ns = xml.namespaceUri().toString();
    node.name = xml.name().toString();
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.namespaceUri().isEmpty()) node.attributes.insert(a.name().toString(), a.value().toString());
    const auto decls = xml.namespaceDeclarations();
    if (decls.isEmpty()) {
        node.prefixes = outer;
    } else {
        // Declarations apply to this node and its descendants, so they go into a copy of the outer
        // scope; an inner prefix replaces an outer one without touching siblings. Nodes without
        // declarations share the outer table.
        auto scope = std::make_shared<QHash<QString, QString>>(*outer);
        for (const QXmlStreamNamespaceDeclaration &d : decls)
            scope->insert(d.prefix().toString(), d.namespaceUri().toString());
        node.prefixes = scope;
    }
    while (XmlGuard::readNextStartElement(xml)) {
        node.children.emplace_back();
        // The reference from back() holds during the recursion because the call adds to the
        // child's own list and not to this one.
        if (!readNode(xml, node.children.back(), node.prefixes)) return false;
    }
    // The loop also ends when the reader fails, so reaching this point is no proof of success.
    return !xml.hasError();
}

struct Schema {
    const Node *node;
    QString targetNamespace;
    bool qualified;  // elementFormDefault
};

class Resolver {
public:
    // The definitions are kept by reference and must outlive the Resolver. A schema without
    // elementFormDefault counts as unqualified, which is the XML Schema default.
    explicit Resolver(const Node &definitions) : m_defs(definitions) {
        m_tns = definitions.attr(QStringLiteral("targetNamespace"));
        if (const Node *types = definitions.first(WsdlNs, QStringLiteral("types")))
            for (const Node *s : types->all(XsdNs, QStringLiteral("schema")))
                m_schemas.push_back({s, s->attr(QStringLiteral("targetNamespace")),
                                     s->attr(QStringLiteral("elementFormDefault")) == u"qualified"});
    }

    const Node *definition(const QString &kind, const QName &ref) const {
        // WSDL parts are looked up in this one document, so a reference into another namespace
        // finds nothing.
        if (ref.namespaceUri != m_tns) return nullptr;
        return m_defs.named(WsdlNs, kind, ref.name);
    }

    // Top-level schema component (element or complexType) of that qualified name.
    const Node *schemaItem(const QString &kind, const QName &ref, const Schema **in = nullptr) const {
        for (const Schema &s : m_schemas) {
            // Several schemas may share a target namespace, so a miss in one goes on to the next.
            // The schema is reported along with the node because children() needs its namespace
            // and its qualified flag.
            if (s.targetNamespace != ref.namespaceUri) continue;
            if (const Node *n = s.node->named(XsdNs, kind, ref.name)) {
                if (in) *in = &s;
                return n;
            }
        }
        return nullptr;
    }

    // Element declared by the single part of a document/literal message.
    const Node *messageElement(const Node &opNode, const QString &direction, QName *name,
                               const Schema **schema) const {
        // The path runs from the input or output to its message, then to the message's first part,
        // then to the schema element. A part that gives a type instead of an element is not
        // document/literal and ends the search.
        const Node *io = opNode.first(WsdlNs, direction);
        if (!io) return nullptr;
        const Node *message = definition(QStringLiteral("message"), io->resolve(io->attr(QStringLiteral("message"))));
        if (!message) return nullptr;
        const Node *part = message->first(WsdlNs, QStringLiteral("part"));
        if (!part || part->attr(QStringLiteral("element")).isEmpty()) return nullptr;
        *name = part->resolve(part->attr(QStringLiteral("element")));
        return schemaItem(QStringLiteral("element"), *name, schema);
    }

    // Child elements of an element's complex content, in their order.
    std::optional<QList<QName>> children(const Node &element, const Schema &schema) const {
        // The content type is either written inside the element or named by its type attribute. In
        // the second case typeSchema moves to the schema that declares the type, since local
        // elements take their namespace from there.
        const Node *type = element.first(XsdNs, QStringLiteral("complexType"));
        const Schema *typeSchema = &schema;
        if (!type && element.attributes.contains(QStringLiteral("type")))
            type = schemaItem(QStringLiteral("complexType"),
                              element.resolve(element.attr(QStringLiteral("type"))), &typeSchema);
        QList<QName> out;
        if (!type) return out;  // an element without content takes nothing
        const Node *group = type->first(XsdNs, QStringLiteral("sequence"));
        if (!group) group = type->first(XsdNs, QStringLiteral("all"));
        if (!group) return out;
        for (const Node &c : group->children) {
            if (!c.is(XsdNs, QStringLiteral("element"))) continue;
            if (c.attributes.contains(QStringLiteral("ref"))) {
                const QName ref = c.resolve(c.attr(QStringLiteral("ref")));
                // An unknown reference makes the whole operation unusable, which nullopt tells
                // apart from the empty list of an operation without parameters. A known one names
                // a top-level element and keeps its own namespace whatever the form settings are.
                if (!schemaItem(QStringLiteral("element"), ref)) return std::nullopt;
                out.append(ref);
                continue;
            }
            const QString form = c.attr(QStringLiteral("form"));
            // A form attribute overrides the schema's default: in a qualified schema a plain
            // element gets the target namespace, and one marked unqualified gets none.
            const bool qualified = form.isEmpty() ? typeSchema->qualified : form == u"qualified";
            out.append({qualified ? typeSchema->targetNamespace : QString(), c.attr(QStringLiteral("name"))});
        }
        return out;
    }

    std::optional<ServiceDescription::Operation> operation(const Node &portOp, const Node &bindingOp) const {
        ServiceDescription::Operation op;
        op.name = portOp.attr(QStringLiteral("name"));
        if (const Node *soapOp = bindingOp.first(Soap11Ns, QStringLiteral("operation")))
            op.soapAction = soapOp->attr(QStringLiteral("soapAction"));
        const Schema *inSchema = nullptr;
        const Schema *outSchema = nullptr;
        const Node *in = messageElement(portOp, QStringLiteral("input"), &op.request, &inSchema);
        const Node *out = messageElement(portOp, QStringLiteral("output"), &op.response, &outSchema);
        // Both schema pointers are set once both elements are found, so they can be dereferenced
        // below. An operation without an output message is left out here.
        if (!in || !out) return std::nullopt;
        const auto params = children(*in, *inSchema);
        const auto results = children(*out, *outSchema);
        if (!params || !results) return std::nullopt;
        op.parameters = *params;
        // The first child of the response element is taken as the result; without children,
        // op.result is not set.
        if (!results->isEmpty()) op.result = results->first();
        return op;
    }

    QString tns() const { return m_tns; }

private:
    const Node &m_defs;
    QString m_tns;
    std::vector<Schema> m_schemas;
};

}  // namespace

std::optional<ServiceDescription> ServiceDescription::parse(const QByteArray &wsdl,
                                                            const QString &serviceName,
                                                            const QString &portName,
                                                            const QUrl &base, QString *error) {
    auto fail = [error](const QString &message) {
        if (error) *error = message;
        return std::optional<ServiceDescription>();
    };
    QXmlStreamReader xml(wsdl);
    Node root;
    const bool read = XmlGuard::readNextStartElement(xml) &&
                      readNode(xml, root, std::make_shared<const QHash<QString, QString>>());
    // Refusal is tested first so that it is not reported as bad XML by the next two checks, which
    // split a failed read by whether a root element had been reached.
    if (XmlGuard::refused(xml))
        return fail(QStringLiteral("The service description is refused (line %1): %2")
                        .arg(xml.lineNumber())
                        .arg(xml.errorString()));
    if (!read && root.name.isEmpty())
        return fail(QStringLiteral("The service description is not XML: %1").arg(xml.errorString()));
    if (!read)
        return fail(QStringLiteral("The service description is not well-formed XML (line %1): %2")
                        .arg(xml.lineNumber())
                        .arg(xml.errorString()));
    if (!root.is(WsdlNs, QStringLiteral("definitions")))
        return fail(QStringLiteral("The document is not a WSDL 1.1 service description."));

    const Resolver r(root);
    const Node *service = root.named(WsdlNs, QStringLiteral("service"), serviceName);
    if (!service) return fail(QStringLiteral("The description has no service \"%1\".").arg(serviceName));
    const Node *port = service->named(WsdlNs, QStringLiteral("port"), portName);
    if (!port) return fail(QStringLiteral("Service \"%1\" has no port \"%2\".").arg(serviceName, portName));
    const Node *address = port->first(Soap11Ns, QStringLiteral("address"));
    const Node *binding = r.definition(QStringLiteral("binding"), port->resolve(port->attr(QStringLiteral("binding"))));
    // Address and binding are sought in the SOAP 1.1 namespace, so a SOAP 1.2 port is turned down
    // here although its elements have the same local names.
    if (!address || !binding || !binding->first(Soap11Ns, QStringLiteral("binding")))
        return fail(QStringLiteral("Port \"%1\" is not a SOAP 1.1 port.").arg(portName));
    const Node *portType = r.definition(QStringLiteral("portType"), binding->resolve(binding->attr(QStringLiteral("type"))));
    if (!portType) return fail(QStringLiteral("The binding of port \"%1\" names no known port type.").arg(portName));

    ServiceDescription d;
    d.m_targetNamespace = r.tns();
    // An absolute location replaces the base and a relative one is resolved against it: with a
    // base path of /ws/a, the location "b" gives /ws/b.
    d.m_address = base.resolved(QUrl(address->attr(QStringLiteral("location"))));
    // The binding decides which operations are offered and supplies the SOAPAction; the port
    // type's operation of the same name supplies the messages.
    for (const Node *bindingOp : binding->all(WsdlNs, QStringLiteral("operation"))) {
        const QString name = bindingOp->attr(QStringLiteral("name"));
        const Node *portOp = portType->named(WsdlNs, QStringLiteral("operation"), name);
        if (!portOp) continue;
        // An operation whose messages cannot be followed is left out; calling it faults.
        if (auto op = r.operation(*portOp, *bindingOp)) d.m_operations.insert(name, *op);
    }
    return d;
}

const ServiceDescription::Operation *ServiceDescription::operation(const QString &name) const {
    // The pointer leads into this description and holds while the description lives unchanged.
    // Null means a name that is unknown or was left out by parse(), which Service::send() turns
    // into a fault.
    auto it = m_operations.constFind(name);
    return it == m_operations.cend() ? nullptr : &*it;
}
