/*
 * Checks a service or species item row before it is posted and calls the database routines that
 * generate the note's taxes. Each Recusa function tests the row in a fixed order and returns the
 * first refusal, or nothing; the VerificaAntesGravar functions turn a refusal into a message and
 * an Abort. Only the service check also writes to the row it tests. After a species row is posted,
 * EspecieGravada stores it and then has the summary generated, an order that must stay.
 */
#include "purchasing/NotasEntradaItensServicoEspecie.h"

#include <QWidget>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"

namespace zelva {

namespace {

std::optional<RecusaLinhaItens> recusaNcm(TQuery& linha)
{
    if (std::optional<QString> ncm = cabecalho_nota::RecusaNcm(linha.FieldByName(QStringLiteral("NCM")).AsString()))
        return RecusaLinhaItens{*ncm};
    return std::nullopt;
}

std::optional<RecusaLinhaItens> recusaDiferido(TQuery& linha)
{
    // A NULL deferral goes to the rule as an empty optional and not as 0, so the rule can tell a
    // field left blank from a zero typed in it.
    const TField& diferido = linha.FieldByName(QStringLiteral("ICMS_DIFERIDO"));
    if (std::optional<QString> recusa = cabecalho_nota::RecusaIcmsDiferido(
            diferido.IsNull() ? std::nullopt : std::optional<Decimal>(diferido.AsDecimal())))
        return RecusaLinhaItens{*recusa, true};
    return std::nullopt;
}

[[noreturn]] void dizRecusa(const RecusaLinhaItens& recusa, QWidget* foco = nullptr)
{
    if (recusa.caixaAtencao)
        MessageBox(recusa.mensagem, QStringLiteral("Atenção"), MB_OK | MB_ICONERROR);
    else
        MessageDlg(recusa.mensagem, mtError, {mbOK});
    // The focus must move before Abort, which does not return; a disabled or hidden control is
    // passed over.
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
    Abort();
}

}  // namespace

std::optional<RecusaLinhaItens> RecusaServico(TQuery& servico)
{
    if (std::optional<RecusaLinhaItens> ncm = recusaNcm(servico))
        return ncm;
    // The copy comes after the NCM test and before the deferral test: a row refused for its NCM
    // keeps its old COFINS value, while one refused for its deferral already carries the PIS one.
    servico.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))
        .SetValue(servico.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value());
    return recusaDiferido(servico);
}

std::optional<RecusaLinhaItens> RecusaEspecie(TQuery& especie)
{
    if (std::optional<RecusaLinhaItens> ncm = recusaNcm(especie))
        return ncm;
    if (std::optional<RecusaLinhaItens> diferido = recusaDiferido(especie))
        return diferido;
    // The CFOP is tested last, so the user is sent to its control only when the NCM and the
    // deferral have passed.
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
    if (std::optional<RecusaLinhaItens> recusa = RecusaEspecie(especie))
        dizRecusa(*recusa, recusa->focaCfop ? campoCfop : nullptr);
}

void GeraTributacaoResumida(const QVariant& sequencialNota)
{
    TQuery bloco;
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
    especies.CommitUpdates();
    GeraTributacaoResumida(sequencialNota);
}

}  // namespace zelva
