/*
 * Turns the tax authority's XML replies into plain records and maps status codes and dates to the
 * form the document tables and screens use. Each reader parses the text through one helper, walks
 * the root's children with a callback and compares local names to decide which field takes the
 * text, going down by further walks where the data sits deeper. Nothing is kept between calls. The
 * same XML element can land in different fields depending on the reader and on the layout of the
 * reply, so a caller must know which reader filled its record.
 */
#include "edoc/common/LeitoresRetorno.h"

#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"
#include "platform/xml/XmlDocument.h"

namespace zelva::edoc {
namespace {

using xml::XmlNode;

// The authority's replies are read by the platform's capped reader: no
// DTD, no more than its caps of size, depth, nodes and attributes. The
// text comes already decoded, so the charset its declaration names no
// longer says how its bytes read: they are UTF-8 now.
XmlNode raiz(const QString& texto, xml::XmlDocument& documento)
{
    // Blank text skips the parser and gives an empty node, so the walks over it find no children
    // and the reader returns its record without parsed fields.
    if (texto.trimmed().isEmpty())
        return {};
    xml::ParseOptions opcoes;
    opcoes.source = QStringLiteral("do retorno da SEFAZ");
    opcoes.encoding = "UTF-8";
    // The document goes into the caller's variable, not a local one, so that it stays alive while
    // the caller walks the nodes under the root returned here.
    documento = xml::XmlDocument::parse(texto.toUtf8(), opcoes);
    return documento.root();
}

// Hands the callback each child's local name and node. The name carries no namespace prefix, so
// replies with and without prefixes match the same comparisons.
template <class F>
void paraCadaFilho(const XmlNode& pai, F&& f)
{
    for (const XmlNode& filho : pai.children())
        f(filho.localName(), filho);
}

QString textoFilho(const XmlNode& pai, const QString& procurado) { return pai.child(procurado).text(); }

// Takes the inner element by its place, not its name. Callers use it where the fields sit one
// level down in a wrapper, and whatever stands first there is read as that wrapper.
XmlNode primeiroFilho(const XmlNode& pai) { return pai.child(QString()); }

QString dataHora(const XmlNode& e) { return ConverterDataHoraXml(e.text()); }

TRetornoManager novoRetorno(const QString& texto)
{
    TRetornoManager r;
    r.XML = splitLines(texto);
    return r;
}

// The protocol of a CT-e or MDF-e of a lot or a query: the children of the
// element's first child.
void leProtocolo(const XmlNode& protocolo, const QString& campoChave, TRetornoManager& r)
{
    // The protocol's own cStat and xMotivo are not taken, so situacao and descricaoSituacao keep
    // what the reader got elsewhere, such as from the root.
    paraCadaFilho(primeiroFilho(protocolo), [&](const QString& n, const XmlNode& e) {
        if (n == campoChave)
            r.chaveAcesso = e.text();
        else if (n == u"nProt")
            r.protocolo = e.text();
        else if (n == u"dhRecbto")
            r.dataAutorizacao = dataHora(e);
    });
}

// Works on the end of the name, so it serves both a full element name and a bare document type:
// "protMDFe" and "MDFe" both give "chMDFe". Any other ending falls to the NF-e key.
QString campoChaveDe(const QString& elemento)
{
    if (elemento.endsWith(u"MDFe"))
        return QStringLiteral("chMDFe");
    if (elemento.endsWith(u"CTe"))
        return QStringLiteral("chCTe");
    return QStringLiteral("chNFe");
}

// A cancellation or closing event of a processed event: read only for
// those two kinds.
void leEventoProcessado(const XmlNode& retEvento, const QString& campoChave, bool mdfe, TRetornoManager& r)
{
    const XmlNode info = primeiroFilho(retEvento);
    // The event type is looked up before the walk because it decides which fields the protocol and
    // date go to, wherever tpEvento stands among its siblings.
    const QString tipo = textoFilho(info, QStringLiteral("tpEvento"));
    const bool cancelamento = tipo == u"110111";
    // Code 110112 counts as a closing for an MDF-e only. With mdfe false, an event of that type
    // returns below and leaves the record untouched.
    const bool encerramento = mdfe && tipo == u"110112";
    if (!cancelamento && !encerramento)
        return;
    paraCadaFilho(info, [&](const QString& n, const XmlNode& e) {
        if (n == campoChave)
            r.chaveAcesso = e.text();
        else if (n == u"nProt")
            (cancelamento ? r.protocoloCancelamento : r.protocoloEncerramento) = e.text();
        else if (n == u"dhRegEvento")
            (cancelamento ? r.dataCancelamento : r.dataEncerramento) = dataHora(e);
    });
}

// Blanks around the number are accepted, so " 110111 " gives 110111, but an empty text or one with
// other characters raises instead of passing as 0.
int inteiro(const QString& codigo)
{
    bool ok = false;
    const int valor = codigo.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" não é um número inteiro válido").arg(codigo));
    return valor;
}

}  // namespace

TRetornoManager LerRetornoStatus(const QString& texto)
{
    TRetornoManager r = novoRetorno(texto);
    xml::XmlDocument documento;
    // Here the reason goes into descricaoRetorno, while the lot and protocol readers put the
    // root's reason into descricaoSituacao.
    paraCadaFilho(raiz(texto, documento), [&](const QString& n, const XmlNode& e) {
        if (n == u"xMotivo")
            r.descricaoRetorno = e.text();
        else if (n == u"cStat")
            r.situacao = e.text();
    });
    return r;
}

TRetornoManager LerRetornoEnvioLote(const QString& texto)
{
    TRetornoManager r = novoRetorno(texto);
    xml::XmlDocument documento;
    paraCadaFilho(raiz(texto, documento), [&](const QString& n, const XmlNode& e) {
        if (n == u"xMotivo")
            r.descricaoSituacao = e.text();
        else if (n == u"cStat")
            r.situacao = e.text();
        else if (n == u"infRec")
            r.recibo = textoFilho(e, QStringLiteral("nRec"));
        else if (n == u"protMDFe" || n == u"protCTe")
            leProtocolo(e, campoChaveDe(n), r);
    });
    return r;
}

// Reads two layouts. When the root is retEventoCTe, the fields come from the infEvento directly
// below it; otherwise they come from retEnvEvento, retEvento and infEvento, one inside the other.
// The reason lands in descricaoSituacao in the first layout and in descricaoRetorno in the second,
// and only the first fills the access key.
TRetornoManager LerRetornoEventoCTe(const QString& texto)
{
    TRetornoManager r = novoRetorno(texto);
    xml::XmlDocument documento;
    const XmlNode topo = raiz(texto, documento);
    // An infEvento directly below a root of another name is ignored, so the root's name is taken
    // once, before the walk.
    const bool retornoCTe = topo.localName() == u"retEventoCTe";
    paraCadaFilho(topo, [&](const QString& n, const XmlNode& e) {
        if (n == u"infEvento" && retornoCTe) {
            paraCadaFilho(e, [&](const QString& campo, const XmlNode& v) {
                if (campo == u"chCTe")
                    r.chaveAcesso = v.text();
                else if (campo == u"nProt")
                    r.protocolo = v.text();
                else if (campo == u"dhRegEvento")
                    r.dataAutorizacao = dataHora(v);
                else if (campo == u"cStat")
                    r.situacao = v.text();
                else if (campo == u"xMotivo")
                    r.descricaoSituacao = v.text();
            });
        } else if (n == u"retEnvEvento") {
            paraCadaFilho(e, [&](const QString& retorno, const XmlNode& retEvento) {
                if (retorno != u"retEvento")
                    return;
                // The inner element is matched by name here, not taken as the first child, so
                // siblings before infEvento do no harm.
                paraCadaFilho(retEvento, [&](const QString& info, const XmlNode& infEvento) {
                    if (info != u"infEvento")
                        return;
                    paraCadaFilho(infEvento, [&](const QString& campo, const XmlNode& v) {
                        if (campo == u"xMotivo")
                            r.descricaoRetorno = v.text();
                        else if (campo == u"cStat")
                            r.situacao = v.text();
                        else if (campo == u"dhRegEvento")
                            r.dataAutorizacao = dataHora(v);
                        else if (campo == u"nProt")
                            r.protocolo = v.text();
                    });
                });
            });
        }
    });
    return r;
}

// Authorisation, cancellation and closing go to separate protocol and date fields, so one reply
// can fill all of them. The access key and the status are shared: the branch that comes last in
// the reply decides them.
TRetornoManager LerRetornoProtocoloNFe(const QString& texto)
{
    TRetornoManager r = novoRetorno(texto);
    xml::XmlDocument documento;
    paraCadaFilho(raiz(texto, documento), [&](const QString& n, const XmlNode& e) {
        if (n == u"cStat") {
            r.situacao = e.text();
        } else if (n == u"xMotivo") {
            r.descricaoSituacao = e.text();
        } else if (n == u"protNFe" || n == u"protMDFe" || n == u"protCTe") {
            leProtocolo(e, campoChaveDe(n), r);
        } else if (n == u"retCancNFe") {
            // Only the key, protocol and date of the old cancellation reply are read. Its status
            // is left out, so situacao is not changed by this branch.
            paraCadaFilho(primeiroFilho(e), [&](const QString& campo, const XmlNode& v) {
                if (campo == u"chNFe")
                    r.chaveAcesso = v.text();
                else if (campo == u"nProt")
                    r.protocoloCancelamento = v.text();
                else if (campo == u"dhRecbto")
                    r.dataCancelamento = dataHora(v);
            });
        } else if (n == u"procEventoNFe" || n == u"procEventoCTe" || n == u"procEventoMDFe") {
            // The document type is what follows "procEvento": "procEventoMDFe" gives "MDFe", and
            // the child looked for is then "retEventoMDFe". For an NF-e the child has no suffix
            // and is plain "retEvento".
            const QString tipo = n.mid(QStringLiteral("procEvento").size());
            const QString retorno = tipo == u"NFe" ? QStringLiteral("retEvento") : QStringLiteral("retEvento") + tipo;
            paraCadaFilho(e, [&](const QString& filho, const XmlNode& retEvento) {
                if (filho == retorno)
                    leEventoProcessado(retEvento, campoChaveDe(tipo), tipo == u"MDFe", r);
            });
        } else if (n == u"retEnvEvento") {
            paraCadaFilho(e, [&](const QString& filho, const XmlNode& retEvento) {
                if (filho != u"retEvento")
                    return;
                // Unlike the processed events above, this layout also passes on the event's own
                // status and reason, which replace the root's if they come later in the reply.
                paraCadaFilho(primeiroFilho(retEvento), [&](const QString& campo, const XmlNode& v) {
                    if (campo == u"cStat")
                        r.situacao = v.text();
                    else if (campo == u"xMotivo")
                        r.descricaoSituacao = v.text();
                    else if (campo == u"chNFe")
                        r.chaveAcesso = v.text();
                    else if (campo == u"nProt")
                        r.protocoloCancelamento = v.text();
                    else if (campo == u"dhRegEvento")
                        r.dataCancelamento = dataHora(v);
                });
            });
        }
    });
    return r;
}

// Walks the root twice: first to count the protocols, then to fill the entries. The count has to
// be known before anything is stored, because the second walk indexes the vector without a check
// of its own.
TRetornoRecibo LerRetornoRecibo(const QString& texto, int quantidade)
{
    TRetornoRecibo recibo;
    xml::XmlDocument documento;
    const XmlNode topo = raiz(texto, documento);
    int protocolos = 0;
    paraCadaFilho(topo, [&](const QString& n, const XmlNode&) { protocolos += n == u"protNFe" ? 1 : 0; });
    // A negative quantidade counts as an empty lot. Without this, the conversion to size_t below
    // would turn -1 into a huge size.
    const int notas = std::max(quantidade, 0);
    // A reply with more protocols than the lot holds notes cannot be laid
    // over the lot's notes: one of them would take another's answer.
    if (protocolos > notas)
        throw Exception(QStringLiteral("O retorno do recibo traz %1 protocolo(s) de NF-e (protNFe) para um lote de %2 nota(s).")
                            .arg(protocolos)
                            .arg(notas));
    // All entries exist from the start, so a note without a protocol keeps a default record. For a
    // lot of 3 and a reply with two protNFe, entries 0 and 1 are filled and entry 2 stays empty,
    // its XML included.
    recibo.protNFe.resize(std::size_t(notas));
    const QStringList linhas = splitLines(texto);
    std::size_t proxima = 0;
    paraCadaFilho(topo, [&](const QString& n, const XmlNode& e) {
        if (n == u"nRec") {
            recibo.nRec = e.text();
        } else if (n == u"cStat") {
            recibo.cStat = e.text();
        } else if (n == u"xMotivo") {
            recibo.xMotivo = e.text();
        } else if (n == u"dhRecbto") {
            recibo.dhRecbto = dataHora(e);
        } else if (n == u"protNFe") {
            // Notes are matched by position, not by key, and the index stays in range because the
            // count above refused any surplus. Each filled entry gets the lines of the whole
            // reply, not just of its own protocol.
            TRetornoManager& nota = recibo.protNFe[proxima++];
            nota.XML = linhas;
            paraCadaFilho(primeiroFilho(e), [&](const QString& campo, const XmlNode& v) {
                if (campo == u"chNFe")
                    nota.chaveAcesso = v.text();
                else if (campo == u"cStat")
                    nota.situacao = v.text();
                else if (campo == u"nProt")
                    nota.protocolo = v.text();
                else if (campo == u"dhRecbto")
                    nota.dataAutorizacao = dataHora(v);
                else if (campo == u"xMotivo")
                    nota.descricaoSituacao = v.text();
            });
        }
    });
    return recibo;
}

// Three layouts are told apart by the root's child: retEnvEvento for a batch of events, infEvento
// for a CT-e or MDF-e, and retEvento for a single event. The batch puts the status into
// codigoRetorno, the other two into situacao, so a caller has to look at the field that fits its
// reply.
TRetornoManager LerRetornoEventoNFe(const QString& texto)
{
    TRetornoManager r = novoRetorno(texto);
    xml::XmlDocument documento;
    paraCadaFilho(raiz(texto, documento), [&](const QString& n, const XmlNode& e) {
        if (n == u"retEnvEvento") {
            paraCadaFilho(e, [&](const QString& filho, const XmlNode& retEvento) {
                if (filho != u"retEvento")
                    return;
                // The event's name is appended to the reason, which relies on xMotivo coming
                // before xEvento: "Evento registrado" and then "Cancelamento" give "Evento
                // registrado. Cancelamento". In the opposite order the assignment of xMotivo would
                // drop the name.
                paraCadaFilho(primeiroFilho(retEvento), [&](const QString& campo, const XmlNode& v) {
                    if (campo == u"chNFe")
                        r.chaveAcesso = v.text();
                    else if (campo == u"cStat")
                        r.codigoRetorno = v.text();
                    else if (campo == u"nProt")
                        r.protocoloCancelamento = v.text();
                    else if (campo == u"dhRegEvento")
                        r.dataCancelamento = dataHora(v);
                    else if (campo == u"xMotivo")
                        r.descricaoRetorno = v.text();
                    else if (campo == u"xEvento")
                        r.descricaoRetorno += QStringLiteral(". ") + v.text();
                });
            });
        } else if (n == u"infEvento") {
            paraCadaFilho(e, [&](const QString& campo, const XmlNode& v) {
                if (campo == u"chCTe" || campo == u"chMDFe")
                    r.chaveAcesso = v.text();
                else if (campo == u"nProt")
                    r.protocoloCancelamento = v.text();
                else if (campo == u"cStat")
                    r.situacao = v.text();
                else if (campo == u"dhRegEvento")
                    r.dataCancelamento = dataHora(v);
                else if (campo == u"xMotivo")
                    r.descricaoSituacao = v.text();
            });
        } else if (n == u"retEvento") {
            // Here descricaoSituacao keeps the bare reason, and xEvento builds the longer text in
            // descricaoRetorno from it, so xMotivo again has to come first.
            paraCadaFilho(primeiroFilho(e), [&](const QString& campo, const XmlNode& v) {
                if (campo == u"chNFe")
                    r.chaveAcesso = v.text();
                else if (campo == u"cStat")
                    r.situacao = v.text();
                else if (campo == u"nProt")
                    r.protocoloCancelamento = v.text();
                else if (campo == u"dhRegEvento")
                    r.dataCancelamento = dataHora(v);
                else if (campo == u"xMotivo")
                    r.descricaoSituacao = v.text();
                else if (campo == u"xEvento")
                    r.descricaoRetorno = r.descricaoSituacao + QStringLiteral(". ") + v.text();
            });
            // Without an xEvento nothing has filled descricaoRetorno, so the bare reason is copied
            // there and callers that show that field still have a text.
            if (!r.descricaoSituacao.trimmed().isEmpty() && r.descricaoRetorno.trimmed().isEmpty())
                r.descricaoRetorno = r.descricaoSituacao;
        }
    });
    return r;
}

TRetornoManager LerRetornoInutilizacao(const QString& texto)
{
    TRetornoManager r = novoRetorno(texto);
    xml::XmlDocument documento;
    paraCadaFilho(raiz(texto, documento), [&](const QString& n, const XmlNode& e) {
        // Everything read comes from infInut. The status goes into codigoRetorno, so situacao
        // stays empty in this record.
        if (n != u"infInut")
            return;
        paraCadaFilho(e, [&](const QString& campo, const XmlNode& v) {
            if (campo == u"cStat")
                r.codigoRetorno = v.text();
            else if (campo == u"dhRecbto")
                r.dataAutorizacao = dataHora(v);
            else if (campo == u"xMotivo")
                r.descricaoRetorno = v.text();
            else if (campo == u"nProt")
                r.protocolo = v.text();
        });
    });
    return r;
}

TRetEventos LerProcEvento(const QString& texto)
{
    TRetEventos eventos;
    eventos.Xml = splitLines(texto);
    xml::XmlDocument documento;
    // Starts a fresh record for each event, so a field missing from one event does not inherit the
    // value of the one before. The record is added even when no field was found.
    const auto leEvento = [&eventos](const XmlNode& elemento) {
        TRecEvento evento;
        paraCadaFilho(primeiroFilho(elemento), [&](const QString& campo, const XmlNode& v) {
            if (campo == u"nProt") {
                evento.protocolo = v.text();
            } else if (campo == u"dhRegEvento") {
                evento.data = dataHora(v);
            } else if (campo == u"tpEvento") {
                evento.codigoEvento = v.text();
                // A tpEvento that is no whole number raises here and ends the whole reading, so no
                // partial list is returned. An unknown number only leaves the description empty.
                evento.evento = DescricaoTipoEvento(v.text());
            } else if (campo == u"cStat") {
                evento.situacao = v.text();
            } else if (campo == u"xMotivo") {
                evento.retorno = v.text();
            }
        });
        eventos.Eventos.push_back(evento);
    };
    paraCadaFilho(raiz(texto, documento), [&](const QString& n, const XmlNode& e) {
        // Only status 656 is acted on; any other root status is passed over and the events are
        // still read. Because this raises, events already collected are lost with it.
        if (n == u"cStat" && e.text().trimmed() == u"656") {
            throw Exception(QStringLiteral("656 - Consumo Indevido"));
        } else if (n == u"procEventoNFe" || n == u"procEventoCTe") {
            // NF-e and CT-e events are wrapped in a procEvento element whose child differs in
            // name, so the name is chosen first. A retEvento directly below the root has no
            // wrapper and is read as it stands.
            const QStringView retorno = n == u"procEventoNFe" ? QStringView(u"retEvento") : QStringView(u"retEventoCTe");
            paraCadaFilho(e, [&](const QString& filho, const XmlNode& retEvento) {
                if (filho == retorno)
                    leEvento(retEvento);
            });
        } else if (n == u"retEvento") {
            leEvento(e);
        }
    });
    return eventos;
}

// Several codes share a letter, and the order of the cases has no effect. Code 135 gives "C" here,
// as a registered event is taken for the document's cancellation, and an unlisted code such as 999
// gives "D".
QString ConverterCStatSituacao(int codigo)
{
    switch (codigo) {
    case 1:
    case 100:
    case 138: return QStringLiteral("A");
    case 3:
    case 101:
    case 135:
    case 151: return QStringLiteral("C");
    case 103:
    case 104:
    case 105:
    case 204:
    case 501: return QStringLiteral("P");
    case 110: return QStringLiteral("G");
    case 132: return QStringLiteral("E");
    case 656: return QStringLiteral("X");
    default: return QStringLiteral("D");
    }
}

// Tells the situation of the event itself, not of the document, which is why 135 gives "A" here
// and "C" in ConverterCStatSituacao.
QString ConverterCStatSituacaoEvento(int codigo) { return codigo == 135 ? QStringLiteral("A") : QStringLiteral("P"); }

QString DescricaoTipoEvento(const QString& codigo)
{
    // The conversion raises before the switch, so an empty code is an error and not an empty
    // description.
    switch (inteiro(codigo)) {
    case 110110: return QStringLiteral("Carta de Correção");
    case 110111: return QStringLiteral("Cancelamento");
    case 110112: return QStringLiteral("Encerramento");
    default: return {};
    }
}

QString ConverterDataHoraXml(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    // The parts are cut by position without checking that the text is a date. A text with no time,
    // "2024-05-06", gives "06/05/2024 " with a blank at the end, since nothing stands at position
    // 11.
    const QString d = texto.left(19).replace(u'T', u' ');
    return d.mid(8, 2) + u'/' + d.mid(5, 2) + u'/' + d.mid(0, 4) + u' ' + d.mid(11, 8);
}

QString FormatarDataHoraXml(const QString& sufixo, TDateTime data)
{
    // The suffix is added as it comes and does not shift the time, so the caller must pass the
    // offset that belongs to the given date and time.
    const QDateTime d = toQDateTime(data);
    return d.toString(QStringLiteral("yyyy-MM-dd")) + u'T' + d.toString(QStringLiteral("HH:mm:ss")) + sufixo;
}

QString ExtrairValorEntreTags(const QString& texto, const QString& abertura, const QString& fechamento)
{
    const qsizetype inicio = texto.indexOf(abertura);
    if (inicio < 0)
        return {};
    // The closing is searched from the start of the text, so one that stands before the opening
    // gives an empty result even if another follows the value.
    const qsizetype fim = texto.indexOf(fechamento);
    // For "<cStat>100</cStat>" the opening "<cStat" is at 0 and 6 long, so the value starts at 7;
    // the closing is at 10 and three characters are taken, "100". The one character skipped means
    // the opening tag must carry no attributes.
    const qsizetype valor = inicio + abertura.size() + 1;
    // Also covers a missing closing, whose index is -1 and thus below any start.
    if (fim < valor)
        return {};
    return texto.mid(valor, fim - valor);
}

}  // namespace zelva::edoc
