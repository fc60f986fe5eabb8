// The item editor's PIS/COFINS tab: the code's exit, which brings the
// rates of the item's classification or the code's defaults, and the base
// and rate exits. Each exit takes its value as the one on entry to the
// next, as the edit's entry would.
#include <QTabWidget>

#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemPisCofins.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

// Gives PIS and COFINS the same credit state and locks both boxes, so the state follows the tax
// code and can't be ticked by hand. The exits of the code, the base and the two rates all come
// through here.
void TF_NotasEntradaDetalheItem::aplicaCreditoPisCofins(bool credita)
{
    for (TDBCheckBox* caixa : {cbPis, cbCofins}) {
        CaixaCheck(caixa).Marca(credita);
        caixa->setEnabled(false);
    }
}

// Runs in a fixed order: validate the code, recalculate with it, fetch its rule, write what the
// rule brings, recalculate again if the rule asks for it. Outside edit mode, or with a blank code,
// it leaves the row and the remembered values as they were.
void TF_NotasEntradaDetalheItem::DBEdit51Exit(QObject*)
{
    if (!editando())
        return;
    // Trimmed before the comparison below, so padding around the code doesn't count as a change.
    const QString cst = campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed();
    if (cst.isEmpty())
        return;
    sit_trib_pis_cofins_new = cst;
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    // Unlocking has to come before the boxes are read for the recalculation keys further down.
    if (mudou) {
        Desbloqueia(chkLiberadoPIS);
        Desbloqueia(chkLiberadoCOFINS);
    }
    {
        AvisosTela avisos;
        RegrasNotasEntrada regras(m_fatosRegras, avisos);
        CampoEdit aliquotaPis(DBEdit53);
        CampoEdit valorPis(DBEdit56);
        CampoEdit aliquotaCofins(DBEdit54);
        CampoEdit valorCofins(DBEdit57);
        CaixaCheck pis(chkLiberadoPIS);
        CaixaCheck cofins(chkLiberadoCOFINS);
        if (!regras.ValidaSituacaoPisCofins(cst, false, aliquotaPis, valorPis, aliquotaCofins, valorCofins, &pis,
                                            &cofins)) {
            // The page is brought up before the focus moves, since an edit on a hidden page can't
            // take it at once. Returning here skips the update of sit_trib_pis_cofins_old, so a
            // new code that was refused still counts as changed at the next exit.
            PageControl2->setCurrentWidget(TabSheet6);
            DBEdit51->setFocus();
            return;
        }
    }
    // A checked box holds its tax's value: with chkLiberadoPIS checked, atualiza_valor_pis is
    // false while COFINS still follows its own box. The base is asked for only when the code
    // changed.
    const ChavesTributos chaves{.atualiza_base_pis_cofins = mudou,
                                .atualiza_valor_pis = !chkLiberadoPIS->isChecked(),
                                .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()};
    // The ICMS and IPI codes are read from the row at each call, while cst and the keys stay the
    // same for both calls.
    const auto situacao = [&] {
        verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          cst, chaves);
    };
    situacao();
    const RegraPisCofins regra =
        RegraSituacaoPisCofins(cst, mudou,
                               {.ncm = campo("NCM").AsString(),
                                .fornecedor = nota().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
                                .cfop = numero("CODIGO_NATUREZA_OPERACAO"),
                                .empresa = nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()});
    // Tests whether the rule says anything about credit, not whether it grants it: a present false
    // unchecks and locks the boxes, an absent value leaves them alone.
    if (regra.credita)
        aplicaCreditoPisCofins(*regra.credita);
    // Without flags, the row keeps the exception and deduction settings it already had.
    if (regra.flags) {
        campo("POSSUI_EXCECAO_BASE_PIS_COFINS").SetAsInteger(regra.flags->possuiExcecaoBase);
        campo("DEDUZ_ICMS_BASE_PIS").SetAsInteger(regra.flags->deduzIcmsPis);
        campo("DEDUZ_ICMS_BASE_COFINS").SetAsInteger(regra.flags->deduzIcmsCofins);
        campo("DEDUZ_FECP_BASE_PIS").SetAsInteger(regra.flags->deduzFecpPis);
        campo("DEDUZ_FECP_BASE_COFINS").SetAsInteger(regra.flags->deduzFecpCofins);
    }
    // A rate of 0 is still a rate and is written; only an absent one leaves the field untouched.
    if (regra.aliquotaPis)
        campo("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(*regra.aliquotaPis);
    if (regra.aliquotaCofins)
        campo("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(*regra.aliquotaCofins);
    // Comes after the flags and rates are on the row, so that the second calculation starts from
    // them.
    if (regra.recalcula)
        situacao();
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
    // The rates are read back from the row because the rule may just have written them. If it puts
    // 1.65 over a 0, leaving the rate edit untouched compares 1.65 with 1.65 and doesn't unlock
    // the PIS box; with the old 0 kept, it would look like a typed change.
    aliq_pis_old = aliq_pis_new = numero("ALIQUOTA_PERCENTUAL_PIS");
    aliq_cofins_old = aliq_cofins_new = numero("ALIQUOTA_PERCENTUAL_COFINS");
}

// One base serves both taxes here, so a change in BASE_CALCULO_PIS unlocks PIS and COFINS
// together. The recalculation runs even when the base is unchanged, and then the boxes as they
// stand decide which values it may update.
void TF_NotasEntradaDetalheItem::DBEdit52Exit(QObject*)
{
    if (!editando())
        return;
    base_pis_cofins_new = numero("BASE_CALCULO_PIS");
    if (base_pis_cofins_new != base_pis_cofins_old) {
        Desbloqueia(chkLiberadoPIS);
        Desbloqueia(chkLiberadoCOFINS);
    }
    verifica_situacao(
        campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
        campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
        {.atualiza_valor_pis = !chkLiberadoPIS->isChecked(), .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()});
    // No answer for the code leaves the credit boxes as they are, both their state and their lock.
    if (const std::optional<bool> credita = CreditaDaSituacao(campo("SITUACAO_TRIBUTARIA_PIS").AsString()))
        aplicaCreditoPisCofins(*credita);
    base_pis_cofins_old = base_pis_cofins_new;
}

// Touches PIS alone: a new rate unlocks only its box, and the keys name only its value, so the
// COFINS key keeps its default.
void TF_NotasEntradaDetalheItem::DBEdit53Exit(QObject*)
{
    if (!editando())
        return;
    aliq_pis_new = numero("ALIQUOTA_PERCENTUAL_PIS");
    if (aliq_pis_new != aliq_pis_old)
        Desbloqueia(chkLiberadoPIS);
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_valor_pis = !chkLiberadoPIS->isChecked()});
    if (const std::optional<bool> credita = CreditaDaSituacao(campo("SITUACAO_TRIBUTARIA_PIS").AsString()))
        aplicaCreditoPisCofins(*credita);
    aliq_pis_old = aliq_pis_new;
}

// The COFINS counterpart of DBEdit53Exit, with its own remembered rate, box and key.
void TF_NotasEntradaDetalheItem::DBEdit54Exit(QObject*)
{
    if (!editando())
        return;
    aliq_cofins_new = numero("ALIQUOTA_PERCENTUAL_COFINS");
    if (aliq_cofins_new != aliq_cofins_old)
        Desbloqueia(chkLiberadoCOFINS);
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked()});
    if (const std::optional<bool> credita = CreditaDaSituacao(campo("SITUACAO_TRIBUTARIA_PIS").AsString()))
        aplicaCreditoPisCofins(*credita);
    aliq_cofins_old = aliq_cofins_new;
}

// A blank credit base is accepted without a check, so the user can leave the edit empty.
void TF_NotasEntradaDetalheItem::DBEditBaseCreditoExit(QObject*)
{
    if (!editando() || campo("CODIGO_BASE_CREDITO").AsString().trimmed().isEmpty())
        return;
    AvisosTela avisos;
    RegrasNotasEntrada regras(m_fatosRegras, avisos);
    RotuloTexto rotulo(DBText14);
    // The validation stands first in the condition so that it runs whatever the edit's state; only
    // the return of the focus depends on the edit being enabled and visible.
    if (!regras.ValidaBaseCreditoCfop(rotulo, numero("CODIGO_NATUREZA_OPERACAO"), numero("CODIGO_BASE_CREDITO"))
        && DBEditBaseCredito->isEnabled() && DBEditBaseCredito->isVisible())
        DBEditBaseCredito->setFocus();
}

void TF_NotasEntradaDetalheItem::DBEditTipoCreditoExit(QObject*)
{
    if (!editando())
        return;
    // Clearing the code must also clear its description, or the row would keep the text of the
    // previous type.
    if (campo("CODIGO_TIPO_CREDITO").AsString().trimmed().isEmpty()) {
        campo("DESCRICAO_TIPO_CREDITO").Clear();
        return;
    }
    // The result is dropped further down, so a refused type doesn't bring the focus back, unlike
    // the credit base.
    AvisosTela avisos;
    RegrasNotasEntrada regras(m_fatosRegras, avisos);
    RotuloTexto rotulo(DBText15);
    (void)regras.ValidaTipoCreditoCfop(rotulo, numero("CODIGO_NATUREZA_OPERACAO"), numero("CODIGO_TIPO_CREDITO"));
}

// The searches offer the entry codes, and the credit bases and types the
// item's CFOP allows; a choice runs the edit's exit.
void TF_NotasEntradaDetalheItem::b_sit_pis_cofinsClick()
{
    DBEdit51->setFocus();
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT /*PRG#1757*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'\n"
                       " ORDER BY CODIGO_SITUACAO_PIS_COFINS"),
        {}, 1, 2, 1);
    // A null means nothing was chosen, and the row then stays as it was.
    if (escolhido.isNull() || !editando())
        return;
    // The value goes straight to the field, so the exit is called by hand to validate the code and
    // bring its rates. The exit ignores its sender, which is why nullptr will do.
    campo("SITUACAO_TRIBUTARIA_PIS").SetValue(escolhido);
    DBEdit51Exit(nullptr);
}

void TF_NotasEntradaDetalheItem::b_base_creditoClick()
{
    DBEditBaseCredito->setFocus();
    // The CFOP is taken from the row at the moment of the click, so the list follows a CFOP
    // changed since the last search.
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT /*PRG#6775*/ B.CODIGO_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIS.BASE_CREDITO_PIS_COFINS B, ZELVA_FIS.BASE_CREDITO_CFOP C\n"
                       " WHERE C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO AND C.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
                       " ORDER BY B.CODIGO_CREDITO"),
        {{QStringLiteral("CFOP"), numero("CODIGO_NATUREZA_OPERACAO")}}, 1, 2, 1);
    if (escolhido.isNull() || !editando())
        return;
    campo("CODIGO_BASE_CREDITO").SetValue(escolhido);
    DBEditBaseCreditoExit(nullptr);
}

void TF_NotasEntradaDetalheItem::b_tipo_creditoClick()
{
    DBEditTipoCredito->setFocus();
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT /*PRG#1757*/ T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
                       "  FROM ZELVA_FIS.TIPO_CREDITO_PIS_COFINS T, ZELVA_FIS.TIPO_CREDITO_CFOP C\n"
                       " WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO AND C.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
                       " ORDER BY T.CODIGO_CREDITO"),
        {{QStringLiteral("CFOP"), numero("CODIGO_NATUREZA_OPERACAO")}}, 1, 2, 1);
    if (escolhido.isNull() || !editando())
        return;
    // Written before the exit runs, because the exit reads the type from the row and not from an
    // argument.
    campo("CODIGO_TIPO_CREDITO").SetValue(escolhido);
    DBEditTipoCreditoExit(nullptr);
}

}  // namespace zelva
