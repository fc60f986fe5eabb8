/*
 * Passes a purchase note's header through a fixed chain of checks, each giving back a refusal or
 * nothing, and stops at the first refusal. The chain also changes the header: the party codes are
 * looked up from the CNPJs between the numbering and the date checks, and the account check may
 * replace or clear the cost object. Those changes stay in the caller's header even when a later
 * check refuses. Facts from outside are asked for only when a check reaches the point of needing
 * them.
 */
#include "purchasing/NotaEntradaValidacao.h"

#include <cmath>

#include "frame/fiscal/ChaveAcesso.h"
#include "frame/text/TextRoutines.h"

namespace zelva {
namespace {

using RecusaOuNada = std::optional<RecusaNotaEntrada>;

// The literal is read as UTF-8 so that its accents survive. The page is shown only when the caller
// asks for it, unlike in aviso.
RecusaNotaEntrada erro(const char* mensagem, CampoNotaEntrada campo = CampoNotaEntrada::Nenhum, bool abaDados = false)
{
    return {QString::fromUtf8(mensagem), false, campo, abaDados};
}

RecusaNotaEntrada erro(const QString& mensagem) { return {mensagem, false, CampoNotaEntrada::Nenhum, false}; }

RecusaNotaEntrada aviso(const QString& mensagem, CampoNotaEntrada campo = CampoNotaEntrada::Nenhum)
{
    // Naming a field also asks for its page to be shown first; a warning without a field leaves
    // the page alone.
    return {mensagem, true, campo, campo != CampoNotaEntrada::Nenhum};
}

// A category or a code as the messages write it: its whole number.
QString numero(const std::optional<double>& valor)
{
    // Goes through a 64-bit integer because a double printed directly turns to exponent form:
    // 1234567 would read 1.23457e+06. No value gives an empty text.
    return valor ? QString::number(qint64(std::llround(*valor))) : QString();
}

std::optional<int> inteiro(const QString& texto)
{
    // Blank text, letters and values too large for an int all give nothing, while leading zeros
    // are accepted: "001" gives 1.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

// A note already sent to the authority keeps its number; one whose
// category prints (and so transmits) return notes keeps its series and
// species too.
RecusaOuNada numeracaoTransmitida(const CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    // Runs before the CNPJ lookup, so the supplier compared below is the code the header arrived
    // with.
    const auto gravada = fatos.NotaComNfe(nota.sequencial);
    if (!gravada)
        return std::nullopt;
    // The numbers are compared as text: "0012" against a stored "12" counts as a change.
    const bool numeroMudou = gravada->numeroGravado != nota.numero;
    // Refuses a new number only while species, series, company and supplier still match what was
    // sent, that is, when the header still describes the same document.
    if (numeroMudou && gravada->situacaoNfe == u"A" && gravada->especieNfe == nota.especie
        && gravada->serieNfe == nota.serie && gravada->empresaNfe == nota.empresa
        && gravada->fornecedorGravado == nota.fornecedor)
        return erro("Esta nota já foi transmitida, impossível alterar sua numeração!", CampoNotaEntrada::NumeroNota);
    // Applies whatever the status of the NF-e. Changing only the series from 1 to 2 passes the
    // rule above, since the number is the same, and is refused here if the category prints return
    // notes.
    if ((numeroMudou || gravada->especieNfe != nota.especie || gravada->serieNfe != nota.serie)
        && gravada->imprimeNotaDevolucao == 1)
        return erro(
            "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota "
            "Devolução! Pois notas com esta opção são transmitidas!",
            CampoNotaEntrada::NumeroNota);
    return std::nullopt;
}

void codigosDoCnpj(CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    // An empty CNPJ keeps the supplier code already in the header; one that is not found
    // overwrites it with 0.
    if (!nota.cgcFornecedor.isEmpty())
        nota.fornecedor = fatos.FornecedorDoCnpj(nota.cgcFornecedor);
    // Only a null CNPJ skips the lookup here: an empty but present text is still looked up.
    if (nota.cgcCliente)
        nota.cliente = fatos.ClienteDoCnpj(*nota.cgcCliente);
}

RecusaOuNada datas(const CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    // The conditions go from cheapest to dearest, so the orders are searched only for an emission
    // that was edited, is filled in and has to be checked.
    if (nota.emissaoAlterada && nota.emissao && fatos.ValidarEmissaoCompra()
        && fatos.OrdemEmitidaDepois(nota.sequencial, *nota.emissao))
        return erro("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
    // Equal values pass, and the rule is skipped while either date is missing.
    if (nota.entrada && nota.emissao && *nota.entrada < *nota.emissao)
        return erro("ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!");
    if (!nota.emissao)
        return std::nullopt;
    // Every order the note returns is compared, not only the first one
    // the database happens to give.
    for (const FatosNotaEntrada::PedidoDevolvido& pedido : fatos.PedidosDevolvidos(nota.sequencial))
        if (pedido.faturamento > *nota.emissao)
            return erro(QStringLiteral("ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data "
                                       "faturamento do pedido devolvido! Pedido: ")
                        + pedido.numero + QStringLiteral(" Data Faturamento: ") + DateToStr(pedido.faturamento));
    return std::nullopt;
}

RecusaOuNada planoDeContas(CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    if (!fatos.PlanoContasUnificado())
        return std::nullopt;
    // The cost object that comes back replaces the header's, even when it comes back empty, and
    // the checks below work on the replaced one.
    const FatosNotaEntrada::ContaDoEmpenho conta = fatos.VerificaContaContabil(nota.empenho, nota.objetoCusto);
    nota.objetoCusto = conta.objetoCusto;
    // A missing cost object is asked about as 0, so an account that has objects normally refuses a
    // note without one.
    if (conta.possuiObjetoCusto >= 1 && !fatos.ObjetoCustoDaConta(conta.contaContabil, nota.objetoCusto.value_or(0)))
        return erro("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    // Cleared only after the check above: an account with objects but no cost centre still has its
    // object checked before it is dropped.
    if (conta.possuiCentroCusto == 0)
        nota.objetoCusto.reset();
    if (nota.empenho && !fatos.EmpenhoDaEmpresa(*nota.empenho, nota.empresa))
        return erro(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
            "necessário configurá-la no cadastro de Plano de Contas! ");
    return std::nullopt;
}

RecusaOuNada categoria(const CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    // Without a previous category, as on a note that had none, there is nothing to compare.
    if (!nota.categoriaAlterada || !nota.categoria || !nota.categoriaAnterior)
        return std::nullopt;
    const auto lidas = fatos.Categorias(*nota.categoria, *nota.categoriaAnterior);
    if (!lidas)
        return std::nullopt;
    // The pair holds the new category first, in the order of the arguments.
    const auto& [nova, antiga] = *lidas;
    const QString de = QStringLiteral("Não é possível alterar a categoria ") + numero(nota.categoriaAnterior);
    const QString para = numero(nota.categoria);
    // The flags differ here, so testing the new one for 0 is enough to choose the wording: from 3,
    // which prints, to 5, which does not, gives the first text. If both flags differ, this refusal
    // hides the one on fixed assets.
    if (nova.imprimeNotaDevolucao != antiga.imprimeNotaDevolucao)
        return erro(nova.imprimeNotaDevolucao == 0
                        ? de + QStringLiteral(" que imprime nota, para a ") + para + QStringLiteral(" que não imprime!")
                        : de + QStringLiteral(" que não imprime nota, para a ") + para
                              + QStringLiteral(" que imprime!"));
    if (nova.controlePatrimonial != antiga.controlePatrimonial)
        return erro(nova.controlePatrimonial == 0 ? de + QStringLiteral(" que Gera Patrimonio/Bem, para a ") + para
                                                        + QStringLiteral(" que Não Gera Patrimonio/Bem!")
                                                  : de + QStringLiteral(" que Não Gera Patrimonio/Bem, para a ") + para
                                                        + QStringLiteral(" que Gera Patrimonio/Bem!"));
    return std::nullopt;
}

RecusaOuNada chaveAcesso(const CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    // With the key edit disabled nothing below applies, so a non-numeric series or number is
    // accepted.
    if (!fatos.ChaveAcessoHabilitada())
        return std::nullopt;
    if (nota.chaveAcesso.trimmed().isEmpty())
        return aviso(QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"),
                     CampoNotaEntrada::ChaveAcesso);
    // Series, state code and number are settled before the key, because the comparison at the end
    // needs them as integers.
    const std::optional<int> serie = inteiro(nota.serie);
    if (!serie)
        return aviso(
            QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"),
            CampoNotaEntrada::Serie);
    const QString uf = nota.ufClienteFornecedor;
    const std::optional<int> orgao = fatos.CodigoOrgaoSefaz(uf);
    // A state that is not registered and one registered without a code (0) get different messages,
    // as the user mends them in different ways.
    if (!orgao)
        return aviso(QStringLiteral("Estado (") + uf
                     + QStringLiteral(") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
                                      "Favor Verifique o Cadastro!"));
    if (*orgao == 0)
        return aviso(QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf
                     + QStringLiteral(", Essa Código deve ser informado no Cadastro de estado!"));
    // The key's number is the document's number as digits: a number with
    // anything else in it cannot be an electronic document's.
    const std::optional<int> numeroNota = inteiro(nota.numero);
    if (!numeroNota)
        return aviso(QStringLiteral("Para Documento Eletrônico é Permitido Apenas Numeração Numérica, Por Favor "
                                    "Verifique!"),
                     CampoNotaEntrada::NumeroNota);
    // The key of a note the company issued itself (an entry of a rural
    // producer's goods) carries the company's CNPJ, not the sender's: the
    // key's CNPJ is refused only when it is neither.
    // The key holds the documents' digits alone.
    const QString divergencias =
        ValidaChaveAcesso(nota.chaveAcesso, *orgao, SomenteNumeros(nota.cgcFornecedor), nota.emissao.value_or(0),
                          inteiro(nota.modeloDocumento).value_or(0), *serie, *numeroNota,
                          SomenteNumeros(fatos.CnpjEmpresa(nota.empresa)));
    // The comparison answers with text: empty means the key agrees with the header, otherwise it
    // is shown as it stands.
    if (!divergencias.isEmpty())
        return aviso(divergencias, CampoNotaEntrada::ChaveAcesso);
    return std::nullopt;
}

}  // namespace

std::optional<RecusaNotaEntrada> ValidaCabecalhoNotaEntrada(CabecalhoNotaEntrada& nota, FatosNotaEntrada& fatos)
{
    // Comes first because it needs nothing but the header itself.
    if (nota.modeloDocumento.trimmed().isEmpty())
        return erro("É necessário informar o Modelo do Documento na Aba Dados! ", CampoNotaEntrada::ModeloDocumento,
                    true);
    if (RecusaOuNada r = numeracaoTransmitida(nota, fatos))
        return r;
    // Must come after the numbering check, which compares the supplier as posted.
    codigosDoCnpj(nota, fatos);
    if (RecusaOuNada r = datas(nota, fatos))
        return r;
    if (RecusaOuNada r = planoDeContas(nota, fatos))
        return r;
    if (RecusaOuNada r = categoria(nota, fatos))
        return r;
    return chaveAcesso(nota, fatos);
}

}  // namespace zelva
