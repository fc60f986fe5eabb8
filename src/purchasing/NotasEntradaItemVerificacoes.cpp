/*
 * Checks and completes an item row just before it is posted. PrimeiraRecusaItem runs the steps in
 * a fixed order, writing derived fields into the row as it goes, and stops at the first refusal;
 * the result carries that refusal, whether the row had changed, and how much its total moved.
 * VerificaAntesGravarItem supplies the database reads, passes the results to the item screen's
 * state and, on a refusal, shows it, moves the focus and aborts. Fields written before a refusal
 * stay written in the row.
 */
#include "purchasing/NotasEntradaItemVerificacoes.h"

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"
#include "purchasing/NotasEntradaItemSql.h"

namespace zelva {

namespace {

// The situation rules tell their refusal through the messages they are
// given; here the first one becomes the chain's refusal, told once the
// chain is done.
class RecusaGuardada final : public AvisosRegras {
public:
    void Erro(const QString& texto) override { guarda({texto, CaixaRecusaItem::Erro, {}, CampoItemNota::Nenhum}); }
    void Aviso(const QString& titulo, const QString& texto) override
    {
        guarda({texto, CaixaRecusaItem::Aviso, titulo, CampoItemNota::Nenhum});
    }
    // Empty until a rule speaks.
    std::optional<RecusaItemNota> recusa;
    // A rule that refused without a word stops the post silently.
    [[nodiscard]] RecusaItemNota dada() const { return recusa.value_or(RecusaItemNota{}); }

private:
    void guarda(RecusaItemNota r)
    {
        // Later messages are dropped, so the user is told about the first problem met.
        if (!recusa)
            recusa = std::move(r);
    }
};

RecusaItemNota erroItem(const char* texto, CampoItemNota campo = CampoItemNota::Nenhum)
{
    // The texts hold accented letters and are read as UTF-8; without a campo the refusal names no
    // field to focus.
    return {QString::fromUtf8(texto), CaixaRecusaItem::Erro, {}, campo};
}

TField& campoItem(TQuery& item, const char* nome) { return item.FieldByName(QString::fromLatin1(nome)); }

// A number of the item, an empty one as 0.
Decimal numeroItem(TQuery& item, const char* nome)
{
    // Callers that must tell an empty column from a 0 use opcionalItem instead.
    const TField& f = campoItem(item, nome);
    return f.IsNull() ? Decimal::fromInteger(0) : f.AsDecimal();
}

// The situation rules and the CFOP look-ups take the codes as the system's
// numbers (CFOP, credit codes, supplier); they are whole numbers.
double codigoItem(TQuery& item, const char* nome) { return numeroItem(item, nome).toDouble(); }

std::optional<Decimal> opcionalItem(TQuery& item, const char* nome)
{
    const TField& f = campoItem(item, nome);
    if (f.IsNull())
        return std::nullopt;
    return f.AsDecimal();
}

// Empty and 0 are the same to the required-value checks, so a typed 0 does not satisfy them.
bool vazioOuZero(TQuery& item, const char* nome) { return numeroItem(item, nome).isZero(); }

void zera(TQuery& item, const char* nome)
{
    TField& f = campoItem(item, nome);
    // A null is turned into a real 0, while a column already at 0 is left without a write.
    if (f.IsNull() || !f.AsDecimal().isZero())
        f.SetAsInteger(0);
}

// ICMS-ST by the code's flag: with credit (1) the three values are asked
// for; otherwise they are no credit's and go to 0, and a retained ST value
// asks for its format and what that format needs.
std::optional<RecusaItemNota> verificaIcmsSt(TQuery& item, int substituicao)
{
    if (substituicao == 1) {
        if (vazioOuZero(item, "BASE_CALCULO_ICMS_ST"))
            return erroItem("Informe Base Calculo ICMS ST ", CampoItemNota::BaseIcmsSt);
        if (vazioOuZero(item, "ALIQUOTA_ICMS_ST"))
            return erroItem("Informe Aliquota ICMS ST ", CampoItemNota::AliquotaIcmsSt);
        if (vazioOuZero(item, "VALOR_ICMS_ST"))
            return erroItem("Informe Valor ICMS ST ", CampoItemNota::ValorIcmsSt);
        return std::nullopt;
    }
    // The zeroing comes before the checks below, so these three columns stay at 0 even when the
    // item is then refused.
    for (const char* nome : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        zera(item, nome);
    // An empty format reads as 0 and so counts as no format.
    const Decimal formato = numeroItem(item, "FORMATO_ICMS_ST_RETIDO");
    const bool comFormato = formato == Decimal::fromInteger(1) || formato == Decimal::fromInteger(2);
    // An ICMS-ST value of 50 with the format empty is refused here; with no value the format may
    // stay empty.
    if (numeroItem(item, "VALOR_ICMS_ST") > Decimal::fromInteger(0) && !comFormato)
        return erroItem(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é "
            "Obrigatório Informar o Formato!",
            CampoItemNota::FormatoIcmsSt);
    // Format 2 needs the retained base and rate. Format 1 skips this check and is held only to the
    // retained value, which the next check asks of both formats.
    if (formato == Decimal::fromInteger(2)
        && (vazioOuZero(item, "BASE_CALCULO_ICMS_ST_RETIDO") || vazioOuZero(item, "ALIQUOTA_ICMS_ST_RETIDO")))
        return erroItem(
            "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da "
            "Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
            CampoItemNota::FormatoIcmsSt);
    if (comFormato && vazioOuZero(item, "VALOR_ICMS_ST_RETIDO"))
        return erroItem(
            "Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório "
            "Informar o valor de ICMS ST!",
            CampoItemNota::FormatoIcmsSt);
    return std::nullopt;
}

// From the situation checks to the lots: the steps that may refuse before
// the row's change is known, then the quantity and the lots.
std::optional<RecusaItemNota> verificaTributos(TQuery& item, const NotaDoItem& nota, EditorItemVerificado& editor,
                                               FatosRegras& fatos)
{
    RecusaGuardada avisos;
    // The rules answer true or false and leave their text in avisos, so each failure returns at
    // once with avisos.dada().
    RegrasNotasEntrada regras(fatos, avisos);
    const auto texto = [&item](const char* nome) { return campoItem(item, nome).AsString(); };
    const double cfop = codigoItem(item, "CODIGO_NATUREZA_OPERACAO");
    if (!regras.ValidaCfopEntrada(cfop))
        return avisos.dada();
    // The deferred share is passed as an optional, which keeps an empty column distinct from a
    // typed 0.
    if (std::optional<QString> diferido = cabecalho_nota::RecusaIcmsDiferido(opcionalItem(item, "ICMS_DIFERIDO")))
        return RecusaItemNota{*diferido, CaixaRecusaItem::AtencaoErro, QStringLiteral("Atenção"),
                              CampoItemNota::Nenhum};
    // The || stops at the first rule that fails, so the credit type is not checked once the credit
    // base has been refused. Empty codes reach the rules as 0.
    if (!regras.ValidaBaseCreditoCfop(editor.TextoBaseCredito(), cfop, codigoItem(item, "CODIGO_BASE_CREDITO"))
        || !regras.ValidaTipoCreditoCfop(editor.TextoTipoCredito(), cfop, codigoItem(item, "CODIGO_TIPO_CREDITO")))
        return avisos.dada();
    const QString pis = texto("SITUACAO_TRIBUTARIA_PIS");
    // Same short circuit: ICMS, then IPI, then PIS/COFINS, then the individual supplier. The code
    // in the PIS column stands for COFINS too, as the last two rules receive only that one.
    if (!regras.ValidaSituacaoIcms(texto("CODIGO_SITUACAO_TRIBUTARIA"), true, editor.AliquotaIcms(),
                                   nota.notaTransferenciaIcms, editor.ValorIcms(), nullptr, QString(),
                                   nota.possuiRegimeEspecial)
        || !regras.ValidaSituacaoIpi(texto("SITUACAO_TRIBUTARIA_IPI"), true, editor.AliquotaIpi(), editor.ValorIpi(),
                                     nullptr)
        || !regras.ValidaSituacaoPisCofins(pis, true, editor.AliquotaPis(), editor.ValorPis(), editor.AliquotaCofins(),
                                           editor.ValorCofins(), nullptr, nullptr)
        || !regras.ValidaPisCofinsPessoaFisica(pis, nota.codigoFornecedor))
        return avisos.dada();
    return std::nullopt;
}

std::optional<RecusaItemNota> verificaQuantidadeELotes(TQuery& item, EditorItemVerificado& editor,
                                                       FatosVerificacaoItem& fatos)
{
    TField& quantidade = campoItem(item, "QUANTIDADE");
    // The stock quantity is derived again on each check, replacing what QUANTIDADE held.
    // QUANTIDADE_CONVERSAO serves only when the conversion gives no answer at all.
    if (const std::optional<QVariant> convertida = fatos.QuantidadeConvertida(
            campoItem(item, "CODIGO_MATERIAL").Value(), campoItem(item, "QUANTIDADE_UND").Value(),
            campoItem(item, "UNIDADE_ENTRADA").Value()))
        quantidade.SetValue(*convertida);
    else
        quantidade.SetValue(campoItem(item, "QUANTIDADE_CONVERSAO").Value());
    // Lots are compared only for a row being edited, not for one being inserted, and only when the
    // material works with lots.
    if (item.State() == dsEdit && campoItem(item, "UTILIZA_LOTE_VALIDADE").AsString() == QLatin1String("S")) {
        const Decimal lotes =
            editor.TotalLote(campoItem(item, "SEQUENCIAL_ITEM_ENTRADA").Value()).value_or(Decimal::fromInteger(0));
        // The comparison is exact and against QUANTIDADE_UND, not the converted quantity. Lots of
        // 6 and 3 on an item of 10 are refused, and an item with no lot total counts as 0.
        if (lotes != numeroItem(item, "QUANTIDADE_UND"))
            return erroItem("Quantidade da Nota divergente da Quantidade do Lote!");
    }
    return std::nullopt;
}

// From the ST to the differential rate: the rules that read the item's
// ICMS code, the shipment pointing and the note's DIFAL form.
std::optional<RecusaItemNota> verificaIcms(TQuery& item, const NotaDoItem& nota, FatosVerificacaoItem& fatos)
{
    const QString cst = campoItem(item, "CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // An empty result can mean either no code or a code without a row; the later test on cst tells
    // the two apart.
    const std::optional<FatosVerificacaoItem::SituacaoIcmsSt> situacao =
        cst.isEmpty() ? std::nullopt : fatos.SituacaoIcms(cst);
    // An unknown code is treated here as one without ST credit. It is refused as invalid further
    // down, after the ST, NCM and shipment checks have had their turn.
    if (std::optional<RecusaItemNota> st = verificaIcmsSt(item, situacao ? situacao->substituicaoTributaria : 0))
        return st;
    const QString ncm = campoItem(item, "NCM").AsString();
    // An empty NCM is not checked at all.
    if (!campoItem(item, "NCM").IsNull())
        if (std::optional<QString> recusa = fatos.RecusaNcm(ncm))
            return RecusaItemNota{*recusa, CaixaRecusaItem::Erro, {}, CampoItemNota::Nenhum};
    TField& notaSaida = campoItem(item, "SEQUENCIAL_NOTA_SAIDA");
    // The category decides both ways: when it points returns to a shipment note the link is
    // required, and otherwise a link left in the row is cleared.
    if (nota.realizaApontamentoRetornoNotaRemessa == 1) {
        if (vazioOuZero(item, "SEQUENCIAL_NOTA_SAIDA"))
            return erroItem(
                "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
                "apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
                "preenchimento da Nota Remessa!",
                CampoItemNota::NotaRemessa);
    } else if (!notaSaida.IsNull()) {
        notaSaida.Clear();
    }
    if (!cst.isEmpty()) {
        if (!situacao)
            return erroItem("Código Situação Tributária ICMS inválido!");
        // A code with a reduction type must come with a reduction rate; one without a type passes
        // whatever the rate is.
        if (situacao->tipoReducao > 0 && vazioOuZero(item, "REDUCAO_ICMS"))
            return erroItem(
                "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar "
                "a Aliquota de Redução.",
                CampoItemNota::ReducaoIcms);
    }
    // Only form "D" with a differential above 0 needs the internal rate: a differential of 6 with
    // that rate empty is refused, while a differential of 0 passes.
    if (nota.formaCalculoDifal == QLatin1String("D")
        && numeroItem(item, "DIFERENCIAL_ALIQUOTA") > Decimal::fromInteger(0)
        && !(numeroItem(item, "ALIQUOTA_ICMS_INTERNO") > Decimal::fromInteger(0)))
        return erroItem(
            "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna "
            "referente ao Diferencial de Alíquota.",
            CampoItemNota::AliquotaInterna);
    return std::nullopt;
}

}  // namespace

// Each statement gets its text once, in the constructor; the reads then change only the
// parameters.
struct FatosVerificacaoItemBanco::Consultas {
    TQuery situacao;
    TQuery convertida;
};

FatosVerificacaoItemBanco::FatosVerificacaoItemBanco() : m_consultas(std::make_unique<Consultas>())
{
    // NVL turns nulls into 0, so a code that has a row but no flags reads as without ST credit and
    // without reduction.
    m_consultas->situacao.SQL.Add(
        QStringLiteral("SELECT /*PRG#6773*/ NVL(SUBSTITUICAO_TRIBUTARIA, 0), NVL(CODIGO_TIPO_REDUCAO, 0)\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST"));
    m_consultas->convertida.SQL.Add(QStringLiteral(
        "SELECT /*PRG#6773*/ ZELVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL, :QUANTIDADE,\n"
        "       :UNIDADE) QTDE FROM DUAL"));
}

// Defined here because unique_ptr needs the complete Consultas to destroy it.
FatosVerificacaoItemBanco::~FatosVerificacaoItemBanco() = default;

std::optional<FatosVerificacaoItem::SituacaoIcmsSt> FatosVerificacaoItemBanco::SituacaoIcms(const QString& cst)
{
    TQuery& q = m_consultas->situacao;
    // The query stays open after a read, so the next one closes it before setting the new code.
    q.Close();
    q.ParamByName(QStringLiteral("CST")).SetAsString(cst);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Fields are taken by position: the SELECT must keep the substitution flag first and the
    // reduction type second.
    return SituacaoIcmsSt{q.Fields(0).AsInteger(), q.Fields(1).AsInteger()};
}

std::optional<QVariant> FatosVerificacaoItemBanco::QuantidadeConvertida(const QVariant& material,
                                                                        const QVariant& quantidade,
                                                                        const QVariant& unidade)
{
    TQuery& q = m_consultas->convertida;
    q.Close();
    q.ParamByName(QStringLiteral("MATERIAL")).SetValue(material);
    q.ParamByName(QStringLiteral("QUANTIDADE")).SetValue(quantidade);
    q.ParamByName(QStringLiteral("UNIDADE")).SetValue(unidade);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The value goes back as the database gave it, without a conversion, and is written to
    // QUANTIDADE in that form.
    return q.Fields(0).Value();
}

std::optional<QString> FatosVerificacaoItemBanco::RecusaNcm(const QString& ncm)
{
    return cabecalho_nota::RecusaNcm(ncm);
}

ItemVerificado PrimeiraRecusaItem(TQuery& item, const NotaDoItem& nota, EditorItemVerificado& editor,
                                  FatosRegras& regras, FatosVerificacaoItem& fatos)
{
    ItemVerificado resultado;
    // Taken from NCM_ITEM ahead of the checks, because verificaIcms tests the NCM column.
    campoItem(item, "NCM").SetValue(campoItem(item, "NCM_ITEM").Value());
    if ((resultado.recusa = verificaTributos(item, nota, editor, regras)))
        return resultado;
    // The change is asked after the tax rules, so a refusal there leaves alterouQuery empty. It
    // also comes before QUANTIDADE, APLICACAO_DIRETA and the zeroed ST columns are written, so
    // those writes are not yet in the row when it is asked; the NCM copy already is.
    resultado.alterouQuery = VerificaDadosAlterados(&item);
    if ((resultado.recusa = verificaQuantidadeELotes(item, editor, fatos)))
        return resultado;
    campoItem(item, "APLICACAO_DIRETA").SetAsInteger(editor.AplicacaoDireta() ? 1 : 0);
    if ((resultado.recusa = verificaIcms(item, nota, fatos)))
        return resultado;
    const TField& total = campoItem(item, "VALOR_TOTAL");
    // Reached only when nothing was refused. A VALOR_TOTAL going from 100 to 130 gives 30, and a
    // lowered total gives a negative difference.
    resultado.diferencaMercadoria = Currency::fromValue(total.Value()) - Currency::fromValue(total.OldValue());
    return resultado;
}

void MostraRecusaItem(const RecusaItemNota& recusa)
{
    // A refusal without text comes from a rule that said nothing; no box opens, but the caller
    // still aborts.
    if (recusa.mensagem.isEmpty())
        return;
    switch (recusa.caixa) {
    // This kind shows no title of its own, while the two below pass theirs to the box.
    case CaixaRecusaItem::Erro: MessageDlg(recusa.mensagem, mtError, {mbOK}); break;
    case CaixaRecusaItem::AtencaoErro: MessageBox(recusa.mensagem, recusa.titulo, MB_OK | MB_ICONERROR); break;
    case CaixaRecusaItem::Aviso: MessageBox(recusa.mensagem, recusa.titulo, MB_OK | MB_ICONWARNING); break;
    }
}

void VerificaAntesGravarItem(TQuery& item, const NotaDoItem& nota, EditorItemVerificado& editor,
                             const EstadoItensNota& estado)
{
    FatosRegrasBanco regras;
    FatosVerificacaoItemBanco fatos;
    const ItemVerificado verificado = PrimeiraRecusaItem(item, nota, editor, regras, fatos);
    // Passed on even when the item is refused, as long as the checks got far enough to know. An
    // empty alterouQuery leaves both flags as they were.
    if (verificado.alterouQuery) {
        estado.alterouQuery = *verificado.alterouQuery;
        estado.confirmaAlteracao = false;
    }
    if (verificado.recusa) {
        MostraRecusaItem(*verificado.recusa);
        editor.Foca(verificado.recusa->campo);
        // Must come last in this block, after the message and the focus, since it ends the post.
        Abort();
    }
    // The difference is added to what earlier items brought, and only for an item that passed.
    estado.difMercadoria += verificado.diferencaMercadoria;
}

}  // namespace zelva
