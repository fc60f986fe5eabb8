// The item editor's tax field edits: the value each sensitive edit had on
// entry, the exits that unlock the dependent value and recompute, the box
// quantity, the IPI code and its search, the ICMS-ST value and format, the
// IVA tab and the place of the remittance-note panel.
#include <QGridLayout>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/NotasEntradaItemControles.h"
#include "purchasing/NotasEntradaItemPisCofins.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

namespace {

using Editor = TF_NotasEntradaDetalheItem;

// The edits whose value on entry their exit compares, with the member that
// keeps it; one member may serve two edits of one column (the ICMS tab and
// the IVA tab show the same columns).
struct EntradaNumero {
    // A pointer to member, so one static table serves any editor instance: the edit is reached as
    // this->*e.edit when the table is walked.
    TDBEdit* Editor::*edit;
    double Editor::*valor;
    // The dataset column that is read on entry. The number comes from the field and not from the
    // edit's text, so formatting in the edit plays no part.
    const char* coluna;
};
// lembraValorEntrada stops at the first row that matches, so each edit may stand here once; a
// second row for the same edit would never be reached. An exit that compares its value needs its
// edit listed here, or its "old" member stays at whatever was stored before.
constexpr EntradaNumero kEntradasNumero[] = {
    {&Editor::DBEdit14, &Editor::valor_total_Old, "VALOR_MERCADORIA"},
    {&Editor::DBEdit12, &Editor::desconto_Old, "PERCENTUAL_DESCONTO_ITEM"},
    {&Editor::DBEdit19, &Editor::qtde_caixas_Old, "QUANTIDADE_CAIXA"},
    {&Editor::DBEdit4, &Editor::base_Old, "BASE_CALCULO_ICMS"},
    {&Editor::DBEditBaseIVA, &Editor::base_Old, "BASE_CALCULO_ICMS"},
    {&Editor::DBEdit18, &Editor::aliq_Old, "ICMS"},
    {&Editor::DBEditAliquotaIVA, &Editor::aliq_Old, "ICMS"},
    {&Editor::DBEdit20, &Editor::aliq_red_Old, "REDUCAO_ICMS"},
    {&Editor::DBEdit21, &Editor::aliq_IPI_Old, "IPI"},
    {&Editor::DBEdit47, &Editor::base_ipi_old, "BASE_CALCULO_IPI"},
    {&Editor::DBEdit58, &Editor::base_iss_old, "BASE_CALCULO_ISS"},
    {&Editor::DBEdit59, &Editor::aliq_iss_old, "ALIQUOTA_ISS"},
    {&Editor::DBEdit25, &Editor::aliq_Desoneracao_Old, "ALIQUOTA_DESONERACAO"},
    {&Editor::Edt_ValorIcmsDestacadoNfe, &Editor::Valor_Icms_Destacado_Nfe_Old, "VALOR_ICMS_DESTACADO_NFE"},
    {&Editor::Edt_BaseCalculoCofins, &Editor::Base_Calculo_Cofins_old, "BASE_CALCULO_COFINS"},
    {&Editor::Edt_AliquotaEstadoOrigem, &Editor::aliq_estado_origem_old, "ALIQUOTA_ESTADO_ORIGEM"},
    {&Editor::DBEdit37, &Editor::aliq_icms_interno_old, "ALIQUOTA_ICMS_INTERNO"},
    {&Editor::Edt_adRemICMSRet, &Editor::adRemICMSRet_Old, "ADREMICMSRET"},
    {&Editor::Edt_qBCMonoRet, &Editor::qBCMonoRet_Old, "QBCMONORET"},
    {&Editor::Edt_vICMSMonoRet, &Editor::vICMSMonoRet_Old, "VICMSMONORET"},
    {&Editor::Edt_vICMSMonoReten, &Editor::vICMSMonoReten_Old, "VICMSMONORETEN"},
    {&Editor::Edt_PercentualDestino, &Editor::PercentualDestino_Old, "PERCENTUAL_DESTINO"},
    {&Editor::Edt_qBCMonoReten, &Editor::qBCMonoReten_Old, "QBCMONORETEN"},
    {&Editor::Edt_adRemICMSReten, &Editor::adRemICMSReten_Old, "ADREMICMSRETEN"},
};

// Entering the NCM edit captures the CFOP, not the NCM: the CFOP exit that
// both edits run compares the CFOP.
struct EntradaTexto {
    TDBEdit* Editor::*edit;
    QString Editor::*valor;
    const char* coluna;
};
// This table is searched only after the numeric one, so an edit must not appear in both.
constexpr EntradaTexto kEntradasTexto[] = {
    {&Editor::DBEdit23, &Editor::sit_trib_Old, "CODIGO_SITUACAO_TRIBUTARIA"},
    {&Editor::DBEditRubro, &Editor::sit_trib_Old, "CODIGO_SITUACAO_TRIBUTARIA"},
    {&Editor::DBEdit38, &Editor::sitTribIPIOld, "SITUACAO_TRIBUTARIA_IPI"},
    {&Editor::DBEdit22, &Editor::Cfop_Old, "CODIGO_NATUREZA_OPERACAO"},
    {&Editor::DBEdit24, &Editor::Cfop_Old, "CODIGO_NATUREZA_OPERACAO"},
};

// What an exit runs before it reads its value.
enum class AntesDaSaida { Nada, Unitario, Totais };

// The exits whose work is the unlock rule on one box and the
// recomputation by their switches, changed or not.
struct SaidaTributo {
    TDBEdit* Editor::*edit;
    const char* coluna;
    double Editor::*velho;
    double Editor::*novo;
    // The lock box that a changed value unchecks. While it stays checked, the matching switch
    // comes out false.
    TDBCheckBox* Editor::*caixa;
    AntesDaSaida antes;
    // A function and not a ready value, because the boxes must be read at the moment of the
    // recomputation, after the unlock rule may have unchecked one of them.
    ChavesTributos (*chaves)(const Editor&);
    // A changed relief rate recomputes the relieved ICMS and a fuel's
    // monophasic ICMS.
    bool desoneracao;
};

ChavesTributos chavesIcms(const Editor& e) { return {.atualiza_valor_imposto = !e.chkLiberadoICMS->isChecked()}; }
// A reduction moves the base as well as the value, so two boxes are read. The row of this edit
// unlocks only chkLiberadoICMS: with a changed rate and chkLiberadaBaseICMS still checked, the
// base is kept and only the value is recomputed.
ChavesTributos chavesReducao(const Editor& e)
{
    return {.atualiza_base = !e.chkLiberadaBaseICMS->isChecked(),
            .atualiza_valor_imposto = !e.chkLiberadoICMS->isChecked()};
}
ChavesTributos chavesIpi(const Editor& e) { return {.atualiza_valor_ipi = !e.chkLiberadoIPI->isChecked()}; }
ChavesTributos chavesIss(const Editor& e) { return {.atualiza_valor_iss = !e.chkLiberadoISS->isChecked()}; }

// Each row reads: edit, column, old and new member, box to unlock, work done first, switches, and
// whether the relief follows. A new edit with this behaviour needs a row here and one in
// kEntradasNumero that fills the same old member.
constexpr SaidaTributo kSaidasTributo[] = {
    {&Editor::DBEdit18, "ICMS", &Editor::aliq_Old, &Editor::aliq_New, &Editor::chkLiberadoICMS, AntesDaSaida::Unitario,
     chavesIcms, false},
    {&Editor::DBEdit20, "REDUCAO_ICMS", &Editor::aliq_red_Old, &Editor::aliq_red_New, &Editor::chkLiberadoICMS,
     AntesDaSaida::Totais, chavesReducao, true},
    {&Editor::DBEdit21, "IPI", &Editor::aliq_IPI_Old, &Editor::aliq_IPI_New, &Editor::chkLiberadoIPI,
     AntesDaSaida::Nada, chavesIpi, false},
    {&Editor::DBEdit47, "BASE_CALCULO_IPI", &Editor::base_ipi_old, &Editor::base_ipi_New, &Editor::chkLiberadoIPI,
     AntesDaSaida::Nada, chavesIpi, false},
    {&Editor::DBEdit58, "BASE_CALCULO_ISS", &Editor::base_iss_old, &Editor::base_iss_new, &Editor::chkLiberadoISS,
     AntesDaSaida::Nada, chavesIss, false},
    {&Editor::DBEdit59, "ALIQUOTA_ISS", &Editor::aliq_iss_old, &Editor::aliq_iss_new, &Editor::chkLiberadoISS,
     AntesDaSaida::Nada, chavesIss, false},
};

// isVisible is also false for an edit on a tab page that is not the current one, so focus is not
// requested for a page the user cannot see.
void camposFoca(QWidget* w)
{
    if (w->isEnabled() && w->isVisible())
        w->setFocus();
}

}  // namespace

// The edits must already exist, since the pointers are dereferenced here. Qt moves a filter that
// is installed again on the same object instead of doubling it, so a repeated call does not make
// an event arrive twice.
void TF_NotasEntradaDetalheItem::instalaEntradas()
{
    for (const EntradaNumero& e : kEntradasNumero)
        (this->*e.edit)->installEventFilter(this);
    for (const EntradaTexto& e : kEntradasTexto)
        (this->*e.edit)->installEventFilter(this);
}

// Finds the edit in the two tables and stores its column's present value in the linked member. An
// edit in neither table changes nothing.
void TF_NotasEntradaDetalheItem::lembraValorEntrada(QObject* edit)
{
    for (const EntradaNumero& e : kEntradasNumero)
        if (this->*e.edit == edit) {
            this->*e.valor = numero(e.coluna);
            return;
        }
    for (const EntradaTexto& e : kEntradasTexto)
        if (this->*e.edit == edit) {
            this->*e.valor = campo(e.coluna).AsString();
            return;
        }
}

// Finds the row of the edit that was left, runs the row's preliminary work, compares the new value
// with the one on entry, unlocks the box on a change and recomputes the taxes. A sender without a
// row falls through with no effect.
void TF_NotasEntradaDetalheItem::CampoTributoExit(QObject* Sender)
{
    if (!editando())
        return;
    for (const SaidaTributo& s : kSaidasTributo) {
        if (this->*s.edit != Sender)
            continue;
        // The totals come before the unit value, which the next test runs for Totais as well as
        // for Unitario.
        if (s.antes == AntesDaSaida::Totais) {
            Valor_Total_Item();
            Valor_Total();
        }
        if (s.antes != AntesDaSaida::Nada)
            Valor_Unitario();
        // Read only after the preliminary work, so the comparison and the recomputation both start
        // from what that work left in the dataset.
        this->*s.novo = numero(s.coluna);
        // Exact comparison is enough, because both numbers come from the same column through
        // numero. A rate of 18 left at 18 gives false; 18 changed to 12 gives true and unchecks
        // the box.
        const bool mudou = this->*s.novo != this->*s.velho;
        if (mudou)
            Desbloqueia(this->*s.caixa);
        // Runs even without a change. For the ICMS rate, 18 left at 18 with chkLiberadoICMS
        // checked passes atualiza_valor_imposto as false and the user's value stays; 18 changed to
        // 12 has unchecked the box by now, so it passes true.
        verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          campo("SITUACAO_TRIBUTARIA_PIS").AsString(), s.chaves(*this));
        // Among the rows only REDUCAO_ICMS sets desoneracao. This follows verifica_situacao so
        // that the relief is worked out after the ICMS has been recomputed with the new reduction.
        if (mudou && s.desoneracao) {
            CalculaDesoneracaoIcms();
            if (V_TributacaoMonofasica) {
                // The rates are loaded first because the calculation on the next line works from
                // them.
                CarregaAliquotasMonofasico();
                CalculaIcmsMonofasico();
            }
        }
        return;
    }
}

// Boxes going from none to some are the first count, not a change: only a
// count that was there and changes recomputes what it may move.
void TF_NotasEntradaDetalheItem::DBEdit19Exit(QObject*)
{
    if (!editando())
        return;
    qtde_caixas_New = numero("QUANTIDADE_CAIXA");
    // From 0 to 10 boxes nothing is recomputed, and neither is 10 left at 10; from 10 to 12 all
    // six lock boxes are released and the taxes follow.
    if (qtde_caixas_Old > 0 && qtde_caixas_Old != qtde_caixas_New) {
        // The unlocking must precede verifica_situacao, whose switches are read from these same
        // boxes. In the other order a value still locked would be left at the old quantity.
        for (TDBCheckBox* caixa :
             {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
            Desbloqueia(caixa);
        // The bases of IPI, PIS/COFINS and ISS have no box in the list above, so their switches
        // are plainly true; the ICMS base and the five tax values follow their boxes.
        verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                          {.pergunta = true,
                           .atualiza_base = !chkLiberadaBaseICMS->isChecked(),
                           .atualiza_valor_imposto = !chkLiberadoICMS->isChecked(),
                           .atualiza_base_ipi = true,
                           .atualiza_valor_ipi = !chkLiberadoIPI->isChecked(),
                           .atualiza_base_pis_cofins = true,
                           .atualiza_base_iss = true,
                           .atualiza_valor_pis = !chkLiberadoPIS->isChecked(),
                           .atualiza_valor_cofins = !chkLiberadoCOFINS->isChecked(),
                           .atualiza_valor_iss = !chkLiberadoISS->isChecked()});
    }
    // Independent of the box quantity: it compares the PIS/COFINS codes held in the members. A
    // code for which the rule gives no answer leaves the credit boxes as they are.
    if (sit_trib_pis_cofins_new != sit_trib_pis_cofins_old)
        if (const std::optional<bool> credita = CreditaDaSituacao(campo("SITUACAO_TRIBUTARIA_PIS").AsString()))
            aplicaCreditoPisCofins(*credita);
}

// Validates the IPI code before its description is looked up and the taxes are recomputed. An
// empty code or a refused one ends in Abort, so neither of those steps runs for it.
void TF_NotasEntradaDetalheItem::DBEdit38Exit(QObject*)
{
    if (!editando())
        return;
    sitTribIPINew = campo("SITUACAO_TRIBUTARIA_IPI").AsString();
    if (DBEdit38->text().isEmpty()) {
        campo("DESCRICAO_SITUACAO_IPI").Clear();
        Abort();
    }
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    // Done before the validation, which is handed the same box and so sees it already released
    // when the code has changed.
    if (mudou)
        Desbloqueia(chkLiberadoIPI);
    {
        AvisosTela avisos;
        RegrasNotasEntrada regras(m_fatosRegras, avisos);
        CampoEdit aliquota(DBEdit21);
        CampoEdit valor(DBEdit48);
        CaixaCheck caixa(chkLiberadoIPI);
        // The tab is brought forward before the focus is set, since the edit cannot take the focus
        // while its page is hidden.
        if (!regras.ValidaSituacaoIpi(sitTribIPINew, false, aliquota, valor, &caixa)) {
            PageControl2->setCurrentWidget(TabSheet5);
            DBEdit38->setFocus();
            Abort();
        }
    }
    campo("DESCRICAO_SITUACAO_IPI")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_SITUACAO_IPI"), QString(), sitTribIPINew));
    // The base is recomputed only for a changed code, the value whenever its box is free. With the
    // same code and the box checked both switches are false, so what the user typed stays.
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), sitTribIPINew,
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_base_ipi = mudou, .atualiza_valor_ipi = !chkLiberadoIPI->isChecked()});
}

void TF_NotasEntradaDetalheItem::SpeedButton11Click()
{
    // The focus goes to the code edit before the search opens, so the value on entry is the code
    // from before the choice and the exit below can tell a change.
    DBEdit38->setFocus();
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT /*PRG#1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\"\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E'\n"
                       " ORDER BY DESCRICAO"),
        {}, 2, 1, 1);
    // A null result means nothing was chosen. A choice made while the item is not being edited is
    // dropped too, as the field could not be written.
    if (escolhido.isNull() || !editando())
        return;
    campo("SITUACAO_TRIBUTARIA_IPI").SetValue(escolhido);
    // Writing the field from code does not leave the edit, so the exit is called by hand to
    // validate the chosen code, fill its description and recompute.
    DBEdit38Exit(DBEdit38);
}

// A retained format carries the retained value as the item's ICMS-ST.
void TF_NotasEntradaDetalheItem::DbEdtValorAproveitamentoICMSSTExit(QObject*)
{
    if (!editando())
        return;
    const double formato = numero("FORMATO_ICMS_ST_RETIDO");
    // Only formats 1 and 2 copy the value; with any other, or an empty one that counts as 0,
    // VALOR_ICMS_ST keeps its content. The copy comes before Valor_Unitario so that the unit value
    // is worked out with the new ICMS-ST already in the dataset.
    if (formato == 1 || formato == 2)
        campo("VALOR_ICMS_ST").SetValue(campo("VALOR_ICMS_ST_RETIDO").Value());
    Valor_Unitario();
    DBEdit22Exit(DBEdit22);
}

// The format decides which retained edits are open and which column the
// value edit shows: the recomputation without switches settles that.
void TF_NotasEntradaDetalheItem::DBLCBFormatoICMSSTExit(QObject*) { DBLCBFormatoICMSSTCloseUp(); }

void TF_NotasEntradaDetalheItem::DBLCBFormatoICMSSTCloseUp()
{
    if (!editando())
        return;
    // The combo writes its choice when it is left; the close-up acts on it now.
    DBLCBFormatoICMSST->UpdateRecord();
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString());
}

// --- The IVA tab: the ICMS columns under the foreign tax's captions -----

void TF_NotasEntradaDetalheItem::B_RubroClick()
{
    // Focus first, as in the IPI search: DBEditRubroExit compares the choice with sit_trib_Old,
    // which belongs to this edit's entry.
    DBEditRubro->setFocus();
    const QVariant escolhido = PesquisaGlobal5ComValores(
        QStringLiteral("SELECT /*PRG#6775*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                       "  FROM ZELVA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO"),
        {}, 2, 1, 1);
    if (escolhido.isNull() || !editando())
        return;
    campo("CODIGO_SITUACAO_TRIBUTARIA").SetValue(escolhido);
    DBEditRubroExit(DBEditRubro);
}

// Validates the code, looks up its description, recomputes the taxes and then the unit value. It
// shares sit_trib_Old and sit_trib_New with the code on the ICMS tab, as both edits show one
// column.
void TF_NotasEntradaDetalheItem::DBEditRubroExit(QObject*)
{
    if (!editando())
        return;
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    {
        AvisosTela avisos;
        RegrasNotasEntrada regras(m_fatosRegras, avisos);
        CampoEdit aliquota(DBEditAliquotaIVA);
        CampoEdit valor(DBEditImpostoIVA);
        // The rate and value edits passed are those of the IVA tab, and nullptr stands where the
        // IPI validation passes its lock box. A refused code returns the user to the edit and
        // stops the exit before anything is recomputed.
        if (!regras.ValidaSituacaoIcms(cst, false, aliquota, Detalhe.vnotaTransferenciaICMS, valor, nullptr, QString(),
                                       Detalhe.V_PossuiRegimeEspecial)) {
            PageControl2->setCurrentWidget(TabIVA);
            DBEditRubro->setFocus();
            Abort();
        }
    }
    if (!cst.trimmed().isEmpty())
        campo("DESCRICAO_SITUACAO_TRIBUTARIA")
            .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), cst));
    if (DBEditRubro->text().isEmpty()) {
        MessageDlg(QStringLiteral("Informe uma situação tributária válida"), mtError, {mbOK});
        camposFoca(DBEditRubro);
    }
    sit_trib_New = cst;
    // A code entered where there was none does not count as a change: from empty to "10" gives
    // false, from "10" to "20" gives true. With false, verifica_situacao still runs but is not
    // asked to replace the base or the value.
    const bool mudou = !sit_trib_Old.isEmpty() && sit_trib_New != sit_trib_Old;
    verifica_situacao(cst, campo("SITUACAO_TRIBUTARIA_IPI").AsString(), campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_base = mudou, .atualiza_valor_imposto = mudou});
    Valor_Unitario();
}

// A changed base asks only for the tax value. Asking for atualiza_base here would have the base
// the user just typed computed again.
void TF_NotasEntradaDetalheItem::DBEditBaseIVAExit(QObject*)
{
    if (!editando())
        return;
    Valor_Unitario();
    base_New = numero("BASE_CALCULO_ICMS");
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(), {.atualiza_valor_imposto = base_New != base_Old});
}

// A changed rate refreshes both base and value, and no lock box is consulted, unlike the ICMS rate
// in kSaidasTributo, which asks for the value alone and only while its box is free.
void TF_NotasEntradaDetalheItem::DBEditAliquotaIVAExit(QObject*)
{
    if (!editando())
        return;
    Valor_Unitario();
    aliq_New = numero("ICMS");
    const bool mudou = aliq_New != aliq_Old;
    verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      campo("SITUACAO_TRIBUTARIA_PIS").AsString(),
                      {.atualiza_base = mudou, .atualiza_valor_imposto = mudou});
}

// Only the unit value follows a typed tax. No recomputation of the taxes is requested, so the
// amount entered by hand is not replaced here.
void TF_NotasEntradaDetalheItem::DBEditImpostoIVAExit(QObject*)
{
    if (editando())
        Valor_Unitario();
}

void TF_NotasEntradaDetalheItem::DBEdit45Exit(QObject*)
{
    if (editando())
        Valor_Unitario();
}

// The material's code, then the remittance note when the category asks
// for it, then the supplier's code of the material, side by side.
void TF_NotasEntradaDetalheItem::PosicionaPainelNotaSaida()
{
    // Without a grid layout in the group box the cells below mean nothing, so the panels stay
    // where they are.
    auto* grade = qobject_cast<QGridLayout*>(GroupBox3->layout());
    if (!grade)
        return;
    const bool remessa = Detalhe.vRealizaApontamentoRetornoNotaRemessa == 1;
    pnlNotaSaida->setVisible(remessa);
    const int linha = 1;
    // With the remittance note, its panel takes columns 1 and 2 and the supplier's code moves to 3
    // and 4; without it, the supplier's code takes 1 and 2 and leaves no gap. Qt takes a widget
    // out of its former place when it is added again, so the method can run repeatedly.
    if (remessa) {
        grade->addWidget(pnlNotaSaida, linha, 1, 1, 2);
        grade->addWidget(pnlCodigoFabricante, linha, 3, 1, 2);
    } else {
        // removeWidget only frees the cells; the panel still exists and is hidden by setVisible
        // above, ready to be added again for another category.
        grade->removeWidget(pnlNotaSaida);
        grade->addWidget(pnlCodigoFabricante, linha, 1, 1, 2);
    }
}

}  // namespace zelva
