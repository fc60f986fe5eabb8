/*
 * Holds the SQL that reads and updates a note's service and cattle-species items, the checks run
 * before a row is posted and the calls to the tax routines. The queries list the items in key
 * order with their descriptions joined in, and each update writes one item back by its key. A
 * refusal travels as a RecusaLinhaItens to dizRecusa, which picks the kind of box from it. The
 * COFINS situation follows the PIS one in both lists, by two routes: the service check copies it
 * in the row, the species update binds the PIS value twice.
 */
#include "purchasing/NotasEntradaItensServicoGado.h"

#include <QWidget>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"

namespace zelva {

// The (+) joins keep an item whose unit, classification, operation or tax code is empty or
// unknown: its descriptions come back NULL, where a plain join would drop the item from the list.
// Only NOTA_ENTRADA is joined plainly, to bring the company. ST_PIS_COFINS is looked up by the PIS
// code alone, which holds because RecusaServico gives the COFINS the same code. The last condition
// ends without a line break, so the space before ORDER BY is needed.
const char* const kSqlItensServico =
    "SELECT I.*, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, C.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO_FISCAL,\n"
    "       SUBSTR(C.DESCRICAO, 1, 250) DESCRICAO_CLASSIFICACAO_FISCAL, N.NOME NOME_NATUREZA_OPERACAO,\n"
    "       S.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, P.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
    "       B.DESCRICAO DESC_BASE_CREDITO_PC, T.DESCRICAO DESC_TIPO_CREDITO_PC, SP.DESCRICAO ST_PIS_COFINS,\n"
    "       NE.CODIGO_EMPRESA\n"
    "  FROM ZELVA_PEC.ITEM_DESCRICAO_NOTA I, ZELVA_MAT.NOTA_ENTRADA NE, ZELVA_MAT.UNIDADE_MEDIDA U,\n"
    "       ZELVA_FIS.CLASSIFICACAO_FISCAL C, ZELVA_MAT.NATUREZA_OPERACAO N, ZELVA_FIS.SITUACAO_TRIBUTARIA S,\n"
    "       ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI P, ZELVA_FIS.BASE_CREDITO_PIS_COFINS B,\n"
    "       ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T, ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NE.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND U.CODIGO_UNIDADE_MEDIDA(+) = I.CODIGO_UNIDADE_MEDIDA\n"
    "   AND C.ID_CLASSIFICACAO_FISCAL(+) = I.ID_CLASSIFICACAO_FISCAL\n"
    "   AND N.CODIGO_NATUREZA_OPERACAO(+) = I.CODIGO_NATUREZA_OPERACAO\n"
    "   AND S.CODIGO_SITUACAO_TRIBUTARIA(+) = I.CODIGO_SITUACAO_TRIBUTARIA\n"
    "   AND P.CODIGO_SITUACAO_IPI(+) = I.SITUACAO_TRIBUTARIA_IPI\n"
    "   AND B.CODIGO_CREDITO(+) = I.CODIGO_BASE_CREDITO_PISCOFINS\n"
    "   AND T.CODIGO_CREDITO(+) = I.CODIGO_TIPO_CREDITO_PISCOFINS\n"
    "   AND SP.CODIGO_SITUACAO_PIS_COFINS(+) = I.SITUACAO_TRIBUTARIA_PIS"
    " ORDER BY I.ID_ITEM_DESCRICAO_NOTA";

// The key is bound under its own OLD_ name and, like the note's key, is not in the SET list, so a
// save can neither renumber an item nor move it to another note. PIS and COFINS situations have
// separate parameters here; they agree only because RecusaServico copied one field into the other
// before the post.
const char* const kUpdItensServico =
    "UPDATE ZELVA_PEC.ITEM_DESCRICAO_NOTA\n"
    "   SET CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, QUANTIDADE = :QUANTIDADE, PESO = :PESO,\n"
    "       VALOR_UNITARIO = :VALOR_UNITARIO, ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL, NCM = :NCM,\n"
    "       CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,\n"
    "       REDUCAO_ICMS = :REDUCAO_ICMS, VALOR_ICMS_NFE = :VALOR_ICMS_NFE, ICMS_DIFERIDO = :ICMS_DIFERIDO,\n"
    "       SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI = :ALIQUOTA_IPI, VALOR_IPI = :VALOR_IPI,\n"
    "       CODIGO_BASE_CREDITO_PISCOFINS = :CODIGO_BASE_CREDITO_PISCOFINS,\n"
    "       CODIGO_TIPO_CREDITO_PISCOFINS = :CODIGO_TIPO_CREDITO_PISCOFINS,\n"
    "       SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "       SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS,\n"
    "       BASE_CALCULO_PIS = :BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS,\n"
    "       ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,\n"
    "       CRED_PRESUMIDO_PISCOFINS = :CRED_PRESUMIDO_PISCOFINS,\n"
    "       VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE\n"
    " WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA";

// Built like the service query, with the species name as DESCRICAO and no join to the note, so no
// company column comes with it. The description aliases differ from the service ones, for example
// DESC_UNIDADE_MEDIDA against DESCRICAO_UNIDADE_MEDIDA, so a field name cannot be carried from one
// list to the other.
const char* const kSqlItensEspecie =
    "SELECT I.*, G.DESCRICAO, U.DESCRICAO DESC_UNIDADE_MEDIDA, N.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "       S.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, P.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
    "       B.DESCRICAO DESCRICAO_BASE_CREDITO, T.DESCRICAO DESCRICAO_TIPO_CREDITO,\n"
    "       SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS\n"
    "  FROM ZELVA_PEC.ITEM_ESPECIE_NOTA I, ZELVA_PEC.ESPECIE_GADO G, ZELVA_MAT.UNIDADE_MEDIDA U,\n"
    "       ZELVA_MAT.NATUREZA_OPERACAO N, ZELVA_FIS.SITUACAO_TRIBUTARIA S, ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI P,\n"
    "       ZELVA_FIS.BASE_CREDITO_PIS_COFINS B, ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T,\n"
    "       ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND G.ID_ESPECIE_GADO(+) = I.ID_ESPECIE_GADO\n"
    "   AND U.CODIGO_UNIDADE_MEDIDA(+) = I.CODIGO_UNIDADE_MEDIDA\n"
    "   AND N.CODIGO_NATUREZA_OPERACAO(+) = I.CODIGO_NATUREZA_OPERACAO\n"
    "   AND S.CODIGO_SITUACAO_TRIBUTARIA(+) = I.CODIGO_SITUACAO_TRIBUTARIA\n"
    "   AND P.CODIGO_SITUACAO_IPI(+) = I.SITUACAO_TRIBUTARIA_IPI\n"
    "   AND B.CODIGO_CREDITO(+) = I.CODIGO_BASE_CREDITO_PISCOFINS\n"
    "   AND T.CODIGO_CREDITO(+) = I.CODIGO_TIPO_CREDITO_PISCOFINS\n"
    "   AND SP.CODIGO_SITUACAO_PIS_COFINS(+) = I.SITUACAO_TRIBUTARIA_PIS"
    " ORDER BY I.ID_ITEM_ESPECIE_NOTA";

// SITUACAO_TRIBUTARIA_COFINS is set from :SITUACAO_TRIBUTARIA_PIS: a row holding 50 for PIS and 70
// for COFINS is stored with 50 in both. RecusaEspecie does not copy the field as the service check
// does, so this statement is what keeps the two equal.
const char* const kUpdItensEspecie =
    "UPDATE ZELVA_PEC.ITEM_ESPECIE_NOTA\n"
    "   SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
    "       VALOR_TOTAL = :VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,\n"
    "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, NCM = :NCM,\n"
    "       CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,\n"
    "       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS,\n"
    "       VALOR_ICMS_NFE = :VALOR_ICMS_NFE, ICMS_DIFERIDO = :ICMS_DIFERIDO,\n"
    "       SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE,\n"
    "       BASE_CALCULO_IPI = :BASE_CALCULO_IPI, VALOR_IPI_NFE = :VALOR_IPI_NFE,\n"
    "       CODIGO_BASE_CREDITO_PISCOFINS = :CODIGO_BASE_CREDITO_PISCOFINS,\n"
    "       CODIGO_TIPO_CREDITO_PISCOFINS = :CODIGO_TIPO_CREDITO_PISCOFINS,\n"
    "       SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "       SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS,\n"
    "       BASE_CALCULO_PIS = :BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS,\n"
    "       ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,\n"
    "       CRED_PRESUMIDO_PISCOFINS = :CRED_PRESUMIDO_PISCOFINS,\n"
    "       VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE\n"
    " WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA";

namespace {

std::optional<RecusaLinhaItens> recusaNcm(TQuery& linha)
{
    // Only the message is given, so both flags stay false: the refusal is shown by MessageDlg and
    // moves no focus.
    if (std::optional<QString> ncm = cabecalho_nota::RecusaNcm(linha.FieldByName(QStringLiteral("NCM")).AsString()))
        return RecusaLinhaItens{*ncm};
    return std::nullopt;
}

std::optional<RecusaLinhaItens> recusaDiferido(TQuery& linha)
{
    const TField& diferido = linha.FieldByName(QStringLiteral("ICMS_DIFERIDO"));
    // The second member set to true is caixaAtencao, which sends this refusal to the "Atenção"
    // box.
    if (std::optional<QString> recusa = cabecalho_nota::RecusaIcmsDiferido(
            diferido.IsNull() ? std::nullopt : std::optional<Decimal>(diferido.AsDecimal())))
        return RecusaLinhaItens{*recusa, true};
    return std::nullopt;
}

// Being noreturn, it lets the callers fall through to the post only when there was no refusal. The
// box is shown first and the focus moved after it closes, so the user lands on the control to
// correct.
[[noreturn]] void dizRecusa(const RecusaLinhaItens& recusa, QWidget* foco = nullptr)
{
    if (recusa.caixaAtencao)
        MessageBox(recusa.mensagem, QStringLiteral("Atenção"), MB_OK | MB_ICONERROR);
    else
        MessageDlg(recusa.mensagem, mtError, {mbOK});
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    Abort();
}

}  // namespace

std::optional<RecusaLinhaItens> RecusaServico(TQuery& servico)
{
    // Returning here leaves the row untouched; from the next statement on it is changed, even if
    // the deferral is then refused.
    if (std::optional<RecusaLinhaItens> ncm = recusaNcm(servico))
        return ncm;
    servico.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))
        .SetValue(servico.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value());
    return recusaDiferido(servico);
}

// One refusal is given at a time: a row with a bad NCM and no CFOP reports the NCM first, and the
// CFOP only at the next attempt.
std::optional<RecusaLinhaItens> RecusaEspecie(TQuery& especie)
{
    if (std::optional<RecusaLinhaItens> ncm = recusaNcm(especie))
        return ncm;
    if (std::optional<RecusaLinhaItens> diferido = recusaDiferido(especie))
        return diferido;
    if (std::optional<QString> cfop = cabecalho_nota::RecusaCfopEspecie(
            especie.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString()))
        return RecusaLinhaItens{*cfop, false, true};
    return std::nullopt;
}

void VerificaAntesGravarServico(TQuery& servico)
{
    if (std::optional<RecusaLinhaItens> recusa = RecusaServico(servico))
        dizRecusa(*recusa);
}

void VerificaAntesGravarEspecie(TQuery& especie, QWidget* campoCfop)
{
    // The control is handed over only for the CFOP refusal; for the others a null pointer leaves
    // the focus where it was.
    if (std::optional<RecusaLinhaItens> recusa = RecusaEspecie(especie))
        dizRecusa(*recusa, recusa->focaCfop ? campoCfop : nullptr);
}

void GeraTributacaoResumida(const QVariant& sequencialNota)
{
    TQuery bloco;
    // The COMMIT inside the block ends the transaction of the session it runs in, so work still
    // pending there becomes permanent too. Call it only when the note's rows are ready to be kept.
    bloco.SQL.Add(
        QStringLiteral("BEGIN\n"
                       " ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_RESUMIDA(:p_sequencial_nota_entrada);\n"
                       " COMMIT;\n"
                       "END;"));
    bloco.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetValue(sequencialNota);
    bloco.ExecSQL();
}

void GeraTributacaoGadoAvulsa(const QVariant& sequencialNota, const QVariant& codigoEmpresa)
{
    TQuery bloco;
    // Unlike the summary block this one has no COMMIT, so the surrounding save can still be rolled
    // back as a whole.
    bloco.SQL.Add(
        QStringLiteral("BEGIN\n"
                       " ZELVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(:p_sequencial_nota_entrada,"
                       " :p_codigo_empresa);\n"
                       "END;"));
    bloco.ParamByName(QStringLiteral("p_sequencial_nota_entrada")).SetValue(sequencialNota);
    bloco.ParamByName(QStringLiteral("p_codigo_empresa")).SetValue(codigoEmpresa);
    bloco.ExecSQL();
}

void EspecieGravada(TQuery& especies, const QVariant& sequencialNota)
{
    // The list keeps its change in its cache until it is applied: the
    // summary is made from the stored rows, so the row is stored first.
    if (especies.UpdatesPending())
        especies.ApplyUpdates();
    // Runs even when nothing was pending. If ApplyUpdates throws, neither this nor the summary is
    // reached, so the summary is not made from rows that failed to be stored.
    especies.CommitUpdates();
    GeraTributacaoResumida(sequencialNota);
}

}  // namespace zelva
