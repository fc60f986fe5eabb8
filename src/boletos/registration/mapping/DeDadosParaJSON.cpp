/*
 * Pairs dataset columns with the members of the service's JSON and writes rows through those
 * pairs. Each list fixes the members, their order and their types; EscreveMembros walks a list
 * beside a row's values, matching them by position, and sends each pair to escreveValor or, when
 * there is nothing to convert, to escreveVazio. The boleto and print functions wrap that walk in
 * an object and add what the lists do not hold: the messages and the ids. A value that cannot be
 * converted raises EConvertError in the middle of the writing.
 */
#include "boletos/registration/mapping/DeDadosParaJSON.h"

#include <cmath>

#include "boletos/observation/ObservacaoBoleto.h"
#include "boletos/registration/mapping/FMXUtils.h"
#include "platform/core/Currency.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {

// The list's own mode decides what its key is, so the same search works by dataset column in one
// list and by JSON member in another.
QString TListaDeDadosParaJSON::Chaves(int i) const
{
    const TDeDadosParaJSON& e = (*this)[i];
    return m_chave == PorColuna ? e.NomeColunaDataSet : e.NomeColunaAPI;
}

// A linear search that ignores case and returns the first match: "valor" finds VALOR at 22 in the
// title list. Entries sharing a key after the first cannot be reached this way, and -1 means no
// match.
int TListaDeDadosParaJSON::IndexOf(const QString& chave) const
{
    for (int i = 0; i < Count(); ++i)
        if (Chaves(i).compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const TListaDeDadosParaJSON& ListaTituloPlugBoleto()
{
    // Built on the first call and shared afterwards, so references to it stay valid. Values are
    // matched by position, so inserting or moving an entry shifts the place its value must have in
    // ValoresLinha. Member names are written exactly as spelled here, titulocodprotesto included,
    // since ignoring case applies to lookups alone. An entry without a column is still written,
    // with its type's empty value. Apart from VALOR and hibrido the entries are tpString, so
    // dates, DESCONTO and MULTA go out as the text they arrive with.
    static const TListaDeDadosParaJSON lista(TListaDeDadosParaJSON::PorColuna, {
        {QStringLiteral("LOCAL_PAGAMENTO"), QStringLiteral("TituloLocalPagamento"), tpString},
        {QStringLiteral("CONTA_CORRENTE_DEFAULT"), QStringLiteral("CedenteContaNumero"), tpString},
        {QStringLiteral("DIGITO_CONTA_CORRENTE_DEFAULT"), QStringLiteral("CedenteContaNumeroDV"), tpString},
        {QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("CedenteConvenioNumero"), tpString},
        {QStringLiteral("CODIGO_BANCO"), QStringLiteral("CedenteContaCodigoBanco"), tpString},
        {QStringLiteral("CNPJ_CLIENTE"), QStringLiteral("SacadoCPFCNPJ"), tpString},
        {QStringLiteral("EMAIL_FINANCEIRO"), QStringLiteral("SacadoEmail"), tpString},
        {QStringLiteral("ENDERECO_NUMERO_PLUGBOLETO"), QStringLiteral("SacadoEnderecoNumero"), tpString},
        {QStringLiteral("BAIRRO"), QStringLiteral("SacadoEnderecoBairro"), tpString},
        {QStringLiteral("CEP"), QStringLiteral("SacadoEnderecoCep"), tpString},
        {QStringLiteral("CIDADE"), QStringLiteral("SacadoEnderecoCidade"), tpString},
        {QStringLiteral("COMPLEMENTO_CEDENTE"), QStringLiteral("SacadoEnderecoComplemento"), tpString},
        {QStringLiteral("ENDERECO"), QStringLiteral("SacadoEnderecoLogradouro"), tpString},
        {QStringLiteral("SacadoEnderecoPais"), QStringLiteral("SacadoEnderecoPais"), tpString},
        {QStringLiteral("UF"), QStringLiteral("SacadoEnderecoUf"), tpString},
        {QStringLiteral("NOME_CLIENTE"), QStringLiteral("SacadoNome"), tpString},
        {QStringLiteral("SacadoTelefone"), QStringLiteral("SacadoTelefone"), tpString},
        {QStringLiteral("SacadoCelular"), QStringLiteral("SacadoCelular"), tpString},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("TituloDataEmissao"), tpString},
        {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("TituloDataVencimento"), tpString},
        {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("TituloNossoNumero"), tpString},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("TituloNumeroDocumento"), tpString},
        {QStringLiteral("VALOR"), QStringLiteral("TituloValor"), tpMoney},
        {QStringLiteral("ACEITE_COBRANCA"), QStringLiteral("TituloAceite"), tpString},
        {QStringLiteral("TituloDocEspecie"), QStringLiteral("TituloDocEspecie"), tpString},
        {QString(), QStringLiteral("TituloCodDesconto"), tpString},
        {QStringLiteral("DATA_DESCONTO"), QStringLiteral("TituloDataDesconto"), tpString},
        {QStringLiteral("DESCONTO"), QStringLiteral("TituloValorDescontoTaxa"), tpString},
        {QString(), QStringLiteral("TituloCodDesconto2"), tpString},
        {QString(), QStringLiteral("TituloDataDesconto2"), tpString},
        {QString(), QStringLiteral("TituloValorDescontoTaxa2"), tpString},
        {QString(), QStringLiteral("TituloCodigoJuros"), tpString},
        {QString(), QStringLiteral("TituloDataJuros"), tpString},
        {QString(), QStringLiteral("TituloValorJuros"), tpString},
        {QStringLiteral("TituloCodigoMulta"), QStringLiteral("TituloCodigoMulta"), tpString},
        {QStringLiteral("TituloDataMulta"), QStringLiteral("TituloDataMulta"), tpString},
        {QStringLiteral("MULTA"), QStringLiteral("TituloValorMultaTaxa"), tpString},
        {QStringLiteral("CODIGO_PROTESTO"), QStringLiteral("titulocodprotesto"), tpString},
        {QStringLiteral("DIAS_PROTESTO"), QStringLiteral("TituloPrazoProtesto"), tpString},
        {QString(), QStringLiteral("TituloCodBaixaDevolucao"), tpString},
        {QString(), QStringLiteral("TituloPrazoBaixa"), tpString},
        {QString(), QStringLiteral("TituloSacadorAvalista"), tpString},
        {QString(), QStringLiteral("TituloSacadorAvalistaEndereco"), tpString},
        {QString(), QStringLiteral("TituloSacadorAvalistaCidade"), tpString},
        {QString(), QStringLiteral("TituloSacadorAvalistaCEP"), tpString},
        {QString(), QStringLiteral("TituloSacadorAvalistaUF"), tpString},
        {QString(), QStringLiteral("TituloInscricaoSacadorAvalista"), tpString},
        {QString(), QStringLiteral("TituloEmissaoBoleto"), tpString},
        {QString(), QStringLiteral("TituloCategoria"), tpString},
        {QString(), QStringLiteral("TituloPostagemBoleto"), tpString},
        {QString(), QStringLiteral("TituloCodEmissaoBloqueto"), tpString},
        {QString(), QStringLiteral("TituloOutrosAcrescimos"), tpString},
        {QString(), QStringLiteral("TituloInformacoesAdicionais"), tpString},
        {QString(), QStringLiteral("TituloInstrucoes"), tpString},
        {QString(), QStringLiteral("TituloParcela"), tpString},
        {QString(), QStringLiteral("TituloVariacaoCarteira"), tpString},
        {QString(), QStringLiteral("TituloCodigoReferencia"), tpString},
        {QString(), QStringLiteral("TituloTipoCobranca"), tpString},
        {QStringLiteral("hibrido"), QStringLiteral("hibrido"), tpBoolean},
    });
    return lista;
}

const TListaDeDadosParaJSON& ListaImpressaoPlugBoleto()
{
    // Being tpInteger, a null column is written as 0 and a text that is not a whole number raises.
    static const TListaDeDadosParaJSON lista(TListaDeDadosParaJSON::PorColuna, {
        {QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("TipoImpressao"), tpInteger},
    });
    return lista;
}

namespace {

// An entry with no column has no source in the dataset: EscreveMembros ignores a value given for
// it and writes the empty one of its type.
TDeDadosParaJSON semColuna(const char* membro, TJSONTipoCampo tipo)
{
    return {QString(), QString::fromLatin1(membro), tipo};
}

}  // namespace

const TListaDeDadosParaJSON& ListaCedentePlugBoleto()
{
    // Keyed by member because the entries have no column: keyed by column they would share one
    // empty key and IndexOf could not tell them apart.
    static const TListaDeDadosParaJSON lista(TListaDeDadosParaJSON::PorMembro, {
        semColuna("CedenteRazaoSocial", tpString), semColuna("CedenteNomeFantasia", tpString),
        semColuna("CedenteCPFCNPJ", tpString), semColuna("CedenteEnderecoLogradouro", tpString),
        semColuna("CedenteEnderecoNumero", tpString), semColuna("CedenteEnderecoComplemento", tpString),
        semColuna("CedenteEnderecoBairro", tpString), semColuna("CedenteEnderecoCEP", tpString),
        semColuna("CedenteEnderecoCidadeIBGE", tpString), semColuna("CedenteTelefone", tpString),
        semColuna("CedenteEmail", tpString),
    });
    return lista;
}

const TListaDeDadosParaJSON& ListaContaPlugBoleto()
{
    // Through EscreveMembros the two tpBoolean entries come out as false and the others as empty
    // text.
    static const TListaDeDadosParaJSON lista(TListaDeDadosParaJSON::PorMembro, {
        semColuna("ContaCodigoBanco", tpString), semColuna("ContaAgencia", tpString),
        semColuna("ContaAgenciaDV", tpString), semColuna("ContaNumero", tpString),
        semColuna("ContaNumeroDV", tpString), semColuna("ContaTipo", tpString),
        semColuna("ContaCodigoBeneficiario", tpString), semColuna("ContaCodigoEmpresa", tpString),
        semColuna("ContaValidacaoAtiva", tpBoolean), semColuna("ContaImpressaoAtualizada", tpBoolean),
    });
    return lista;
}

const TListaDeDadosParaJSON& ListaConvenioPlugBoleto()
{
    // Mixes three types, so the empty values differ: Conta is written as 0, ConvenioUtilizaVan as
    // false and ConvenioNumero as empty text.
    static const TListaDeDadosParaJSON lista(TListaDeDadosParaJSON::PorMembro, {
        semColuna("ConvenioNumero", tpString), semColuna("ConvenioDescricao", tpString),
        semColuna("ConvenioCarteira", tpString), semColuna("ConvenioEspecie", tpString),
        semColuna("ConvenioPadraoCNAB", tpString), semColuna("ConvenioReiniciarDiariamente", tpBoolean),
        semColuna("ConvenioNumeroRemessa", tpString), semColuna("ConvenioUtilizaVan", tpBoolean),
        semColuna("Conta", tpInteger), semColuna("ConvenioDensidaDeRemessa", tpInteger),
        semColuna("ConvenioApiId", tpString), semColuna("ConvenioApiKey", tpString),
        semColuna("ConvenioApiSecret", tpString), semColuna("ConvenioEstacao", tpString),
        semColuna("ConvenioNossoNumeroBanco", tpBoolean),
    });
    return lista;
}

namespace {

// Never returns, which lets callers go on as if the conversion had succeeded. The text is joined
// with + instead of arg, so a "%1" inside the column's value is not taken for a placeholder.
[[noreturn]] void naoConverte(const TDeDadosParaJSON& e, const TValorColuna& v, const char* oque)
{
    throw EConvertError(QStringLiteral("'") + v.texto + QStringLiteral("' não é ") + QString::fromUtf8(oque)
                        + QStringLiteral(" (campo ") + e.NomeColunaDataSet + QStringLiteral(")"));
}

// Null gives 0. Numbers are rounded to the nearest whole, with halves going to the even one in the
// default rounding mode: 2.5 gives 2 and 3.5 gives 4. Text may have spaces around it but must be a
// whole number, so "12,5" raises, and so does an empty text that is not null.
qint64 inteiro(const TDeDadosParaJSON& e, const TValorColuna& v)
{
    if (v.nulo)
        return 0;
    if (v.tipo != TValorColuna::Texto)
        return qint64(std::nearbyint(v.numero));
    bool ok = false;
    const qint64 n = v.texto.trimmed().toLongLong(&ok);
    if (!ok)
        naoConverte(e, v, "um valor inteiro válido");
    return n;
}

// A number is true unless it is zero, but a text is judged by its first letter, T or Y in either
// case. The number 1 is therefore true while the text "1" is false, and a leading space also makes
// a text false.
bool booleano(const TValorColuna& v)
{
    if (v.nulo)
        return false;
    if (v.tipo != TValorColuna::Texto)
        return v.numero != 0;
    // front() must not be called on an empty text, so a null character stands in for it and
    // compares as false.
    const QChar primeiro = v.texto.isEmpty() ? QChar() : v.texto.front().toUpper();
    return primeiro == QLatin1Char('T') || primeiro == QLatin1Char('Y');
}

// Gives the date as a count of days with the time as the fraction. It does not look at v.nulo:
// escreveValor has already dealt with null and blank values.
double diaDe(const TDeDadosParaJSON& e, const TValorColuna& v)
{
    if (v.tipo != TValorColuna::Texto)
        return v.numero;
    const auto lida = DateTimeFromText(v.texto.trimmed());
    if (!lida)
        naoConverte(e, v, "uma data válida");
    return *lida;
}

// The name is written just before its value inside each case, not once at the top, because
// tpNumeric and tpMoney may write nothing and a name without a value would break the object.
void escreveValor(TEscritaJson& json, const TDeDadosParaJSON& e, const TValorColuna& v)
{
    const bool flutuante = v.tipo == TValorColuna::Flutuante;
    switch (e.TipoDoCampoJSON) {
    case tpString:
        json.Nome(e.NomeColunaAPI);
        // Replaces the capital Á alone: "ÁGUA" becomes "AGUA", while other accented letters pass
        // unchanged. replace alters the string it is called on, so it works on a copy, made just
        // when the letter occurs.
        json.Texto(v.texto.contains(u'Á') ? QString(v.texto).replace(u'Á', u'A') : v.texto);
        return;
    case tpNumeric:
        // A floating value goes out as JSON text and an integer as a JSON number; a value of type
        // Texto leaves the member out.
        if (flutuante) {
            json.Nome(e.NomeColunaAPI);
            json.Texto(v.texto);
        } else if (v.tipo == TValorColuna::Inteiro) {
            json.Nome(e.NomeColunaAPI);
            json.Inteiro(inteiro(e, v));
        }
        return;
    case tpInteger: json.Nome(e.NomeColunaAPI); json.Inteiro(inteiro(e, v)); return;
    case tpBoolean: json.Nome(e.NomeColunaAPI); json.Booleano(booleano(v)); return;
    case tpDate:
    case tpDateTime: {
        json.Nome(e.NomeColunaAPI);
        // Tested before diaDe, which would raise on a blank text.
        if (v.nulo || v.texto.trimmed().isEmpty()) {
            json.Nulo();
            return;
        }
        const double dia = diaDe(e, v);
        QString texto = FormatDateMask(dia, QStringLiteral("dd-mm-yyyy"));
        if (e.TipoDoCampoJSON == tpDateTime) {
            // The day's fraction becomes milliseconds since midnight, and the remainder by 1000 is
            // the part below the second. One and a quarter seconds past noon is 43,201,250 ms,
            // which leaves 250 and ends the text in ".250"; a remainder of 5 is padded to ".005".
            const qint64 ms = qint64(std::llround((dia - std::floor(dia)) * 86400000.0)) % 1000;
            texto += QStringLiteral("T") + FormatDateMask(dia, QStringLiteral("hh:nn:ss"))
                     + QStringLiteral(".%1").arg(ms, 3, 10, QLatin1Char('0'));
        }
        json.Texto(texto);
        return;
    }
    case tpMoney:
        // Written as text, with grouped thousands and two decimals. A value of another type leaves
        // the member out, which differs from a value that is absent altogether: escreveVazio
        // writes that one as 0.
        if (flutuante) {
            json.Nome(e.NomeColunaAPI);
            json.Texto(v.nulo ? QStringLiteral("0,00") : FormatNumberMask(v.numero, QStringLiteral("#,##0.00")));
        }
        return;
    }
}

// Keeps the member in the object when there is no column or no value. The default covers the
// numeric types, tpMoney included, so an absent amount is the number 0, whereas a null floating
// one is the text "0,00".
void escreveVazio(TEscritaJson& json, const TDeDadosParaJSON& e)
{
    json.Nome(e.NomeColunaAPI);
    switch (e.TipoDoCampoJSON) {
    case tpString: json.Texto(QString()); return;
    case tpBoolean: json.Booleano(false); return;
    case tpDate:
    case tpDateTime: json.Nulo(); return;
    default: json.Inteiro(0); return;
    }
}

}  // namespace

// Values must follow the list's order. A row with fewer values than the list is accepted, the rest
// being written as empty, and values beyond the list's end are ignored.
void EscreveMembros(TEscritaJson& json, const TListaDeDadosParaJSON& lista, const ValoresLinha& valores)
{
    for (int i = 0; i < lista.Count(); ++i) {
        const TDeDadosParaJSON& e = lista[i];
        // The two branches differ in type, so the result is a temporary copy; binding it to the
        // const reference keeps it alive until the end of this turn of the loop.
        const std::optional<TValorColuna>& v = std::size_t(i) < valores.size() ? valores[std::size_t(i)] : std::nullopt;
        if (e.NomeColunaDataSet.isEmpty() || !v)
            escreveVazio(json, e);
        else
            escreveValor(json, e, *v);
    }
}

// A blank observation gives an empty list, and the boleto then has no message members at all.
QStringList MensagensBoletoPlugBoleto(const QString& observacao)
{
    if (observacao.trimmed().isEmpty())
        return {};
    // The 8 goes with the eight names in EscreveBoletoPlugBoleto, which drops anything past them,
    // so the two must change together. Accents are removed after the split, from each phrase.
    QStringList mensagens = FrasesObservacao(observacao, 8, 70, true);
    for (QString& m : mensagens)
        m = TFMXUtils::RemoveAcento(m);
    return mensagens;
}

// Writes into the caller's writer, so the boleto can be one item of a larger document. If a
// conversion raises, the object is left open there and that text must not be used.
void EscreveBoletoPlugBoleto(TEscritaJson& json, const TListaDeDadosParaJSON& lista, const ValoresLinha& valores,
                             const QStringList& mensagens)
{
    static const QString nomes[] = {
        QStringLiteral("TituloMensagem01"), QStringLiteral("TituloMensagem02"), QStringLiteral("TituloMensagem03"),
        QStringLiteral("TituloMensagem04"), QStringLiteral("TituloMensagem05"), QStringLiteral("TituloMensagem06"),
        QStringLiteral("TituloMensagem07"), QStringLiteral("TituloMensagem08"),
    };
    json.InicioObjeto();
    EscreveMembros(json, lista, valores);
    // The number in the name follows the position, not the count written: with "A", an empty text
    // and "C", TituloMensagem01 and TituloMensagem03 are written and 02 is left out. The limit of
    // 8 also keeps the index inside nomes.
    for (int i = 0; i < mensagens.size() && i < 8; ++i)
        if (!mensagens[i].isEmpty()) {
            json.Nome(nomes[i]);
            json.Texto(mensagens[i]);
        }
    json.FimObjeto();
}

// The writer is local, so when a conversion raises no partial text reaches the caller.
QString ObjetoBoletoPlugBoleto(const TListaDeDadosParaJSON& lista, const ValoresLinha& valores,
                               const QStringList& mensagens)
{
    TEscritaJson json;
    EscreveBoletoPlugBoleto(json, lista, valores, mensagens);
    return json.Resultado();
}

// The ids come after the list's members, in the order given and with duplicates kept; without ids,
// Boletos is an empty list.
QString ObjetoImpressaoPlugBoleto(const TListaDeDadosParaJSON& lista, const ValoresLinha& valores, const QStringList& ids)
{
    TEscritaJson json;
    json.InicioObjeto();
    EscreveMembros(json, lista, valores);
    json.Nome(QStringLiteral("Boletos"));
    json.InicioLista();
    for (const QString& id : ids) {
        bool digitos = !id.isEmpty();
        // isDigit also accepts digits of other scripts, so the range test limits it to ASCII.
        for (const QChar c : id)
            digitos = digitos && c.isDigit() && c.unicode() < 0x80;
        // Up to 18 digits always fit in a qint64, while 19 may pass its maximum, so longer ids are
        // kept as text. As a number an id loses its leading zeros: "0012" is written as 12.
        if (digitos && id.size() < 19)
            json.Inteiro(id.toLongLong());
        else
            json.Texto(id);
    }
    json.FimLista();
    json.FimObjeto();
    return json.Resultado();
}

// The id is written as text even when it is numeric, unlike in the print request, and as the
// single item of a list with no object around it.
QString ListaDescartePlugBoleto(const QString& id)
{
    TEscritaJson json;
    json.InicioLista();
    json.Texto(id);
    json.FimLista();
    return json.Resultado();
}

}  // namespace zelva::boletos
