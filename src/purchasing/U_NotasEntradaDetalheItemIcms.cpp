// The item editor's ICMS rules: the CFOP and its DIEF operations, the ICMS
// code, the differential rate and the DIFAL tab, the monophasic fuel ICMS,
// the relieved ICMS and the exits of the tax value edits.
#include <cmath>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/Recusa.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/NotasEntradaDifal.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemIcms.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

namespace {

// Null reads as zero here, so a missing code or date enters the DIFAL key as 0 instead of failing.
// Use icmsOpcional where a missing value and a typed zero must stay apart.
double icmsNumero(const TField& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }

// Keeps a missing value apart from zero: an empty DIFAL rate reaches the rules as nullopt, while a
// typed 0 reaches them as 0.
std::optional<double> icmsOpcional(const TField& campo)
{
    if (campo.IsNull())
        return std::nullopt;
    return campo.AsFloat();
}

// Skips the write when the field already holds the value, so a recalculation that changes nothing
// leaves the field alone. A null field is still written, so it ends as 0 and not as null when the
// result is 0.
void icmsEscreve(TField& campo, double valor)
{
    if (campo.IsNull() || campo.AsFloat() != valor)
        campo.SetAsFloat(valor);
}

// The edit may be switched off or on a hidden tab after the rules have run; the focus then stays
// where it is.
void icmsFoca(QWidget* w)
{
    if (w->isEnabled() && w->isVisible())
        w->setFocus();
}

// The item's monophasic columns as the rules read and write them.
struct ColunaMonofasico {
    // Pairs a column name with the member that carries it, so leMonofasico and gravaMonofasico
    // walk the same list and cannot disagree about which value goes where.
    const char* coluna;
    double ItemMonofasico::*membro;
};
// A value changed by the monophasic rules reaches the item only through a row here, so a new
// member needs its row. MOTREDADREM is absent because it is an integer whose null counts as 9;
// both methods treat it by hand after the loop.
constexpr ColunaMonofasico kColunasMonofasico[] = {
    {"ICMS", &ItemMonofasico::icms},
    {"REDUCAO_ICMS", &ItemMonofasico::reducaoIcms},
    {"ICMS_DIFERIDO", &ItemMonofasico::icmsDiferido},
    {"BASE_CALCULO_ICMS", &ItemMonofasico::baseCalculoIcms},
    {"VALOR_ICMS_NFE", &ItemMonofasico::valorIcmsNfe},
    {"VICMSMONOOP", &ItemMonofasico::vICMSMonoOp},
    {"VICMSMONODIF", &ItemMonofasico::vICMSMonoDif},
    {"QBCMONORETEN", &ItemMonofasico::qBCMonoReten},
    {"ADREMICMSRETEN", &ItemMonofasico::adRemICMSReten},
    {"VICMSMONORETEN", &ItemMonofasico::vICMSMonoReten},
    {"QBCMONORET", &ItemMonofasico::qBCMonoRet},
    {"ADREMICMSRET", &ItemMonofasico::adRemICMSRet},
    {"VICMSMONORET", &ItemMonofasico::vICMSMonoRet},
    {"PERCENTUAL_INDICE_MISTURA", &ItemMonofasico::percentualIndiceMistura},
    {"PERCENTUAL_DESTINO", &ItemMonofasico::percentualDestino},
    {"BASE_DIFERENCIAL_ALIQUOTA", &ItemMonofasico::baseDiferencialAliquota},
    {"VALOR_ICMS_DESTACADO_NFE", &ItemMonofasico::valorIcmsDestacadoNfe},
};

// Builds the key under which the DIFAL rules look up the form of calculation. The note is an
// entry, so the origin is the supplier's state and the destination the company's own. Columns come
// from two queries: material, fiscal classification, CFOP and ICMS code from the item, the rest
// from the note.
ChaveFormaDifal chaveDifal(TQuery& item, TQuery& nota)
{
    const auto i = [&item](const char* c) -> TField& { return item.FieldByName(QString::fromLatin1(c)); };
    const auto n = [&nota](const char* c) -> TField& { return nota.FieldByName(QString::fromLatin1(c)); };
    return {.situacaoTributaria = i("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
            .ufOrigem = n("UF_CLIENTE_FORNECEDOR").AsString(),
            .ufDestino = n("UF_EMPRESA").AsString(),
            .fornecedor = icmsNumero(n("CODIGO_FORNECEDOR")),
            .material = icmsNumero(i("CODIGO_MATERIAL")),
            .categoria = icmsNumero(n("SEQUENCIAL_CATEGORIA_ENTRADA")),
            .natureza = icmsNumero(n("NATUREZA_ESTABELECIMENTO")),
            .enquadramento = icmsNumero(n("ENQUADRAMENTO")),
            .idClassificacaoFiscal = icmsNumero(i("ID_CLASSIFICACAO_FISCAL")),
            .cfop = icmsNumero(i("CODIGO_NATUREZA_OPERACAO")),
            .dataEntrada = icmsNumero(n("DATA_ENTRADA"))};
}

}  // namespace

// --- The CFOP, its DIEF operations and the ICMS code -------------------

void TF_NotasEntradaDetalheItem::configurarDief(const QString& p_operacao, const QString& p_localOperacao,
                                                double p_valorImposto)
{
    // For type "EI" the DIEF list is switched off and the stored operation cleared. The query is
    // reopened in both cases, so the list matches the CFOP's operation and type. The null test
    // keeps an already empty column from being written again.
    const bool importacao = p_localOperacao == QLatin1String("EI");
    lkpcb_Dief->setEnabled(!importacao);
    if (importacao && editando() && !campo("OPERACAO_ST_DIEF").IsNull())
        campo("OPERACAO_ST_DIEF").Clear();
    ReabreQuery(qryDief, {{QStringLiteral("p_operacao"), p_operacao},
                          {QStringLiteral("p_tipo"), p_localOperacao},
                          {QStringLiteral("p_valor"), p_valorImposto}});
}

void TF_NotasEntradaDetalheItem::PegaOperacaoDief(QString& operacao)
{
    const std::vector<QVariant> l = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6775*/ OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM FROM ZELVA_MAT.NATUREZA_OPERACAO\n"
                       " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"),
        {{QStringLiteral("CFOP"), campo("CODIGO_NATUREZA_OPERACAO").Value()}});
    // Emptied before the row is tested, so an unknown CFOP gives an empty operation and
    // DBEdit22Exit clears the column instead of keeping the one from the earlier CFOP.
    operacao.clear();
    if (l.empty())
        return;
    // The CFOP holds two operations and either ST value above zero selects the first. With
    // VALOR_ICMS_ST at 0 and VALOR_ICMS_ST_RETIDO at 12.50, semSt is false and OPERACAO_ST_DIEF is
    // taken; with both at 0, OPERACAO_ST_DIEF_SEM is.
    const bool semSt = numero("VALOR_ICMS_ST") <= 0 && numero("VALOR_ICMS_ST_RETIDO") <= 0;
    operacao = (semSt ? l[1] : l[0]).toString();
}

bool TF_NotasEntradaDetalheItem::ExisteObservacaoImposto(double codigoEmpresa, double sequencialNaturezaOperacao,
                                                         double tipoImposto)
{
    // The query only probes for a row: a null result means none was found. A row without a company
    // counts for whichever company is asked, because NVL puts the asked company in its place.
    try {
        return !PegaValorConsulta(
                    QStringLiteral("SELECT /*PRG#6775*/ 1 FROM ZELVA_MAT.OBSERVACAO_IMPOSTO\n"
                                   " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :NATUREZA AND CODIGO_TIPO_IMPOSTO = :TIPO\n"
                                   "   AND NVL(CODIGO_EMPRESA, :EMPRESA) = :EMPRESA"),
                    {{QStringLiteral("NATUREZA"), sequencialNaturezaOperacao},
                     {QStringLiteral("TIPO"), tipoImposto},
                     {QStringLiteral("EMPRESA"), codigoEmpresa}})
                    .isNull();
    } catch (const EDatabaseError&) {
        // A failed query counts as no remark, so the CFOP exit goes on with the tax's box unticked
        // instead of stopping.
        return false;
    }
}

void TF_NotasEntradaDetalheItem::VerificaAlteracaoSituacaoIcms()
{
    // The zelva:: prefix is needed: inside the class the bare name finds this method and not the
    // free function that holds the rule. The rule compares the code now typed with the one kept in
    // Old_SituacaoTributariaIcms_015 and answers with the refusal's text, empty when the change is
    // allowed.
    const QString recusa = zelva::VerificaAlteracaoSituacaoIcms(V_TributacaoMonofasica, Old_SituacaoTributariaIcms_015,
                                                                campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    if (!recusa.isEmpty())
        Recusa(recusa, mtInformation, DBEdit23);
}

void TF_NotasEntradaDetalheItem::b_cfopClick()
{
    DBEdit22->setFocus();
    TQuery& n = nota();
    QString sql = QStringLiteral(
        "SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
        "  FROM ZELVA_MAT.NATUREZA_OPERACAO");
    std::vector<std::pair<QString, QVariant>> valores;
    // Outside freight notes the list offers just the type that fits the two states, in line with
    // the test in DBEdit22Exit that refuses other types. Keep the two in step, or the search would
    // offer codes that the exit then rejects.
    if (n.FieldByName(QStringLiteral("EH_FRETE")).AsInteger() != 1) {
        sql += QStringLiteral("\n WHERE TIPO_NATUREZA = :TIPO");
        valores.emplace_back(QStringLiteral("TIPO"),
                             TipoNaturezaDosEstados(n.FieldByName(QStringLiteral("UF_EMPRESA")).AsString(),
                                                    n.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString()));
    }
    sql += QStringLiteral("\n ORDER BY NOME");
    const QVariant escolhido = PesquisaGlobal5ComValores(sql, valores, 2, 1, 1);
    // A null choice leaves the item as it was. The editing test comes after the search because the
    // field can be written only while the row is being edited.
    if (escolhido.isNull() || !editando())
        return;
    campo("CODIGO_NATUREZA_OPERACAO").SetValue(escolhido);
    // The exit is run by hand so that a code picked from the list goes through the same checks and
    // fills the same columns as a typed one.
    DBEdit22Exit(DBEdit22);
}

void TF_NotasEntradaDetalheItem::b_STributariaClick()
{
    DBEdit23->setFocus();
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO"),
        {}, 2, 1, 1);
    if (escolhido.isNull() || !editando())
        return;
    campo("CODIGO_SITUACAO_TRIBUTARIA").SetValue(escolhido);
    // The list above is not filtered, so a code that does not suit the note is stopped by this
    // exit and not by the search.
    DBEdit23Exit(DBEdit23);
}

// Checks the CFOP in steps and fills what depends on it: description, PIS and COFINS boxes, DIEF
// operation, credit base and credit type. A refusal leaves by exception, so what earlier steps
// wrote stays: a CFOP without credit parameters is refused after its description, boxes and DIEF
// operation are already in place.
void TF_NotasEntradaDetalheItem::DBEdit22Exit(QObject*)
{
    if (!editando())
        return;
    try {
        const QString cfop = campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
        // Without a CFOP both tax boxes go off and their click handlers run to carry the change
        // on. This branch calls MostraAbaDifal itself because its return skips the call at the end
        // of the method.
        if (cfop.isEmpty()) {
            for (TDBCheckBox* caixa : {cbPis, cbCofins})
                caixa->setChecked(false);
            cbPisClick(cbPis);
            cbCofinsClick(cbCofins);
            MostraAbaDifal();
            return;
        }
        AvisosTela avisos;
        RegrasNotasEntrada regras(m_fatosRegras, avisos);
        // The description is cleared before the exit is aborted, so the name of the earlier CFOP
        // does not stay beside a rejected code.
        if (!regras.ValidaCfopEntrada(numero("CODIGO_NATUREZA_OPERACAO"))) {
            campo("DESCRICAO_NATUREZA_OPERACAO").Clear();
            Abort();
        }
        const std::vector<QVariant> natureza = PegaLinhaConsulta(
            QStringLiteral("SELECT /*PRG#6775*/ TIPO_NATUREZA, NOME, OPERACAO FROM ZELVA_MAT.NATUREZA_OPERACAO\n"
                           " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"),
            {{QStringLiteral("CFOP"), campo("CODIGO_NATUREZA_OPERACAO").Value()}});
        // The three columns are read below without another test, so this step depends on Recusa
        // not returning.
        if (natureza.empty())
            Recusa(QStringLiteral("CFOP inexistente !"), mtError, DBEdit22);
        const QString tipo = natureza[0].toString();
        TQuery& n = nota();
        // Freight notes skip the match between states and CFOP type, just as their search list is
        // not filtered by it.
        if (n.FieldByName(QStringLiteral("EH_FRETE")).AsInteger() == 0) {
            const QString recusa =
                RecusaTipoNaturezaCfop(n.FieldByName(QStringLiteral("UF_EMPRESA")).AsString(),
                                       n.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString(), tipo);
            if (!recusa.isEmpty())
                Recusa(recusa, mtError, DBEdit22);
        }
        campo("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza[1]);
        const double empresa = icmsNumero(n.FieldByName(QStringLiteral("CODIGO_EMPRESA")));
        // Tax type 3 drives the PIS box and 4 the COFINS box. Each box is set before its click
        // handler runs, so the handler sees the new state.
        cbPis->setChecked(ExisteObservacaoImposto(empresa, numero("CODIGO_NATUREZA_OPERACAO"), 3));
        cbPisClick(cbPis);
        cbCofins->setChecked(ExisteObservacaoImposto(empresa, numero("CODIGO_NATUREZA_OPERACAO"), 4));
        cbCofinsClick(cbCofins);
        configurarDief(natureza[2].toString(), tipo, numero("VALOR_ICMS_ST"));
        QString operacao;
        PegaOperacaoDief(operacao);
        // The column is cleared when the CFOP has no operation, so it ends null, which is the
        // state configurarDief tests for. This has to follow configurarDief, which may clear the
        // column itself.
        if (operacao.isEmpty())
            campo("OPERACAO_ST_DIEF").Clear();
        else
            campo("OPERACAO_ST_DIEF").SetAsString(operacao);

        ReabreQuery(Q_BaseCreditoCFOP,
                    {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), campo("CODIGO_NATUREZA_OPERACAO").Value()}});
        const auto credito = [this](const char* c) -> TField& {
            return Q_BaseCreditoCFOP.FieldByName(QString::fromLatin1(c));
        };
        // A row with just one of the two codes is as unusable as no row. The item's four credit
        // columns are emptied before the refusal, so codes from an earlier CFOP cannot remain on
        // the item.
        if (Q_BaseCreditoCFOP.IsEmpty() || credito("CODIGO_BASE_CREDITO").IsNull()
            || credito("CODIGO_TIPO_CREDITO").IsNull()) {
            for (const char* c :
                 {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
                campo(c).Clear();
            Recusa(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                                  "Natureza de Operação, para o CFOP ")
                   + cfop + QStringLiteral("! Por favor, verifique!"));
        }
        // A different CFOP replaces both credit codes; the same one only fills what is null, so a
        // code chosen by hand survives another pass through the edit. With Cfop_Old "1102",
        // leaving at "1102" keeps a filled base code, while leaving at "2102" overwrites it. Both
        // sides are trimmed, so padding does not count as a change.
        const bool outroCfop = cfop != Cfop_Old.trimmed();
        if (outroCfop || campo("CODIGO_BASE_CREDITO").IsNull()) {
            campo("CODIGO_BASE_CREDITO").SetValue(credito("CODIGO_BASE_CREDITO").Value());
            campo("DESCRICAO_BASE_CREDITO").SetValue(credito("DESCRICAO_BASE_CREDITO").Value());
        }
        if (outroCfop || campo("CODIGO_TIPO_CREDITO").IsNull()) {
            campo("CODIGO_TIPO_CREDITO").SetValue(credito("CODIGO_TIPO_CREDITO").Value());
            campo("DESCRICAO_TIPO_CREDITO").SetValue(credito("DESCRICAO_TIPO_CREDITO").Value());
        }
    } catch (...) {
        // The tab has to follow the CFOP now in the field even when that CFOP was refused, so it
        // is updated before the exception goes on.
        MostraAbaDifal();
        throw;
    }
    MostraAbaDifal();
}

// Runs the checks that can stop the exit first, then the steps that rewrite values. Most of the
// rewriting hangs on mudou, so passing through the edit with the same code does not reset the
// base, the monophasic columns or the relief.
void TF_NotasEntradaDetalheItem::DBEdit23Exit(QObject*)
{
    if (!editando())
        return;
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    if (cst.isEmpty()) {
        campo("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
        return;
    }
    VerificaAlteracaoSituacaoIcms();
    sit_trib_New = cst;
    const bool mudou = sit_trib_New != sit_trib_Old;
    // Has to come before the flags for verifica_situacao are built, since they read this box to
    // decide whether the ICMS value is made again.
    if (mudou)
        Desbloqueia(chkLiberadoICMS);
    AvisosTela avisos;
    RegrasNotasEntrada regras(m_fatosRegras, avisos);
    CampoEdit aliquota(DBEdit18);
    CampoEdit valor(DBEdit5);
    CaixaCheck caixa(chkLiberadoICMS);
    // A refused code stops here, before the description, the tax type or a monophasic column is
    // touched. The tab is brought forward before the edit takes the focus.
    if (!regras.ValidaSituacaoIcms(cst, false, aliquota, Detalhe.vnotaTransferenciaICMS, valor, &caixa, QString(),
                                   Detalhe.V_PossuiRegimeEspecial)) {
        PageControl2->setCurrentWidget(TabSheet3);
        DBEdit23->setFocus();
        Abort();
    }
    const std::vector<QVariant> situacao = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6775*/ DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ZELVA_FIS.SITUACAO_TRIBUTARIA\n"
                       " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST"),
        {{QStringLiteral("CST"), cst}});
    // An unknown code gives a null description, and the tax type is then worked out from nullopt,
    // as it is for a known code whose type is null.
    campo("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(situacao.empty() ? QVariant() : situacao[0]);
    V_CodigoTipoTributacao = TipoTributacaoIcms(
        situacao.empty() || situacao[1].isNull() ? std::nullopt : std::optional<int>(situacao[1].toInt()));
    if (mudou) {
        if (V_TributacaoMonofasica) {
            // The rates for the new code are loaded first. The four release flags then go back to
            // 0, so a quantity or value released under the old code does not count as released
            // under the new one.
            CarregaAliquotasMonofasico();
            for (const char* c :
                 {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"})
                campo(c).SetAsInteger(0);
        } else {
            // Starts from an empty item and copies just the columns that ordinary ICMS uses too.
            // gravaMonofasico writes differences, so the copied ones stay untouched and the rest
            // fall back to their defaults: an ICMS of 18 is equal on both sides and is kept, while
            // a leftover VICMSMONORET is reset. Another shared column would need its own line
            // here, or it would be wiped.
            ItemMonofasico limpo;
            limpo.icms = numero("ICMS");
            limpo.reducaoIcms = numero("REDUCAO_ICMS");
            limpo.icmsDiferido = numero("ICMS_DIFERIDO");
            limpo.baseCalculoIcms = numero("BASE_CALCULO_ICMS");
            limpo.valorIcmsNfe = numero("VALOR_ICMS_NFE");
            limpo.baseDiferencialAliquota = numero("BASE_DIFERENCIAL_ALIQUOTA");
            limpo.valorIcmsDestacadoNfe = numero("VALOR_ICMS_DESTACADO_NFE");
            gravaMonofasico(leMonofasico(), limpo);
            AjustaRotulosMonofasico(V_TributacaoMonofasica);
        }
    }
    HabilitaCamposDesoneracao(DBEdit25, DBEdit26, Detalhe.V_PossuiRegimeEspecial);
    // The base is made again only for a new code, but the value is made again on every pass unless
    // its release box is ticked, which protects a value typed by hand.
    verifica_situacao(cst, campo("SITUACAO_TRIBUTARIA_IPI").AsString(), campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_base = mudou, .atualiza_valor_imposto = !chkLiberadoICMS->isChecked()});
    Valor_Unitario();
    icmsFoca(DBEdit18);
    // The highlighted ICMS belongs to the old code, so it is zeroed before the PIS/COFINS step
    // below, which would otherwise run with the old amount still on the item.
    if (mudou)
        icmsEscreve(campo("VALOR_ICMS_DESTACADO_NFE"), 0);
    HabilitaIcmsDestacadoNFe(V_CodigoTipoTributacao);
    if (mudou && nota().FieldByName(QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS")).AsInteger() == 1)
        recalculaPisCofins();
    // Comes last because the relief reads the ICMS base and reduction that the steps above may
    // have rewritten.
    if (mudou)
        CalculaDesoneracaoIcms();
}

// --- The differential rate and the DIFAL tab ---------------------------

void TF_NotasEntradaDetalheItem::MostraAbaDifal()
{
    const bool visivel = AbaDifalVisivel(campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed());
    PageControl2->setTabVisible(PageControl2->indexOf(tbDifal), visivel);
    tbDifal->setEnabled(visivel);
}

// Copies the DIFAL tab into a plain struct, lets the free function of the same name calculate on
// it and writes back the amounts that changed. The form of calculation is stored separately, so it
// is kept even when the calculation is refused.
void TF_NotasEntradaDetalheItem::CalculaDifalPartilha()
{
    const bool boletim =
        Detalhe.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")).AsInteger() == 1;
    QString forma;
    const auto gravaForma = [this, &forma] {
        if (campo("FORMA_CALCULO_DIFAL").AsString() != forma || campo("FORMA_CALCULO_DIFAL").IsNull())
            campo("FORMA_CALCULO_DIFAL").SetAsString(forma);
    };
    try {
        // A note with SOLICITAR_BOLETIM_OCORRENCIA at 1 keeps the form already on the item; for
        // other notes it is looked up again from the key.
        forma = boletim ? campo("FORMA_CALCULO_DIFAL").AsString()
                        : m_difal->PegaFormaCalculoDifal(chaveDifal(Item(), nota()));
        AbaDifal aba;
        // The five rates stay optional so that the rule can tell a missing rate from a zero one.
        // The amounts below read null as 0.
        aba.aliquotaDestino = icmsOpcional(campo("DIFAL_ALIQUOTA_ICMS_DESTINO"));
        aba.aliquotaInterestadual = icmsOpcional(campo("DIFAL_ALIQUOTA_INTERESTADUAL"));
        aba.reducaoDestino = icmsOpcional(campo("DIFAL_ALIQUOTA_REDUCAO_DESTINO"));
        aba.partilha = icmsOpcional(campo("DIFAL_PERCENTUAL_PARTILHA"));
        aba.pobreza = icmsOpcional(campo("DIFAL_PERCENTUAL_POBREZA"));
        aba.baseIcms = numero("BASE_CALCULO_ICMS");
        aba.valorMercadoria = numero("VALOR_MERCADORIA");
        aba.baseDestino = numero("DIFAL_BASE_ICMS_DESTINO");
        aba.valorInicio = numero("DIFAL_VALOR_ICMS_INICIO");
        aba.valorDestino = numero("DIFAL_VALOR_ICMS_DESTINO");
        aba.valorPobreza = numero("DIFAL_VALOR_COMBATE_POBREZA");
        const AbaDifal antes = aba;
        const QString recusa = zelva::CalculaDifalPartilha(aba, forma, *m_difal);
        // Stored before the refusal is raised, so the item shows the form under which the
        // calculation was refused.
        gravaForma();
        if (!recusa.isEmpty())
            Recusa(recusa, mtError, DBEditDifalAliquotaDestino);
        const std::pair<const char*, double AbaDifal::*> valores[] = {
            {"DIFAL_BASE_ICMS_DESTINO", &AbaDifal::baseDestino},
            {"DIFAL_VALOR_ICMS_INICIO", &AbaDifal::valorInicio},
            {"DIFAL_VALOR_ICMS_DESTINO", &AbaDifal::valorDestino},
            {"DIFAL_VALOR_COMBATE_POBREZA", &AbaDifal::valorPobreza}};
        // Compared with the copy taken before the calculation, so an unchanged amount is not
        // written. Only these four amounts go back: a rate altered inside the struct would not
        // reach the item.
        for (const auto& [coluna, membro] : valores)
            if (aba.*membro != antes.*membro)
                campo(coluna).SetAsFloat(aba.*membro);
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        // A failure other than EAbort also stores the form as known at that point, then goes on to
        // the caller.
        gravaForma();
        throw;
    }
}

void TF_NotasEntradaDetalheItem::btnCalculoDifalClick()
{
    if (!editando())
        return;
    // The question is asked only when there is something to overwrite. With 0, 45.10 and 0 in the
    // three amounts it appears; with all three at 0 the calculation runs at once. Answering no
    // skips just the calculation: the PIS/COFINS step below still follows its own conditions.
    const bool semValores = numero("DIFAL_VALOR_ICMS_INICIO") <= 0 && numero("DIFAL_VALOR_ICMS_DESTINO") <= 0
                            && numero("DIFAL_VALOR_COMBATE_POBREZA") <= 0;
    if (semValores
        || MessageBox(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                      QString(), MB_YESNO | MB_ICONQUESTION)
               == mrYes)
        CalculaDifalPartilha();
    if (nota().FieldByName(QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS")).AsInteger() == 1
        && numero("VALOR_ICMS_DESTACADO_NFE") > 0)
        recalculaPisCofins();
}

void TF_NotasEntradaDetalheItem::CalculaDiferencialAliquotaItem()
{
    ItemDiferencial d{.valorMercadoria = numero("VALOR_MERCADORIA"),
                      .baseCalculoIcms = numero("BASE_CALCULO_ICMS"),
                      .diferencialAliquota = numero("DIFERENCIAL_ALIQUOTA"),
                      .aliquotaEstadoOrigem = numero("ALIQUOTA_ESTADO_ORIGEM"),
                      .aliquotaIcmsInterno = numero("ALIQUOTA_ICMS_INTERNO"),
                      .baseLiberada = chkliberadifaliq->isChecked(),
                      .baseDiferencialAliquota = numero("BASE_DIFERENCIAL_ALIQUOTA"),
                      .valorDiferencialAliquota = numero("VALOR_DIFERENCIAL_ALIQUOTA"),
                      .formaCalculoDifal = campo("FORMA_CALCULO_DIFAL").AsString()};
    // The struct is changed in place and the form of calculation is both input and output, which
    // is why it is compared with the column afterwards.
    m_difal->CalculaDiferencialAliquotaItem(chaveDifal(Item(), nota()), d, V_TributacaoMonofasica);
    if (campo("FORMA_CALCULO_DIFAL").AsString() != d.formaCalculoDifal || campo("FORMA_CALCULO_DIFAL").IsNull())
        campo("FORMA_CALCULO_DIFAL").SetAsString(d.formaCalculoDifal);
    // Without a goods value, or on a monophasic item, the results are dropped and the stored ones
    // kept. A monophasic item gets its differential base through gravaMonofasico, so writing it
    // here too would give the column two sources.
    if (d.valorMercadoria > 0 && !V_TributacaoMonofasica) {
        icmsEscreve(campo("VALOR_DIFERENCIAL_ALIQUOTA"), d.valorDiferencialAliquota);
        icmsEscreve(campo("BASE_DIFERENCIAL_ALIQUOTA"), d.baseDiferencialAliquota);
    }
}

void TF_NotasEntradaDetalheItem::RecalculaDiferencialAliquota()
{
    if (!editando())
        return;
    // These four codes are all part of the DIFAL key. If one is blank the method leaves quietly
    // and the old base and value stay.
    for (const char* c :
         {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
        if (campo(c).AsString().trimmed().isEmpty())
            return;
    CalculaDiferencialAliquotaItem();
}

void TF_NotasEntradaDetalheItem::AtualizaDiferencialAliquota()
{
    if (!editando())
        return;
    // The internal rate goes in first, the origin state's second. This must run before
    // RecalculaDiferencialAliquota, which takes DIFERENCIAL_ALIQUOTA from the item and not from
    // the two rates alone.
    icmsEscreve(campo("DIFERENCIAL_ALIQUOTA"),
                m_difal->Diferencial(numero("ALIQUOTA_ICMS_INTERNO"), numero("ALIQUOTA_ESTADO_ORIGEM")));
}

void TF_NotasEntradaDetalheItem::DBEdit37Exit(QObject*)
{
    if (!editando())
        return;
    aliq_icms_interno_new = numero("ALIQUOTA_ICMS_INTERNO");
    // The edit exits here compare against the _old value but do not set it, so it has to be taken
    // before the user can change the field.
    if (aliq_icms_interno_new == aliq_icms_interno_old)
        return;
    AtualizaDiferencialAliquota();
    RecalculaDiferencialAliquota();
}

// There is no comparison with an old value, so each exit recalculates. The editing test is inside
// the two methods called.
void TF_NotasEntradaDetalheItem::DBEditbasedifExit(QObject*)
{
    AtualizaDiferencialAliquota();
    RecalculaDiferencialAliquota();
}

// --- The monophasic fuel ICMS ------------------------------------------

ItemMonofasico TF_NotasEntradaDetalheItem::leMonofasico() const
{
    // Nulls become 0, so the result cannot show whether a column was empty; the reduction motive
    // becomes 9 instead, the same default that CarregaAliquotasMonofasico uses.
    ItemMonofasico m;
    for (const ColunaMonofasico& c : kColunasMonofasico)
        m.*c.membro = numero(c.coluna);
    m.motRedAdRem = campo("MOTREDADREM").IsNull() ? 9 : campo("MOTREDADREM").AsInteger();
    return m;
}

// Writes the difference between two states, so antes must be what the item holds now; take it from
// leMonofasico just before the rule runs. A null ICMS reads as 0, so a result of 0 leaves it null,
// while 5.5 is written. The motive differs: a null one is stored even when the result is 9.
void TF_NotasEntradaDetalheItem::gravaMonofasico(const ItemMonofasico& antes, const ItemMonofasico& depois)
{
    if (!editando())
        return;
    for (const ColunaMonofasico& c : kColunasMonofasico)
        if (antes.*c.membro != depois.*c.membro)
            campo(c.coluna).SetAsFloat(depois.*c.membro);
    if (antes.motRedAdRem != depois.motRedAdRem || campo("MOTREDADREM").IsNull())
        campo("MOTREDADREM").SetAsInteger(depois.motRedAdRem);
}

// The tab follows the caller's flag, which comes from the product, while V_TributacaoMonofasica
// and the labels follow the item's ICMS code. The two can differ, for instance on a fuel entered
// under an ordinary code.
void TF_NotasEntradaDetalheItem::ConfiguraTributacaoMonofasica(bool mostrarAba)
{
    PageControl2->setTabVisible(PageControl2->indexOf(TbS_TributacaoMonofasica), mostrarAba);
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    V_TributacaoMonofasica = SituacaoMonofasica(cst);
    AjustaRotulosMonofasico(V_TributacaoMonofasica);
    // The last two digits choose the case, without the origin digit in front: "061" gives "61".
    if (mostrarAba)
        HabilitaCamposPorSituacao(cst.right(2));
}

void TF_NotasEntradaDetalheItem::AjustaRotulosMonofasico(bool monofasico)
{
    lblAliquotaIcms->setText(monofasico ? QStringLiteral("Valor ad rem") : QStringLiteral("Alíquota"));
    // An ad rem value is an amount per unit and not a percentage, so the percent label is hidden.
    lblPercentualIcms->setVisible(!monofasico);
    lblBaseIcms->setText(monofasico ? QStringLiteral("Base ICMS Monofásico") : QStringLiteral("Base Cálculo"));
    lblValorIcms->setText(monofasico ? QStringLiteral("Valor ICMS") : QStringLiteral("Valor Imposto"));
}

void TF_NotasEntradaDetalheItem::HabilitaCamposPorSituacao(const QString& codigo)
{
    // Case 0 stands for an ordinary ICMS code and is applied like the others. A monophasic code
    // outside 2, 15, 53 and 61 returns at once, and the controls keep the state they had.
    const bool monofasica = VerificaTributacaoMonofasica(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    const int caso = monofasica ? codigo.toInt() : 0;
    if (monofasica && caso != 2 && caso != 15 && caso != 53 && caso != 61)
        return;
    using C = CampoMonofasico;
    // One rule field may govern several widgets, as BaseDiferencial does with four. The box is
    // read without a null test in the Caixa and CaixaColorida states, so a row whose field can
    // take either state must name one.
    struct Controle {
        C campo;
        QWidget* widget;
        TDBCheckBox* caixa;
    };
    const Controle controles[] = {
        {C::Reducao, DBEdit20, nullptr},
        {C::Diferido, edtIcmsDiferido, nullptr},
        {C::Desoneracao, DBEdit25, nullptr},
        {C::Desoneracao, DBEdit26, nullptr},
        {C::BaseIcms, DBEdit4, nullptr},
        {C::IcmsDestacado, Edt_ValorIcmsDestacadoNfe, nullptr},
        {C::BaseDiferencial, DBEditbasedif, nullptr},
        {C::BaseDiferencial, chkliberadifaliq, nullptr},
        {C::BaseDiferencial, Edt_AliquotaEstadoOrigem, nullptr},
        {C::BaseDiferencial, DBEdit37, nullptr},
        {C::TaxaDiferencial, DBEditDiferencialAliquota, nullptr},
        {C::CaixasRetencao, CkB_Libera_qBCMonoReten, nullptr},
        {C::CaixasRetencao, CkB_LiberavICMSMonoReten, nullptr},
        {C::QBCMonoReten, Edt_qBCMonoReten, CkB_Libera_qBCMonoReten},
        {C::AdRemICMSReten, Edt_adRemICMSReten, nullptr},
        {C::VICMSMonoReten, Edt_vICMSMonoReten, CkB_LiberavICMSMonoReten},
        {C::PercentualDestino, Edt_PercentualDestino, nullptr},
        {C::PercentualDestino, rgMotRedAdRem, nullptr},
        {C::CaixasRetido, CkB_LiberaqBCMonoRet, nullptr},
        {C::CaixasRetido, CkB_LiberavICMSMonoRet, nullptr},
        {C::QBCMonoRet, Edt_qBCMonoRet, CkB_LiberaqBCMonoRet},
        {C::AdRemICMSRet, Edt_adRemICMSRet, nullptr},
        {C::VICMSMonoRet, Edt_vICMSMonoRet, CkB_LiberavICMSMonoRet},
    };
    for (const Controle& c : controles) {
        // In the plainly on and off states only a TDBEdit is painted; check boxes and the motive
        // group are just switched on or off.
        const bool edicao = qobject_cast<TDBEdit*>(c.widget) != nullptr;
        switch (EstadoPorSituacao(c.campo, caso)) {
        case EstadoMonofasico::Mantido: break;
        case EstadoMonofasico::Ligado:
        case EstadoMonofasico::Desligado: {
            const bool ligado = EstadoPorSituacao(c.campo, caso) == EstadoMonofasico::Ligado;
            c.widget->setEnabled(ligado);
            if (edicao)
                pinta(c.widget, ligado ? CorCampo::Janela : CorCampo::Menu);
            break;
        }
        // The edit is open exactly while its box is ticked. CaixaColorida differs only in the
        // colour of the open edit.
        case EstadoMonofasico::Caixa:
            c.widget->setEnabled(c.caixa->isChecked());
            pinta(c.widget, c.caixa->isChecked() ? CorCampo::Janela : CorCampo::Menu);
            break;
        case EstadoMonofasico::CaixaColorida:
            c.widget->setEnabled(c.caixa->isChecked());
            pinta(c.widget, c.caixa->isChecked() ? CorCampo::Liberado : CorCampo::Menu);
            break;
        }
    }
    // The relief-value box follows the relief edits except under 15, and
    // the ICMS base's box only where the base is switched off.
    if (caso != 15)
        chkLiberadaValorDesoneracao->setEnabled(EstadoPorSituacao(C::Desoneracao, caso) == EstadoMonofasico::Ligado);
    if (EstadoPorSituacao(C::BaseIcms, caso) == EstadoMonofasico::Desligado)
        chkLiberadaBaseICMS->setEnabled(false);
}

// Gathers the rates from one of two sources, sets the tab, labels and controls for the ICMS code,
// then lets the free function of the same name apply the rates to a copy of the item. DBEdit23Exit
// and Edt_PercentualDestinoExit both call it before values are calculated.
void TF_NotasEntradaDetalheItem::CarregaAliquotasMonofasico()
{
    TQuery& n = nota();
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    const double material = numero("CODIGO_MATERIAL");
    AliquotasMonofasico a;
    const bool boletim =
        Detalhe.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")).AsInteger() == 1;
    // With the flag set, the rates come from the product's ICMS group, by the customer's region
    // and the ICMS code. If no row matches, the rates keep their initial values; they are not
    // taken from the item instead.
    if (boletim) {
        const std::vector<QVariant> g = PegaLinhaConsulta(
            QStringLiteral("SELECT /*PRG#6775*/ NVL(G.ALIQUOTA, 0), NVL(G.ADREMICMSRET, 0), NVL(G.REDUCAO, 0),\n"
                           "       NVL(G.MOTREDADREM, 9), NVL(G.ICMS_DIFERIDO, 0), NVL(G.ALIQUOTA_DESTINO, 0),\n"
                           "       NVL(P.INDICE_MISTURA, 0)\n"
                           "  FROM ZELVA_VEN.ITEM_GRUPO_ICMS G, ZELVA_VEN.PRODUTO P, ZELVA_MAT.MATERIAL M\n"
                           " WHERE M.CODIGO_MATERIAL = TO_NUMBER(:MATERIAL) AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                           "   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND G.DESTINO = :DESTINO\n"
                           "   AND G.CODIGO_SITUACAO_TRIBUTARIA = :CST"),
            {{QStringLiteral("MATERIAL"), campo("CODIGO_MATERIAL").AsString()},
             {QStringLiteral("DESTINO"),
              PegaRegiaoUFCliente(icmsNumero(n.FieldByName(QStringLiteral("CODIGO_CLIENTE"))))},
             {QStringLiteral("CST"), cst}});
        if (!g.empty()) {
            // The single group rate serves both as the general rate and as the retention's ad rem
            // rate; the rate already retained has its own column.
            a.aliquota = a.adRemReten = g[0].toDouble();
            a.adRemRet = g[1].toDouble();
            a.reducao = g[2].toDouble();
            a.motivo = g[3].toInt();
            a.diferido = g[4].toDouble();
            a.destino = g[5].toDouble();
            a.mistura = g[6].toDouble();
        }
    } else {
        // Only the rate and the mixture come from the fuel data for the entry date; the other
        // figures are those already on the item.
        PegaDadosCombustivel(a.aliquota, a.mistura, material,
                             icmsNumero(n.FieldByName(QStringLiteral("DATA_ENTRADA"))));
        a.reducao = numero("REDUCAO_ICMS");
        a.diferido = numero("ICMS_DIFERIDO");
        // A rate already on the item wins over the fuel's own. With a fuel rate of 1.10, an
        // ADREMICMSRET of 0.95 stays 0.95, and one of 0 or null becomes 1.10.
        a.adRemRet = numero("ADREMICMSRET") > 0 ? numero("ADREMICMSRET") : a.aliquota;
        a.motivo = campo("MOTREDADREM").IsNull() ? 9 : campo("MOTREDADREM").AsInteger();
        a.destino = numero("PERCENTUAL_DESTINO");
        a.adRemReten = numero("ADREMICMSRETEN");
    }
    ConfiguraTributacaoMonofasica(PegaTributacaoMonofasicaProduto(QStringLiteral("P"), PegaSequencialProduto(material))
                                  == 1);
    // The screen has been set up above whatever the state of the row; the item itself is changed
    // only in dsEdit.
    if (Item().State() != dsEdit)
        return;
    // The rule works on a copy and the original is kept beside it, so gravaMonofasico can write
    // just the columns that differ.
    const ItemMonofasico antes = leMonofasico();
    ItemMonofasico depois = antes;
    zelva::CarregaAliquotasMonofasico(depois, VerificaTributacaoMonofasica(cst), CasoMonofasico(cst), a);
    gravaMonofasico(antes, depois);
}

void TF_NotasEntradaDetalheItem::CalculaIcmsMonofasico()
{
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // An ordinary code or an item without material leaves before the tab and controls are touched.
    if (!VerificaTributacaoMonofasica(cst) || campo("CODIGO_MATERIAL").IsNull())
        return;
    const double material = numero("CODIGO_MATERIAL");
    ConfiguraTributacaoMonofasica(PegaTributacaoMonofasicaProduto(QStringLiteral("P"), PegaSequencialProduto(material))
                                  == 1);
    // The calculation works on the quantity in the product's taxable unit, which need not be the
    // unit of the note.
    const double quantidade = QuantidadeUnidadeTributavel(material);
    const QString anp =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ CODIGO_PRODUTO_ANP FROM ZELVA_MAT.MATERIAL\n"
                                         " WHERE CODIGO_MATERIAL = :MATERIAL"),
                          {{QStringLiteral("MATERIAL"), material}})
            .toString();
    // The release state is read from the boxes on screen and not from the LIBERA_ columns, so a
    // change to those columns counts here only once the boxes show it.
    const CaixasMonofasico caixas{.baseIcms = chkLiberadaBaseICMS->isChecked(),
                                  .valorIcms = chkLiberadoICMS->isChecked(),
                                  .qBCMonoReten = CkB_Libera_qBCMonoReten->isChecked(),
                                  .vICMSMonoReten = CkB_LiberavICMSMonoReten->isChecked(),
                                  .qBCMonoRet = CkB_LiberaqBCMonoRet->isChecked(),
                                  .vICMSMonoRet = CkB_LiberavICMSMonoRet->isChecked()};
    const ItemMonofasico antes = leMonofasico();
    ItemMonofasico depois = antes;
    zelva::CalculaIcmsMonofasico(depois, CasoMonofasico(cst), quantidade, caixas, anp);
    gravaMonofasico(antes, depois);
}

void TF_NotasEntradaDetalheItem::Edt_qBCMonoRetenExit(QObject*)
{
    qBCMonoReten_New = numero("QBCMONORETEN");
    // An unchanged quantity triggers nothing, so tabbing through the edit does not disturb amounts
    // already on the item.
    if (editando() && qBCMonoReten_New != qBCMonoReten_Old)
        CalculaIcmsMonofasico();
}

void TF_NotasEntradaDetalheItem::Edt_adRemICMSRetenExit(QObject*)
{
    adRemICMSReten_New = numero("ADREMICMSRETEN");
    if (editando() && adRemICMSReten_New != adRemICMSReten_Old)
        CalculaIcmsMonofasico();
}

// --- The relieved ICMS -------------------------------------------------

void TF_NotasEntradaDetalheItem::CalculaDesoneracaoIcms()
{
    if (!editando())
        return;
    TQuery& n = nota();
    const auto cab = [&n](const char* c) -> TField& { return n.FieldByName(QString::fromLatin1(c)); };
    // The motive stays optional, so no motive and motive 0 are different inputs.
    ItemDesoneracao item{.aliquota = numero("ALIQUOTA_DESONERACAO"),
                         .valor = numero("VALOR_DESONERACAO"),
                         .motivo = campo("MOTIVO_DESONERACAO_ICMS").IsNull()
                                       ? std::nullopt
                                       : std::optional<int>(campo("MOTIVO_DESONERACAO_ICMS").AsInteger()),
                         .codigoAjuste = campo("COD_AJUSTE_ICMS_DESONERADO").AsString(),
                         .liberaValor = campo("LIBERA_VALOR_DESONERACAO").AsInteger(),
                         .possuiResolucao = campo("POSSUI_RESOLUCAO_ICMS_SEFAZ").AsInteger(),
                         .valorMercadoria = numero("VALOR_MERCADORIA"),
                         .baseIcms = numero("BASE_CALCULO_ICMS"),
                         .reducaoIcms = numero("REDUCAO_ICMS")};
    CondicoesDesoneracao c;
    c.metodo = PegaConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    c.suframa = cab("SUFRAMA").AsString();
    c.dataValidadeSuframa = icmsOpcional(cab("DATA_VALIDADE_SUFRAMA"));
    // Drops the time of day, so an entry at 45000.75 counts as day 45000 and does not look later
    // than a validity date of that same day.
    c.dataEntrada = std::floor(icmsNumero(cab("DATA_ENTRADA")));
    c.orgaoPublico = cab("ORGAO_PUBLICO").AsInteger();
    c.exigeBeneficio = cab("EXIGE_BENEFICIO_FISCAL_ICMS").AsInteger();
    c.possuiBeneficio =
        PossuiBeneficioIcms(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), icmsNumero(cab("CODIGO_EMPRESA")));
    c.tipoTributacao = V_Codigo_TipoTributacao;
    c.diferimento = V_Diferimento;
    c.tipoReducao = V_CodigoTipoReducao;
    // The category's default adjustment code is looked up only when the item has none of its own,
    // so a code already entered does not cost a query.
    if (item.codigoAjuste.isEmpty())
        PegaCodigoAjusteIcmsDesonerado(cab("UF_EMPRESA").AsString(), icmsNumero(cab("SEQUENCIAL_CATEGORIA_ENTRADA")),
                                       c.ajustePadrao);
    const ItemDesoneracao antes = item;
    const QString recusa = zelva::CalculaDesoneracaoIcms(item, c);
    // Raised before the first write below, so a refused relief leaves the item's columns as they
    // were.
    if (!recusa.isEmpty())
        Recusa(recusa, mtError, DBEdit25);
    // Whatever value the rule gave, a change or a null ends as 0 with the box unticked; this
    // method does not turn the release on.
    if (antes.liberaValor != item.liberaValor || campo("LIBERA_VALOR_DESONERACAO").IsNull()) {
        chkLiberadaValorDesoneracao->setChecked(false);
        campo("LIBERA_VALOR_DESONERACAO").SetAsInteger(0);
    }
    if (item.valor != antes.valor)
        campo("VALOR_DESONERACAO").SetAsFloat(item.valor);
    // The motive and the adjustment code are cleared to null when the rule takes them away, so the
    // next run reads them as absent and looks up the default code again.
    if (item.motivo != antes.motivo) {
        if (item.motivo)
            campo("MOTIVO_DESONERACAO_ICMS").SetAsInteger(*item.motivo);
        else
            campo("MOTIVO_DESONERACAO_ICMS").Clear();
    }
    if (item.codigoAjuste != antes.codigoAjuste) {
        if (item.codigoAjuste.isEmpty())
            campo("COD_AJUSTE_ICMS_DESONERADO").Clear();
        else
            campo("COD_AJUSTE_ICMS_DESONERADO").SetAsString(item.codigoAjuste);
    }
}

// --- The tax value entries ---------------------------------------------

void TF_NotasEntradaDetalheItem::recalculaPisCofins()
{
    // Asks for the PIS/COFINS base and for each value whose release box is not ticked. It is
    // shared by the steps that alter the ICMS to be taken out of that base.
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_base_pis_cofins = true,
                       .atualiza_valor_pis = !chkLiberadoPIS->isChecked(),
                       .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()});
}

void TF_NotasEntradaDetalheItem::DBEdit4Exit(QObject*)
{
    if (!editando())
        return;
    Valor_Unitario();
    base_New = numero("BASE_CALCULO_ICMS");
    // Must come before the call below, whose flag reads the same box. The base flag is not set
    // there, so the base just typed is not asked to be made again.
    if (base_New != base_Old)
        Desbloqueia(chkLiberadoICMS);
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_valor_imposto = !chkLiberadoICMS->isChecked()});
    // A differential base that is not released follows the new ICMS base. The editing state is
    // tested again because other methods have run since the first test.
    if (campo("LIBERA_BASE_DIF_ALIQUOTA").AsInteger() == 0 && editando())
        CalculaDiferencialAliquotaItem();
}

void TF_NotasEntradaDetalheItem::DBEdit5Exit(QObject*)
{
    if (!editando())
        return;
    Valor_Unitario();
    AtualizaIcmsDestacadoNFe();
}

void TF_NotasEntradaDetalheItem::DBEdit25Exit(QObject*)
{
    if (!editando())
        return;
    aliq_Desoneracao_New = numero("ALIQUOTA_DESONERACAO");
    const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
    // The box has to be settled before the flag below reads it, or the relief value would be
    // treated by the state it had under the old rate.
    if (mudou)
        Desbloqueia(chkLiberadaValorDesoneracao);
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_valor_desoneracao = !chkLiberadaValorDesoneracao->isChecked()});
    // Only a changed rate runs the full relief rules, so passing through the edit does not raise
    // their refusals or replace the motive and adjustment code.
    if (mudou)
        CalculaDesoneracaoIcms();
}

void TF_NotasEntradaDetalheItem::edtIcmsDiferidoExit(QObject*)
{
    if (!editando())
        return;
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_valor_imposto = !chkLiberadoICMS->isChecked()});
}

void TF_NotasEntradaDetalheItem::edtDifaValorCombatePobrezaExit(QObject*)
{
    // The poverty-fund amount matters to PIS/COFINS only when the note takes ICMS out of their
    // base and there is highlighted ICMS to take out; otherwise the exit does nothing.
    if (editando() && nota().FieldByName(QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS")).AsInteger() == 1
        && numero("VALOR_ICMS_DESTACADO_NFE") > 0)
        recalculaPisCofins();
}

void TF_NotasEntradaDetalheItem::Edt_ValorIcmsDestacadoNfeExit(QObject*)
{
    if (!editando())
        return;
    Valor_Icms_Destacado_Nfe_New = numero("VALOR_ICMS_DESTACADO_NFE");
    if (Valor_Icms_Destacado_Nfe_New != Valor_Icms_Destacado_Nfe_Old)
        verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                          {.atualiza_valor_pis = !chkLiberadoPIS->isChecked(),
                           .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()});
}

void TF_NotasEntradaDetalheItem::Edt_BaseCalculoCofinsExit(QObject*)
{
    if (!editando())
        return;
    Base_Calculo_Cofins_new = numero("BASE_CALCULO_COFINS");
    // Settled before the flags below read the COFINS box. The PIS value is asked for as well,
    // subject to its own box.
    if (Base_Calculo_Cofins_new != Base_Calculo_Cofins_old)
        Desbloqueia(chkLiberadoCOFINS);
    verifica_situacao(
        campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
        campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
        {.atualiza_valor_pis = !chkLiberadoPIS->isChecked(), .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()});
}

void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemExit(QObject*)
{
    aliq_estado_origem_new = numero("ALIQUOTA_ESTADO_ORIGEM");
    if (!editando() || aliq_estado_origem_new == aliq_estado_origem_old)
        return;
    // The rate is worked out first because the recalculation reads it back from the item.
    AtualizaDiferencialAliquota();
    RecalculaDiferencialAliquota();
}

void TF_NotasEntradaDetalheItem::Edt_adRemICMSRetExit(QObject*)
{
    adRemICMSRet_New = numero("ADREMICMSRET");
    if (editando() && adRemICMSRet_New != adRemICMSRet_Old)
        CalculaIcmsMonofasico();
}

void TF_NotasEntradaDetalheItem::Edt_qBCMonoRetExit(QObject*)
{
    qBCMonoRet_New = numero("QBCMONORET");
    if (editando() && qBCMonoRet_New != qBCMonoRet_Old)
        CalculaIcmsMonofasico();
}

void TF_NotasEntradaDetalheItem::Edt_PercentualDestinoExit(QObject*)
{
    PercentualDestino_New = numero("PERCENTUAL_DESTINO");
    if (!editando() || PercentualDestino_New == PercentualDestino_Old)
        return;
    // The rates depend on the destination percentage and must be loaded first: the calculation
    // starts from the item's columns, where the load has just stored them.
    CarregaAliquotasMonofasico();
    CalculaIcmsMonofasico();
}

void TF_NotasEntradaDetalheItem::Edt_vICMSMonoRetExit(QObject* Sender)
{
    // Serves both monophasic value edits and tells them apart by the sender. It only notes the
    // value and starts no calculation, so an amount typed by hand stays as typed.
    if (Sender == Edt_vICMSMonoReten)
        vICMSMonoReten_New = numero("VICMSMONORETEN");
    else
        vICMSMonoRet_New = numero("VICMSMONORET");
}

// --- The look-ups of the tax rules -------------------------------------

double TF_NotasEntradaDetalheItem::PegaSequencialProduto(double material)
{
    // A material may belong to several products; the lowest number is taken, so each look-up
    // settles on the same one. MIN over no rows gives null, which becomes 0.
    const QVariant produto =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ MIN(SEQUENCIAL_PRODUTO) FROM ZELVA_VEN.PRODUTO\n"
                                         " WHERE CODIGO_MATERIAL = :MATERIAL"),
                          {{QStringLiteral("MATERIAL"), material}});
    return produto.isNull() ? 0 : produto.toDouble();
}

double TF_NotasEntradaDetalheItem::QuantidadeUnidadeTributavel(double material) const
{
    // Passes the item's unit, the product's taxable unit and the quantity to the free function of
    // the same name; the prefix keeps the call from finding this method.
    return zelva::QuantidadeUnidadeTributavel(campo("CODIGO_UNIDADE_MEDIDA").AsString(),
                                              PegaUnidadeTributavel(PegaSequencialProduto(material)),
                                              numero("QUANTIDADE_UND"));
}

bool TF_NotasEntradaDetalheItem::PossuiBeneficioIcms(const QString& cst, double empresa)
{
    // Only the presence of a row counts: a null result means the company has no benefit listed for
    // that ICMS code.
    return !PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ 1 FROM ZELVA_FIS.EMPRESA_BENEFICIO_ICMS\n"
                                             " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :CST"),
                              {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("CST"), cst}})
                .isNull();
}

void TF_NotasEntradaDetalheItem::PegaCodigoAjusteIcmsDesonerado(const QString& uf, double categoria, QString& codigo)
{
    // The ordering keeps the choice stable when several adjustments fit the same state and
    // category. If none fits, the code comes back empty, and whatever the caller passed in is
    // overwritten either way.
    codigo = PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ CODIGO_AJUSTE FROM ZELVA_MAT.CATEGORIA_AJUSTES_EFD\n"
                                              " WHERE UF = :UF AND FINALIDADE = 'ID'\n"
                                              "   AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
                                              " ORDER BY ID_CATEGORIA_AJUSTES_EFD"),
                               {{QStringLiteral("UF"), uf}, {QStringLiteral("CATEGORIA"), categoria}})
                 .toString();
}

}  // namespace zelva
