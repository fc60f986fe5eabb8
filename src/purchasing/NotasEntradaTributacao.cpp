/*
 * Holds the SQL of a purchase note's tax rows and the rules run around editing them. The functions
 * keep no state of their own: the row or header dataset, the country and freight data and the pair
 * of discount amounts come from the caller, and results are written back into them. A new row
 * first gets its key and defaults, and is labelled or checked again just before it is posted. A
 * changed discount takes another path: Valor_Total decides whether it counts and may ask the user,
 * then rateioValor saves the header and has the database spread the amount.
 */
#include "purchasing/NotasEntradaTributacao.h"

#include <QFrame>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/U_NotasEntradaDetalheOutraTributacao.h"
#include "purchasing/U_NotasEntradaDetalheTributacao.h"

namespace zelva {

// The DECODE has no default, but the WHERE admits just the five tax types it names, so
// TIPO_IMPOSTO is never null. In country 55 this list and kSqlOutraTributacao split ISS (11)
// between them: with :frete 0 it appears here, with any other value there.
const char* const kSqlGridTributacao =
    "SELECT T.*,\n"
    "       DECODE(T.CODIGO_TIPO_IMPOSTO, 1, DECODE(:codigo_pais, 5860, 'IVA', 'ICMS'), 2, 'IPI', 3, 'PIS',\n"
    "              4, 'COFINS', 11, 'ISS') TIPO_IMPOSTO\n"
    "  FROM ZELVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND T.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5\n"
    "   AND (T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4) OR (T.CODIGO_TIPO_IMPOSTO = 11 AND :frete = 0))\n"
    " ORDER BY T.CODIGO_TIPO_TRIBUTACAO, T.CODIGO_TIPO_IMPOSTO";

const char* const kUpdGridTributacao =
    "UPDATE ZELVA_MAT.TRIBUTACAO_ENTRADA SET OBSERVACOES = :OBSERVACOES\n"
    " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

// The outer joins keep a row whose tax type is not registered or that has no retention type; its
// name columns are then null. The type filter of 1 matches the constant that
// kUpdOutraTributacaoInsert writes, so an added row is found again on reopening.
const char* const kSqlOutraTributacao =
    "SELECT T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_TIPO_IMPOSTO, T.BASE_CALCULO,\n"
    "       T.ALIQUOTA, T.IMPOSTO_CREDITADO, T.DESTACADO, T.CODIGO_NATUREZA_OPERACAO,\n"
    "       T.DESCRICAO DESCRICAO_NATUREZA_OPERACAO, T.CODIGO_RETENCAO, T.ID_TIPO_RETENCAO_IRRF,\n"
    "       I.DESCRICAO NOME_IMPOSTO, I.RETENCAO_FONTE, I.TIPO_ALIQUOTA_IMP_RETENCAO,\n"
    "       R.DESCRICAO DESCRICAO_CODIGO_RETENCAO\n"
    "  FROM ZELVA_MAT.V_TRIBUTACAO_ENTRADA T, ZELVA_FIS.TIPO_IMPOSTO I, ZELVA_FIS.TIPO_RETENCAO_IRRF R\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
    "   AND I.CODIGO_TIPO_IMPOSTO(+) = T.CODIGO_TIPO_IMPOSTO\n"
    "   AND R.ID_TIPO_RETENCAO_IRRF(+) = T.ID_TIPO_RETENCAO_IRRF\n"
    "   AND (:codigo_pais <> 55 OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)\n"
    "        OR (T.CODIGO_TIPO_IMPOSTO = 11 AND :frete <> 0))\n"
    " ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA";

// The taxation type 1 and the origin 'M' are fixed here and are not taken from the row. Amounts
// left empty by the user are stored as 0.
const char* const kUpdOutraTributacaoInsert =
    "INSERT INTO ZELVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
    "       CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, DESTACADO,\n"
    "       CODIGO_NATUREZA_OPERACAO, CODIGO_RETENCAO, ID_TIPO_RETENCAO_IRRF, ORIGEM)\n"
    "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1,\n"
    "        NVL(:BASE_CALCULO, 0), NVL(:ALIQUOTA, 0), NVL(:IMPOSTO_CREDITADO, 0), :DESTACADO,\n"
    "        :CODIGO_NATUREZA_OPERACAO, :CODIGO_RETENCAO, :ID_TIPO_RETENCAO_IRRF, 'M')";

// The row is found by the OLD_ value of its key. The note, the taxation type and the origin are
// left out, so an edit can't move a row to another note or change where it came from.
const char* const kUpdOutraTributacaoModify =
    "UPDATE ZELVA_MAT.TRIBUTACAO_ENTRADA\n"
    "   SET CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = NVL(:BASE_CALCULO, 0),\n"
    "       ALIQUOTA = NVL(:ALIQUOTA, 0), IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0), DESTACADO = :DESTACADO,\n"
    "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, CODIGO_RETENCAO = :CODIGO_RETENCAO,\n"
    "       ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF\n"
    " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

const char* const kUpdOutraTributacaoDelete =
    "DELETE FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = "
    ":OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

namespace {

TField& campoDe(TQuery& linha, const char* nome) { return linha.FieldByName(QString::fromLatin1(nome)); }

// Lets a caller write to the header without knowing its state; a header already in edit is left
// alone.
void editaSeNecessario(TQuery& cabecalho)
{
    if (!cabecalho.Editing())
        cabecalho.Edit();
}

}  // namespace

QString RotuloTributacao(int codigoTipoTributacao)
{
    switch (codigoTipoTributacao) {
    case 1: return QStringLiteral("Tributado");
    case 2: return QStringLiteral("Isentas");
    case 3: return QStringLiteral("Outras");
    case 4: return QStringLiteral("Diferença");
    default: return {};
    }
}

void NovaLinhaResumo(TQuery& linha, const QVariant& nota)
{
    campoDe(linha, "SEQUENCIAL_TRIBUTACAO_ENTRADA")
        .SetValue(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    campoDe(linha, "SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    // A summary row starts with its amounts at 0, not null; the tax type and taxation type are
    // left for the user to fill.
    for (const char* zero : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        campoDe(linha, zero).SetValue(0);
    campoDe(linha, "ORIGEM").SetValue(QStringLiteral("M"));
}

void RotulaResumo(TQuery& linha, bool& alterou_tributacao)
{
    alterou_tributacao = true;
    static const char* const kImpostos[] = {"ICMS", "IPI", "PIS", "COFINS"};
    const int imposto = campoDe(linha, "CODIGO_TIPO_IMPOSTO").AsInteger();
    // The bounds protect the table index: type 3 reads entry 2, "PIS". Type 11 (ISS) lies outside
    // the table and keeps the label it already has.
    if (imposto >= 1 && imposto <= 4)
        campoDe(linha, "TIPO_IMPOSTO").SetValue(QString::fromLatin1(kImpostos[imposto - 1]));
    const QString rotulo = RotuloTributacao(campoDe(linha, "CODIGO_TIPO_TRIBUTACAO").AsInteger());
    // Taxation type 5 is admitted by the grid but has no label here, so the text already in the
    // field stays.
    if (!rotulo.isEmpty())
        campoDe(linha, "TRIBUTACAO").SetValue(rotulo);
}

void NovaLinhaOutraTributacao(TQuery& linha, const QVariant& nota)
{
    campoDe(linha, "SEQUENCIAL_TRIBUTACAO_ENTRADA")
        .SetValue(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_TRIBUTACAO_ENTRADA")));
    campoDe(linha, "SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    // Only DESTACADO gets a default. The amounts stay empty in the row and become 0 in the insert
    // and update statements.
    campoDe(linha, "DESTACADO").SetValue(1);
}

void VerificaOutraTributacao(TQuery& linha, const NotaDaTributacao& nota, bool painelRetencaoVisivel)
{
    const QVariant imposto = campoDe(linha, "CODIGO_TIPO_IMPOSTO").Value();
    // Counts the registry rows that allow this tax for an incoming note of the country and
    // category; 0 means refused. The last condition repeats the split of the two lists: in country
    // 55, tax 11 on a note without freight counts 0, while with freight it passes this condition.
    // A tax type whose PERMITIR_TODAS_CATEGORIAS is null is open to every category.
    const QVariant permitido = PegaValorConsulta(
        QStringLiteral(
            "SELECT COUNT(*) FROM ZELVA_FIS.PAIS P, ZELVA_FIS.PAIS_TIPO_IMPOSTO PT, ZELVA_FIS.TIPO_IMPOSTO T\n"
            " WHERE PT.ID_PAIS = P.ID_PAIS AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO\n"
            "   AND T.ENTRADA = 1 AND P.CODIGO_PAIS = :codigo_pais AND T.CODIGO_TIPO_IMPOSTO = :imposto\n"
            "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
            "        OR EXISTS (SELECT 1 FROM ZELVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
            "                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
            "                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria))\n"
            "   AND (:codigo_pais <> 55 OR (T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)\n"
            "        AND (T.CODIGO_TIPO_IMPOSTO <> 11 OR :frete <> 0)))"),
        {{QStringLiteral("codigo_pais"), nota.codigoPais},
         {QStringLiteral("imposto"), imposto},
         {QStringLiteral("categoria"), nota.categoria},
         {QStringLiteral("frete"), nota.frete ? 1 : 0}});
    if (imposto.isNull() || permitido.toInt() == 0)
        throw ERecusa(QStringLiteral("Tipo imposto inválido !"), mtError);
    TField& retencao = campoDe(linha, "CODIGO_RETENCAO");
    // The code is mandatory only while the dialog shows its panel; with the panel hidden an empty
    // code is accepted.
    if (painelRetencaoVisivel && CampoVazio(retencao))
        throw ERecusa(QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."),
                      mtWarning);
    if (CampoVazio(retencao)) {
        // Without this, a row whose code was erased would keep the retention type of the former
        // code.
        campoDe(linha, "ID_TIPO_RETENCAO_IRRF").Clear();
    } else {
        // One lookup both translates the code into its retention type and tests that the type is
        // permitted for this tax; a null result stands for either failing.
        const QVariant tipo = PegaValorConsulta(
            QStringLiteral(
                "SELECT R.ID_TIPO_RETENCAO_IRRF FROM ZELVA_FIS.TIPO_RETENCAO_IRRF R,\n"
                "       ZELVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
                " WHERE R.CODIGO_RETENCAO = :codigo_retencao\n"
                "   AND P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF AND P.CODIGO_TIPO_IMPOSTO = :imposto"),
            {{QStringLiteral("codigo_retencao"), retencao.AsString()}, {QStringLiteral("imposto"), imposto}});
        if (tipo.isNull())
            throw ERecusa(
                QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
                               "cadastro de Tipo Imposto!"),
                mtWarning);
        campoDe(linha, "ID_TIPO_RETENCAO_IRRF").SetValue(tipo);
    }
    if (CampoVazio(campoDe(linha, "CODIGO_NATUREZA_OPERACAO")))
        throw ERecusa(QStringLiteral("É obrigatório informar a Natureza de Operação! Por favor Verifique!"), mtWarning);
}

bool PainelRetencaoVisivel(const QDialog* dialogo)
{
    const auto* outra = dynamic_cast<const TF_NotasEntradaDetalheOutraTributacao*>(dialogo);
    // isVisibleTo asks whether the panel would show once the dialog does, so the answer doesn't
    // depend on the dialog being on screen. A null pointer or a dialog of another class gives
    // false through the cast.
    return outra && outra->PanelCodigoRetencao->isVisibleTo(outra);
}

bool ModificaOutrosHabilitado(TQuery& lista, bool aprovacao) { return !lista.IsEmpty() && !aprovacao; }

void ModificaResumo(QDialog& tela, TQuery& resumo, bool devolucao)
{
    // A reference cast: a screen of another class raises std::bad_cast instead of being skipped.
    // The return flag is set even if the list turns out to have no current row.
    auto& dialogo = dynamic_cast<TF_NotasEntradaDetalheTributacao&>(tela);
    dialogo.nota_devolucao = devolucao ? 1 : 0;
    if (!resumo.Active() || resumo.Eof())
        return;
    dialogo.cx->setEnabled(false);
    dialogo.PnlTributacao->setVisible(true);
    dialogo.setDesignSize(QSize(dialogo.width(), dialogo.PnlTributacao->sizeHint().height() + 80));
    dialogo.AlteraRegistro(resumo);
}

void AdicionaOuModificaOutroImposto(QDialog& tela, TQuery& lista, bool novo, bool grupoVisivel)
{
    auto& dialogo = dynamic_cast<TF_NotasEntradaDetalheOutraTributacao&>(tela);
    if (!grupoVisivel)
        return;
    if (novo)
        dialogo.NovoRegistro(lista);
    else
        dialogo.AlteraRegistro(lista);
}

// While approving, everything is switched off. For a customer return no state is given, and
// otherwise modificaResumo and outrosImpostos stay unset. With the items tab visible, a row of
// origin "A" can't be deleted but one of origin "M" can; with it hidden, adding and deleting are
// both allowed.
HabilitacaoTributacao HabilitacaoDaTributacao(bool aprovacao, const QString& descOrigem, bool abaItensVisivel,
                                              const QString& origemLinha)
{
    HabilitacaoTributacao estado;
    if (aprovacao) {
        estado.adicionarResumo = false;
        estado.modificaResumo = false;
        estado.excluirResumo = false;
        estado.outrosImpostos = false;
        return estado;
    }
    if (descOrigem == QLatin1String("DEVOLUCAO"))
        return estado;
    if (abaItensVisivel) {
        estado.excluirResumo = origemLinha != QLatin1String("A");
    } else {
        estado.adicionarResumo = true;
        estado.excluirResumo = true;
    }
    return estado;
}

void rateioValor(TQuery& cabecalho, const std::function<void()>& gravaCabecalho)
{
    // The header is put in edit again after the save, so the caller can go on writing to it. The
    // save has to come before the block, since the package runs in the database and can't see
    // values still held in the editor.
    editaSeNecessario(cabecalho);
    gravaCabecalho();
    editaSeNecessario(cabecalho);
    TQuery bloco;
    bloco.SQL.Add(
        QStringLiteral("BEGIN\n"
                       " ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS(:p_sequencial_nota_entrada);\n"
                       "END;"));
    bloco.ParamByName(QStringLiteral("p_sequencial_nota_entrada"))
        .SetValue(campoDe(cabecalho, "SEQUENCIAL_NOTA_ENTRADA").Value());
    bloco.ExecSQL();
}

ResultadoDesconto Valor_Total(TQuery& cabecalho, DescontoNota& estado, const std::function<void()>& gravaCabecalho)
{
    // Two amounts at or below zero count as no discount. Going from 10 to 0 does pass, so a
    // removed discount is also spread.
    if (estado.new_descontos == estado.old_descontos
        || (estado.new_descontos <= Currency() && estado.old_descontos <= Currency()))
        return ResultadoDesconto::Nada;
    // An item without a marker has no manual taxes: a note with items always
    // gets its discount spread.
    const std::vector<QVariant> marcas = PegaLinhaConsulta(
        QStringLiteral("SELECT MAX(NVL(TRIBUTACAO_ALTERADA_MANUAL, 0)), COUNT(*) FROM ZELVA_MAT.ITEM_ENTRADA\n"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :nota"),
        {{QStringLiteral("nota"), campoDe(cabecalho, "SEQUENCIAL_NOTA_ENTRADA").Value()}});
    // COUNT tells a note without items from one whose items carry no mark. Returning here leaves
    // both amounts as they are, so the change is still pending when the rule next runs.
    if (marcas.empty() || marcas[1].toInt() == 0)
        return ResultadoDesconto::Nada;
    ResultadoDesconto resultado = ResultadoDesconto::Rateado;
    if (marcas[0].toInt() == 1
        && MessageDlg(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                                     "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja "
                                     "continuar?"),
                      mtConfirmation, {mbYes, mbNo})
               != mrYes) {
        editaSeNecessario(cabecalho);
        campoDe(cabecalho, "DESCONTOS").SetAsCurrency(estado.old_descontos);
        resultado = ResultadoDesconto::Restaurado;
    } else {
        rateioValor(cabecalho, gravaCabecalho);
        // Reached only if the spreading raised nothing; after an exception the old amount stands
        // and the next call sees the change again.
        estado.old_descontos = estado.new_descontos;
    }
    // Both amounts end equal. From 0 to 50, "Yes" leaves 50 and 50, while any other answer leaves
    // 0 and 0 with DESCONTOS back at 0.
    estado.new_descontos = estado.old_descontos;
    return resultado;
}

}  // namespace zelva
