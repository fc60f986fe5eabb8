/*
 * Answers the fiscal, billing and registration questions of the screens, mostly by running one
 * small statement with named parameters and turning its first row into a flag, number or text.
 * Nothing is cached, so each call sees the database as it is then, and database errors pass
 * through to the caller. What a missing row means differs from routine to routine: it can stand
 * for zero, for a refusal or for consent. Some checks also tell the user why they refuse, and one
 * stops the running action instead of returning an answer.
 */
#include "frame/FiscalRoutines.h"

#include <QColor>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

// Only a final value of 1 opens the edit. Passing -1 asks for the value to be looked up by the tax
// situation code; any other value is taken as it is, without touching the database.
void HabilitaCampoDiferimento(const QString& CodigoSituacaoTributaria, TDBEdit* Edit, int Diferimento)
{
    // With an empty code the value stays -1, and a code that is not found gives a Null that
    // converts to 0; both end in the disabled branch.
    if (Diferimento == -1 && !CodigoSituacaoTributaria.isEmpty())
        Diferimento = PegaValorCampo(QStringLiteral("Zelva_fis.Situacao_Tributaria"), QStringLiteral("diferimento"),
                                     QStringLiteral("codigo_situacao_tributaria"), QString(), CodigoSituacaoTributaria)
                          .toInt();
    if (Diferimento == 1) {
        Edit->setEnabled(true);
        setBackground(Edit, Qt::white);
        return;
    }
    Edit->setEnabled(false);
    // A disabled edit must not leave an old deferral in the record, so the field is set to 0, but
    // only while the data set is in edit or insert. Merely browsing a record changes its colour
    // and state, not its data. An edit without a field is just disabled.
    if (TField* campo = Edit->Field()) {
        TQuery* dados = Edit->DataSource() ? Edit->DataSource()->DataSet() : nullptr;
        if (dados && (dados->State() == dsEdit || dados->State() == dsInsert))
            campo->SetAsInteger(0);
    }
    setBackground(Edit, menuColour());
}

// Needs two things: the code is registered with the single-phase flag on, and its last two digits
// are 02, 15, 53 or 61.
bool VerificaTributacaoMonofasica(const QString& CodigoSituacaoTributaria)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select codigo_situacao_tributaria from ZELVA_fis.situacao_tributaria"));
    q.SQL.Add(QStringLiteral(" where codigo_situacao_tributaria = :codigo_situacao_tributaria"));
    q.SQL.Add(QStringLiteral("   and nvl(tributacao_monofasica, 0) = 1"));
    q.ParamByName(QStringLiteral("codigo_situacao_tributaria")).SetAsString(CodigoSituacaoTributaria);
    q.Open();
    // Codes shorter than three characters are refused, because the test below expects something in
    // front of the two final digits.
    if (q.IsEmpty() || CodigoSituacaoTributaria.size() < 3)
        return false;
    // "102" gives 2 and passes, "061" gives 61 and passes, "060" gives 60 and fails.
    const int final = CodigoSituacaoTributaria.right(2).toInt();  // 0 when not a number
    return final == 2 || final == 15 || final == 53 || final == 61;
}

// The rule itself lives in the database package; this passes product and type on and returns its
// number unchanged, or 0 without a row.
int PegaTributacaoMonofasicaProduto(const QString& Tipo, double SequencialProduto)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select ZELVA_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica("
                             ":sequencial_produto, :tipo) tributacao"));
    q.SQL.Add(QStringLiteral("  from ZELVA.dual"));
    q.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(SequencialProduto);
    q.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

// The unit belongs to the product's fiscal classification, not to the product, so a product
// without a classification finds no row and gives empty text.
QString PegaUnidadeTributavel(double SequencialProduto)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select cf.unidade_tributavel"));
    q.SQL.Add(QStringLiteral("  from ZELVA_ven.produto p, ZELVA_fis.classificacao_fiscal cf"));
    q.SQL.Add(QStringLiteral(" where cf.id_classificacao_fiscal = p.id_classificacao_fiscal"));
    q.SQL.Add(QStringLiteral("   and p.sequencial_produto = :sequencial_produto"));
    q.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(SequencialProduto);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// Both results are cleared first, so a material without a matching product, fuel code or valid
// period leaves zeros and never the caller's earlier values. Only the first matching row is read.
void PegaDadosCombustivel(double& AdremIcms, double& IndiceMistura, double CodigoMaterial, TDateTime DataEntrada)
{
    AdremIcms = 0;
    IndiceMistura = 0;
    TQuery q;
    q.SQL.Add(QStringLiteral("select c.adrem_icms, c.indice_mistura"));
    q.SQL.Add(QStringLiteral("  from ZELVA_ven.produto p, ZELVA_mat.material m, ZELVA_fis.combustiveis_trib_monofasic c"));
    q.SQL.Add(QStringLiteral(" where m.codigo_material = :codigo_material"));
    q.SQL.Add(QStringLiteral("   and p.codigo_material = m.codigo_material"));
    q.SQL.Add(QStringLiteral("   and p.unidade_medida = m.unidade_medida"));
    q.SQL.Add(QStringLiteral("   and c.codigo_produto_anp = m.codigo_produto_anp"));
    // Whole days are compared and both ends count, a null end being open: a period ending on 31
    // May still covers an entry on 31 May at 18:00. The nvl inside trunc does not affect the
    // result, since the null case is already accepted before it.
    q.SQL.Add(QStringLiteral("   and (c.inicio_vigencia is null or trunc(:data_entrada) >= trunc(nvl(c.inicio_vigencia, sysdate)))"));
    q.SQL.Add(QStringLiteral("   and (c.fim_vigencia is null or trunc(:data_entrada) <= trunc(nvl(c.fim_vigencia, sysdate)))"));
    q.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(CodigoMaterial);
    q.ParamByName(QStringLiteral("data_entrada")).SetAsDateTime(DataEntrada);
    q.Open();
    if (q.IsEmpty())
        return;
    AdremIcms = q.FieldByName(QStringLiteral("adrem_icms")).AsFloat();
    IndiceMistura = q.FieldByName(QStringLiteral("indice_mistura")).AsFloat();
}

// Returning normally is the permission; there is no result to test. It must therefore be called
// before the work it guards.
void VerificaPermissaoFaturarCTe()
{
    TQuery q;
    // A null permission counts as granted, but a database user with no employee row is refused by
    // the test below.
    q.SQL.Add(QStringLiteral("select nvl(cte_permitir_faturar, 1) permitir from ZELVA_rh.funcionario"));
    q.SQL.Add(QStringLiteral(" where username = TRIM(User)"));
    q.Open();
    if (!q.IsEmpty() && q.Fields(0).AsInteger() != 0)
        return;
    MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                              "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
               mtWarning, {mbOK});
    Abort();
}

// True means the consultation goes ahead, despite the name: it is false only for an entity whose
// ignore flag is set to something other than 0. An entity that is not found, or an id of 0, also
// gives true.
bool VerificaIgnorarConsultaSefaz(double IdEntidade)
{
    if (IdEntidade == 0)
        return true;
    TQuery q;
    q.SQL.Add(QStringLiteral("select nvl(ignorar_consulta_sefaz, 0) ignorar from ZELVA_ven.entidade"));
    q.SQL.Add(QStringLiteral(" where id_entidade = :id_entidade"));
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade);
    q.Open();
    return q.IsEmpty() || q.Fields(0).AsInteger() == 0;
}

// Two settings must agree: the company has the consultation switched on for this context, and the
// entity is not exempt from it. Without a parameter row for the company the answer is false.
bool VerificaConsultaSefaz(const QString& Contexto, double IdEntidade, double CodigoEmpresa)
{
    // Pairs each parameter column with the context text the screens pass. A new context needs its
    // pair here and its column in the select below, because the loop reads every listed column by
    // name.
    static const struct {
        const char* coluna;
        const char* contexto;
    } kPares[] = {
        {"CONSULTAR_SEFAZ_CADASTRO", "ENTIDADE"},
        {"CONSULTAR_SEFAZ_PEDIDO", "PEDIDO"},
        {"CONSULTAR_SEFAZ_ROMANEIO", "ROMANEIO"},
        {"CONSULTAR_SEFAZ_EXPEDICAO", "EXPEDICAO"},
        {"CONSULTAR_SEFAZ_FAT_SAIDA", "FATSAIDA"},
        {"CONSULTAR_SEFAZ_OC_ORIGINACAO", "OCORIGINACAO"},
        {"CONSULTAR_SEFAZ_FAT_ORIGINACAO", "FATORIGINACAO"},
    };
    TQuery q;
    q.SQL.Add(QStringLiteral("select CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, CONSULTAR_SEFAZ_ROMANEIO,"));
    q.SQL.Add(QStringLiteral("       CONSULTAR_SEFAZ_EXPEDICAO, CONSULTAR_SEFAZ_FAT_SAIDA, CONSULTAR_SEFAZ_OC_ORIGINACAO,"));
    q.SQL.Add(QStringLiteral("       CONSULTAR_SEFAZ_FAT_ORIGINACAO"));
    q.SQL.Add(QStringLiteral("  from ZELVA_VEN.PARAMETROS"));
    // A company of 0 or null stands for the session's current company, as the database package
    // reports it; any other code is used directly.
    q.SQL.Add(QStringLiteral(" where CODIGO_EMPRESA = decode(nvl(:CODIGO_EMPRESA, 0), 0, ZELVA.PKG_ZELVA.Get_Empresa, :CODIGO_EMPRESA)"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return false;
    // The contexts are all different, so at most one pair can set the result. The comparison is
    // case-sensitive, and an unknown context such as "Pedido" leaves it false.
    bool resultado = false;
    for (const auto& par : kPares)
        if (q.FieldByName(QString::fromLatin1(par.coluna)).AsInteger() == 1 && Contexto == QLatin1String(par.contexto))
            resultado = VerificaIgnorarConsultaSefaz(IdEntidade);
    return resultado;
}

// The lookup key is the charge type together with the current account; Conta appears only in the
// message. With MostraMensagem off the refusal is silent and the caller has to explain it.
bool VerificaHomologacaoBoleto(const QString& Conta, bool MostraMensagem, double SequencialContaCorrente,
                               double TipoCobranca)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select versao_patch, homologado, chave_boleto from ZELVA_fin.homologacao_boleto"));
    q.SQL.Add(QStringLiteral(" where id_especie_cobranca = :id_especie_cobranca"));
    q.SQL.Add(QStringLiteral("   and sequencial_conta_corrente = :sequencial_conta_corrente"));
    q.ParamByName(QStringLiteral("id_especie_cobranca")).SetAsFloat(TipoCobranca);
    q.ParamByName(QStringLiteral("sequencial_conta_corrente")).SetAsFloat(SequencialContaCorrente);
    q.Open();
    if (!q.IsEmpty())
        return true;
    if (MostraMensagem)
        MessageBox(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + Conta
                       + QStringLiteral(", espécie de cobrança ") + FormatNumberMask(TipoCobranca, QStringLiteral("00000"))
                       + QStringLiteral("  e não será possível a emissão do boleto, por favor, contacte o administrador "
                                        "do sistema!"),
                   QString::fromUtf8(kCaptionAdvertencia), MB_OK | MB_ICONWARNING);
    return false;
}

// A category of 0 means none was chosen and passes without a query. Otherwise a missing category
// and a deactivated one are refused with different messages, so the caller need not show another.
bool VerificaCategoriaPedido(double SequencialCategoriaPedido)
{
    if (SequencialCategoriaPedido == 0)
        return true;
    TQuery q;
    q.SQL.Add(QStringLiteral("select Ativa from ZELVA_ven.categoria_pedido"));
    q.SQL.Add(QStringLiteral(" where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsFloat(SequencialCategoriaPedido);
    q.Open();
    if (q.IsEmpty()) {
        MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (q.Fields(0).AsInteger() == 0) {
        MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                   MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// True when an API with an address on record offers the resource. The API name may be just a part
// of the registered one, while the resource name must match whole; case is ignored in both. So
// "sefaz" finds an API called "Consulta SEFAZ", but resource "cte" does not match "CTE_OS".
bool VerificaRecursoIntegracao(const QString& NomeApi, const QString& NomeRecurso)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select 1 from ZELVA_mat.integracao_api a, ZELVA_mat.integracao_recurso r"));
    q.SQL.Add(QStringLiteral(" where r.id_integracao_api = a.id_integracao_api"));
    q.SQL.Add(QStringLiteral("   and upper(a.nome) like '%' || upper(:nomeApi) || '%'"));
    q.SQL.Add(QStringLiteral("   and a.url is not null"));
    q.SQL.Add(QStringLiteral("   and upper(r.nome_recurso) = upper(:NomeRecurso)"));
    q.ParamByName(QStringLiteral("nomeApi")).SetAsString(NomeApi);
    q.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(NomeRecurso);
    q.Open();
    return !q.IsEmpty();
}

// Hands the decision to the database package and returns its number as it comes, with 0 when no
// row is there; the meaning of the other numbers is set by that package.
int VerificaLiberacaoVencimento(const QString& NumeroTitulo, const QString& UsuarioLiberado, double CodigoEmpresa,
                                double CodigoFornecedor, TDateTime DataVencimento)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select ZELVA_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa, "
                             ":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) liberacao"));
    q.SQL.Add(QStringLiteral("  from ZELVA.dual"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
    q.ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(CodigoFornecedor);
    q.ParamByName(QStringLiteral("numero_titulo")).SetAsString(NumeroTitulo);
    q.ParamByName(QStringLiteral("usuario_liberado")).SetAsString(UsuarioLiberado);
    q.ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(DataVencimento);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("liberacao")).AsInteger();
}

// The layout is decided by the database function, so titles look the same wherever it is used;
// nothing is formatted here.
QString FormataNumeroTituloReceber(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                                   double Parcela, double CodigoEmpresa)
{
    TQuery q;
    q.SQL.Add(QStringLiteral("select ZELVA_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, "
                             ":p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno"));
    // The function is evaluated on rows of this table and only the first is read; an empty table
    // would give empty text.
    q.SQL.Add(QStringLiteral("  from ZELVA.config_ZELVA"));
    q.ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(CodigoEmpresa);
    q.ParamByName(QStringLiteral("p_numero_titulo")).SetAsString(NumeroTitulo);
    q.ParamByName(QStringLiteral("p_parcela")).SetAsFloat(Parcela);
    q.ParamByName(QStringLiteral("p_separador")).SetAsString(Separador);
    q.ParamByName(QStringLiteral("p_formato")).SetAsString(Formato);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("retorno")).AsString();
}

// Goes from customer to state and from state to region in two look-ups. An unknown customer or a
// blank state ends with empty text before the second one runs, and an unknown state gives empty
// text through the Null it returns.
QString PegaRegiaoUFCliente(double CodigoCliente)
{
    const QString uf = PegaValorCampo(QStringLiteral("ZELVA_Fin.Cliente"), QStringLiteral("uf"),
                                      QStringLiteral("codigo_cliente"), QString(), CodigoCliente)
                           .toString();
    if (uf.trimmed().isEmpty())
        return QString();
    return PegaValorCampo(QStringLiteral("ZELVA_mat.estado"), QStringLiteral("codigo_regiao_uf"), QStringLiteral("uf"),
                          QString(), uf)
        .toString();
}

}  // namespace zelva
