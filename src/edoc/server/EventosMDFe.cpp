/*
 * Turns plain values into the name=value lists posted for a manifest's events, cuts the server's
 * answers into fields, and decides which selections an operation refuses. The three event forms
 * pass through one encoder before they leave, while the e-mail form leaves with its values raw.
 * The refusals share one filter that gathers the numbers of the rows outside the accepted
 * situations, and an empty text from them means the operation may go on. Each function works on
 * its arguments alone, so no order of calls is needed.
 */
#include "edoc/server/EventosMDFe.h"

#include "frame/text/UrlText.h"

namespace zelva::edoc {
namespace {

// Only the values are encoded: the names are fixed words of the forms below. The order of the
// fields is kept as given.
CamposEvento codificadosMDFe(const CamposEvento& campos)
{
    CamposEvento codificados;
    codificados.reserve(campos.size());
    for (const auto& [nome, valor] : campos)
        codificados.append({nome, CodificaURL(valor)});
    return codificados;
}

// The numbers of the manifests whose situation is not one of the letters
// `aceitas` (an empty situation included), joined by ",".
QString numerosRecusados(const QList<ManifestoSelecionado>& selecao, QStringView aceitas)
{
    QStringList numeros;
    // The length is tested before the letter because `contains` finds an empty text in any other,
    // and finds "AE" in "AE". With `aceitas` "AE", a situation "E " is trimmed and accepted, while
    // "" and "AE" are both refused.
    for (const ManifestoSelecionado& m : selecao)
        if (m.situacao.trimmed().size() != 1 || !aceitas.contains(m.situacao.trimmed()))
            numeros << m.numero.trimmed();
    return numeros.join(u',');
}

const QString kSelecioneMDFe = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");

}  // namespace

CamposEvento camposCancelamentoMDFe(const QString& chave, const QString& justificativa, const QString& dhEvento)
{
    return codificadosMDFe({{QStringLiteral("ChaveNota"), chave},
                            {QStringLiteral("Justificativa"), justificativa},
                            {QStringLiteral("DHEvento"), dhEvento}});
}

// The sequence is the fixed "1", unlike the driver's event, whose number comes from the caller.
// The date and the time go as the caller formatted them; nothing here checks them.
CamposEvento camposEncerramentoMDFe(const EncerramentoMDFe& e)
{
    return codificadosMDFe({{QStringLiteral("ChaveNota"), e.chave},
                            {QStringLiteral("DHEvento"), e.dhEvento},
                            {QStringLiteral("NumProtocolo"), e.protocolo},
                            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
                            {QStringLiteral("DataEncerramento"), e.dataEncerramento},
                            {QStringLiteral("CodUfEncerramento"), e.ufIbge},
                            {QStringLiteral("CodMunicipioEncerramento"), e.municipio}});
}

// `sequencia` is sent as it stands, so the caller has to raise it for each further driver of the
// same manifest.
CamposEvento camposInclusaoCondutorMDFe(const InclusaoCondutorMDFe& i)
{
    return codificadosMDFe({{QStringLiteral("ChaveNota"), i.chave},
                            {QStringLiteral("DHEvento"), i.dhEvento},
                            {QStringLiteral("NumProtocolo"), i.protocolo},
                            {QStringLiteral("SequenciaEvento"), QString::number(i.sequencia)},
                            {QStringLiteral("Documento"), QStringLiteral("ICO")},
                            {QStringLiteral("NomeCondutor"), i.nome},
                            {QStringLiteral("CPFCondutor"), i.cpf}});
}

// With "|" as the delimiter, "123|135|ok|x" gives protocol "123", code "135" and text "ok|x". An
// answer without any delimiter becomes the protocol whole, and its empty code makes `cancelado()`
// false.
RetornoCancelamentoMDFe lerRetornoCancelamentoMDFe(const QString& retorno, const QString& delimitador)
{
    RetornoCancelamentoMDFe lido;
    // An empty delimiter would be found at position 0 twice, leaving protocol and code empty and
    // the whole answer in the text.
    if (delimitador.isEmpty()) {
        lido.protocolo = retorno;
        return lido;
    }
    const qsizetype primeiro = retorno.indexOf(delimitador);
    if (primeiro < 0) {
        lido.protocolo = retorno;
        return lido;
    }
    lido.protocolo = retorno.left(primeiro);
    // The second search starts past the whole first delimiter, so one of several characters works
    // too.
    const qsizetype inicioCodigo = primeiro + delimitador.size();
    const qsizetype segundo = retorno.indexOf(delimitador, inicioCodigo);
    if (segundo < 0) {
        lido.codigo = retorno.mid(inicioCodigo);
        return lido;
    }
    lido.codigo = retorno.mid(inicioCodigo, segundo - inicioCodigo);
    lido.texto = retorno.mid(segundo + delimitador.size());
    return lido;
}

QString recortarXmlCancelamentoMDFe(const QString& resposta)
{
    static const QString kFim = QStringLiteral("</procCancMDFe>");
    // An answer of nine characters or fewer leaves an empty text here, which then fails the search
    // for the closing tag.
    const QString xml = resposta.mid(9);
    const qsizetype fim = xml.indexOf(kFim);
    // `fim` is where the closing tag starts, so its own 15 characters are added to keep it: found
    // at 100, the result has 115. What follows the first closing tag is dropped.
    return fim < 0 ? QString() : xml.left(fim + kFim.size());
}

// The values are not encoded here, unlike those of the event forms. The e-mail posting declared in
// EnvioNFe.h encodes each value itself, and a second pass would encode the escapes of the first.
CamposEvento camposEmailMDFe(const QString& endereco, const QString& chave)
{
    return {{QStringLiteral("EmailDestinatario"), endereco},
            {QStringLiteral("ChaveNota"), chave},
            {QStringLiteral("EmailCCo"), QString()},
            {QStringLiteral("EmailCC"), QString()},
            {QStringLiteral("Assunto"), QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais")},
            {QStringLiteral("Texto"),
             QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais")},
            {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
}

QString recusaCancelamentoMDFe(const QList<ManifestoSelecionado>& selecao)
{
    // A closed manifest passes here and is refused, one by one, when its
    // cancellation starts.
    const QString numeros = numerosRecusados(selecao, u"AE");
    if (!numeros.isEmpty())
        return QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + numeros
               + QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! ");
    // An empty selection has no refused number either, so it gets this far and must be told apart
    // from one that passes.
    return selecao.isEmpty() ? kSelecioneMDFe : QString();
}

QString recusaEmailMDFe(const QList<ManifestoSelecionado>& selecao)
{
    const QString numeros = numerosRecusados(selecao, u"AC");
    if (!numeros.isEmpty())
        return QStringLiteral("Para a(s) mdfe(s) ") + numeros
               + QStringLiteral(
                   " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                   "de MDFes Autorizadas ou Canceladas! ");
    return selecao.isEmpty() ? kSelecioneMDFe : QString();
}

QString recusaExportacaoMDFe(const QList<ManifestoSelecionado>& selecao)
{
    const QString numeros = numerosRecusados(selecao, u"AC");
    if (!numeros.isEmpty())
        return QStringLiteral("O(s) MDFe(s) ") + numeros
               + QStringLiteral(
                   " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
                   "Autorizados ou Cancelados! ");
    return selecao.isEmpty() ? kSelecioneMDFe : QString();
}

// The empty selection is tested first because the filter finds nothing to refuse in it. One row
// outside "D" refuses the whole selection, and its number is not told.
QString recusaObservacoesMDFe(const QList<ManifestoSelecionado>& selecao)
{
    if (selecao.isEmpty())
        return QStringLiteral("Selecione um mdfe para prosseguir!");
    if (!numerosRecusados(selecao, u"D").isEmpty())
        return QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!");
    return {};
}

bool imprimivelMDFe(const ManifestoSelecionado& manifesto)
{
    const QString situacao = manifesto.situacao.trimmed();
    // A manifest whose form of emission is not 1 prints in any situation, "D" included; with form
    // 1 the letter decides.
    return situacao == u"E" || situacao == u"A" || situacao == u"C" || manifesto.formaEmissao != 1;
}

// The caller should call this only with numbers in `recusados`: the first sentence is written even
// for an empty list.
QString avisoPreviewMDFe(const QStringList& recusados, bool outrosImpressos)
{
    QString aviso = QStringLiteral("Os Documentos ") + recusados.join(QStringLiteral(", "))
                    + QStringLiteral(
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                        "Denegados!");
    if (outrosImpressos)
        aviso += QStringLiteral("\rOS outros Documentos Selecionados foram impressos!");
    return aviso;
}

}  // namespace zelva::edoc
